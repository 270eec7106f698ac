#include "actions/scheduler.h"
#include "action_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace actions;

class SchedulerTest : public test::ActionWorld {
protected:
    CCNode node;
    std::vector<float> fired;
    Selector Record() {
        return Selector([this](float elapsed) { fired.push_back(elapsed); });
    }
};

TEST_F(SchedulerTest, OneShotFiresOnceWithTheTimeItWaited) {
    node.ScheduleOnce(Record(), 0.25f);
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
    EXPECT_TRUE(
        bool(scheduler->ScheduleSelector(selector, &node, 1.0f, CCScheduler::kCCRepeatForever, 0, false)));
    EXPECT_FALSE(
        bool(scheduler->ScheduleSelector(selector, &node, 0.1f, CCScheduler::kCCRepeatForever, 0, false)));
    Frame(0.1);
    Frame(0.1);
    EXPECT_EQ(fired.size(), 1u);  // after the new interval
    Frames(5, 0.1);
    EXPECT_EQ(fired.size(), 1u);  // the next interval is the one first given
}

TEST_F(SchedulerTest, TimerThatUnschedulesItselfDoesNotSkipTheNext) {
    Selector self;
    int selfCalls = 0;
    self = Selector([&](float) {
        ++selfCalls;
        node.Unschedule(self);
    });
    node.Schedule(self, 0);
    node.Schedule(Record(), 0);
    Frames(4, 0.1);
    EXPECT_EQ(selfCalls, 1);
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
    killer.ScheduleUpdateWithPriority(-1);
    victim.ScheduleUpdate();
    Frames(3, 0.1);
    EXPECT_EQ(killer.updates, 3);
    EXPECT_EQ(victim.updates, 0);
}

TEST_F(SchedulerTest, TimeScaleSlowsTimersButNotActions) {
    auto* scheduler = ZuvActionBehaviour::GetSchedulerInstance();
    scheduler->TimeScale = 0.5f;
    node.ScheduleOnce(Record(), 0.2f);
    Frames(4, 0.1);
    EXPECT_TRUE(fired.empty());
    Frame(0.1);
    EXPECT_EQ(fired.size(), 1u);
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

}  // namespace
