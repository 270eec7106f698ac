// The canvas rebuild check on canvases built in code: which canvases it
// watches, the blink of one whose element is rebuilt, and that switching off
// leaves each canvas's opacity as it was.

#include "devtools/debug/canvas_checker.h"

#include "engine/scene/world.h"
#include "engine/ui/image.h"

#include <gtest/gtest.h>

namespace {

using devtools::CanvasBlinker;
using devtools::CanvasChecker::Current;

// The check is reached through static functions and outlasts a single test, while the world
// belongs to the fixture, so each test has to leave the check off.
class CanvasCheck : public testing::Test {
protected:
    // A destructor's body runs before the members are destroyed, so the world still exists while
    // the check takes its components off the canvases.
    ~CanvasCheck() override { devtools::CanvasChecker::disableCanvasCheck(); }

    engine::Canvas& MakeCanvas(const std::string& name, engine::Object* parent = nullptr) {
        engine::Object& o = world.CreateObject(name, parent, true);
        o.rect()->SetSizeDelta({200, 100});
        return o.Add<engine::Canvas>();
    }
    engine::Image& MakeImage(engine::Canvas& canvas) {
        engine::Object& o = world.CreateObject("image", &canvas.object(), true);
        o.rect()->SetSizeDelta({20, 20});
        return o.Add<engine::Image>();
    }
    // A canvas without a group counts as fully opaque, so tests can read the opacity whether or
    // not the check has added a group.
    static float Alpha(engine::Canvas& canvas) {
        auto* group = canvas.object().Get<engine::CanvasGroup>();
        return group ? group->alpha : 1;
    }
    void Frame() { world.Step(1.0 / 60); }

    engine::World world;
};

TEST_F(CanvasCheck, WatchesEveryCanvasButTheLeftOutOneAndOnlyWhileOn) {
    engine::Canvas& overlay = MakeCanvas("overlay");
    engine::Canvas& game = MakeCanvas("game");
    engine::Canvas& nested = MakeCanvas("nested", &game.object());
    // The second argument is the canvas to leave out; the other tests pass null and so leave none
    // out.
    devtools::CanvasChecker::enableCanvasCheck(world, &overlay);
    EXPECT_EQ(Current().blinkers().size(), 2u);
    EXPECT_EQ(overlay.object().Get<CanvasBlinker>(), nullptr);
    EXPECT_NE(nested.object().Get<CanvasBlinker>(), nullptr) << "a nested canvas gets its own";

    devtools::CanvasChecker::enableCanvasCheck(world, &overlay);  // a restart, not a second check
    EXPECT_EQ(Current().blinkers().size(), 2u);
    // The restart must remove the earlier blinker before adding one, or the canvas would carry
    // two.
    EXPECT_EQ(game.object().GetAll<CanvasBlinker>().size(), 1u);

    devtools::CanvasChecker::disableCanvasCheck();
    EXPECT_FALSE(Current().enabled());
    EXPECT_EQ(game.object().Get<CanvasBlinker>(), nullptr);
    devtools::CanvasChecker::disableCanvasCheck();  // off from off
}

TEST_F(CanvasCheck, ACanvasBlinksForFiveFramesWhenItsOwnElementIsRebuiltAndNotForANestedOnes) {
    engine::Canvas& game = MakeCanvas("game");
    engine::Canvas& nested = MakeCanvas("nested", &game.object());
    engine::Image& inner = MakeImage(nested);
    MakeImage(game);
    // The images get their first meshes before the check is switched on.
    Frame();
    devtools::CanvasChecker::enableCanvasCheck(world, nullptr);
    Frame();  // the first test sees both meshes built once
    // These five frames let the blink from the first builds run out, so the recording below starts
    // from rest.
    Frame();
    Frame();
    Frame();
    Frame();
    Frame();
    ASSERT_FLOAT_EQ(Alpha(game), 1);

    inner.SetColor(engine::Color(1, 0, 0, 1));  // rebuilt in the next frame's test
    std::vector<float> nestedAlpha, gameAlpha;
    // Frame 0 only notices the rebuild and still shows 1. The blink fills frames 1 to 5 as 1, 0,
    // 1, 0, 1, and frame 6 is at rest again.
    for (int i = 0; i < 7; ++i) {
        Frame();
        nestedAlpha.push_back(Alpha(nested));
        gameAlpha.push_back(Alpha(game));
    }
    EXPECT_EQ(nestedAlpha, (std::vector<float>{1, 1, 0, 1, 0, 1, 1}))
        << "shown, hidden, shown, hidden, shown";
    // The nested canvas sits below this one, yet its rebuild must not count for the parent.
    EXPECT_EQ(gameAlpha, std::vector<float>(7, 1));
}

TEST_F(CanvasCheck, ACanvasGroupOfItsOwnKeepsItsOpacityThroughABlinkAndASwitchOffMidBlink) {
    engine::Canvas& game = MakeCanvas("game");
    auto& group = game.object().Add<engine::CanvasGroup>();
    // A value other than 1 shows whether the old opacity is restored or merely set to full.
    group.alpha = 0.6f;
    engine::Image& image = MakeImage(game);
    devtools::CanvasChecker::enableCanvasCheck(world, nullptr);
    // One frame notices the first build and five blink, so eight frames end with the canvas at
    // rest.
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_FLOAT_EQ(group.alpha, 0.6f) << "after the first blink";

    image.SetColor(engine::Color(0, 1, 0, 1));
    // The first frame notices the new colour, the second is the shown step of the blink and the
    // third the hidden one.
    Frame();
    Frame();
    Frame();
    ASSERT_FLOAT_EQ(group.alpha, 0) << "mid-blink";
    devtools::CanvasChecker::disableCanvasCheck();
    EXPECT_FLOAT_EQ(group.alpha, 0.6f);
    EXPECT_EQ(game.object().GetAll<engine::CanvasGroup>().size(), 1u);
    // Same address, same component: the canvas's own group was reused, neither replaced nor
    // removed.
    EXPECT_EQ(game.object().Get<engine::CanvasGroup>(), &group);
}

TEST_F(CanvasCheck, SwitchingOffMidBlinkRemovesTheGroupsTheCheckAdded) {
    engine::Canvas& game = MakeCanvas("game");
    MakeImage(game);
    devtools::CanvasChecker::enableCanvasCheck(world, nullptr);
    // The first frame sees the image's first build and the second starts the blink, which needs a
    // group that this canvas did not have.
    Frame();
    Frame();
    ASSERT_NE(game.object().Get<engine::CanvasGroup>(), nullptr) << "blinking the first build";
    devtools::CanvasChecker::disableCanvasCheck();
    EXPECT_EQ(game.object().Get<engine::CanvasGroup>(), nullptr);
}

}  // namespace
