#pragma once
// The component that drives the action library from the frame loop: it owns
// the one action manager and the one scheduler, gives them the world's scaled
// frame time every frame (actions first, then timers), and runs two queues of
// deferred calls, one after the next action and timer pass, one after every
// frame. Put one on the object that lives for the whole run.

#include "engine/scene/component.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace actions {

class CCActionManager;
class CCScheduler;

class ZuvActionBehaviour : public engine::Component {
    COMPONENT(ZuvActionBehaviour, engine::Component)

public:
    // Created on first request and kept for the whole process.
    static CCActionManager* GetActionManagerInstance();
    static CCScheduler* GetSchedulerInstance();

    // A call that runs after the next frame's regular updates, or right after
    // the next action and timer pass. A call whose target has been destroyed
    // by then is dropped; one without a target always runs. A call queued
    // while its queue runs waits for the following drain.
    static void AddLateCall(engine::Ref<engine::Tracked> target, std::function<void()> act);
    static void AddNextCall(engine::Ref<engine::Tracked> target, std::function<void()> act);

    // Removes every running action and timer; queued calls stay.
    static void Clear();

protected:
    void Update() override;
    void LateUpdate() override;

private:
    struct ActionItem {
        engine::Ref<engine::Tracked> target;
        std::function<void()> action;
    };
    // The list being run and the one receiving new entries.
    struct CallQueue {
        std::vector<ActionItem> running, cache;
        void Drain();
    };
    static CallQueue& NextUpdateActions();
    static CallQueue& LateUpdateActions();
    void NoteNewActions();

    uint64_t actionsSeen_ = 0;
};

}  // namespace actions
