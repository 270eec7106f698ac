// Frames held until they are known whole, and sent only where they changed.

#include "engine/render/batcher.h"
#include "engine/render/draw_fixture.h"
#include "engine/render/frame_changes.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <limits>

namespace {

using namespace engine;
using Rect = FrameChanges::Rect;

// Ends the held frame and sends it, as the frame renderer does: what changed.
std::vector<Rect> FinishAndSend() {
    Batcher& batcher = Batcher::Shared();
    auto changed = batcher.FinishHeldFrame();
    batcher.SendHeldFrame(changed);
    return changed;
}

class HeldFrameTest : public test::DrawTest {
protected:
    static constexpr int kWidth = 32, kHeight = 4;

    // A full-height bar of one colour from x0 to x1, in pixels.
    struct Bar {
        float x0, x1;
        glm::u8vec4 color;
        Texture* texture = nullptr;  // white when none; bars of other textures are drawn apart
        const Material* material = nullptr;
    };

    // Draws a frame of bars over a blue ground into `target`, held or not.
    void DrawBars(RenderTexture& target, const std::vector<Bar>& bars, bool held) {
        Batcher& batcher = Batcher::Shared();
        if (held) batcher.HoldFrame(target);
        batcher.Begin(&target, {kWidth, kHeight}, glm::ortho(0.0f, float(kWidth), 0.0f, float(kHeight)));
        batcher.Clear(glm::vec4(0, 0, 1, 1));
        for (const Bar& bar : bars) {
            const DrawVertex quad[4] = {{{bar.x0, 0, 0}, {0, 1}, bar.color},
                                        {{bar.x0, kHeight, 0}, {0, 0}, bar.color},
                                        {{bar.x1, kHeight, 0}, {1, 0}, bar.color},
                                        {{bar.x1, 0, 0}, {1, 1}, bar.color}};
            const uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
            batcher.Add(quad, indices, bar.texture, bar.material);
        }
        batcher.End();
    }

    std::vector<Rect> HeldFrame(const std::vector<Bar>& bars) {
        DrawBars(*held, bars, true);
        Batcher::Shared().ResetStats();
        auto changed = FinishAndSend();
        sentDraws = Batcher::Shared().stats.drawCalls;
        return changed;
    }

    // The same frame drawn whole into a target of its own (kept: a texture going away makes the
    // next held frame whole).
    std::vector<uint8_t> DrawnWhole(const std::vector<Bar>& bars) {
        DrawBars(*whole, bars, false);
        return whole->ReadPixels();
    }

    static constexpr glm::u8vec4 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};
    std::shared_ptr<RenderTexture> held = RenderTexture::Create(kWidth, kHeight);
    std::shared_ptr<RenderTexture> whole = RenderTexture::Create(kWidth, kHeight);
    int sentDraws = 0;
};

TEST_F(HeldFrameTest, AStillFrameSendsNothingAndKeepsItsPixels) {
    std::vector<Bar> bars{{2, 6, kRed}, {20, 24, kGreen}};
    EXPECT_EQ(HeldFrame(bars), std::vector<Rect>{Rect(0, 0, kWidth, kHeight)});
    EXPECT_EQ(held->ReadPixels(), DrawnWhole(bars));

    EXPECT_TRUE(HeldFrame(bars).empty());
    EXPECT_EQ(sentDraws, 0);
    EXPECT_EQ(held->ReadPixels(), DrawnWhole(bars));
}

TEST_F(HeldFrameTest, AMovedDrawingIsRedrawnOnlyWhereItWasAndIs) {
    HeldFrame({{2, 6, kRed}, {20, 24, kGreen}});
    // A mark left on the target between frames shows what a frame did not draw over.
    Batcher& batcher = Batcher::Shared();
    batcher.Begin(held.get(), {kWidth, kHeight}, glm::mat4(1));
    batcher.SetViewport({30, 0, 2, kHeight});
    batcher.Clear(glm::vec4(1, 1, 1, 1));
    batcher.End();

    std::vector<Bar> moved{{4, 8, kRed}, {20, 24, kGreen}};
    auto changed = HeldFrame(moved);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_LE(changed[0].x, 2);
    EXPECT_GE(changed[0].z, 8);
    EXPECT_LT(changed[0].z, 20);  // the green bar, which stayed, is not drawn again
    auto pixels = held->ReadPixels(), whole = DrawnWhole(moved);
    for (int x = 0; x < 30; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(pixels[size_t(x) * 4 + 0], whole[size_t(x) * 4 + 0]);
        EXPECT_EQ(pixels[size_t(x) * 4 + 1], whole[size_t(x) * 4 + 1]);
        EXPECT_EQ(pixels[size_t(x) * 4 + 2], whole[size_t(x) * 4 + 2]);
    }
    EXPECT_EQ(pixels[30 * 4 + 1], 255) << "the mark outside the change was drawn over";
}

