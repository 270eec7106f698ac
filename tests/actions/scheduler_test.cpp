/*
 * Checks when timers and per-frame updates fire, and how they are paused, changed and removed.
 * Most tests schedule through a node, which uses the shared scheduler that Frame moves on; others
 * build a scheduler or a timer and drive it by hand. A timer's first update just starts its clock,
 * so waiting times count from the second update, while a per-frame update is called from the
 * first. A selector is handed the time it waited, which Record collects in fired.
 */
#include "actions/scheduler.h"
#include "action_test_support.h"
#include "support/expect_errors.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace actions;

class SchedulerTest : public test::ActionWorld {
protected:
    CCNode node;
    std::vector<float> fired;
    // The selector holds this fixture's address, so it must not fire after the fixture is gone. A
    // test that needs the scheduler to recognise a selector again keeps the returned value.
    Selector Record() {
        return Selector([this](float elapsed) { fired.push_back(elapsed); });
    }
};

TEST_F(SchedulerTest, OneShotFiresOnceWithTheTimeItWaited) {
    node.ScheduleOnce(Record(), 0.25f);
    // After this frame the clock reads 0.1, 0.2 and 0.3. The delay of 0.25 is first passed at 0.3,
    // and that is the time handed over, not 0.25.
    Frame(0.1);  // only starts the timer
    Frame(0.1);
    Frame(0.1);
    EXPECT_TRUE(fired.empty());
    Frame(0.1);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_NEAR(fired[0], 0.3f, 1e-6f);
    Frames(5, 0.1);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(SchedulerTest, ZeroIntervalWithoutDelayFiresAtItsSecondUpdate) {
    // The numbers are interval, repeats and delay. No repeats still means one run.
    node.Schedule(Record(), 0, 0, 0);
    Frame(0.1);
    EXPECT_TRUE(fired.empty());
    Frame(0.1);
    EXPECT_EQ(fired.size(), 1u);
    Frame(0.1);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(SchedulerTest, RepeatCountFiresOneMoreTime) {
    node.Schedule(Record(), 0.1f, 2, 0);
    Frames(10, 0.1);
    EXPECT_EQ(fired.size(), 3u);
}

TEST_F(SchedulerTest, OvershootShortensTheNextInterval) {
    CCNode counted;
    std::vector<float> countedFired;
    node.Schedule(Record(), 1.0f);
    counted.Schedule(Selector([&](float e) { countedFired.push_back(e); }), 1.0f, 3, 0);
    Frame(0.1);
    // The frame is longer than two intervals, yet a timer fires at most once in an update.
    Frame(2.5);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_EQ(countedFired.size(), 1u);
    // The run-forever timer goes back to its interval; the counted one keeps
    // -0.5 and fires at the very next update.
    Frame(0.1);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_EQ(countedFired.size(), 2u);
    Frames(30, 0.1);
    EXPECT_EQ(countedFired.size(), 4u);
}

TEST_F(SchedulerTest, SchedulingTheSameSelectorAgainOnlyChangesTheInterval) {
    auto* scheduler = ZuvActionBehaviour::GetSchedulerInstance();
    Selector selector = Record();
    // The result converts to true when a new timer was made and to false when an existing one was
    // changed.
    EXPECT_TRUE(
        bool(scheduler->ScheduleSelector(selector, &node, 1.0f, CCScheduler::kCCRepeatForever, 0, false)));
    EXPECT_FALSE(
        bool(scheduler->ScheduleSelector(selector, &node, 0.1f, CCScheduler::kCCRepeatForever, 0, false)));
    Frame(0.1);
    Frame(0.1);
    EXPECT_EQ(fired.size(), 1u);  // after the new interval
    // Another half second: had the interval of 0.1 lasted, the timer would have fired again by
    // now.
    Frames(5, 0.1);
    EXPECT_EQ(fired.size(), 1u);  // the next interval is the one first given
}

TEST_F(SchedulerTest, TimerThatUnschedulesItselfDoesNotSkipTheNext) {
    Selector self;
    int selfCalls = 0;
    // The lambda captures self by reference because the selector has to exist by name before it
    // can be told to remove itself.
    self = Selector([&](float) {
        ++selfCalls;
        node.Unschedule(self);
    });
    node.Schedule(self, 0);
    node.Schedule(Record(), 0);
    Frames(4, 0.1);
    EXPECT_EQ(selfCalls, 1);
    // One frame starts the timers and three fire them. The recorder comes after the timer that is
    // removed in mid-pass, so a skipped entry would leave 2 here.
    EXPECT_EQ(fired.size(), 3u);
}

TEST_F(SchedulerTest, UpdateTargetRemovedDuringThePassGetsNoMoreCalls) {
    struct Counter : CCNode {
        int updates = 0;
        CCNode* victim = nullptr;
        void Update(float) override {
            ++updates;
            if (victim) victim->UnscheduleUpdate();
        }
    };
    Counter killer, victim;
    killer.victim = &victim;
    // The lower priority goes first, so the victim is removed before its turn in the very first
    // pass.
    killer.ScheduleUpdateWithPriority(-1);
    victim.ScheduleUpdate();
    Frames(3, 0.1);
    EXPECT_EQ(killer.updates, 3);
    EXPECT_EQ(victim.updates, 0);
}

TEST_F(SchedulerTest, TimeScaleSlowsTimersButNotActions) {
    auto* scheduler = ZuvActionBehaviour::GetSchedulerInstance();
    scheduler->TimeScale = 0.5f;
    // At half speed a frame counts 0.05. Four frames give one start and 0.15; the fifth reaches
    // 0.2.
    node.ScheduleOnce(Record(), 0.2f);
    Frames(4, 0.1);
    EXPECT_TRUE(fired.empty());
    Frame(0.1);
    EXPECT_EQ(fired.size(), 1u);
    // The scheduler is a shared instance, so its speed is put back for whatever runs next.
    scheduler->TimeScale = 1;
}

TEST_F(SchedulerTest, GoneNodeTakesItsTimersAlong) {
    int calls = 0;
    {
        CCNode doomed;
        doomed.Schedule(Selector([&](float) { ++calls; }), 0);
    }
    Frames(3, 0.1);
    EXPECT_EQ(calls, 0);
}

TEST_F(SchedulerTest, PausingAllFromAPriorityLeavesLowerUpdatesRunning) {
    struct Counter : ICCSelectorProtocol {
        int calls = 0;
        void Update(float) override { ++calls; }
    } low, high;
    CCScheduler scheduler;
    scheduler.ScheduleUpdateForTarget(&low, -5, false);
    scheduler.ScheduleUpdateForTarget(&high, 5, false);
    scheduler.ScheduleSelector(Record(), &node, 0, CCScheduler::kCCRepeatForever, 0, false);
    // Priorities from 0 up are paused, and so are targets with timers, which have no priority. The
    // result is kept because ResumeTargets needs it to wake the same targets.
    auto paused = scheduler.PauseAllTargetsWithMinPriority(0);
    EXPECT_EQ(paused.size(), 2u) << "the timer's target and the update at priority 5";
    EXPECT_TRUE(scheduler.IsTargetPaused(&high));
    EXPECT_TRUE(scheduler.IsTargetPaused(&node));
    EXPECT_FALSE(scheduler.IsTargetPaused(&low));
    for (int i = 0; i < 3; ++i) scheduler.update(0.1f);
    EXPECT_EQ(low.calls, 3);
    EXPECT_EQ(high.calls, 0);
    EXPECT_TRUE(fired.empty());
    scheduler.ResumeTargets(paused);
    scheduler.update(0.1f);
    EXPECT_EQ(high.calls, 1);
    scheduler.UnscheduleAll();
}

TEST_F(SchedulerTest, TimerCallsItsSelectorWithTheTimeItWaited) {
    CCTimer timer(nullptr, &node, Record(), 0.5f);
    EXPECT_FLOAT_EQ(timer.Interval, 0.5f);
    timer.ExecuteSelector();
    ASSERT_EQ(fired.size(), 1u);
    // -1 marks a timer that has not started; calling the selector directly passes it on unchanged.
    EXPECT_EQ(fired[0], -1) << "no time has passed before its first update";
    EXPECT_TRUE(CCTimer(nullptr, &node, Record()).ToString().starts_with("Timer["));
}

TEST_F(SchedulerTest, FailingCallBackIsLoggedWithItsTimerAndKeepsItsSchedule) {
    test::ExpectErrors errors;
    node.SetName("lantern");
    int calls = 0;
    node.Schedule(Selector([&calls](float) {
                      if (++calls == 1) throw std::runtime_error("the wick is wet");
                      // An int carries no message, so the log can only speak of an unknown type.
                      throw 7;
                  }),
                  0.1f, 2, 0);
    node.Schedule(Record(), 0.1f, 2, 0);
    Frames(10, 0.1);
    EXPECT_EQ(calls, 3) << "a failing call-back still counts as a run";
    EXPECT_EQ(fired.size(), 3u) << "the other timer of the node is not held up";
    // One message for each of the failing timer's three runs, and none from the recorder.
    ASSERT_EQ(errors.messages.size(), 3u);
    EXPECT_TRUE(errors.messages[0].starts_with("Timer[")) << errors.messages[0];
    EXPECT_NE(errors.messages[0].find("\"lantern\""), std::string::npos) << errors.messages[0];
    EXPECT_NE(errors.messages[0].find("the wick is wet"), std::string::npos) << errors.messages[0];
    EXPECT_NE(errors.messages[1].find("unknown type"), std::string::npos) << errors.messages[1];
}

}  // namespace
