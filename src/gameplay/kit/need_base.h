#pragma once
// One dish of a customer's order bubble. It answers the serve query of its
// dish while it is shown; when chosen it takes the food, flies it over, and
// on arrival tells its customer, counts the dish and disappears behind a
// burst. A store's dish says which serve event it answers and what it pays.

#include "gamecore/bus/game_event_behaviour.h"

#include "actions/node.h"
#include "gamecore/food/food_config.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Template;
}

namespace kit {

class NeedBase : public gamecore::GameEventBehaviour {
    COMPONENT(NeedBase, gamecore::GameEventBehaviour)

public:
    static constexpr float kFlightSpeed = 4000;  // units per second
    // The burst a landing dish shows, and its size beside the dish.
    static constexpr std::string_view kBurstBundle = "prefab/game/util";
    static constexpr std::string_view kBurstName = "receive_food_bomb";
    static constexpr float kBurstScale = 0.6f;

    bool isReceived = false;
    bool isInDestroy = false;

    virtual std::string GetSendFoodNotifyID() const = 0;
    virtual int GetFoodPrice() const = 0;
    // Shows the options the order asks for; a dish without options shows nothing.
    virtual void InitUI(const gamecore::FoodOptions* /*options*/) {}
    // A check a store may ask of the dish before anything else; every dish agrees.
    virtual bool OnCheckHandler(const gamecore::EventPayload& /*payload*/) { return true; }
    // Whether this dish takes the offered holder: it is shown and the holder matches.
    virtual bool OnCheckIsCanExec(engine::Object& offered);
    // Whether the offered holder is this dish as ordered; a dish with options compares them.
    virtual bool Matches(const engine::Object& /*offered*/) const { return true; }
    // The dish's achievement, counted when its food sets off ("Make_Many_MiXian"); empty: none.
    virtual std::string Counter() const { return {}; }
    virtual void DoReceive(engine::Object& food);
    // The food is drawn above the kitchen while it flies.
    virtual void ChangeShowOrder(engine::Object& food);
    virtual void foodMoveFinished(engine::Object& food);
    void Close();

    // The food in the air, if any.
    engine::Object* flyingFood() const { return flying_.get(); }

protected:
    void OnStart() override;
    void OnDestroy() override;
    // The burst has arrived (null when it could not be had): it plays its clip
    // where the food came down, and the dish hides and closes soon after
    // either way.
    void OnAnimLoaded(const engine::Template* burst, std::string_view clip, glm::vec3 landed);

    gamecore::HandlerRecord sendFoodhandler;
    std::unique_ptr<actions::CCNode> foodMoveNode;

private:
    void PlayBurst(const engine::Template& burst, std::string_view clip, glm::vec3 landed);

    engine::Ref<engine::Object> flying_;
};

// Flies `food` to `to`'s place in `seconds`-per-unit time, shrinking it, then calls `arrived`.
void FlyFood(actions::CCNode& node, engine::Object& food, const engine::Object& to, bool ease,
             std::function<void()> arrived);

// Asks the screen to lift a flying food above the kitchen; without a taker the
// food gets a canvas of its own, sorted at this order.
inline constexpr int kFlyingFoodSortingOrder = 12;
void LiftFood(gamecore::GameEventBehaviour& asker, engine::Object& food);

}  // namespace kit
