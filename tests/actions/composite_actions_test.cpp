/*
 * Runs actions that contain or drive other actions and checks how time is divided among the parts:
 * one after another, side by side, repeated, reversed or at another speed. The outer action is
 * what the node runs; it passes progress to the inner ones, which Probe logs and call counters
 * record. Many cases concern the boundaries, where one large frame can cross several parts and
 * none may be skipped or run twice. Ending is checked through the node's count of running actions,
 * so a composite that lingers is noticed.
 */
#include "actions/composite_actions.h"
#include "action_test_support.h"
#include "actions/cc_macros.h"
#include "actions/instant_actions.h"
#include "actions/motion_actions.h"

#include <gtest/gtest.h>

#include <any>

namespace {

using namespace actions;
using test::Probe;

class Composites : public test::ActionWorld {
protected:
    // The callback keeps a reference to the counter, so the counter must live as long as any
    // action, copies included, that may still call it.
    std::shared_ptr<CCCallFunc> Count(int& calls) {
        return std::make_shared<CCCallFunc>([&calls] { ++calls; });
    }
    CCNode node;
    Probe::Log log, other;
};

TEST_F(Composites, SequenceCallsBackInTheFrameTheMoveArrives) {
    int calls = 0;
    float xAtCall = -1;
    auto move = std::make_shared<CCMoveTo>(0.5f, CCPoint(100, 0));
    node.RunAction(CCSequence::Create(move, std::make_shared<CCCallFunc>([&] {
                                          ++calls;
                                          xAtCall = node.PositionX();
                                      })));
    Frame(0.1);
    EXPECT_FLOAT_EQ(node.PositionX(), 0);
    // The elapsed time is now 0.3 of 0.5 seconds, so x is 60. The next frame brings it to 0.6 and
    // crosses the end of the move.
    Frame(0.3);
    EXPECT_FLOAT_EQ(node.PositionX(), 60);
    EXPECT_EQ(calls, 0);
    Frame(0.3);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(xAtCall, 100);  // after the move's final update
    EXPECT_EQ(node.NumberOfRunningActions(), 0);
}

TEST_F(Composites, SequenceStartingWithAnInstantRunsItInTheFirstFrame) {
    int calls = 0;
    node.RunAction(CCSequence::Create(Count(calls), std::make_shared<Probe>(1.0f, log)));
    Frame(0.1);
    EXPECT_EQ(calls, 1);
    // The instant action takes practically none of the sequence's time, so the probe also starts
    // in this frame and receives its progress of 0.
    EXPECT_EQ(log.updates, (std::vector<float>{0}));
}

TEST_F(Composites, SequenceOfThreeSharesTimeByDuration) {
    Probe::Log a, b, c;
    // The total is 4 seconds, so the parts change at 1 and 3 seconds, which is 25 % and 75 % of
    // the sequence's progress.
    node.RunAction(std::make_shared<CCSequence>(std::make_shared<Probe>(1.0f, a),
                                                std::make_shared<Probe>(2.0f, b),
                                                std::make_shared<Probe>(1.0f, c)));
    Frame(0.1);
    Frames(2, 0.5);  // 1 s: a has ended, b begins
    EXPECT_EQ(a.updates.back(), 1);
    EXPECT_EQ(a.stops, 1);
    Frames(3, 0.5);  // 2.5 s
    // At 2.5 seconds b has run 1.5 of its 2 seconds.
    EXPECT_FLOAT_EQ(b.updates.back(), 0.75f);
    EXPECT_TRUE(c.updates.empty());
    Frames(3, 0.5);
    EXPECT_EQ(c.updates.back(), 1);
    EXPECT_EQ(node.NumberOfRunningActions(), 0);
}

TEST_F(Composites, SequenceFinishesAJumpedOverFirstAction) {
    int calls = 0;
    node.RunAction(CCSequence::Create(std::make_shared<Probe>(0.2f, log), Count(calls)));
    Frame(0.1);
    // A single frame leaps over the probe and the callback. The probe must still receive its final
    // 1 before the callback runs, or a move would stop short of its goal.
    Frame(5);
    EXPECT_EQ(log.updates, (std::vector<float>{0, 1}));
    EXPECT_EQ(calls, 1);
}

TEST_F(Composites, SpawnPadsTheShorterAction) {
    auto spawn = std::make_shared<CCSpawn>(std::make_shared<CCMoveBy>(1.0f, CCPoint(100, 0)),
                                           std::make_shared<CCScaleTo>(0.4f, 2.0f));
    // A spawn lasts as long as its longest part; the shorter one is followed by 0.6 seconds of
    // waiting.
    EXPECT_FLOAT_EQ(spawn->Duration(), 1);
    node.RunAction(spawn);
    Frame(0.1);
    Frames(2, 0.2);
    EXPECT_FLOAT_EQ(node.ScaleX(), 2);  // at 40 %
    EXPECT_FLOAT_EQ(node.PositionX(), 40);
    Frames(3, 0.2);
    EXPECT_FLOAT_EQ(node.PositionX(), 100);
    EXPECT_FLOAT_EQ(node.ScaleX(), 2);
}

TEST_F(Composites, RepeatRunsTheInnerActionTwiceAndEndsAtItsEnd) {
    node.RunAction(std::make_shared<CCRepeat>(std::make_shared<Probe>(0.5f, log), 2));
    Frame(0.1);
    Frames(4, 0.25);
    // One start comes with the repeat itself and one at the 0.5 second boundary; reaching the end
    // must not start a third run.
    EXPECT_EQ(log.starts, 2);
    EXPECT_EQ(log.updates.back(), 1);
    // Stopped at the boundary, at the end, and again when the repeat itself stops.
    EXPECT_EQ(log.stops, 3);
    EXPECT_EQ(node.NumberOfRunningActions(), 0);
}

// Rounding in the run boundaries once made a repeat end one run early or late.
TEST_F(Composites, RepeatRunsExactlyTheGivenNumberOfTimes) {
    struct Case {
        float seconds;
        uint32_t times;
        double frame;
    };
    // The cases mix durations that floats cannot hold exactly with frames that hit the boundaries,
    // fall between them or, as with 0.7 against 0.3, span more than two runs at once.
    const Case cases[] = {
        {0.5f, 10, 0.1}, {0.2f, 3, 0.05}, {0.2f, 3, 0.2}, {0.1f, 7, 1.0 / 60}, {0.3f, 5, 0.7}};
    for (const auto& c : cases) {
        int calls = 0;
        CCNode runner;
        runner.RunAction(std::make_shared<CCRepeat>(
            CCSequence::Create(std::make_shared<CCDelayTime>(c.seconds), Count(calls)), c.times));
        double total = c.seconds * c.times;
        // The extra second lets a repeat that ends late show itself, and also stops the loop if it
        // does not end at all.
        for (double t = 0; t < total + 1 && runner.NumberOfRunningActions() > 0; t += c.frame) Frame(c.frame);
        EXPECT_EQ(calls, int(c.times)) << c.times << " x " << c.seconds;
        EXPECT_EQ(runner.NumberOfRunningActions(), 0) << c.times << " x " << c.seconds;
    }
}

TEST_F(Composites, RepeatOfInstantCountsOneShort) {
    auto repeat = std::make_shared<CCRepeat>(std::make_shared<CCPlace>(1.0f, 2.0f), 3);
    auto reversed = std::dynamic_pointer_cast<CCRepeat>(repeat->Reverse());
    ASSERT_NE(reversed, nullptr);
    // The stored count, one short for an instant action, is what a reverse repeats.
    int calls = 0;
    // The expected 2 for a count of 3 is the stored count: an instant inner action lowers it by
    // one.
    node.RunAction(std::make_shared<CCRepeat>(Count(calls), 3));
    Frames(3, 0.1);
    EXPECT_EQ(calls, 2);
}

TEST_F(Composites, RepeatForeverCarriesTheOvershootIntoTheNextRun) {
    auto inner = std::make_shared<Probe>(1.0f, log);
    node.RunAction(std::make_shared<CCRepeatForever>(inner));
    Frame(0.1);
    EXPECT_EQ(log.updates, (std::vector<float>{0}));
    Frames(9, 0.1);
    // Adds to the 0.9 seconds that counted so far, giving 1.25. The inner action ends and its
    // successor starts with the 0.25 left over; dropping this remainder would make a loop drift
    // behind the clock.
    Frame(0.35);
    EXPECT_EQ(log.starts, 2);
    EXPECT_NEAR(log.updates.back(), 0.25f, 1e-5f);
    EXPECT_NEAR(inner->Elapsed(), 0.25f, 1e-5f);
    Frames(100, 0.1);
    EXPECT_EQ(node.NumberOfRunningActions(), 1);
}

TEST_F(Composites, SequenceEndingInRepeatForeverNeverEnds) {
    int calls = 0;
    node.RunAction(CCSequence::Create(std::make_shared<Probe>(0.2f, log),
                                      std::make_shared<CCRepeatForever>(CCSequence::Create(
                                          std::make_shared<CCDelayTime>(0.1f), Count(calls)))));
    Frames(30, 0.1);
    // After 0.2 seconds about 2.7 remain for runs of 0.1, so roughly 27 calls are possible. The
    // limit of 20 does not depend on how the boundaries round.
    EXPECT_GT(calls, 20);
    EXPECT_EQ(node.NumberOfRunningActions(), 1);
}

TEST_F(Composites, FiniteRepeatInsideASequenceLetsTheSequenceMoveOn) {
    int repeats = 0, after = 0;
    node.RunAction(
        CCSequence::Create(std::make_shared<CCDelayTime>(0.2f),
                           std::make_shared<CCRepeat>(
                               CCSequence::Create(std::make_shared<CCDelayTime>(0.2f), Count(repeats)), 3),
                           Count(after)));
    // The parts need 0.2 + 3 * 0.2 = 0.8 seconds and the frames provide 1.9, so a repeat that
    // failed to finish would show up as after staying 0.
    Frames(20, 0.1);
    EXPECT_EQ(repeats, 3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(node.NumberOfRunningActions(), 0);
}

TEST_F(Composites, CallBackOfAGoneOwnerIsSkipped) {
    int calls = 0;
    auto& owner = world.CreateObject("owner");
    node.RunAction(CCSequence::Create(std::make_shared<CCDelayTime>(0.2f),
                                      std::make_shared<CCCallFunc>([&] { ++calls; }, &owner)));
    Frame(0.1);
    // The owner disappears while the delay is still running. The sequence must drop the call,
    // which may refer to the owner's data, and still end normally.
    world.DestroyNow(owner);
    Frames(4, 0.1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node.NumberOfRunningActions(), 0);
}

TEST_F(Composites, CallFuncNPassesTheNodeTheSequenceRunsOn) {
    CCNode* seen = nullptr;
    node.RunAction(CCSequence::Create(std::make_shared<CCDelayTime>(0.1f),
                                      std::make_shared<CCCallFuncN>([&](CCNode* n) { seen = n; })));
    Frames(3, 0.1);
    EXPECT_EQ(seen, &node);
}

TEST_F(Composites, EmptyOrBrokenListsRunHarmlessly) {
    node.RunAction(std::make_shared<CCSequence>(FiniteActions{}));
    node.RunAction(std::make_shared<CCSpawn>(FiniteActions{}));
    // The null entry comes first, so this also shows that the actions after it are still run.
    node.RunAction(std::make_shared<CCSequence>(nullptr, std::make_shared<Probe>(0.1f, log)));
    Frames(3, 0.1);
    EXPECT_EQ(log.updates.back(), 1);
    EXPECT_EQ(node.NumberOfRunningActions(), 0);
}

TEST_F(Composites, ReverseTimeSpeedAndTargetedAction) {
    CCNode forced;
    node.RunAction(std::make_shared<CCReverseTime>(std::make_shared<Probe>(1.0f, log)));
    node.RunAction(std::make_shared<CCSpeed>(std::make_shared<Probe>(1.0f, other), 2.0f));
    forced.SetPosition(0, 0);
    node.RunAction(
        std::make_shared<CCTargetedAction>(&forced, std::make_shared<CCMoveBy>(1.0f, CCPoint(10, 0))));
    Frame(0.1);
    // A quarter second in, the reversed probe sees 1 - 0.25, the one at double speed 2 * 0.25, and
    // the targeted move has shifted its own node by 2.5.
    Frame(0.25);
    EXPECT_FLOAT_EQ(log.updates.back(), 0.75f);
    EXPECT_FLOAT_EQ(other.updates.back(), 0.5f);
    EXPECT_FLOAT_EQ(forced.PositionX(), 2.5f);
    // The targeted action was run on this node but must leave it alone and move the forced one.
    EXPECT_FLOAT_EQ(node.PositionX(), 0);
}

TEST_F(Composites, FollowKeepsTheFollowedNodeMidScreen) {
    CCNode followed;
    followed.SetPosition(100, 50);
    node.RunAction(std::make_shared<CCFollow>(&followed, CCRect::Zero));
    Frame(0.1);
    // The screen is 1334 by 750, so its middle is (667, 375); subtracting the followed position
    // (100, 50) gives (567, 325). The zero rectangle stands for a world without bounds.
    EXPECT_EQ(node.Position(), CCPoint(567, 325));
    // A world as large as the screen pins the runner at the origin.
    CCNode bounded;
    bounded.RunAction(std::make_shared<CCFollow>(&followed, CCRect(0, 0, 1334, 750)));
    Frame(0.1);
    EXPECT_EQ(bounded.Position(), CCPoint(0, 0));
}

TEST_F(Composites, CopiesOwnTheirInnerActions) {
    auto sequence =
        CCSequence::Create(std::make_shared<Probe>(0.2f, log), std::make_shared<Probe>(0.2f, other));
    auto copy = sequence->Copy();
    // The copy was taken before either sequence ran. Its probes write to the same logs, so two
    // starts in each log mean one from the original and one from the copy.
    node.RunAction(sequence);
    CCNode twin;
    twin.RunAction(copy);
    // The elapsed time reaches 0.5 seconds, past the 0.4 that both parts need together.
    Frames(6, 0.1);
    EXPECT_EQ(log.starts, 2);
    EXPECT_EQ(other.starts, 2);
    EXPECT_EQ(node.NumberOfRunningActions() + twin.NumberOfRunningActions(), 0);
}

TEST_F(Composites, ParallelPadsEveryChildToTheLongestAndReversesEach) {
    Probe::Log shortest;
    node.RunAction(std::make_shared<CCParallel>(FiniteActions{std::make_shared<Probe>(1.0f, log),
                                                              std::make_shared<Probe>(0.5f, other),
                                                              std::make_shared<Probe>(0.25f, shortest)}));
    Frame(0.1);
    Frame(0.5);
    EXPECT_FLOAT_EQ(log.updates.back(), 0.5f);
    EXPECT_FLOAT_EQ(other.updates.back(), 1) << "the half-length child has ended and waits";
    // The quarter-second child ended within the same frame that finished the half-second one.
    EXPECT_EQ(shortest.stops, 1);
    Frame(0.5);
    EXPECT_FLOAT_EQ(log.updates.back(), 1);
    EXPECT_EQ(node.NumberOfRunningActions(), 0);
    // Still one stop after the parallel has ended: the waiting time added behind a child must not
    // stop that child again.
    EXPECT_EQ(other.stops, 1);

    auto moves = std::make_shared<CCParallel>(FiniteActions{std::make_shared<CCMoveBy>(1.0f, CCPoint(10, 0)),
                                                            std::make_shared<CCMoveBy>(0.5f, CCPoint(0, 4))});
    EXPECT_FLOAT_EQ(moves->Duration(), 1);
    node.RunAction(moves);
    Frames(3, 0.5);
    EXPECT_FLOAT_EQ(node.PositionX(), 10);
    EXPECT_FLOAT_EQ(node.PositionY(), 4);
    auto back = std::dynamic_pointer_cast<CCParallel>(moves->Reverse());
    ASSERT_NE(back, nullptr);
    // The node stands at (10, 4), so the reversed children have to undo both offsets, each at its
    // own length.
    node.RunAction(back);
    Frames(3, 0.5);
    EXPECT_NEAR(node.PositionX(), 0, 1e-5f);
    EXPECT_NEAR(node.PositionY(), 0, 1e-5f);
    auto copy = std::dynamic_pointer_cast<CCParallel>(moves->Copy());
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->Duration(), 1);
    // Calculating a duration over no children must not fail; the result is the smallest step the
    // library uses rather than zero.
    EXPECT_FLOAT_EQ(CCParallel(FiniteActions{}).Duration(), CCMacros::kFltEpsilon)
        << "an empty parallel takes no time";
}

TEST_F(Composites, SpeedReversesItsInnerActionAtTheSameSpeed) {
    auto speed = std::make_shared<CCSpeed>(std::make_shared<CCMoveBy>(1.0f, CCPoint(10, 0)), 2.0f);
    auto back = speed->Reverse();
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->Speed(), 2);
    node.SetPosition(10, 0);
    node.RunAction(back);
    Frame(0.1);
    Frame(0.25);
    // A quarter second at speed 2 is half of the reversed move: 10 - 5 = 5.
    EXPECT_FLOAT_EQ(node.PositionX(), 5);
}