TEST_F(HeldFrameTest, ChangesFarApartAreSentApart) {
    HeldFrame({{0, 2, kRed}, {30, 32, kGreen}});
    std::vector<Bar> moved{{1, 3, kRed}, {29, 31, kGreen}};
    auto changed = HeldFrame(moved);
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(held->ReadPixels(), DrawnWhole(moved));
}

// Each rectangle is sent only the draws that may touch it: one that stayed between two changes is
// not sent at all.
TEST_F(HeldFrameTest, OnlyTheDrawsInAChangedRectangleAreSent) {
    auto white = [] { return Texture::FromPixels(1, 1, {255, 255, 255, 255}); };
    auto left = white(), middle = white(), right = white();
    HeldFrame({{0, 2, kRed, left.get()}, {14, 18, kGreen, middle.get()}, {30, 32, kGreen, right.get()}});
    std::vector<Bar> moved{
        {1, 3, kRed, left.get()}, {14, 18, kGreen, middle.get()}, {29, 31, kGreen, right.get()}};
    ASSERT_EQ(HeldFrame(moved).size(), 2u);
    EXPECT_EQ(sentDraws, 2);
    EXPECT_EQ(held->ReadPixels(), DrawnWhole(moved));
}

// A drawing that moves wholly behind a later opaque one changes nothing on the target; one that
// shows past its edge, or behind a see-through one, is redrawn where it shows.
TEST_F(HeldFrameTest, ChangesHiddenBehindALaterOpaqueDrawingAreNotRedrawn) {
    auto holed = Texture::FromPixels(2, 1, {255, 255, 255, 255, 255, 255, 255, 254});
    struct Case {
        const char* what;
        Bar front;
        float movedTo;
        std::vector<Rect> changed;
    };
    const Case cases[] = {
        {"wholly behind", {8, 24, kGreen}, 12, {}},
        {"past the edge", {8, 24, kGreen}, 22, {Rect(24, 0, 27, kHeight)}},
        {"behind a see-through front", {8, 24, {0, 128, 0, 128}}, 12, {Rect(9, 0, 17, kHeight)}},
        {"behind a picture with a clear texel", {8, 24, kGreen, holed.get()}, 12, {Rect(9, 0, 17, kHeight)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeldFrame({{10, 14, kRed}, c.front});
        HeldFrame({{10, 14, kRed}, c.front});  // the front's texture has gone to the card
        std::vector<Bar> moved{{c.movedTo, c.movedTo + 4, kRed}, c.front};
        EXPECT_EQ(HeldFrame(moved), c.changed);
        EXPECT_EQ(held->ReadPixels(), DrawnWhole(moved));
    }
}

// A mask over the bar from x0 to x1, clipping a bar of `color` as wide as the target.
struct Masked {
    float x0, x1;
    glm::u8vec4 color;
};

// Draws a frame of masks, each set and then erased as a canvas does, held or not, over what the
// target held: without a clear, that shows where nothing draws.
void DrawMasked(RenderTexture& target, const std::vector<Masked>& masks, bool clear, bool held) {
    constexpr float kWidth = 32, kHeight = 4;
    Batcher& batcher = Batcher::Shared();
    if (held) batcher.HoldFrame(target);
    batcher.Begin(&target, {32, 4}, glm::ortho(0.0f, kWidth, 0.0f, kHeight));
    if (clear) batcher.Clear(glm::vec4(0, 0, 1, 1));
    auto bar = [&](float x0, float x1, glm::u8vec4 color, StencilState stencil) {
        const DrawVertex quad[4] = {{{x0, 0, 0}, {0, 1}, color},
                                    {{x0, kHeight, 0}, {0, 0}, color},
                                    {{x1, kHeight, 0}, {1, 0}, color},
                                    {{x1, 0, 0}, {1, 1}, color}};
        const uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
        batcher.SetStencil(stencil);
        batcher.Add(quad, indices, nullptr, nullptr);
    };
    for (const Masked& mask : masks) {
        glm::u8vec4 white{255, 255, 255, 255};
        bar(mask.x0, mask.x1, white, {1, StencilState::Write::Increment, false});
        bar(0, kWidth, mask.color, {1});
        bar(mask.x0, mask.x1, white, {1, StencilState::Write::Decrement, false});
    }
    batcher.SetStencil({});
    batcher.End();
    if (held) {
        batcher.ResetStats();
        FinishAndSend();
    }
}

// A mask's last draw only sets the stencil back, which the next frame's clear does anyway: a held
// frame does not send it when nothing after it tests the stencil there, and what it left is
// cleared before a frame without a clear of its own masks there. Drawn whole, erases and all,
// the same frames make the same picture.
TEST_F(HeldFrameTest, AMasksEraseIsLeftForTheNextClearUnlessALaterMaskNeedsIt) {
    struct Frame {
        std::vector<Masked> masks;
        bool clear = true;
        int draws;
    };
    const Frame frames[] = {
        {{{4, 12, kRed}}, true, 2},
        {{{6, 10, kGreen}}, true, 2},                 // what the last left is cleared by this one's clear
        {{{10, 14, kRed}}, false, 2},                 // and here before the mask
        {{{4, 12, kGreen}, {8, 20, kRed}}, true, 5},  // the second mask tests what the first sets back
        {{{2, 6, kRed}}, false, 2},
    };
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.masks[0].x0);
        DrawMasked(*held, frame.masks, frame.clear, true);
        EXPECT_EQ(Batcher::Shared().stats.drawCalls, frame.draws);
        DrawMasked(*whole, frame.masks, frame.clear, false);
        EXPECT_EQ(held->ReadPixels(), whole->ReadPixels());
    }
}

