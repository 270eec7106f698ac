#pragma once
// Gain animations: when the player gains something, its icons fly from where
// the reward was shown to its counter (coins and diamonds to the top bar,
// infinite energy to the energy icon, props to the map's shop button), a
// sound plays and the object removes itself. Each finds its target by asking
// on the bus with itself as the argument; whoever answers puts a transform of
// its own in `target`.
//
// The reward is always credited before the flight starts; a flight only
// shows it. When it lands, the counter shows the stored total of that moment,
// so a payment made during the flight is never hidden.

#include "gamecore/bus/game_event_behaviour.h"
#include "gamecore/level/level_enums.h"

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string_view>

namespace meta {

// The layer above a screen's content under which gains fly. The last one made is current.
class AddItemAnimRoot : public engine::Component {
    COMPONENT(AddItemAnimRoot, engine::Component)

public:
    static AddItemAnimRoot* curent();

protected:
    void OnCreate() override;
};

class GainAnim : public gamecore::GameEventBehaviour {
    COMPONENT(GainAnim, gamecore::GameEventBehaviour)

public:
    static constexpr double kShowSeconds = 0.2;
    static constexpr double kFlightSeconds = 0.8;

    engine::Ref<engine::Object> target;  // set by the answering handler

    bool started() const { return started_; }
    bool flying() const { return flight_.IsRunning(); }

protected:
    // Fires the request and flies from the world position `start`, or ends at once without a target.
    void Launch(glm::vec3 start);
    void OnDestroy() override;

    // What differs between the kinds.
    virtual std::string_view RequestEvent() const = 0;
    virtual std::string_view Sound() const = 0;
    // Whether the sound plays when no target answered.
    virtual bool SoundWithoutTarget() const { return true; }
    virtual float StartDrop() const { return 0; }
    // Shows the flying parts; false flies the whole object, shrinking it to 0.8.
    virtual bool FliesChildren() const { return false; }
    virtual engine::Object* FlyingRoot() const { return nullptr; }
    virtual engine::Object* Burst() const { return nullptr; }
    // +1 bends the curve right (diamonds), -1 left (coins).
    virtual float Bend() const { return 1; }
    // Runs once when the object goes, in every case.
    virtual void Landed() {}

private:
    engine::Routine Fly();
    void End(bool withSound);

    bool started_ = false;
    bool landed_ = false;
    engine::RoutineHandle flight_;
};

class AddCoinAnim : public GainAnim {
    COMPONENT(AddCoinAnim, GainAnim)

public:
    engine::Ref<engine::Object> skeletonAnim, coinsRoot;
    FIELDS(skeletonAnim, coinsRoot)
    int targetCoinCount = -1;

    void Go(float x, float y, float z);

protected:
    std::string_view RequestEvent() const override;
    std::string_view Sound() const override { return "audio|add_coin"; }
    bool FliesChildren() const override { return true; }
    engine::Object* FlyingRoot() const override { return coinsRoot.get(); }
    engine::Object* Burst() const override { return skeletonAnim.get(); }
    float Bend() const override { return -1; }
    void Landed() override;
};

class AddDiamondAnim : public GainAnim {
    COMPONENT(AddDiamondAnim, GainAnim)

public:
    engine::Ref<engine::Object> skeletonAnim, diamondRoot;
    FIELDS(skeletonAnim, diamondRoot)
    int targetDiamondCount = -1;

    void Go(float x, float y, float z);

protected:
    std::string_view RequestEvent() const override;
    std::string_view Sound() const override { return "audio|add_diamond"; }
    bool FliesChildren() const override { return true; }
    engine::Object* FlyingRoot() const override { return diamondRoot.get(); }
    engine::Object* Burst() const override { return skeletonAnim.get(); }
    void Landed() override;
};

// Shows infinite energy arriving. It credits nothing: the time was stored when
// it was granted (EnergyMgr::GrantInfiniteEnergy), so quitting mid-flight keeps it.
class AddInfiniteEnergyAnim : public GainAnim {
    COMPONENT(AddInfiniteEnergyAnim, GainAnim)

public:
    engine::Ref<engine::Image> icon;
    FIELDS(icon)
    int addTime = 0;

    void Go(float x, float y, float z, int t);

protected:
    std::string_view RequestEvent() const override;
    std::string_view Sound() const override { return "audio|add_prop"; }
    bool SoundWithoutTarget() const override { return false; }
    float StartDrop() const override { return 60; }
};

class AddPropAnim : public GainAnim {
    COMPONENT(AddPropAnim, GainAnim)

public:
    engine::Ref<engine::Image> icon;
    std::shared_ptr<const engine::Sprite> danGao, noKaoHu, liKeShu, autoSend, doubleCoin;
    FIELDS(icon, danGao, noKaoHu, liKeShu, autoSend, doubleCoin)

    void Go(int type, float x, float y, float z);

protected:
    std::string_view RequestEvent() const override;
    std::string_view Sound() const override { return "audio|add_prop"; }
};

// The map's shop button: props fly to it.
class ShopBtn : public gamecore::GameEventBehaviour {
    COMPONENT(ShopBtn, gamecore::GameEventBehaviour)

protected:
    void OnStart() override;
};

// A coin or diamond icon with an amount, as in the daily task rows.
class ItemCountUI : public engine::Component {
    COMPONENT(ItemCountUI, engine::Component)

public:
    enum ItemCountUIType { Coin = 0, Diamond = 1 };

    std::shared_ptr<const engine::Sprite> coinSprite, diamondSprite;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> countTxt;
    FIELDS(coinSprite, diamondSprite, icon, countTxt)

    void UpdateUI(int type, int count);
};

using TemplateRef = std::shared_ptr<const engine::Template>;

// A gain animation made from its template under the current animation root,
// or beside `near` on a screen without one; null without a template.
engine::Object* MakeGainObject(const TemplateRef& source, engine::Object& near);
template <class Anim>
Anim* MakeGain(const TemplateRef& source, engine::Object& near) {
    engine::Object* made = MakeGainObject(source, near);
    return made ? made->Get<Anim>() : nullptr;
}

// Start a coin or diamond gain from the world position `at`.
void StartCoinGain(const TemplateRef& source, engine::Object& near, glm::vec3 at);
void StartDiamondGain(const TemplateRef& source, engine::Object& near, glm::vec3 at);
// The gain of a signed reward: diamonds above 0, else coins.
void StartSignedRewardGain(int reward, const TemplateRef& coinAnim, const TemplateRef& diamondAnim,
                           engine::Object& near, glm::vec3 at);

// A world position as the gain animations take it.
glm::vec3 WorldOf(const engine::Object& object);

}  // namespace meta
