/*
 * Plays clips on a tiny rig and checks which clip is current, how far it has run and what happens
 * to its object. The fixture gives each test a rigged skeleton, and Run moves the world in steps
 * of a tenth of a second. The static helpers act on a skeleton at once, while the interval, delay
 * and blink components need frames to pass. Errors are caught where a skeleton is missing on
 * purpose.
 */
#include "actions/effects/skeleton_anim_util.h"

#include "engine/scene/world.h"
#include "support/expect_errors.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace engine;
using effects::SkeletonAnimUtil;

const char* kRig = R"({"bones": [{"name": "root"}, {"name": "head", "parent": "root"}],
                       "slots": [{"name": "head", "bone": "head", "picture": "cook/head"}]})";
// The lengths matter: "wave" ends within a second, so a queued clip can follow it soon, and "idle"
// is longer than the 4 s after which the interval component restarts it.
const char* kClips = R"({"clips": {
    "wave": {"length": 1, "bones": {"head": {"rotate": [[0, 0], [1, 30]]}}},
    "idle": {"length": 6, "bones": {"head": {"rotate": [[0, 0], [6, 60]]}}}}})";

class SkeletonAnimTest : public ::testing::Test {
protected:
    Skeleton& MakeSkeleton(Object& o) {
        auto& skeleton = o.Add<Skeleton>();
        skeleton.SetRig(Rig::FromJson("cook", Json::parse(kRig)),
                        ClipSet::FromJson("cook", Json::parse(kClips)));
        return skeleton;
    }
    void Run(int frames, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) world.Step(dt);
    }
    World world;
    // Members are initialised in the order they are declared: the world first, then the object in
    // it, then the skeleton on that object. Reordering them would use one before it exists.
    Object& object = world.CreateObject("cook");
    Skeleton& skeleton = MakeSkeleton(object);
};

TEST_F(SkeletonAnimTest, PlayShowsTheObjectReplacesTheTrackAndKeepsTheSpeed) {
    // Hidden first, to show that playing brings the object back.
    object.SetActive(false);
    SkeletonAnimUtil::PlaySkeletonAnim(skeleton, "idle", true);
    EXPECT_TRUE(object.activeSelf());
    EXPECT_EQ(skeleton.CurrentClip(0), "idle");

    SkeletonAnimUtil::PlaySkeletonAnim(skeleton, "wave", false, 2);
    EXPECT_EQ(skeleton.CurrentClip(0), "wave");
    EXPECT_FLOAT_EQ(skeleton.speed, 2);

    SkeletonAnimUtil::ResetSkeletonAnim(skeleton, false);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(skeleton.CurrentClip(0), "");
    // The speed is a property of the skeleton and not of the track, so clearing the track does not
    // touch it.
    EXPECT_FLOAT_EQ(skeleton.speed, 2) << "a reset leaves the speed of the last call";
}

TEST_F(SkeletonAnimTest, PlayWithResetStartsFromTheSetupPoseAndQueueFollowsTheCurrentClip) {
    SkeletonAnimUtil::PlaySkeletonAnim(skeleton, "idle", true);
    Run(3);
    SkeletonAnimUtil::PlaySkeletonAnim(skeleton, "wave", false, 1, true);
    // "idle" had run for 0.3 s, and none of that time may carry over to the new clip.
    EXPECT_FLOAT_EQ(skeleton.TrackTime(0), 0);
    SkeletonAnimUtil::AddSkeletonAnim(skeleton, "idle", true, 0, 1);
    EXPECT_EQ(skeleton.CurrentClip(0), "wave");
    // 1.2 s is longer than the 1 s of "wave", so the queued clip has taken over by now.
    Run(12);
    EXPECT_EQ(skeleton.CurrentClip(0), "idle");
}