// What a frame left on a target that has gone away keeps no erase of another target sent.
TEST_F(HeldFrameTest, AnEraseIsLeftOnATargetOnceTheOneLeftBeforeIsGone) {
    auto gone = RenderTexture::Create(kWidth, kHeight);
    DrawMasked(*gone, {{4, 12, kRed}}, true, true);
    gone.reset();
    DrawMasked(*held, {{4, 12, kRed}}, true, true);
    EXPECT_EQ(Batcher::Shared().stats.drawCalls, 2);
}

TEST_F(HeldFrameTest, ATextureGoingAwayMakesTheNextFrameWhole) {
    std::vector<Bar> bars{{2, 6, kRed}};
    HeldFrame(bars);
    Texture::FromPixels(1, 1, {0, 0, 0, 0}).reset();
    EXPECT_EQ(HeldFrame(bars), std::vector<Rect>{Rect(0, 0, kWidth, kHeight)});
}

TEST_F(HeldFrameTest, ANewTextureVersionIsAChange) {
    auto texture = Texture::FromPixels(1, 1, {255, 0, 0, 255});
    auto frame = [&] {
        Batcher& batcher = Batcher::Shared();
        batcher.HoldFrame(*held);
        batcher.Begin(held.get(), {kWidth, kHeight}, glm::mat4(1));
        const test::ClipSpaceQuad quad;
        batcher.Add(quad.vertices, quad.indices, texture.get(), nullptr);
        batcher.End();
        return FinishAndSend();
    };
    frame();
    EXPECT_TRUE(frame().empty());
    texture->mutablePixels() = {0, 255, 0, 255};
    texture->Apply();
    EXPECT_FALSE(frame().empty());
    EXPECT_EQ(held->ReadPixels()[1], 255);
}

