#pragma once
// The base of every widget in the level's condition row: goals that count,
// limits that end the level, rules that must not break and the endless
// widgets. A widget that runs out of its resource asks for a revive while the
// level has revives left (the level, not the widget, holds that budget) and
// otherwise ends the level.

#include "gamecore/bus/game_event_behaviour.h"
#include "gamecore/level/level_enums.h"

#include <string_view>

namespace gameplay {

class LevelConditionBase : public gamecore::GameEventBehaviour {
    COMPONENT(LevelConditionBase, GameEventBehaviour)

public:
    gamecore::LevelConditionType type = gamecore::LevelConditionType::None;  // set on the template
    FIELDS(type)

    // Pauses the level and opens the revive offer for this widget's kind of revive.
    virtual void OnRequestRevive();
    virtual gamecore::ReviveType GetReviveType() const { return gamecore::ReviveType::None; }
    // The revive came through: the level runs again; subclasses then restore their resource.
    virtual void OnRevive();
    // The handler of the widget's revive event.
    bool OnReviveSuccess(const gamecore::EventPayload&) {
        OnRevive();
        return false;
    }
    virtual void OnGameEnd(bool isPass);

    // Uses a revive when one is left, else ends the level as lost.
    void ReviveOrLose();

protected:
    // Registers a member function for an event, skipped once this widget is gone.
    template <class T>
    void Listen(std::string_view eventID, bool (T::*handler)(const gamecore::EventPayload&)) {
        engine::Ref<T> self(static_cast<T*>(this));
        AddHandler(eventID, [self, handler](const gamecore::EventPayload& payload) {
            return self && (self.get()->*handler)(payload);
        });
    }
};

// A limit (time or customers): when it is spent the level passes if every goal
// reached its first star, else it is revived or lost.
class LimitConditionBase : public LevelConditionBase {
    COMPONENT(LimitConditionBase, LevelConditionBase)

public:
    // Whether every goal of the level has reached its first star; true without goals.
    virtual bool CheckOnLimitResourceEmpty() const;
    // The limit is spent: pass, or else revive or lose.
    void OnLimitSpent(bool isPass);
};

}  // namespace gameplay
