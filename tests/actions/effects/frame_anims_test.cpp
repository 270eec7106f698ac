/*
 * Checks the animations that move background tiles, step an Image through a list of sprites, or
 * play a texture sheet on a quad. Each test builds its object, steps the world by hand and
 * compares positions, frame numbers or texture coordinates with the time that has passed. Lists of
 * sprites are filled while the object is inactive, because the animation takes them up when it is
 * switched on. The sheet tests add a quad to the same fixture and read the frame shown from its
 * first vertex.
 */
#include "actions/effects/frame_anims.h"
#include "actions/effects/scrolling_backgrounds.h"

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "support/expect_errors.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace effects;

class FrameAnimTest : public ::testing::Test {
protected:
    void Run(int frames, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) world.Step(dt);
    }
    World world;
};

TEST_F(FrameAnimTest, BackgroundTilesWrapAndStayOneTileApart) {
    Object& a = world.CreateObject("a");
    Object& b = world.CreateObject("b");
    // At speed 100 a step of 0.1 s moves the tile down by 10: -1130 becomes -1140, which is beyond
    // -1136, so it goes to 1136.
    a.transform().SetLocalPosition({5, -1130, 0});
    b.transform().SetLocalPosition({7, 0, 0});
    auto& bg = world.CreateObject("bg").Add<ScrollBg>();
    bg.sprite1 = &a;
    bg.sprite2 = &b;
    Run(1);
    EXPECT_EQ(a.transform().localPosition(), glm::vec3(5, 1136, 0)) << "passed -1136: back on top";
    // The second tile is placed from the first and not moved by itself: 1136 - 1136 is 0.
    EXPECT_EQ(b.transform().localPosition(), glm::vec3(7, 0, 0));
    Run(1);
    // The first tile is now at 1126, and the second must be exactly one height of 1136 below it.
    EXPECT_NEAR(b.transform().localPosition().y, 1126 - 1136, 1e-3);
    // The factor applies to the speed of 100, which gives 300, and Resetspeed() returns to 100.
    bg.Increasespeed(3);
    EXPECT_FLOAT_EQ(bg.speed, 300);
    bg.Resetspeed();
    EXPECT_FLOAT_EQ(bg.speed, 100);

    bg.sprite2 = nullptr;
    Run(1);  // a missing tile stops the scrolling, nothing more
}

TEST_F(FrameAnimTest, FrameListRepeatsThenRemovesItsObject) {
    Object& o = world.CreateObject("sparkle", nullptr, true);
    o.SetActive(false);
    auto& image = o.Add<Image>();
    auto& anim = o.Add<SequenceFrameAnimUI>();
    // Each entry is a sprite of its own, because the loop below notices a new frame by comparing
    // sprite pointers.
    for (int i = 0; i < 5; ++i) anim.spritesList.push_back(std::make_shared<Sprite>());
    anim.repeatCount = 2;
    // Shorter than the 0.1 s step, yet a step moves on by one frame only, so none is left out.
    anim.stepInterval = 0.05f;
    o.SetActive(true);
    // Turns false once the object is destroyed, which tells the loop when to stop.
    Ref<Object> alive = &o;
    std::vector<int> shown;
    for (int i = 0; i < 12 && alive; ++i) {
        auto before = image.sprite;
        Run(1);
        // alive is tested first because image and anim belong to the object and may not be touched
        // after it has gone.
        if (alive && image.sprite != before) shown.push_back(anim.curFrame);
    }
    // The first frame is there from the start and so is no change: 4 changes in the first round,
    // then 0 to 4 in the second, 9 in all.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 0, 1, 2, 3, 4}));
    EXPECT_FALSE(alive);
}

TEST_F(FrameAnimTest, FrameListStepsEverySecondFrameAtThirtyFramesASecond) {
    Object& o = world.CreateObject("flag", nullptr, true);
    o.SetActive(false);  // as a template does, the frames are set before it is created
    o.Add<Image>();
    auto& anim = o.Add<SequenceFrameAnimUI>();
    // One sprite shared by all entries is enough here, since only curFrame is read.
    anim.spritesList.assign(8, std::make_shared<Sprite>());
    o.SetActive(true);
    // Six steps at 30 a second last 0.2 s and move 3 frames on.
    Run(6, 1.0 / 30);
    EXPECT_EQ(anim.curFrame, 3);
}

// A list that repeats for ever steps on ambient frames alone, by the time since the last; one
// that ends steps on every frame.
TEST_F(FrameAnimTest, AnEndlessFrameListStepsOnAmbientFramesAlone) {
    Object& o = world.CreateObject("hand", nullptr, true);
    o.SetActive(false);
    o.Add<Image>();
    auto& anim = o.Add<SequenceFrameAnimUI>();
    anim.spritesList.assign(4, std::make_shared<Sprite>());
    anim.stepInterval = 0.15f;
    o.SetActive(true);
    world.clock().ambientFrame = false;
    // 0.5 s go by, more than three intervals of 0.15 s, and still nothing moves without an ambient
    // frame.
    Run(5);
    EXPECT_EQ(anim.curFrame, 0);
    world.clock().ambientFrame = true;
    Run(1);
    EXPECT_EQ(anim.curFrame, 1) << "the time since the last ambient frame has passed for it";
    // A count makes the list end, so it no longer waits for ambient frames: two steps of 0.1 s
    // pass 0.15 s once.
    anim.repeatCount = 3;
    world.clock().ambientFrame = false;
    Run(2);
    EXPECT_EQ(anim.curFrame, 2);
}