// The clock moves only what a shader draws with it: a still dimming over the whole screen must
// not make every frame whole.
TEST_F(HeldFrameTest, TheClockChangesOnlyDrawingsWhoseShaderReadsIt) {
    std::string source = ShaderLibrary::Find(ShaderLibrary::kDefault)->source;
    auto replace = [&](std::string_view from, std::string_view to) {
        auto at = source.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        source.replace(at, from.size(), to);
    };
    replace("uniform sampler2D _MainTex;", "uniform sampler2D _MainTex;\nuniform float _Time;");
    replace("fragColor = texture(_MainTex, vUv) * vColor;",
            "fragColor = texture(_MainTex, vUv) * vColor * (0.5 + 0.5 * cos(_Time));");
    ShaderLibrary::Add(Shader::FromSource("test/pulse", source));
    auto still = Material::Make(std::string(ShaderLibrary::kDefault));
    auto pulse = Material::Make("test/pulse");

    std::vector<Bar> bars{{2, 6, kRed}, {20, 24, kGreen}};
    bars[0].material = still.get();
    bars[1].material = pulse.get();
    Batcher& batcher = Batcher::Shared();
    batcher.SetTime(0);
    HeldFrame(bars);
    batcher.SetTime(1);
    auto changed = HeldFrame(bars);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_GE(changed[0].x, 6) << "the still bar was drawn again";
    EXPECT_LE(changed[0].x, 20);
    EXPECT_GE(changed[0].z, 24);
    EXPECT_EQ(held->ReadPixels(), DrawnWhole(bars));
}

// A page sent again at another detail shows other pixels with the same version and coordinates.
TEST_F(HeldFrameTest, ATextureSentAtAnotherDetailIsAChange) {
    constexpr glm::u8vec4 kColumns[4] = {kRed, kGreen, kRed, kGreen};
    auto texture = Texture::FromSource(
        4, 1, [&] { return std::vector<uint8_t>(&kColumns[0].x, &kColumns[0].x + sizeof(kColumns)); });
    texture->SetPixelsPerUnit(4);
    auto frame = [&](RenderTexture& target, bool hold) {
        Batcher& batcher = Batcher::Shared();
        if (hold) batcher.HoldFrame(target);
        batcher.Begin(&target, {kWidth, kHeight}, glm::mat4(1));
        const test::ClipSpaceQuad quad;
        batcher.Add(quad.vertices, quad.indices, texture.get(), nullptr);
        batcher.End();
        return hold ? FinishAndSend() : std::vector<Rect>{};
    };
    frame(*held, true);
    // The screen shows a quarter of the page's detail: it goes to the card as one averaged pixel.
    Texture::SetScreenPixelsPerUnit(1);
    ASSERT_EQ(texture->CardSize(), glm::ivec2(1, 1));
    EXPECT_FALSE(frame(*held, true).empty());
    frame(*whole, false);
    EXPECT_EQ(held->ReadPixels(), whole->ReadPixels());
    Texture::SetScreenPixelsPerUnit(0);
}

// A render texture drawn into between frames (a pop-up's captured background) or after a frame
// showed it: the next frame that shows it shows its new pixels.
TEST_F(HeldFrameTest, ARenderTextureDrawnOutsideTheFrameIsAChange) {
    auto picture = RenderTexture::Create(2, 2);
    auto fill = [&](glm::vec4 color) {
        Batcher& batcher = Batcher::Shared();
        batcher.Begin(picture.get(), {2, 2}, glm::mat4(1));
        batcher.Clear(color);
        batcher.End();
    };
    auto show = [&](RenderTexture& target, bool hold, bool fillAfter = false) {
        Batcher& batcher = Batcher::Shared();
        if (hold) batcher.HoldFrame(target);
        batcher.Begin(&target, {kWidth, kHeight}, glm::mat4(1));
        const test::ClipSpaceQuad quad;
        batcher.Add(quad.vertices, quad.indices, picture->texture().get(), nullptr);
        batcher.End();
        if (fillAfter) fill(glm::vec4(0, 0, 1, 1));
        return hold ? FinishAndSend() : std::vector<Rect>{};
    };
    fill(glm::vec4(1, 0, 0, 1));
    show(*held, true);
    EXPECT_TRUE(show(*held, true).empty());
    fill(glm::vec4(0, 1, 0, 1));
    EXPECT_FALSE(show(*held, true).empty());
    show(*whole, false);
    EXPECT_EQ(held->ReadPixels(), whole->ReadPixels());

    show(*held, true, true);  // the frame shows green, then paints the picture blue
    EXPECT_FALSE(show(*held, true).empty());
    show(*whole, false);
    EXPECT_EQ(held->ReadPixels(), whole->ReadPixels());
}

