/*
 * Runs single actions on a node, one simulated frame at a time, and pins down the contract that
 * composed actions rely on: when progress starts, that it ends on one, and what a copy takes
 * along. Frame and Frames advance the world that drives the ticker, and a Probe writes what it
 * receives into the fixture's log for the test to compare. An action's first frame counts as zero
 * elapsed time, so a duration takes one frame more to finish than dividing it by the frame length
 * suggests.
 */
#include "action_test_support.h"
#include "actions/instant_actions.h"
#include "actions/motion_actions.h"

#include <gtest/gtest.h>

#include <limits>
#include <typeinfo>

namespace {

using namespace actions;
using test::Probe;

class ActionModel : public test::ActionWorld {
protected:
    CCNode node;
    Probe::Log log;
};

TEST_F(ActionModel, FirstFrameIsIgnoredAndTheLastUpdateIsExactlyOne) {
    node.RunAction(std::make_shared<Probe>(2.0f, log));
    // The frames give 0, 0.5, 1, 1.5 and 2 seconds of elapsed time; the sixth finds the action
    // already removed and must log nothing.
    Frames(6, 0.5);
    EXPECT_EQ(log.updates, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(log.stops, 1);
    EXPECT_EQ(node.NumberOfRunningActions(), 0);
}

TEST_F(ActionModel, OvershootingFrameStillEndsOnOne) {
    node.RunAction(std::make_shared<Probe>(0.3f, log));
    Frame(0.1);
    // 0.7 seconds is more than twice the duration of 0.3, yet the progress passed on is held at 1.
    Frame(0.7);
    EXPECT_EQ(log.updates, (std::vector<float>{0, 1}));
}

TEST_F(ActionModel, ZeroDurationTakesTwoFrames) {
    auto probe = std::make_shared<Probe>(0.0f, log);
    EXPECT_EQ(probe->Duration(), std::numeric_limits<float>::min());  // the smallest normal float
    node.RunAction(probe);
    Frame(0.1);
    EXPECT_EQ(log.updates, (std::vector<float>{0}));
    EXPECT_FALSE(probe->IsDone());
    Frame(0.1);
    EXPECT_EQ(log.updates, (std::vector<float>{0, 1}));
    EXPECT_EQ(node.NumberOfRunningActions(), 0);
}

TEST_F(ActionModel, InstantActionIsDoneInItsFirstFrame) {
    int calls = 0;
    node.RunAction(std::make_shared<CCCallFunc>([&] { ++calls; }));
    Frame(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node.NumberOfRunningActions(), 0);
    Frame(0.1);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionModel, CopiesCarryParametersAndTagButNotProgress) {
    auto move = std::make_shared<CCMoveBy>(1.0f, CCPoint(10, 0));
    move->SetTag(7);
    node.RunAction(move);
    // Three frames put the original 0.5 seconds in, so a copy that inherited progress would not
    // report zero.
    Frames(3, 0.25);
    auto copy = std::static_pointer_cast<CCMoveBy>(move->Copy());
    EXPECT_EQ(copy->Tag(), 7);
    EXPECT_EQ(copy->Duration(), 1.0f);
    EXPECT_EQ(copy->Elapsed(), 0);

    // Into a zone: the parameters are written into the given instance.
    auto zone = std::make_shared<CCMoveBy>(5.0f, CCPoint(0, 0));
    EXPECT_EQ(move->Copy(zone), zone);
    EXPECT_EQ(zone->Duration(), 1.0f);
    EXPECT_EQ(zone->Tag(), 7);
    CCNode other;
    other.RunAction(zone);
    // One ignored frame and four quarter seconds reach the copied duration of 1; the zone's own
    // zero offset would have left x at 0.
    Frames(5, 0.25);
    EXPECT_FLOAT_EQ(other.PositionX(), 10);
}

TEST_F(ActionModel, ZoneOfAnotherClassIsRefusedUntouched) {
    auto move = std::make_shared<CCMoveBy>(1.0f, CCPoint(10, 0));
    move->SetTag(3);
    auto zone = std::make_shared<CCRotateBy>(2.0f, 90.0f);
    EXPECT_THROW(move->Copy(zone), std::bad_cast);
    // The zone keeps its tag and duration, so the class has to be checked before anything is
    // written.
    EXPECT_EQ(zone->Tag(), CCAction::kInvalidTag);
    EXPECT_EQ(zone->Duration(), 2.0f);
}

TEST_F(ActionModel, IntervalWithoutItsOwnReverseRefusesAndAmplitudeIsInert) {
    CCActionInterval plain(1);
    EXPECT_THROW(plain.Reverse(), std::logic_error);
    plain.SetAmplitudeRate(5);
    EXPECT_EQ(plain.AmplitudeRate(), 0);
}

TEST_F(ActionModel, BareActionsCopyAsTheirOwnClassAndDoNothing) {
    auto bare = std::make_shared<CCAction>();
    bare->SetTag(4);
    bare->StartWithTarget(&node);
    bare->Step(1);
    bare->Update(1);
    EXPECT_TRUE(bare->IsDone());
    auto copy = bare->Copy();
    ASSERT_NE(copy, nullptr);
    // Given a reference to a polymorphic object, typeid reports its dynamic class, which shows
    // that the copy was not cut down to a base.
    const CCAction& copied = *copy;
    EXPECT_EQ(typeid(copied), typeid(CCAction));
    EXPECT_EQ(copy->Tag(), 4);
    EXPECT_EQ(copy->OriginalTarget(), &node);
    bare->Stop();
    EXPECT_EQ(bare->Target(), nullptr);
    EXPECT_EQ(bare->OriginalTarget(), &node) << "the original target outlives the stop";

    auto instant = std::make_shared<CCActionInstant>();
    auto instantCopy = instant->Copy();
    const CCAction& instantCopied = *instantCopy;
    EXPECT_EQ(typeid(instantCopied), typeid(CCActionInstant));
    auto reversed = instant->Reverse();
    const CCAction& reversedRef = *reversed;
    EXPECT_EQ(typeid(reversedRef), typeid(CCActionInstant)) << "an instant reverses to a copy";
}

}  // namespace
