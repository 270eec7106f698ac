#pragma once
// A first lesson that keeps one thing of a station from touches between two
// of the station's hooks (a source from the visitor's order until the dish
// before it is done), so that the player takes the steps in their order. The
// level names the hooks and the steps in its `LockPlan` and says in `Lock`
// what locking means for its station (a source that takes no tap, a board
// that catches no touch).

#include "gamecore/level/store_level.h"

#include <string_view>

namespace kit {

// When a lock reads whether its step is still ahead: before the level hears
// the hook (which may show, and so end, that very step) or after it.
enum class StepRead { BeforeHook, AfterHook };

struct LockPlan {
    std::string_view locksOn;  // the hook that locks, always once the level has heard it
    int locksWhileAhead = 0;   // the lesson's step the lock waits for
    StepRead locksRead = StepRead::BeforeHook;
    std::string_view opensOn;              // the hook that frees it again
    int opensWhileAhead = 0;               // when set, it frees it only while this step is ahead
    StepRead opens = StepRead::AfterHook;  // whether it frees it before the level hears the hook or after
};

// The most common lesson: locked at the visitor's order while `step` is
// ahead (read before the level hears the order), and freed by `opensOn`
// while `nextStep` is ahead, before the level hears it, so that the step it
// shows finds the thing free.
inline LockPlan LockedUntilStep(int step, std::string_view opensOn, int nextStep) {
    return {.locksOn = "OnNpcDianCan",
            .locksWhileAhead = step,
            .opensOn = opensOn,
            .opensWhileAhead = nextStep,
            .opens = StepRead::BeforeHook};
}

template <class Station>
class LessonLock : public gamecore::StoreLevel {
public:
    using StoreLevel::StoreLevel;

    void OnStationHook(std::string_view hook, engine::Component* station, engine::Object* object) override {
        auto* mine = dynamic_cast<Station*>(station);
        const LockPlan plan = Plan();
        bool locking = mine && hook == plan.locksOn;
        bool opening = mine && hook == plan.opensOn;
        bool locks = locking && plan.locksRead == StepRead::BeforeHook && StepAhead(plan.locksWhileAhead);
        if (opening && plan.opens == StepRead::BeforeHook && Opens(plan)) Lock(*mine, false);
        StoreLevel::OnStationHook(hook, station, object);
        if (locking && plan.locksRead == StepRead::AfterHook) locks = StepAhead(plan.locksWhileAhead);
        if (locks) Lock(*mine, true);
        if (opening && plan.opens == StepRead::AfterHook && Opens(plan)) Lock(*mine, false);
    }

protected:
    virtual LockPlan Plan() const = 0;
    // Locks the station's thing, or frees it.
    virtual void Lock(Station& station, bool locked) = 0;

private:
    bool Opens(const LockPlan& plan) const {
        return !plan.opensWhileAhead || StepAhead(plan.opensWhileAhead);
    }
};

}  // namespace kit
