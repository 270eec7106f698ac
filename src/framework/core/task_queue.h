#pragma once
// The expensive-task queue. Heavy main-thread work is posted with an owner
// object, a name and a priority, and run after each frame within a budget of
// 80 % of the frame's nominal length, so work posted together spreads over
// the following frames. At least one task runs in every frame that has one.
// A task whose owner is gone by its turn is dropped.

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

#include <functional>
#include <string>
#include <vector>

namespace framework {

class TaskQueue {
public:
    static constexpr int PRIORITY_HIGHEST = 0;
    static constexpr int PRIORITY_NORMAL = 100;
    static constexpr int PRIORITY_LOW = 200;

    // Seconds of real time since start-up; the budget is measured on it.
    using RealClock = std::function<double()>;
    static double SecondsSinceStart();

    explicit TaskQueue(RealClock now = SecondsSinceStart) : now_(std::move(now)) {}

    // Smaller priorities run first; equal ones in the order posted.
    void PostTask(engine::Ref<engine::Object> owner, std::string name, std::function<void()> action,
                  int priority);
    // Runs after every frame. An exception from a task leaves it; that task
    // is gone already and the rest follow in later frames.
    void LateUpdate();

    size_t size() const { return taskList.size(); }
    // Real time at the end of the previous late-frame step.
    double CurrUpdateTime = 0;

private:
    struct Task {
        engine::Ref<engine::Object> ownerObj;
        std::function<void()> action;
        std::string name;
        int priority;
    };

    void RunOne();

    RealClock now_;
    std::vector<Task> taskList;  // descending priority number: the next task is the last
};

}  // namespace framework