// A frame finished but never sent leaves the target behind: the next one is sent whole.
TEST_F(HeldFrameTest, AFrameNeverSentMakesTheNextWhole) {
    HeldFrame({{2, 6, kRed}});
    DrawBars(*held, {{20, 24, kRed}}, true);
    EXPECT_FALSE(Batcher::Shared().FinishHeldFrame().empty());
    std::vector<Bar> moved{{20, 24, kRed}};
    EXPECT_EQ(HeldFrame(moved), std::vector<Rect>{Rect(0, 0, kWidth, kHeight)});
    EXPECT_EQ(held->ReadPixels(), DrawnWhole(moved));
}

// Whatever needs the target's pixels before the frame ends gets the whole frame, and the frame
// then counts as changed everywhere.
TEST_F(HeldFrameTest, ReadingTheTargetMidFrameSendsItWhole) {
    std::vector<Bar> bars{{2, 6, kRed}};
    HeldFrame(bars);
    DrawBars(*held, {{2, 6, kGreen}}, true);
    auto midFrame = held->ReadPixels();
    EXPECT_EQ(midFrame, DrawnWhole({{2, 6, kGreen}}));
    EXPECT_EQ(FinishAndSend(), std::vector<Rect>{Rect(0, 0, kWidth, kHeight)});
}

// A window's frames: drawn into a kept picture and copied to the window only when they changed.
TEST_F(HeldFrameTest, AWindowIsGivenOnlyFramesThatChanged) {
    SetScreenTarget(nullptr);
    if (!renderer) GTEST_FAIL() << "the fixture makes a renderer";
    engine::FrameRenderer& frames = *renderer;
    frames.drawOnlyChanges = true;
    frames.backgroundColor = Color{1, 0, 0, 1};
    world.Step(1.0 / 60);
    EXPECT_TRUE(frames.frameChanged());
    EXPECT_EQ(ReadScreenPixels()[0], 255);
    world.Step(1.0 / 60);
    EXPECT_FALSE(frames.frameChanged());

    frames.backgroundColor = Color{0, 1, 0, 1};
    world.Step(1.0 / 60);
    EXPECT_TRUE(frames.frameChanged());
    auto pixels = ReadScreenPixels();
    EXPECT_EQ(pixels[0], 0);
    EXPECT_EQ(pixels[1], 255);

    // The window lost its pixels: the next frame is given whole even though it did not change.
    frames.RedrawAll();
    world.Step(1.0 / 60);
    EXPECT_TRUE(frames.frameChanged());
    renderer.reset();
    EXPECT_EQ(ScreenTarget(), nullptr) << "the kept picture outlived its renderer as the screen";
}