TEST_F(Composites, CallBacksWithDataOrAnObjectHandItOverAndCopyIt) {
    CCNode* seenNode = nullptr;
    int seenData = 0, seenObject = 0;
    auto withData = std::make_shared<CCCallFuncND>(
        [&](CCNode* n, const std::any& data) {
            seenNode = n;
            // The value must be read back as the exact type it was stored with; any_cast throws
            // for another one, so data set as int cannot be read as float.
            seenData = std::any_cast<int>(data);
        },
        std::any(7));
    auto withObject = std::make_shared<CCCallFuncO>(
        [&](const std::any& o) { seenObject = std::any_cast<int>(o); }, std::any(9));
    // The delay puts this callback inside a sequence, which has to hand its own target on to it;
    // the object callback runs directly.
    node.RunAction(CCSequence::Create(std::make_shared<CCDelayTime>(0.1f), withData));
    node.RunAction(withObject);
    Frames(3, 0.1);
    EXPECT_EQ(seenNode, &node);
    EXPECT_EQ(seenData, 7);
    EXPECT_EQ(seenObject, 9);
    EXPECT_EQ(std::any_cast<int>(withObject->Object()), 9);

    // Cleared so that the values checked below can come from the copies alone.
    seenData = seenObject = 0;
    node.RunAction(withData->Copy());
    auto objectCopy = std::dynamic_pointer_cast<CCCallFuncO>(withObject->Reverse());
    ASSERT_NE(objectCopy, nullptr);
    node.RunAction(objectCopy);
    Frames(2, 0.1);
    EXPECT_EQ(seenData, 7) << "a copy carries the data";
    EXPECT_EQ(seenObject, 9) << "a reverse is a copy with the object";
}

TEST_F(Composites, RemoveSelfLeavesTheNodeAndCopiesAsItself) {
    node.SetPosition(3, 4);
    auto remove = std::make_shared<CCRemoveSelf>(false);
    node.RunAction(remove);
    Frames(2, 0.1);
    EXPECT_TRUE(remove->IsDone());
    // Removing the action's node is not expected to touch its position, and the action still ends
    // like any other instant one.
    EXPECT_EQ(node.Position(), CCPoint(3, 4));
    EXPECT_NE(std::dynamic_pointer_cast<CCRemoveSelf>(remove->Copy()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<CCRemoveSelf>(remove->Reverse()), nullptr);
}

}  // namespace
