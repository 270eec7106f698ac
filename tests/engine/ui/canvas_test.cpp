/*
 * Draws small scenes of coloured boxes offscreen and checks how canvases, groups, scales and masks
 * shape the picture. A test changes objects, draws a frame and reads single pixels, either from
 * the middle of the screen in canvas units or by pixel position. Two tests look deeper: one
 * compares the picture kept between frames with the window, the other reads the batcher's waiting
 * draws before they are sent. Since work is kept from frame to frame, changes are made one after
 * another to the same scene, and an expected value often builds on the steps before it.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/mask.h"
#include "ui_fixture.h"

#include <functional>

namespace {

using namespace engine;

class CanvasTest : public test::UiTest {};

TEST_F(CanvasTest, GroupAlphaMultipliesDownTheTreeAndBlendsPremultiplied) {
    struct Case {
        float outer, inner;
        bool innerIgnoresParents;
        float imageAlpha;
        uint32_t expected;  // red over black
    };
    // A half gives 127.5, rounded to 0x80, and a quarter 63.75, rounded to 0x40. The last byte
    // stays ff because the black beneath is opaque. The fourth row would give 0x40 if the inner
    // group still took in the outer one.
    const Case cases[] = {
        {1, 1, false, 1, 0xff0000ff},       {0.5f, 1, false, 1, 0x800000ff},
        {0.5f, 0.5f, false, 1, 0x400000ff}, {0.5f, 0.5f, true, 1, 0x800000ff},
        {1, 1, false, 0.5f, 0x800000ff},    {0.5f, 1, false, 0.5f, 0x400000ff},
        {0, 1, false, 1, 0x000000ff},
    };
    Object& canvas = MakeCanvas();
    Object& outer = world.CreateObject("outer", &canvas, true);
    Object& inner = world.CreateObject("inner", &outer, true);
    auto& outerGroup = outer.Add<CanvasGroup>();
    auto& innerGroup = inner.Add<CanvasGroup>();
    Image& image = Box(inner, {0, 0}, {40, 40});
    for (const Case& c : cases) {
        outerGroup.alpha = c.outer;
        innerGroup.alpha = c.inner;
        innerGroup.ignoreParentGroups = c.innerIgnoresParents;
        image.SetColor(Color{1, 0, 0, c.imageAlpha});
        DrawFrame();
        EXPECT_EQ(At(0, 0), c.expected) << c.outer << " " << c.inner << " " << c.imageAlpha;
        // The group alpha leaves out the image's own: in the fifth row it is 1 although the pixel
        // is at half strength.
        EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(image.object()),
                        c.innerIgnoresParents ? c.inner : c.outer * c.inner);
    }
}

TEST_F(CanvasTest, SortingOrderDecidesWhatIsOnTop) {
    Object& high = MakeCanvas(5);
    Box(high, {0, 0}, {40, 40}, 0xff0000ff);
    Object& low = MakeCanvas(1);
    // This box reaches 30 from the middle and the red one 20, so at x = 25 only this one can show,
    // while both cover the middle.
    Image& lowImage = Box(low, {0, 0}, {60, 60}, 0x00ff00ff);
    DrawFrame();
    EXPECT_EQ(At(0, 0), 0xff0000ffu) << "created later but sorted lower";
    EXPECT_EQ(At(25, 0), 0x00ff00ffu);

    // A nested canvas that overrides sorting leaves its parent's turn.
    Object& nested = world.CreateObject("nested", &low, true);
    auto& nestedCanvas = nested.Add<Canvas>();
    nestedCanvas.overrideSorting = true;
    nestedCanvas.sortingOrder = 9;
    // The green box now draws with order 9 instead of 1, and so comes above the red one at 5.
    lowImage.object().SetParent(&nested, false);
    DrawFrame();
    EXPECT_EQ(At(0, 0), 0x00ff00ffu);
    auto sorted = Canvas::SortedCanvases(world);
    ASSERT_EQ(sorted.size(), 3u);
    // The list runs from the lowest order to the highest, here 1, 5 and 9, so the canvas drawn on
    // top is last.
    EXPECT_EQ(sorted.back(), &nestedCanvas);

    // Without the override it draws in its parent's turn again.
    nestedCanvas.overrideSorting = false;
    DrawFrame();
    EXPECT_EQ(At(0, 0), 0xff0000ffu);
    // Siblings draw in order too.
    Box(high, {0, 0}, {10, 10}, 0x0000ffff);
    DrawFrame();
    EXPECT_EQ(At(0, 0), 0x0000ffffu);
}

TEST_F(CanvasTest, TheScalerFitsTheDesignToTheScreen) {
    // Exactly half the design size in both directions, so the scale is 0.5 whichever side the
    // scaler goes by.
    SetScreen(667, 375);
    Object& canvas = MakeCanvas();
    canvas.Add<CanvasScaler>();
    Box(canvas, {0, 0}, {1334, 750}, 0xff0000ff);
    // The strip spans 567 to 667 in design units, which is the last 50 pixels of the screen, from
    // 617 on. The pixel read at 615 below lies just outside it.
    Box(canvas, {667 - 50, 0}, {100, 750}, 0x00ff00ff);  // against the right edge
    DrawFrame();
    auto* c = canvas.Get<Canvas>();
    EXPECT_FLOAT_EQ(c->scaleFactor(), 0.5f);
    EXPECT_EQ(canvas.rect()->size(), glm::vec2(1334, 750));
    EXPECT_EQ(Pixel(0, 0), 0xff0000ffu);
    EXPECT_EQ(Pixel(666, 374), 0x00ff00ffu);
    EXPECT_EQ(Pixel(666 - 51, 200), 0xff0000ffu);
    EXPECT_EQ(c->ScreenToWorld({333.5f, 187.5f}), glm::vec2(0));
    // Screen y runs down from the top while world y runs up, so the screen's upper left corner has
    // a positive y in the world.
    EXPECT_EQ(c->ScreenToWorld({0, 0}), glm::vec2(-667, 375));
    EXPECT_EQ(c->WorldToScreen({667, -375}), glm::vec2(667, 375));

    // Matching the width on a narrower screen.
    auto* scaler = canvas.Get<CanvasScaler>();
    // A match of 0 goes by the width alone, 1000 / 1334, and a match of 1 by the height alone, 750
    // / 750. The size is passed in, so the screen need not change.
    scaler->match = 0;
    EXPECT_FLOAT_EQ(scaler->ScaleFor({1000, 750}), 1000.0f / 1334);
    scaler->match = 1;
    EXPECT_FLOAT_EQ(scaler->ScaleFor({1000, 750}), 1);
}

TEST_F(CanvasTest, AScaleOfZeroDrawsNothing) {
    Object& canvas = MakeCanvas();
    Image& image = Box(canvas, {0, 0}, {40, 40}, 0xff0000ff);
    image.object().transform().SetLocalScale(0);
    // The child has a scale of its own of 1. It vanishes only because its parent's zero carries
    // down the tree.
    Image& child = Box(image.object(), {0, 0}, {40, 40}, 0x00ff00ff);
    child.type = ImageType::Filled;
    DrawFrame();
    // Steps of 7 pixels cannot pass over a box 40 wide.
    for (int x = 0; x < 200; x += 7) EXPECT_EQ(Pixel(x, 50), 0x000000ffu);
    // A scale of zero has no inverse to bring a point back into the rectangle, so the answer has
    // to be a plain miss.
    EXPECT_FALSE(child.IsHit({0, 0}));

    canvas.transform().SetLocalScale(0);  // the canvas sets its own scale back: it covers the screen
    image.object().transform().SetLocalScale(1);
    DrawFrame();
    EXPECT_EQ(At(0, 0), 0x00ff00ffu);
}

TEST_F(CanvasTest, EveryGraphicOfAnObjectDrawsInTheOrderAddedBeneathItsChildren) {
    Object& canvas = MakeCanvas();
    Image& first = Box(canvas, {0, 0}, {40, 40}, 0x0000ffff);
    Object& node = first.object();
    node.Add<CanvasGroup>();  // a component between the graphics that draws nothing itself
    Image& second = node.Add<Image>();
    second.SetSprite(test::SolidSprite(0xff0000ff));
    Box(node, {0, 0}, {10, 10}, 0x00ff00ff);
    DrawFrame();
    // This point is inside the 40-unit graphics, which reach 20, but outside the child, which
    // reaches 5. It shows which graphic is on top, while the middle shows the child.
    EXPECT_EQ(At(15, 15), 0xff0000ffu);
    EXPECT_EQ(At(0, 0), 0x00ff00ffu);

    second.SetEnabled(false);
    DrawFrame();
    EXPECT_EQ(At(15, 15), 0x0000ffffu);

    // The picture is the same as with the graphic switched off. What is checked is that nothing
    // kept from earlier frames still refers to the destroyed one.
    world.DestroyNow(second);
    DrawFrame();
    EXPECT_EQ(At(15, 15), 0x0000ffffu);
    EXPECT_EQ(At(0, 0), 0x00ff00ffu);
    // Only the component goes. The object stays, so its child must go on drawing with no graphic
    // left above it.
    world.DestroyNow(first);
    DrawFrame();
    EXPECT_EQ(At(15, 15), 0x000000ffu);
    EXPECT_EQ(At(0, 0), 0x00ff00ffu);
}

// A window's frames are drawn only where they changed: every way a picture can change reaches
// the kept picture, and a frame where none did is not drawn at all.
TEST_F(CanvasTest, AWindowSeesEveryChangeToAPicture) {
    if (!renderer) GTEST_FAIL() << "the fixture makes a renderer";
    FrameRenderer& drawer = *renderer;
    // With no target set, frames go to the window. The later checks expect a target again, which
    // is the picture the renderer keeps between frames.
    SetScreenTarget(nullptr);
    drawer.drawOnlyChanges = true;
    Object& canvas = MakeCanvas();
    // Off the middle in both directions, so that a copy turned upside down or sideways misses it.
    Image& box = Box(canvas, {-15, 20}, {10, 10}, 0xff0000ff);
    auto& group = canvas.Add<CanvasGroup>();
    // Each call runs a frame and so uses up a pending change: the first call after a change must
    // say no, and the second yes.
    auto still = [&] {
        world.Step(1.0 / 60);
        return !drawer.frameChanged();
    };
    // The first frame draws the new scene and would count as a change, so it is run before asking.
    world.Step(1.0 / 60);
    EXPECT_TRUE(still());
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"moved", [&] { box.object().rect()->SetAnchoredPosition({-12, 20}); }},
        {"recoloured", [&] { box.SetColor(Color{0, 1, 0, 1}); }},
        {"faded by its group", [&] { group.alpha = 0.5f; }},
        {"another picture", [&] { box.SetSprite(test::SolidSprite(0x0000ffff)); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        EXPECT_FALSE(still());
        // Where the window keeps its last frame it is given only the changed part: it must
        // still show exactly the kept picture.
        ASSERT_NE(ScreenTarget(), nullptr);
        EXPECT_EQ(ReadScreenPixels(), ScreenTarget()->ReadPixels());
        EXPECT_TRUE(still());
    }
    // The kept picture is the screen between frames; the same frame drawn whole matches it.
    ASSERT_NE(ScreenTarget(), nullptr);
    // Copied before the target is replaced below, since afterwards the screen target is the new
    // texture.
    std::vector<uint8_t> kept = ScreenTarget()->ReadPixels();
    glm::ivec2 size = GraphicsDevice::Current()->drawableSize();
    // Made at the window's drawable size, so that the two pictures can be compared byte for byte.
    auto whole = RenderTexture::Create(size.x, size.y);
    SetScreenTarget(whole);
    drawer.drawOnlyChanges = false;
    world.Step(1.0 / 60);
    EXPECT_EQ(kept, whole->ReadPixels());
}

// The canvas keeps each graphic's placed vertices from frame to frame: every way a graphic can
// change shows in the very next frame's draw list, placed, tinted and textured as it now is.
TEST_F(CanvasTest, EveryChangeToAGraphicReachesTheNextFramesDrawList) {
    Object& canvas = MakeCanvas();
    Object& holder = world.CreateObject("holder", &canvas, true);
    Object& other = world.CreateObject("other holder", &canvas, true);
    other.rect()->SetAnchoredPosition({40, -10});
    Image& box = Box(holder, {-15, 20}, {10, 10}, 0xff0000ff);
    auto& group = holder.Add<CanvasGroup>();
    auto& clip = holder.Add<RectMask>();
    // Off from the start, so the early cases expect no clip; the case named "clipped" turns it on.
    clip.SetEnabled(false);
    auto skin = test::SolidSprite(0x0000ffff);

    struct Drawn {
        const Texture* texture = nullptr;
        glm::vec2 low{0}, high{0};
        glm::u8vec4 color{0};
    };
    // Written by the lambda below as a side effect. It keeps its old value when nothing is drawn,
    // so it may be read only after a draw was found.
    std::optional<glm::vec4> drawnClip;
    // What the canvases add to the batcher now: the box's one draw, or none.
    auto drawList = [&]() -> std::optional<Drawn> {
        Batcher& batcher = Batcher::Shared();
        auto target = RenderTexture::Create(screen->width(), screen->height());
        batcher.Begin(target.get(), {screen->width(), screen->height()}, glm::mat4(1));
        // Runs the canvas pass by itself under an identity matrix, so vertices can be compared in
        // canvas units. The waiting draws must be read before End, which sends them.
        FrameRenderer::RunCanvasPass(world, nullptr, batcher);
        std::optional<Drawn> found;
        for (const Batcher::Waiting& draw : batcher.WaitingDraws()) {
            EXPECT_FALSE(found) << "one draw at most";
            // The corners start inside out, so the first vertex sets both.
            Drawn d{draw.texture, glm::vec2(1e9f), glm::vec2(-1e9f), draw.vertices[0].color};
            drawnClip = draw.clip;
            for (const DrawVertex& v : draw.vertices) {
                d.low = glm::min(d.low, glm::vec2(v.position));
                d.high = glm::max(d.high, glm::vec2(v.position));
                EXPECT_EQ(v.color, d.color);
            }
            found = d;
        }
        // The batcher is shared, so the frame begun here has to be closed before the next one
        // begins.
        batcher.End();
        return found;
    };
    auto drawnRed = drawList();
    ASSERT_TRUE(drawnRed);
    const Drawn& red = *drawnRed;  // NOLINT(bugprone-unchecked-optional-access): asserted just above
    // A 10-unit box centred on (-15, 20) reaches 5 each way: -20 to -10 across and 15 to 25 up.
    EXPECT_EQ(red.low, glm::vec2(-20, 15));
    EXPECT_EQ(red.high, glm::vec2(-10, 25));
    EXPECT_EQ(red.color, glm::u8vec4(255));  // the red is the picture's; the graphic tints it white

    struct Case {
        const char* name;
        std::function<void()> change;
        std::optional<Drawn> expected;  // none: nothing drawn
        bool clipped = false;           // by the holder's rectangle
    };
    const Texture* first = red.texture;
    // Colours are premultiplied: a group alpha of 0.6 makes 0.6 * 255 = 153, in the green as well
    // as in the alpha.
    const glm::u8vec4 white(255, 255, 255, 255), fadedGreen(0, 153, 0, 153);
    // The cases run in order on one scene and add up, so moving or removing one changes those
    // after it. After "scaled", the box is at (2, 0) + (-12, 20) = (-10, 20) with sides of 10 * 2
    // = 20, hence -20 to 0 and 10 to 30. Under the other holder its centre becomes (40, -10) +
    // (-12, 20) = (28, 10).
    const Case cases[] = {
        {"moved", [&] { box.object().rect()->SetAnchoredPosition({-12, 20}); },
         Drawn{first, {-17, 15}, {-7, 25}, white}},
        {"moved with its parent", [&] { holder.rect()->SetAnchoredPosition({2, 0}); },
         Drawn{first, {-15, 15}, {-5, 25}, white}},
        {"scaled", [&] { box.object().transform().SetLocalScale(2); },
         Drawn{first, {-20, 10}, {0, 30}, white}},
        {"re-parented", [&] { box.object().SetParent(&other, false); },
         Drawn{first, {18, 0}, {38, 20}, white}},
        {"resized", [&] { box.object().rect()->SetSizeDelta({6, 6}); },
         Drawn{first, {22, 4}, {34, 16}, white}},
        {"tinted", [&] { box.SetColor(Color{0, 1, 0, 1}); },
         Drawn{first, {22, 4}, {34, 16}, {0, 255, 0, 255}}},
        {"back under its first parent", [&] { box.object().SetParent(&holder, false); },
         Drawn{first, {-16, 14}, {-4, 26}, {0, 255, 0, 255}}},
        {"faded by its group", [&] { group.alpha = 0.6f; }, Drawn{first, {-16, 14}, {-4, 26}, fadedGreen}},
        {"clipped", [&] { clip.SetEnabled(true); }, Drawn{first, {-16, 14}, {-4, 26}, fadedGreen}, true},
        {"re-skinned",
         [&] {
             // The mask goes off in the same step, so this case also checks that the clip is gone.
             // Clipping never moved the vertices: the clip travels beside them in the draw.
             clip.SetEnabled(false);
             box.SetSprite(skin);
         },
         Drawn{skin->texture.get(), {-16, 14}, {-4, 26}, fadedGreen}},
        {"hidden", [&] { box.object().SetActive(false); }, std::nullopt},
        {"shown again", [&] { box.object().SetActive(true); },
         Drawn{skin->texture.get(), {-16, 14}, {-4, 26}, fadedGreen}},
        {"switched off", [&] { box.SetEnabled(false); }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        auto drawn = drawList();
        ASSERT_EQ(drawn.has_value(), c.expected.has_value());
        // Both agree by now, so this leaves the cases that draw nothing, where there is no draw to
        // compare.
        if (!drawn || !c.expected) continue;
        EXPECT_EQ(drawn->texture, c.expected->texture);
        EXPECT_EQ(drawn->low, c.expected->low);
        EXPECT_EQ(drawn->high, c.expected->high);
        EXPECT_EQ(drawn->color, c.expected->color);
        // The clip is asked for after the change, so it is the holder's rectangle as it stands in
        // this case.
        EXPECT_EQ(drawnClip, c.clipped ? std::optional(clip.WorldClip()) : std::nullopt);
    }
}

TEST_F(CanvasTest, HitsUseTheRectangleAndItsPadding) {
    Object& canvas = MakeCanvas();
    // Covers -10 to 30 across and -10 to 10 up, so 29 is inside and 31 outside.
    Image& image = Box(canvas, {10, 0}, {40, 20});
    EXPECT_TRUE(image.IsHit({29, 9}));
    EXPECT_FALSE(image.IsHit({31, 0}));
    // Padding shrinks the area that can be hit, so a negative value widens it. The third entry is
    // the right side: the edge moves from 30 to 35, and 34 now hits.
    image.raycastPadding = {0, 0, -5, 0};
    EXPECT_TRUE(image.IsHit({34, 0}));
    EXPECT_EQ(image.canvas(), canvas.Get<Canvas>());
}

}  // namespace
