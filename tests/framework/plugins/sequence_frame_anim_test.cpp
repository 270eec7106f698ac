/*
 * Steps a frame animation by hand and reads back the sprite shown after each step, and briefly
 * checks the keyed container DictList. Make() builds the animated object, and Run() turns the
 * steps into a string such as "123x", one character per step, where "x" means the object is gone.
 * Run() asks the handle before it follows the raw renderer pointer, and stops once the handle is
 * empty.
 */
#include "framework/plugins/sequence_frame_anim.h"

#include "engine/scene/world.h"
#include "support/expect_errors.h"

#include <gtest/gtest.h>

namespace framework::plugins {
namespace {

class FrameAnim : public ::testing::Test {
protected:
    // An animation of four frames, one step per frame of 0.05 s.
    SequenceFrameAnim& Make(int repeats) {
        engine::Object& o = world.CreateObject("sparkle");
        handle.Reset(&o);
        renderer = &o.Add<engine::SpriteRenderer>();
        // Kept inactive while the list is filled, so the animation does not start without frames,
        // which is reported as an error.
        o.SetActive(false);
        auto& anim = o.Add<SequenceFrameAnim>();
        for (int i = 0; i < 4; ++i) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = std::to_string(i);
            anim.spritesList.push_back(sprite);
        }
        anim.repeatCount = repeats;
        o.SetActive(true);
        return anim;
    }
    std::string Shown() const { return renderer->sprite ? renderer->sprite->name : "-"; }
    std::string Run(int steps) {
        std::string out;
        for (int i = 0; i < steps && handle; ++i) {
            world.Step(0.05);
            out += handle ? Shown() : "x";
        }
        return out;
    }

    engine::World world;
    engine::Ref<engine::Object> handle;
    engine::SpriteRenderer* renderer = nullptr;
};

TEST_F(FrameAnim, OnePassDrawsTheLaterFramesThenDestroys) {
    Make(1);
    // Frame 0 is up before the first step, so the string begins with "1".
    EXPECT_EQ(Run(5), "123x");
}

TEST_F(FrameAnim, EndlessWrapsAndZeroStopsLikeOne) {
    Make(-1);
    EXPECT_EQ(Run(6), "123012");
    // Points handle and renderer at a second object; the endless one stays in the world,
    // unwatched.
    Make(0);
    EXPECT_EQ(Run(5), "123x");
}

TEST_F(FrameAnim, FrozenWithoutDestroyAndAnExactIntervalDoesNotAdvance) {
    auto& anim = Make(1);
    anim.autoDestory = false;
    EXPECT_EQ(Run(6), "123333");
    anim.stepInterval = 0.05f;
    anim.SetEnabled(false);
    // Switching it on again restarts at frame 0, and one step as long as the interval is not
    // enough to leave it.
    anim.SetEnabled(true);
    world.Step(0.05);
    EXPECT_EQ(anim.currentFrame(), 0);
}

TEST_F(FrameAnim, NoFramesIsReported) {
    test::ExpectErrors errors;
    world.CreateObject("empty").Add<SequenceFrameAnim>();
    world.Step(0.05);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(errors.messages[0], "empty: no frames added to the frame animation");
}

TEST(DictList, KeepsValuesPerKeyInOrder) {
    DictList<std::string, int> lists;
    lists.Add("a", 1);
    lists.Add("a", 2);
    lists.Add("b", 3);
    EXPECT_EQ(lists.dict().at("a"), (std::vector<int>{1, 2}));
    EXPECT_EQ(lists.dict().size(), 2u);
}

}  // namespace
}  // namespace framework::plugins
