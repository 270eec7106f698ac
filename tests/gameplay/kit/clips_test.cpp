// A station's look plays its clips by name: names built from grades find
// their clip through the store's patterns, a reset shows the set-up pose
// again, and a look that cannot play says which.

#include "gameplay/kit/clips.h"
#include "gameplay/kit/poses.h"

#include "support/expect_errors.h"

#include "engine/anim/skeleton.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using engine::Json;

class StationClips : public ::testing::Test {
protected:
    // The pot holds one picture per pose, and a single skeleton on the pot plays clips whose one
    // bone carries the same name as the lid in each picture. The aliases map grade names to clips,
    // so guo3_close_2 plays close through guo?_close_?.
    StationClips() {
        for (const char* pose : {"guo3_standby", "guo3_close_2", "guo3_zhu"}) {
            engine::Object& picture = world.CreateObject(pose, &pot, true);
            // The lid's set-up height is 16 and a clip's translation adds to it: a key of 30 puts
            // the lid at 46.
            world.CreateObject("lid", &picture, true).transform().SetLocalPosition({0, 16, 0});
        }
        auto& skeleton = pot.Add<engine::Skeleton>();
        skeleton.movesChildren = true;
        skeleton.SetRig(engine::Rig::FromJson("pot", Json::parse(R"({"bones": [{"name": "lid"}]})")),
                        engine::ClipSet::FromJson("pot", Json::parse(R"({
            "clips": {"close": {"length": 0.5, "bones": {"lid": {"translate": [[0, [0, 30]], [0.5, [0, 0]]]}}},
                      "zhu": {"length": 0.4, "bones": {"lid": {"translate": [[0, [0, 0]], [0.2, [0, 4]], [0.4, [0, 0]]]}}},
                      "standby": {}},
            "aliases": [{"pattern": "guo?_close_?", "clip": "close"}, {"pattern": "guo?_zhu", "clip": "zhu"},
                        {"pattern": "guo?_standby", "clip": "standby"}]})")));
        world.Step(0);
    }
    // The pose must be one of the three built above, since the lookup is dereferenced unchecked.
    float Lid(const char* pose) {
        return pot.Find(std::string(pose) + "/lid")->transform().localPosition().y;
    }

    engine::World world;
    // Members are initialised in declaration order, so world must stand before pot, and pot before
    // look.
    engine::Object& pot = world.CreateObject("pot", nullptr, true);
    engine::Ref<engine::Object> look{&pot};
};

TEST_F(StationClips, AGradeNameFindsItsClipAndQueuedClipsFollow) {
    kit::PlayPose(look, "guo3_close_2");
    EXPECT_EQ(kit::ShownPose(look), "guo3_close_2");
    // No step has run yet, so the first key already applies: 16 + 30.
    EXPECT_FLOAT_EQ(Lid("guo3_close_2"), 46);
    kit::QueueClip(look, "guo3_zhu", true);
    world.Step(0.25);
    // Halfway through the 0.5 s clip the offset has fallen from 30 to 15, giving 31.
    EXPECT_NEAR(Lid("guo3_close_2"), 31, 1e-3);
    world.Step(0.175);
    world.Step(0.175);  // the lid has settled and the rattle is 0.1 s in
    EXPECT_EQ(kit::PlayingClip(look), "guo3_zhu");
    // 0.6 s in all, less the 0.5 s of close, is 0.1 s of zhu: half of its rise to 4, so 16 + 2.
    EXPECT_NEAR(Lid("guo3_zhu"), 18, 1e-3);
}

TEST_F(StationClips, TheSpeedSetsHowFastALoopRepeatsAndAResetShowsTheSetUpPose) {
    kit::PlayPose(look, "guo3_zhu", {.loop = true, .speed = 2});
    world.Step(0.1);
    EXPECT_NEAR(Lid("guo3_zhu"), 20, 1e-3);  // 0.2 s into the rattle
    world.Step(0.2);
    // 0.2 s at speed 2 is the clip's full 0.4 s, which brings the lid back to its peak; without
    // the loop it would have come to rest at 16.
    EXPECT_NEAR(Lid("guo3_zhu"), 20, 1e-3);  // a whole pass later
    kit::ResetPose(look);
    EXPECT_EQ(kit::ShownPose(look), "");
    EXPECT_EQ(kit::PlayingClip(look), "");
    EXPECT_FLOAT_EQ(Lid("guo3_zhu"), 16);
    kit::PlayClip(look, "guo3_zhu", {.reset = true});
    EXPECT_TRUE(pot.activeSelf());
    // The speed of 2 does not carry over to a clip played without one.
    EXPECT_EQ(pot.Get<engine::Skeleton>()->speed, 1);
}

TEST_F(StationClips, ALookWithoutTheClipOrASkeletonIsReportedAndKeepsWhatItShows) {
    kit::PlayClip(look, "guo3_zhu", {.loop = true});
    test::ExpectErrors errors;
    // No clip or pattern matches this name, so neither the running loop nor its speed may change.
    kit::PlayClip(look, "guo3_fry", {.speed = 3});
    EXPECT_EQ(kit::PlayingClip(look), "guo3_zhu");
    EXPECT_EQ(pot.Get<engine::Skeleton>()->speed, 1);
    engine::Object& still = world.CreateObject("still", nullptr, true);
    kit::PlayClip(engine::Ref<engine::Object>(&still), "zhu");
    kit::PlayClip({}, "zhu");
    ASSERT_EQ(errors.messages.size(), 3u);
    EXPECT_NE(errors.messages[0].find("guo3_fry"), std::string::npos) << errors.messages[0];
    EXPECT_NE(errors.messages[1].find("still: no skeleton to play 'zhu'"), std::string::npos)
        << errors.messages[1];
    // A pose root without a skeleton simply shows its pose.
    world.CreateObject("lao", &still, true).SetActive(false);
    // The picture starts hidden, so only this call can make it the shown pose.
    kit::PlayPose(engine::Ref<engine::Object>(&still), "lao");
    EXPECT_EQ(errors.messages.size(), 3u);
    EXPECT_EQ(kit::ShownPose(engine::Ref<engine::Object>(&still)), "lao");
}

}  // namespace