TEST_F(SkeletonAnimTest, AMissingSkeletonIsReportedAndOneWithoutItsRigIsLeftAlone) {
    test::ExpectErrors errors;
    Ref<Skeleton> gone = &skeleton;
    // Empties the Ref and leaves the fixture's `object` and `skeleton` dangling, so the rest of
    // the test works on a new object.
    world.DestroyNow(object);
    SkeletonAnimUtil::PlaySkeletonAnim(gone, "wave");
    SkeletonAnimUtil::AddSkeletonAnim(nullptr, "wave", true);
    SkeletonAnimUtil::ResetSkeletonAnim(gone, true);
    // Playing and queueing share one message, hence the repeated text.
    EXPECT_EQ(errors.messages,
              (std::vector<std::string>{"no skeleton to play animation wave",
                                        "no skeleton to play animation wave", "no skeleton to reset"}));

    Object& bare = world.CreateObject("bare");
    bare.SetActive(false);
    auto& unrigged = bare.Add<Skeleton>();
    SkeletonAnimUtil::PlaySkeletonAnim(unrigged, "wave");
    // The call gives up before it shows the object, which would otherwise appear without a pose.
    EXPECT_FALSE(bare.activeSelf()) << "nothing changes before the rig is on";
}

TEST_F(SkeletonAnimTest, IntervalComponentRestartsItsClipAndDelayedPlayWaits) {
    auto& interval = object.Add<effects::SkeletonUIAnimInterval>();
    interval.animName = "idle";
    Run(1);
    EXPECT_EQ(skeleton.CurrentClip(0), "idle");
    Run(35);
    // 36 frames have passed, and the clip started in the first of them, so the track is near 3.5
    // s.
    EXPECT_NEAR(skeleton.TrackTime(0), 3.5, 0.15);
    Run(6);
    // At 4.2 s the clip would be past 4 s if it had been left to run.
    EXPECT_LT(skeleton.TrackTime(0), 0.5) << "restarted at 4 s, before the 6 s clip ended";

    Object& other = world.CreateObject("other");
    auto& second = MakeSkeleton(other);
    auto& delayed = other.Add<effects::SkeletonPlayAnimUI>();
    delayed.target = &second;
    delayed.animName = "wave";
    delayed.delayTime = 0.5f;
    Run(3);
    // 0.3 s is still within the delay of 0.5 s; after four more frames, 0.7 s have passed.
    EXPECT_EQ(second.CurrentClip(0), "");
    Run(4);
    EXPECT_EQ(second.CurrentClip(0), "wave");
}

// Counts the frames in which the animator's bool is up when it updates after the blinker.
class BlinkProbe : public Component {
    COMPONENT(BlinkProbe, Component)
public:
    Animator* animator = nullptr;
    int* seen = nullptr;
    // Adds 1 for each update that finds the bool up, so a blink that lasted two updates would
    // count twice.
    void Update() override { *seen += animator->GetBool("blink"); }
};
DEFINE_COMPONENT(BlinkProbe);

TEST(MutilAnimControlerTest, BlinksOnlyInListedStatesForOneAnimatorUpdate) {
    World world;
    Object& o = world.CreateObject("girl");
    o.Add<Skeleton>().SetRig(Rig::FromJson("cook", Json::parse(kRig)),
                             ClipSet::FromJson("cook", Json::parse(kClips)));
    auto& animator = o.Add<Animator>();
    animator.defaultState = "idle";
    animator.states.resize(2);
    animator.states[0].name = "idle";
    animator.states[1].name = "talk";
    int seen = 0;
    auto& blinker = o.Add<effects::MutilAnimControler>();
    blinker.skinAnimNames = {"talk"};
    // Equal limits take the chance out of the interval: it is 3 s every time.
    blinker.min_interval_time = blinker.max_interval_time = 3;
    // Added after the blinker so that it looks once the blinker has had its turn in the frame.
    auto& probe = o.Add<BlinkProbe>();
    probe.animator = &animator;
    probe.seen = &seen;
    for (int i = 0; i < 10; ++i) world.Step(0.1);
    EXPECT_EQ(seen, 0) << "idle is not listed";

    animator.Play("talk");
    world.Step(0.1);
    EXPECT_EQ(seen, 1) << "the owed first blink comes at once";
    // 2.8 s after the first blink the interval is not over; five more steps make it 3.3 s, enough
    // for one more blink but not two.
    for (int i = 0; i < 28; ++i) world.Step(0.1);
    EXPECT_EQ(seen, 1) << "the next waits its interval";
    for (int i = 0; i < 5; ++i) world.Step(0.1);
    EXPECT_EQ(seen, 2);
}

}  // namespace
