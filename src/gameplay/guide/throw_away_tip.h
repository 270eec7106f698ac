#pragma once
// A finished dish that a tap cannot serve (nobody has ordered it, or the board
// it would go to is full) stays where it is and shakes its head. A new player
// then does not know that a double tap throws it into the bin, and the board
// above a cooker fills until nothing more can be cooked. In a kitchen with a
// bin, each refused tap says so beside the dish, until the player has thrown
// food away after being told; never in a level whose rule forbids throwing
// food away, nor while a tutorial step shows.

#include "gamecore/bus/game_event_behaviour.h"

namespace engine {
class Object;
}

namespace gameplay {

class ThrowAwayTip : public gamecore::GameEventBehaviour {
    COMPONENT(ThrowAwayTip, gamecore::GameEventBehaviour)

public:
    // Whether a refusal of `dish` is answered with the tip now.
    static bool Applies(const engine::Object& dish);
    bool told() const { return told_; }

protected:
    void OnEnable() override;

private:
    bool handlersAdded_ = false;
    bool told_ = false;  // the tip showed in this play
};

}  // namespace gameplay