TEST_F(FrameAnimTest, AnEmptyFrameListIsReportedAndStaysIdle) {
    test::ExpectErrors errors;
    Object& o = world.CreateObject("empty", nullptr, true);
    o.Add<Image>();
    auto& anim = o.Add<SequenceFrameAnimUI>();
    // A random start has nothing to choose from in an empty list, so this must not pick an index
    // either.
    anim.isRandomStartFrame = true;
    o.SetActive(false);
    o.SetActive(true);
    Run(5);
    anim.Play(3);
    EXPECT_EQ(anim.curFrame, 0);
    // Exactly one message, although the object was switched off and on and Play() was called as
    // well.
    EXPECT_EQ(errors.messages, (std::vector<std::string>{"empty: no frames added to the frame animation"}));
}

class UvAnimTest : public FrameAnimTest {
protected:
    // The first vertex is the lower left corner with v = 1, as v runs downwards; LowerLeft()
    // relies on that order.
    MeshRenderer& Quad(Object& o) {
        auto& renderer = o.Add<MeshRenderer>();
        renderer.mesh.vertices = {
            {{0, 0, 0}, {0, 1}}, {{0, 1, 0}, {0, 0}}, {{1, 1, 0}, {1, 0}}, {{1, 0, 0}, {1, 1}}};
        renderer.mesh.indices = {0, 1, 2, 0, 2, 3};
        return renderer;
    }
    // The picture-space rectangle of the frame shown: left, bottom (v up), from the lower-left corner.
    glm::vec2 LowerLeft(const MeshRenderer& r) const {
        return {r.mesh.vertices[0].uv.x, 1 - r.mesh.vertices[0].uv.y};
    }
};

TEST_F(UvAnimTest, SheetPlaysFromTheTopRowAndLoopsOrEnds) {
    Object& o = world.CreateObject("fire");
    auto& renderer = Quad(o);
    auto& anim = o.Add<UVanim>();
    // Starts the animation with almost no time gone and leaves the later sums just past the
    // tenths, so rounding does not hold a frame back.
    Run(1, 1e-6);
    EXPECT_EQ(LowerLeft(renderer), glm::vec2(0, 0.75f)) << "frame 0: top left";
    Run(3, 0.1);
    EXPECT_EQ(LowerLeft(renderer), glm::vec2(0.75f, 0.75f)) << "frame 3 at 0.3 s";
    Run(1, 0.1);
    EXPECT_EQ(LowerLeft(renderer), glm::vec2(0, 0.5f)) << "frame 4 starts the second row";
    Run(12, 0.1);
    EXPECT_EQ(LowerLeft(renderer), glm::vec2(0, 0.75f)) << "frame 0 again at 1.6 s";
    // The 16 pictures of the 4 x 4 sheet are followed by one empty frame, so 17 frames of 0.1 s. A
    // looping sheet is back on frame 0 at 1.6 s and does not show the empty one.
    EXPECT_FLOAT_EQ(anim.TimeLen(), 1.7f);

    Object& once = world.CreateObject("spark");
    auto& onceRenderer = Quad(once);
    // Changed before the animation is added, since the frames are built from the mesh it finds.
    once.Get<MeshRenderer>()->mesh.vertices[0].position.x = -1;  // another shape: frames of its own
    auto& single = once.Add<UVanim>();
    single.loop = false;
    Run(14, 0.1);
    EXPECT_TRUE(single.isPlay);
    EXPECT_FALSE(onceRenderer.mesh.indices.empty());
    Run(1, 0.1);
    EXPECT_FALSE(single.isPlay) << "frame 15 came due";
    EXPECT_TRUE(onceRenderer.mesh.indices.empty()) << "the end shows nothing";
}

TEST_F(UvAnimTest, QuadsOfOneLookShareFramesWhileEitherLives) {
    Object& a = world.CreateObject("a");
    Quad(a);
    auto& first = a.Add<UVanim>();
    Object& b = world.CreateObject("b");
    auto& second_renderer = Quad(b);
    auto& second = b.Add<UVanim>();
    Run(1);
    // Equal quads get the same set of frames, not two equal sets.
    EXPECT_EQ(first.frames(), second.frames());
    world.Destroy(a);
    Run(5);
    // Stops the test here if the frames went with the first owner, because the next lines read
    // through the pointer.
    ASSERT_TRUE(second.frames());
    EXPECT_EQ(second.frames()->meshes.size(), 17u);
    // Frame 6 is column 2 of the second row: 2/4 from the left, and 2/4 from the bottom.
    EXPECT_EQ(LowerLeft(second_renderer), glm::vec2(0.5f, 0.5f)) << "frame 6 at 0.6 s";

    test::ExpectErrors errors;
    Object& line = world.CreateObject("line");
    line.Add<MeshRenderer>().mesh.vertices.resize(3);
    line.Add<UVanim>();
    Run(1);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("a texture animation needs a quad mesh, this one has 3 vertices"),
              std::string::npos);
}

}  // namespace
