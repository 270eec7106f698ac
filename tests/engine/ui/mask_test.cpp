/*
 * Small canvases are drawn to an offscreen screen and read back pixel by pixel, or probed with
 * raycasts, to check that a mask limits what is seen and what can be hit in the same way. Most
 * tests build their objects in the fixture's world with MakeCanvas and Box, call DrawFrame and
 * then compare At with a packed RGBA colour. Tests that loop over variants build a new world per
 * pass instead and need their own box helper, because Box creates objects in the fixture's world.
 */
#include "engine/ui/mask.h"

#include "engine/input/raycast.h"
#include "engine/render/frame_renderer.h"
#include "ui_fixture.h"

namespace {

using namespace engine;

class MaskTest : public test::UiTest {};

TEST_F(MaskTest, AMaskClipsItsChildrenToItsGraphic) {
    for (bool show : {true, false}) {
        SCOPED_TRACE(show ? "showing the mask's graphic" : "hiding it");
        World fresh;  // each case in a world of its own
        Object& canvas = fresh.CreateObject("canvas", nullptr, true);
        canvas.Add<Canvas>();
        auto box = [&](Object& parent, glm::vec2 at, glm::vec2 size, uint32_t rgba) -> Image& {
            Object& node = fresh.CreateObject("box", &parent, true);
            node.rect()->SetSizeDelta(size);
            node.rect()->SetAnchoredPosition(at);
            auto& image = node.Add<Image>();
            image.SetSprite(test::SolidSprite(rgba));
            return image;
        };
        Image& window = box(canvas, {0, 0}, {40, 40}, 0x0000ffff);
        window.object().Add<Mask>().showMaskGraphic = show;
        // The window covers x -20 to 20 and this child 0 to 40, so red may show only from 0 to 20.
        // The probe at 10 lies in both, while the one at 25 lies in the child alone and must stay
        // black.
        box(window.object(), {20, 0}, {40, 20}, 0xff0000ff);  // half outside on the right
        box(canvas, {30, 15}, {10, 10}, 0x00ff00ff);          // a later sibling: not clipped
        FrameRenderer frame(fresh);
        frame.Draw();
        pixels = screen->ReadPixels();
        EXPECT_EQ(At(10, 0), 0xff0000ffu);
        EXPECT_EQ(At(25, 0), 0x000000ffu) << "outside the mask";
        // Only the window covers this point, so it tells whether the mask's own graphic is drawn.
        // A hidden graphic must still clip, which the two probes before it check in both passes.
        EXPECT_EQ(At(-10, 0), show ? 0x0000ffffu : 0x000000ffu);
        EXPECT_EQ(At(30, 15), 0x00ff00ffu);
        EXPECT_EQ(frame.lastStats().stateChanges[3] > 0, true);
    }
}

TEST_F(MaskTest, NestedMasksClipToWhereBothOverlap) {
    Object& canvas = MakeCanvas();
    Image& outer = Box(canvas, {-10, 0}, {60, 60}, 0x0000ffff);
    outer.object().Add<Mask>().showMaskGraphic = false;
    Image& inner = Box(outer.object(), {20, 0}, {60, 60}, 0x0000ffff);
    inner.object().Add<Mask>().showMaskGraphic = false;
    // This box is larger than both masks together, so its own edges never decide a probe. With
    // both mask graphics hidden, red can come from nothing else.
    Box(inner.object(), {0, 0}, {200, 200}, 0xff0000ff);
    DrawFrame();
    // Outer covers x in [-40, 20], inner [-20, 40] (world): both hold in [-20, 20].
    EXPECT_EQ(At(0, 0), 0xff0000ffu);
    // x -30 lies in the outer mask alone and x 30 in the inner one alone. A nested mask that
    // replaced its parent's clip, rather than narrowing it, would turn the second probe red.
    EXPECT_EQ(At(-30, 0), 0x000000ffu);
    EXPECT_EQ(At(30, 0), 0x000000ffu);
}

TEST_F(MaskTest, AMaskTakesTheShapeOfItsPicture) {
    Object& canvas = MakeCanvas();
    // A picture whose right half is clear.
    Image& window = Box(canvas, {0, 0}, {40, 40});
    // Two texels are stretched over 40 units: the opaque one covers x -20 to 0, the clear one 0 to
    // 20. The child fills the same rectangle, so a difference between the probes at -10 and 10
    // comes from the picture's alpha and not from the rectangle.
    window.SetSprite(test::MakeSprite(2, 1, {0xffffffff, 0x00000000}, {40, 40}));
    window.object().Add<Mask>().showMaskGraphic = false;
    Box(window.object(), {0, 0}, {40, 40}, 0xff0000ff);
    DrawFrame();
    EXPECT_EQ(At(-10, 0), 0xff0000ffu);
    EXPECT_EQ(At(10, 0), 0x000000ffu);
}

TEST_F(MaskTest, ARectMaskClipsToItsRectangle) {
    Object& canvas = MakeCanvas();
    Object& view = world.CreateObject("view", &canvas, true);
    view.rect()->SetSizeDelta({40, 40});
    view.Add<RectMask>();
    Object& inner = world.CreateObject("inner", &view, true);
    inner.rect()->SetSizeDelta({20, 60});
    // Neither rect mask has an Image: the rectangle alone clips. The view is 40 x 40 and this one
    // 20 x 60, so what is left is x -10 to 10 and y -20 to 20, each mask setting the limit on one
    // axis.
    inner.Add<RectMask>();
    Box(inner, {0, 0}, {200, 200}, 0xff0000ff);
    DrawFrame();
    EXPECT_EQ(At(0, 15), 0xff0000ffu);
    EXPECT_EQ(At(0, 25), 0x000000ffu) << "outside the outer rectangle";
    EXPECT_EQ(At(15, 0), 0x000000ffu) << "outside the inner one";

    view.transform().SetLocalScale(0);  // an empty clip: nothing below draws
    DrawFrame();
    EXPECT_EQ(At(0, 0), 0x000000ffu);
}

TEST_F(MaskTest, WhatAMaskHidesCannotBeHit) {
    for (bool rectangular : {false, true}) {
        SCOPED_TRACE(rectangular ? "a rect mask" : "a mask");
        World fresh;
        Object& canvas = fresh.CreateObject("canvas", nullptr, true);
        canvas.Add<Canvas>();
        auto box = [&](std::string name, Object& parent, glm::vec2 at, glm::vec2 size) -> Object& {
            Object& node = fresh.CreateObject(std::move(name), &parent, true);
            node.rect()->SetSizeDelta(size);
            node.rect()->SetAnchoredPosition(at);
            node.Add<Image>();
            return node;
        };
        Object& back = box("back", canvas, {0, 0}, {200, 100});
        Object& window = box("window", canvas, {0, 0}, {40, 40});
        if (rectangular) {
            window.Add<RectMask>();
        } else {
            window.Add<Mask>();
        }
        Object& child = box("child", window, {20, 0}, {40, 20});  // its right half lies outside the mask
        // Raycasts take screen points, with the canvas origin at (100, 50) and y growing
        // downwards. The canvas point (-10, 10) becomes (90, 40).
        auto hitAt = [&](float x, float y) { return RaycastTop(fresh, {100 + x, 50 - y}).object; };
        EXPECT_EQ(hitAt(10, 0), &child);
        EXPECT_EQ(hitAt(30, 0), &back) << "the hidden half lets the finger through to what lies behind";
        // The child covers x 0 to 40, so left of it the window itself is on top and still takes
        // the hit.
        EXPECT_EQ(hitAt(-10, 10), &window);
        if (rectangular) {
            window.Get<RectMask>()->SetEnabled(false);
        } else {
            window.Get<Mask>()->SetEnabled(false);
        }
        EXPECT_EQ(hitAt(30, 0), &child) << "a disabled mask clips nothing";
    }
}

TEST_F(MaskTest, AMaskWithoutAGraphicLetsEveryHitThrough) {
    Object& canvas = MakeCanvas();
    Object& window = world.CreateObject("window", &canvas, true);
    window.rect()->SetSizeDelta({40, 40});
    window.Add<Mask>();
    // The child spans x 50 to 70, wholly outside the window's -20 to 20. The window has no graphic
    // to give the mask a shape, so the ray at screen x 160, canvas x 60, must still reach the
    // child.
    Image& child = Box(window, {60, 0}, {20, 20});
    EXPECT_EQ(RaycastTop(world, {160, 50}).object, &child.object());
}

}  // namespace