TEST(FrameChangesTest, SaysWhereTwoFramesDiffer) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    const glm::ivec2 size(100, 50);
    const Rect whole(0, 0, 100, 50);
    struct Case {
        const char* name;
        std::vector<std::pair<uint64_t, glm::vec4>> first, second;
        std::vector<Rect> changed;
    };
    const Case cases[] = {
        {"the same", {{1, {0, 0, 10, 10}}}, {{1, {0, 0, 10, 10}}}, {}},
        {"moved: old and new place", {{1, {0, 0, 10, 10}}}, {{2, {5, 0, 15, 10}}}, {{0, 0, 15, 10}}},
        {"far apart stay apart",
         {{1, {0, 0, 2, 2}}, {2, {90, 40, 92, 42}}},
         {{3, {0, 0, 2, 2}}, {4, {90, 40, 92, 42}}},
         {{0, 0, 2, 2}, {90, 40, 92, 42}}},
        {"one more drawing: everything",
         {{1, {0, 0, 2, 2}}},
         {{1, {0, 0, 2, 2}}, {2, {4, 4, 6, 6}}},
         {whole}},
        {"not a number: everything", {{1, {0, 0, 2, 2}}}, {{2, {kNan, 0, 2, 2}}}, {whole}},
        {"outside the target: nothing", {{1, {200, 0, 210, 2}}}, {{2, {220, 0, 230, 2}}}, {}},
        {"close ones join where that adds little",
         {{1, {0, 0, 10, 4}}},
         {{2, {11, 0, 21, 4}}},
         {{0, 0, 21, 4}}},
        {"more than a few far apart stay apart",
         {{1, {0, 0, 2, 2}},
          {2, {30, 0, 32, 2}},
          {3, {60, 0, 62, 2}},
          {4, {90, 0, 92, 2}},
          {5, {0, 40, 2, 42}},
          {6, {90, 40, 92, 42}}},
         {{11, {0, 0, 2, 2}},
          {12, {30, 0, 32, 2}},
          {13, {60, 0, 62, 2}},
          {14, {90, 0, 92, 2}},
          {15, {0, 40, 2, 42}},
          {16, {90, 40, 92, 42}}},
         {{0, 0, 2, 2}, {30, 0, 32, 2}, {60, 0, 62, 2}, {90, 0, 92, 2}, {0, 40, 2, 42}, {90, 40, 92, 42}}},
        {"fractions widen to whole pixels",
         {{1, {0.5f, 1.5f, 2.5f, 3.5f}}},
         {{2, {0.5f, 1.5f, 2.5f, 3.5f}}},
         {{0, 1, 3, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameChanges changes;
        for (auto& [digest, bounds] : c.first) changes.Mark(digest, bounds);
        changes.Finish(size, false);
        for (auto& [digest, bounds] : c.second) changes.Mark(digest, bounds);
        EXPECT_EQ(changes.Finish(size, false), c.changed);
    }
}

TEST(FrameChangesTest, ManyChangesBecomeAFewRectanglesThatHoldThemAll) {
    FrameChanges changes;
    const glm::ivec2 size(1000, 10);
    for (int i = 0; i < 10; ++i) changes.Mark(uint64_t(i), glm::vec4(i * 100, 0, i * 100 + 5, 5));
    changes.Finish(size, false);
    for (int i = 0; i < 10; ++i) changes.Mark(uint64_t(i) + 100, glm::vec4(i * 100, 0, i * 100 + 5, 5));
    auto rects = changes.Finish(size, false);
    EXPECT_LE(rects.size(), FrameChanges::kMostRects);
    for (int i = 0; i < 10; ++i) {
        bool held = false;
        for (const Rect& r : rects) held |= r.x <= i * 100 && r.z >= i * 100 + 5;
        EXPECT_TRUE(held) << i;
    }
    for (size_t a = 0; a < rects.size(); ++a)
        for (size_t b = a + 1; b < rects.size(); ++b)
            EXPECT_FALSE(rects[a].x < rects[b].z && rects[b].x < rects[a].z) << "rectangles overlap";
}

// Confetti: a hundred small pieces strewn over the screen, each moved a little. They are sent as
// rectangles that hold every piece, do not overlap and cover a small part of the screen.
TEST(FrameChangesTest, ManyChangesStrewnApartStayAFewSmallRectangles) {
    const glm::ivec2 size(1000, 500);
    auto piece = [](int i, float moved) {
        int row = i / 10, column = i % 10;
        glm::vec2 at(float(column * 100 + 20), float(row * 50 + 10));
        return glm::vec4(at + moved, at + moved + 6.0f);
    };
    FrameChanges changes;
    for (int i = 0; i < 100; ++i) changes.Mark(uint64_t(i), piece(i, 0));
    changes.Finish(size, false);
    for (int i = 0; i < 100; ++i) changes.Mark(uint64_t(i) + 100, piece(i, 1));
    auto rects = changes.Finish(size, false);

    EXPECT_LE(rects.size(), FrameChanges::kMostRects);
    int64_t area = 0;
    for (const Rect& r : rects) area += int64_t(r.z - r.x) * (r.w - r.y);
    EXPECT_LT(area, int64_t(size.x) * size.y / 10) << rects.size() << " rectangles";
    for (int i = 0; i < 100; ++i) {
        glm::vec4 both(glm::vec2(piece(i, 0)), piece(i, 1).z, piece(i, 1).w);
        bool held = false;
        for (const Rect& r : rects)
            held |=
                float(r.x) <= both.x && float(r.y) <= both.y && float(r.z) >= both.z && float(r.w) >= both.w;
        EXPECT_TRUE(held) << "piece " << i;
    }
    for (size_t a = 0; a < rects.size(); ++a)
        for (size_t b = a + 1; b < rects.size(); ++b)
            EXPECT_FALSE(rects[a].x < rects[b].z && rects[b].x < rects[a].z && rects[a].y < rects[b].w &&
                         rects[b].y < rects[a].w)
                << "rectangles " << a << " and " << b << " overlap";
}

}  // namespace
