#pragma once
// One cooker: a pot, a steamer, a griddle, a drink machine. It moves
// Reset -> Making -> Done (-> Hu, burnt) and back to Reset only when emptied:
// after its food left, after a throw-away, when the story visitor's order is
// complete. Every reset hides its burnt food, its smokes, its ring and the
// instant-cook flash.
//
// A store's cooker describes its recipe (cook times by grade, burn time,
// sounds, the level hook of its done moment) and writes its cooking steps as
// a routine; the kit does the rest: starting, the instant-cook prop, the
// burn and revive road, taps, and emptying.

#include "gamecore/bus/game_event_behaviour.h"
#include "gameplay/kit/busy_sign.h"
#include "gameplay/kit/dao_ji_shi.h"
#include "gameplay/kit/grades.h"
#include "gameplay/kit/instant_flash.h"
#include "gameplay/kit/sound.h"
#include "gameplay/kit/tap_item.h"

#include "engine/scene/enum_names.h"
#include "engine/scene/template.h"

#include <optional>
#include <string>

namespace kit {

NAMED_ENUM(CommonMakeState, int, Reset = 0, Making = 1, Done = 2, Hu = 3)

struct CookSounds {
    std::string begin{}, working{}, done{}, burnt{};
};

struct Recipe {
    GradeValues cookSeconds{};  // by the grade of the cooker's item
    float burnSeconds = 0;      // 0: the food never burns
    CookSounds sounds{};
    std::string doneHook{};  // the level's hook at the done moment, "OnYuMiDone"
    // The working sound loops on while the food waits done, until it leaves or burns.
    bool workingWhileDone = false;
    // How long the instant-cook prop takes; unset, the cooker's own blink.
    std::optional<float> instantSeconds{};
    // False: done food waits without a ring, and only a step's ring burns it (popcorn).
    bool burnsWhenDone = true;
    // What a tap on done food sends, for a cooker that hands its food on (a
    // posed cooker): "Request_Out_Yang_Tang".
    std::string outEvent{};
};

class Cooker : public gamecore::GameEventBehaviour {
    COMPONENT(Cooker, gamecore::GameEventBehaviour)

public:
    engine::Ref<TapItem> tapArea;
    engine::Ref<engine::Object> contentRoot;  // where the food goes
    engine::Ref<engine::Object> smokeMake;
    engine::Ref<engine::Object> smokeDone;
    engine::Ref<engine::Object> smokeHu;
    std::shared_ptr<const engine::Template> burntFood;  // made over the food when it burns
    engine::Ref<DaoJiShi> daoJiShi;
    std::shared_ptr<const engine::Template> instantCookEffect;
    FIELDS(tapArea, contentRoot, smokeMake, smokeDone, smokeHu, burntFood, daoJiShi, instantCookEffect)

    CommonMakeState curState = CommonMakeState::Reset;
    bool isCanFill = true;
    float cookTime = 0;
    int kind = 0;  // what it cooks, for a dish that comes in kinds
    // The burn warning now playing, stopped by its id so that one cooker's
    // reset leaves another's warning on.
    SoundId makeBurntAudioIdx = 0;

    virtual Recipe Describe() const = 0;

    // The fill request: starts cooking when free; false when busy. With the instant-cook prop
    // the instant steps run instead.
    bool CheckFill();
    // Empties the cooker: routines stopped, food gone, smokes, burnt food and ring hidden.
    virtual void RestoreMake();
    // The end of the level: the cooker stays as it is, and falls silent.
    void Freeze();
    // A revive after a burn: burnt food back to done, with a fresh countdown.
    // A cooker that burns in more than one step returns to the step instead.
    virtual void Revive();

protected:
    void OnStart() override;
    void OnDestroy() override;

    virtual engine::Routine Making() = 0;
    virtual engine::Routine DoMakeInstant() = 0;
    // The steps every cooker takes when its food is done: state, sound, smoke,
    // ring, level hook. Stores call it at the end of their routines.
    void MakeDone();
    virtual void OnKaoHu();
    virtual void OnTap();
    virtual void OnDoubleTap();
    // What a tap in Done does; by default the food inside is tapped as a holder.
    virtual void OnTapDone();
    // Burnt food came back as done food on a revive.
    virtual void OnRevived() {}

    // The burnt food made over the food when it burns; by default `burntFood`.
    virtual std::shared_ptr<const engine::Template> BurntFood() const { return burntFood; }
    // The ring starts afresh, burning the food when it runs out.
    void StartBurnRing();
    // Burnt food, its smoke and its sound go; the food inside shows again.
    void TakeBackBurnt();

    void BeginMaking();
    void StartWorkingSound();
    void StopWorkingSound();
    void StopBurntSound();
    void ShowInstantEffect();
    // Instantiates `food` into the content root.
    engine::Object* PutIn(const std::shared_ptr<const engine::Template>& food);
    void ClearContent();

    void ShowContent(bool shown);

    SoundId workingSound = 0;
    engine::Ref<engine::Object> burnt;
    InstantFlash instantFlash;  // the instant-cook flash while it lasts
    BusySign busySign;          // over the tap area when a tap comes while it cooks
    Recipe recipe;
};

// Whether `object` is there and shown itself.
inline bool Shown(const engine::Ref<engine::Object>& object) { return object && object->activeSelf(); }

}  // namespace kit
