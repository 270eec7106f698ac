/*
 * Checks a queue that runs posted tasks by priority within a time budget per frame, and a worker
 * thread with a task list and a wait and notify pair. The queue reads the time through a function,
 * here the fixture's `now`, which moves when a task adds its length to it, so budgets are tested
 * exactly and without sleeping. The thread tests use real threads and check the results once the
 * worker has stopped or the notifier is joined.
 */
#include "framework/core/task_queue.h"
#include "engine/scene/world.h"
#include "framework/core/frame_rate.h"
#include "framework/core/proxy_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using namespace framework;

// A queue on a clock that only the tasks move.
class TaskQueueTest : public testing::Test {
protected:
    void TearDown() override { FrameRate::SetTarget(-1); }
    void Post(const std::string& name, int priority, double takes = 0, engine::Object* owner = nullptr) {
        // A null owner is replaced by `keeper`, so a task without an owner has to be posted to the
        // queue directly.
        queue.PostTask(
            owner ? owner : &keeper, name,
            [this, name, takes] {
                ran.push_back(name);
                now += takes;
            },
            priority);
    }
    engine::World world;
    engine::Object& keeper = world.CreateObject("keeper");
    double now = 0;
    TaskQueue queue{[this] { return now; }};
    std::vector<std::string> ran;
};

TEST_F(TaskQueueTest, SmallerPrioritiesRunFirstAndEqualOnesInPostingOrder) {
    Post("a100", TaskQueue::PRIORITY_NORMAL);
    Post("b0", TaskQueue::PRIORITY_HIGHEST);
    Post("c200", TaskQueue::PRIORITY_LOW);
    Post("d100", TaskQueue::PRIORITY_NORMAL);
    queue.LateUpdate();
    EXPECT_EQ(ran, (std::vector<std::string>{"b0", "a100", "d100", "c200"}));
}

TEST_F(TaskQueueTest, TasksWhoseOwnerIsGoneOrMissingAreDropped) {
    auto& gone = world.CreateObject("gone");
    Post("first", 100, 0, &gone);
    queue.PostTask(nullptr, "ownerless", [this] { ran.push_back("ownerless"); }, 100);
    Post("last", 100);
    // Destroyed after its task was posted, so the owner has to be checked when the task's turn
    // comes.
    world.DestroyNow(gone);
    queue.LateUpdate();
    EXPECT_EQ(ran, (std::vector<std::string>{"last"}));
    EXPECT_EQ(queue.size(), 0u);
}

TEST_F(TaskQueueTest, AFrameRunsTasksWithinFourFifthsOfItsNominalLength) {
    struct Case {
        int targetRate;
        size_t tasksPerFrame;  // tasks of 5 ms each
    };
    // At 60 the budget is 0.8 / 60 s = 13.3 ms: tasks start at 0, 5 and 10 ms, and 15 is too late
    // for a fourth. At 30 it is 26.7 ms, so a sixth still starts at 25. Rates of -1, 0 and 120 get
    // the budget of 60.
    for (Case c : {Case{60, 3}, Case{-1, 3}, Case{0, 3}, Case{120, 3}, Case{30, 6}}) {
        SCOPED_TRACE(c.targetRate);
        FrameRate::SetTarget(c.targetRate);
        ran.clear();
        queue.CurrUpdateTime = now;
        for (int i = 0; i < 10; ++i) Post("t", 100, 0.005);
        queue.LateUpdate();
        EXPECT_EQ(ran.size(), c.tasksPerFrame);
        while (queue.size() > 0) queue.LateUpdate();
    }
}

TEST_F(TaskQueueTest, ALongTaskRunsAloneAndAnEmptyQueueStillRecordsItsTime) {
    Post("long", 100, 0.5);
    Post("next", 100);
    queue.LateUpdate();
    EXPECT_EQ(ran, (std::vector<std::string>{"long"}));
    EXPECT_EQ(queue.CurrUpdateTime, 0.5);
    queue.LateUpdate();
    EXPECT_EQ(ran.back(), "next");
    now = 2;
    queue.LateUpdate();
    EXPECT_EQ(queue.CurrUpdateTime, 2);
}

struct Note : ITask {
    Note(std::vector<int>& into, int value) : into(into), value(value) {}
    void run() override { into.push_back(value); }
    // A reference, so the vector must outlive the task. The worker writes to it without a lock,
    // and the test reads it only after the worker has stopped.
    std::vector<int>& into;
    int value;
};

TEST(ProxyThreadTest, TheWorkerRunsItsListInOrderOffTheCallingThreadAndEnds) {
    ProxyThread worker;
    std::vector<int> done;
    std::atomic<bool> offMainThread = false;
    auto main = std::this_thread::get_id();
    worker.runAction = [&] { offMainThread = std::this_thread::get_id() != main; };
    worker.getTaskList().add(std::make_shared<Note>(done, 1));
    worker.getTaskList().add(nullptr);
    worker.getTaskList().add(std::make_shared<Note>(done, 2));
    // Three calls to add but two tasks, as the null one is not kept.
    EXPECT_EQ(worker.getTaskList().count(), 2);
    worker.start();
    for (int i = 0; i < 500 && worker.isActive(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_FALSE(worker.isActive());
    EXPECT_TRUE(offMainThread);
    EXPECT_EQ(done, (std::vector<int>{1, 2}));
    EXPECT_FALSE(worker.getTaskList().execute());
}

TEST(ProxyThreadTest, WaitBlocksUntilNotifiedOnce) {
    ProxyThread proxy;
    EXPECT_FALSE(proxy.wait(1));
    // The notifier may come before or after the wait below; a signal given early is kept, so
    // either order ends the wait.
    std::thread notifier([&] { proxy.notify(); });
    proxy.wait();
    notifier.join();
    EXPECT_FALSE(proxy.wait(1));  // the signal was taken by the first wait
}

}  // namespace
