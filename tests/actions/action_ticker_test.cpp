/*
 * Checks what the ticker does in one frame beyond stepping a single action: paused time, the
 * queues of next and late calls, clearing, and the flag that reports a beginning motion. Work is
 * queued through a node or the static functions of ZuvActionBehaviour, and nothing runs until
 * Frame steps the world. The queues and the running actions are reached without an instance, so
 * the fixture clears the latter after each test.
 */
#include "action_test_support.h"
#include "actions/instant_actions.h"
#include "actions/scheduler.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace actions;
using test::Probe;

class Ticker : public test::ActionWorld {};

TEST_F(Ticker, PausedWorldFreezesTimedWorkButNotInstantWork) {
    world.clock().timeScale = 0;
    CCNode node;
    Probe::Log log;
    int instant = 0, zeroTimer = 0, delayed = 0;
    node.RunAction(std::make_shared<Probe>(0.5f, log));
    node.RunAction(std::make_shared<CCCallFunc>([&] { ++instant; }));
    // With no interval, repeat or delay this timer needs no time to pass and fires once even at
    // time scale 0, while the 0.1 second delay below it stays out of reach.
    node.Schedule(Selector([&](float) { ++zeroTimer; }), 0, 0, 0);
    node.ScheduleOnce(Selector([&](float) { ++delayed; }), 0.1f);
    Frames(5, 0.1);
    EXPECT_EQ(log.updates, (std::vector<float>(5, 0.0f)));
    EXPECT_EQ(instant, 1);
    EXPECT_EQ(zeroTimer, 1);
    EXPECT_EQ(delayed, 0);
}

TEST_F(Ticker, DeferredCallsRunInTheirDrainAndSkipGoneTargets) {
    std::vector<std::string> order;
    auto& doomed = world.CreateObject("doomed");
    ZuvActionBehaviour::AddNextCall(nullptr, [&] {
        order.push_back("next");
        // Queued while the queue is being drained, so it has to wait for the next frame; otherwise
        // a call that requeues itself would keep one frame busy forever.
        ZuvActionBehaviour::AddNextCall(nullptr, [&] { order.push_back("next from next"); });
    });
    ZuvActionBehaviour::AddNextCall(&doomed, [&] { order.push_back("gone"); });
    ZuvActionBehaviour::AddLateCall(nullptr, [&] { order.push_back("late"); });
    world.DestroyNow(doomed);
    Frame(0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"next", "late"}));
    Frame(0.1);
    EXPECT_EQ(order.back(), "next from next");
}

TEST_F(Ticker, NextCallQueuedFromAnActionRunsInTheSameFrame) {
    CCNode node;
    int frameOfCall = -1;
    node.RunAction(std::make_shared<CCCallFunc>(
        [&] { ZuvActionBehaviour::AddNextCall(nullptr, [&] { frameOfCall = int(world.clock().frame); }); }));
    // Actions are stepped before the next calls are drained, so the call still lands in frame 1.
    Frame(0.1);
    EXPECT_EQ(frameOfCall, 1);
}

TEST_F(Ticker, ClearStopsActionsAndTimersButKeepsQueuedCalls) {
    CCNode node;
    Probe::Log log;
    int timer = 0, queued = 0;
    node.RunAction(std::make_shared<Probe>(1.0f, log));
    node.Schedule(Selector([&](float) { ++timer; }), 0);
    ZuvActionBehaviour::AddNextCall(nullptr, [&] { ++queued; });
    ZuvActionBehaviour::Clear();
    Frames(3, 0.1);
    EXPECT_TRUE(log.updates.empty());
    EXPECT_EQ(timer, 0);
    EXPECT_EQ(queued, 1);
}

// An action that begins says so, for the window's frame loop to take after the step.
TEST_F(Ticker, AnActionSaysWhenItBegins) {
    auto began = [this] {
        Frame(0.1);
        return std::exchange(world.clock().motionStarted, false);
    };
    // Discards whatever the flag held so far, so that the following call measures an idle frame.
    began();
    EXPECT_FALSE(began());
    CCNode node;
    Probe::Log log;
    node.RunAction(std::make_shared<Probe>(0.5f, log));
    EXPECT_TRUE(began());
    EXPECT_FALSE(began()) << "it only goes on";
}

}  // namespace
