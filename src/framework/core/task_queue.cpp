/*
 * Keeps posted tasks sorted so that the next one is last, and runs them from that end until the
 * frame's budget is spent.
 */
#include "framework/core/task_queue.h"

#include "framework/core/frame_rate.h"

#include <algorithm>
#include <chrono>

namespace framework {

double TaskQueue::SecondsSinceStart() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void TaskQueue::PostTask(engine::Ref<engine::Object> owner, std::string name, std::function<void()> action,
                         int priority) {
    // Inserting before equals makes them run later: posting 100 to {200, 100, 0} puts it between
    // 200 and the older 100.
    auto at =
        std::find_if(taskList.begin(), taskList.end(), [&](const Task& t) { return t.priority <= priority; });
    taskList.insert(at, Task{std::move(owner), std::move(action), std::move(name), priority});
}

void TaskQueue::RunOne() {
    // Taken off the list first, because the action may post tasks and so move the list's elements.
    Task task = std::move(taskList.back());
    taskList.pop_back();
    if (task.ownerObj && task.action) task.action();
}

void TaskQueue::LateUpdate() {
    if (!taskList.empty()) {
        int rate = FrameRate::Target();
        if (rate < 1 || rate > 60) rate = 60;
        double deadline = CurrUpdateTime + 0.8 / rate;
        do {
            RunOne();
        } while (!taskList.empty() && now_() < deadline);
    }
    CurrUpdateTime = now_();
}

}  // namespace framework
