#include "engine/render/graphics_device.h"
#include "engine/render/render_texture.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_overlay.h"
#include "framework/ui/waiting.h"
#include "support/expect_errors.h"
#include "ui_fixture.h"

namespace {

using namespace framework;
using namespace framework::ui;

class OverlayTest : public test::UiWorld {
protected:
    void SetUp() override {
        // Tips are placed in screen pixels: give them the design-sized screen
        // also when an earlier test left a drawing device behind.
        if (engine::GraphicsDevice::Current()) {
            screen = engine::RenderTexture::Create(1334, 750);
            engine::SetScreenTarget(screen);
        }
        engine::Object& top = PopCanvas(500);
        top.rect()->SetSizeDelta({1334, 750});
        // No camera, as on the game's stages: their canvases draw straight to the screen.
        overlay.SetTopCanvas(top.Get<engine::Canvas>());
    }
    void TearDown() override { engine::SetScreenTarget(nullptr); }
    UIOverlay& overlay = UIOverlay::Instance();
    std::shared_ptr<engine::RenderTexture> screen;
};

TEST_F(OverlayTest, ReadsDuringTheLoadMakeOneTipAndATipBeforeItIsDroppedWithAWarning) {
    EXPECT_EQ(overlay.SimpleTips(), nullptr);
    EXPECT_EQ(overlay.SimpleTips(), nullptr);
    overlay.ShowCommonTips("too early", 11, 2);
    Frames(2);
    ASSERT_NE(overlay.SimpleTips(), nullptr);
    EXPECT_FALSE(overlay.SimpleTips()->shown());
    EXPECT_EQ(overlay.TopCanvas()->object().childCount(), 1u) << "each read while loading made a tip";

    overlay.ShowCommonTips("Order served!", 11, 2);
    engine::Tooltip& tips = *overlay.SimpleTips();
    EXPECT_TRUE(tips.shown());
    EXPECT_EQ(tips.label->object().Get<engine::Text>()->text, "Order served!");
    Frames(60 * 2 + 5);
    EXPECT_FALSE(tips.shown());
}

TEST_F(OverlayTest, TheAnchorCodeChoosesTheRowAndEmptyTextIsRefused) {
    EXPECT_FLOAT_EQ(UIOverlay::RowOf(11), 0.5f);
    EXPECT_FLOAT_EQ(UIOverlay::RowOf(1), 0.775f);
    EXPECT_FLOAT_EQ(UIOverlay::RowOf(7), 0.275f);
    EXPECT_FLOAT_EQ(UIOverlay::RowOf(-3), 0.5f);
    overlay.SimpleTips();
    Frames(2);
    auto rowY = [&](int anchor) {
        overlay.ShowCommonTips("a row", anchor, 2);
        return overlay.SimpleTips()->object().transform().position().y;
    };
    // The canvas covers the screen, centred on its world origin.
    overlay.TopCanvas()->FitScreen();
    float height = overlay.TopCanvas()->rect()->size().y;
    float upper = rowY(1), middle = rowY(11), lower = rowY(7);
    EXPECT_NEAR(middle, 0, 1);
    EXPECT_NEAR(upper, (0.775f - 0.5f) * height, 1);
    EXPECT_NEAR(lower, (0.275f - 0.5f) * height, 1);
    test::ExpectErrors errors;
    overlay.ShowCommonTips("", 11, 2);
    EXPECT_EQ(errors.messages, (std::vector<std::string>{"UIOverlay: asked to show an empty tip"}));
}

TEST_F(OverlayTest, ATipOverAPlaceCentresOnItAndOnePlacedOnNoCanvasTakesTheMiddleRow) {
    overlay.SimpleTips();
    Frames(2);
    overlay.TopCanvas()->FitScreen();
    engine::Object& title = world.CreateObject("title", &overlay.TopCanvas()->object(), true);
    title.rect()->SetAnchoredPosition({300, 250});
    title.rect()->SetSizeDelta({200, 50});
    engine::Object& loose = world.CreateObject("loose", nullptr, true);
    loose.rect()->SetAnchoredPosition({300, 250});
    for (auto [place, expected] :
         {std::pair{&title, glm::vec2(300, 250)}, std::pair{&loose, glm::vec2(0, 0)}}) {
        overlay.ShowTipOver("Saved", *place);
        engine::Tooltip& tips = *overlay.SimpleTips();
        EXPECT_TRUE(tips.shown());
        glm::vec2 at(tips.object().transform().position());
        EXPECT_NEAR(at.x, expected.x, 1) << place->name();
        EXPECT_NEAR(at.y, expected.y, 1) << place->name();
    }
}

// A tip about a tap stands over what was tapped with its tail pointing down at
// it, or hangs under it where it would reach into the top band that holds the
// money or the level's goals; slid along to stay on the screen, its tail still
// points at the target. A tip about nothing in particular has no tail, and a
// notice sits on the screen's lower edge.
TEST_F(OverlayTest, ATipAtATapPointsAtItAndOtherTipsHaveNoTail) {
    overlay.SimpleTips();
    Frames(2);
    overlay.TopCanvas()->FitScreen();  // 1334 x 750 units, centred on the origin, y up
    engine::Tooltip& tips = *overlay.SimpleTips();
    engine::Object* down = tips.object().Find("tail_down");
    engine::Object* up = tips.object().Find("tail_up");
    ASSERT_TRUE(down && up);
    engine::Object& button = world.CreateObject("button", &overlay.TopCanvas()->object(), true);
    button.rect()->SetSizeDelta({120, 80});
    struct Case {
        glm::vec2 at;
        bool above;
        bool slides;
    };
    const Case cases[] = {
        {{-300, -200}, true, false},  // room above
        {{-300, 100}, true, false},   // just under the top band
        {{-300, 120}, false, false},  // above would reach into the band
        {{600, 290}, false, true},    // in the band, by the right edge: the tip slides, the tail stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "a button at " << c.at.x << ", " << c.at.y);
        button.rect()->SetAnchoredPosition(c.at);
        overlay.ShowTipAt("Coming soon!", button);
        ASSERT_TRUE(tips.shown());
        EXPECT_EQ(down->activeSelf(), c.above);
        EXPECT_EQ(up->activeSelf(), !c.above);
        glm::vec4 r = tips.rect()->rect();
        glm::vec3 low = tips.transform().TransformPoint({r.x, r.y, 0});
        glm::vec3 high = tips.transform().TransformPoint({r.x + r.z, r.y + r.w, 0});
        if (c.above) {
            EXPECT_NEAR(low.y, c.at.y + 40 + 20, 1) << "the tail's point stops short of the button";
            EXPECT_LE(high.y, 375 - 100 + 0.5f) << "the tip reaches into the top band";
        } else {
            EXPECT_NEAR(high.y, c.at.y - 40 - 26, 1);
        }
        EXPECT_LE(high.x, 667.5f);
        engine::Object& tail = c.above ? *down : *up;
        // Slid against the right edge, the tip's middle is half its width left of it.
        float tailX = c.slides ? c.at.x - (667 - tips.rect()->size().x / 2) : 0;
        EXPECT_NEAR(tail.rect()->anchoredPosition().x, tailX, 1);
        EXPECT_NEAR(tail.transform().position().x, c.at.x, 1) << "the tail points at the button";
    }
    overlay.ShowTip("Not enough diamonds.");
    EXPECT_FALSE(down->activeSelf() || up->activeSelf()) << "a tip in the middle points at nothing";
    overlay.ShowNotice("Achievement reached: Crowd Favourite", 2);
    EXPECT_FALSE(down->activeSelf() || up->activeSelf());
    glm::vec4 r = tips.rect()->rect();
    EXPECT_NEAR(tips.transform().TransformPoint({r.x, r.y, 0}).y, -375 + 6, 1);
}

// Where a kitchen asks for faces to stay in sight, a tip at a tap slides
// along above its target, or goes under it, or beside it when under it lies
// what the player taps, whichever first covers none of the faces; a tip in
// the middle row moves off them. Only the one that asked stops it.
TEST_F(OverlayTest, ATipKeepsWhatItIsAskedToInSight) {
    overlay.SimpleTips();
    Frames(2);
    overlay.TopCanvas()->FitScreen();  // 1334 x 750 pixels and units, y down on the screen
    engine::Tooltip& tips = *overlay.SimpleTips();
    engine::Object& dish = world.CreateObject("dish", &overlay.TopCanvas()->object(), true);
    dish.rect()->SetSizeDelta({80, 60});
    dish.rect()->SetAnchoredPosition({-300, -40});  // on the screen: 297..377 across, 385..445 down
    auto shown = [&] {
        glm::vec4 r = tips.rect()->rect();
        glm::vec3 low = tips.transform().TransformPoint({r.x, r.y, 0});
        glm::vec3 high = tips.transform().TransformPoint({r.x + r.z, r.y + r.w, 0});
        return PixelBox{{low.x + 667, 375 - high.y}, {high.x + 667, 375 - low.y}};
    };
    auto apart = [](const PixelBox& a, const PixelBox& b) {
        return a.high.x <= b.low.x || b.high.x <= a.low.x || a.high.y <= b.low.y || b.high.y <= a.low.y;
    };
    auto tail = [&] {
        for (const char* name : {"tail_down", "tail_up", "tail_right", "tail_left"})
            if (tips.object().Find(name)->activeSelf()) return std::string(name);
        return std::string();
    };
    const PixelBox face{{40, 250}, {200, 340}}, row{{0, 240}, {1334, 340}}, griddle{{250, 450}, {700, 600}};
    struct Case {
        const char* what;
        InSight seen;
        std::string tail;
    };
    const Case cases[] = {
        {"a face over the dish's left: the tip slides right above it", {{face}, {}}, "tail_down"},
        {"faces all along the row: under the dish", {{row}, {}}, "tail_up"},
        {"and a griddle under it: beside it", {{row}, {griddle}}, "tail_left"},
    };
    int owner = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        overlay.KeepInSight(&owner, [&c] { return c.seen; });
        overlay.ShowTipAt("Nobody wants this one now", dish);
        ASSERT_TRUE(tips.shown());
        EXPECT_EQ(tail(), c.tail);
        for (const PixelBox& each : c.seen.must) EXPECT_TRUE(apart(shown(), each));
        EXPECT_TRUE(apart(shown(), PixelBox{{297, 385}, {377, 445}})) << "the tip covers the dish";
        engine::Object& pointer = *tips.object().Find(c.tail);
        glm::vec2 at(pointer.transform().position());
        if (c.tail == "tail_left")
            EXPECT_NEAR(at.y, -40, 1) << "the tail points at the dish";
        else
            EXPECT_NEAR(at.x, -300, 1) << "the tail points at the dish";
    }
    overlay.ShowTip("Not enough cakes.");
    EXPECT_TRUE(apart(shown(), row)) << "the middle row's tip stays on the faces";
    int stranger = 0;
    overlay.StopKeepingInSight(&stranger);
    overlay.ShowTip("Not enough cakes.");
    EXPECT_TRUE(apart(shown(), row)) << "one that did not ask stopped it";
    overlay.StopKeepingInSight(&owner);
    overlay.ShowTip("Not enough cakes.");
    EXPECT_NEAR(tips.transform().position().y, 0, 1) << "back in the middle row";
}

// A tip is as wide as its words, within the template's width, and never so
// narrow that its tail has no room; words too long for one line wrap onto a
// narrower, taller body rather than shrink on the widest one; a caller's own
// boxes are kept in sight like a kitchen's.
TEST_F(OverlayTest, ATipFitsItsWordsAndKeepsClearOfWhatItsCallerNames) {
    overlay.SimpleTips();
    Frames(2);
    overlay.TopCanvas()->FitScreen();
    engine::Tooltip& tips = *overlay.SimpleTips();
    const float widest = tips.rect()->size().x;
    overlay.ShowTip("Hi");
    const float narrowest = tips.rect()->size().x, oneLine = tips.rect()->size().y;
    EXPECT_LT(narrowest, widest / 2) << "a word's tip spans the template's width";
    overlay.ShowTip("Please enter a name.");
    EXPECT_GT(tips.rect()->size().x, narrowest);
    EXPECT_LT(tips.rect()->size().x, widest);
    overlay.ShowTip(std::string(200, 'm'));
    EXPECT_EQ(tips.rect()->size().x, widest) << "a long text's tip is not as wide as the template";
    overlay.ShowTip("Nobody wants this one now: double-tap it to throw it away.");
    const auto& label = *tips.label->object().Get<engine::Text>();
    EXPECT_LT(tips.rect()->size().x, widest * 0.85f) << "a sentence's tip spans the template's width";
    EXPECT_GT(tips.rect()->size().y, oneLine);
    EXPECT_EQ(label.shownLineCount(), 2);
    EXPECT_GE(label.shownFontSize(), 0.7f * label.maxSize) << "its words shrank instead of wrapping";
    overlay.ShowTip("Please enter a name.");
    EXPECT_EQ(tips.rect()->size().y, oneLine) << "a one-line tip kept the wrapped tip's height";

    engine::Object& button = world.CreateObject("button", &overlay.TopCanvas()->object(), true);
    button.rect()->SetSizeDelta({120, 60});
    button.rect()->SetAnchoredPosition({0, -100});  // on the screen: 607..727 across, 445..505 down
    const PixelBox over{{0, 300}, {1334, 440}};
    overlay.ShowTipAt("Copied!", button, InSight{{over}, {}});
    EXPECT_TRUE(tips.object().Find("tail_up")->activeSelf()) << "above would cover what the caller keeps";
    overlay.ShowTipAt("Copied!", button);
    EXPECT_TRUE(tips.object().Find("tail_down")->activeSelf()) << "the caller's boxes outlived its call";
}

class WaitingTest : public test::UiWorld {
protected:
    void SetUp() override {
        StartSystem().PopManager().Initialize(PopCanvas(900));
        world.clock().maxDeltaTime = 100;
    }
    bool Shown() const { return Waiting::current() != nullptr; }
};

TEST_F(WaitingTest, TheIndicatorGoesWithTheLastDispose) {
    Waiting::NotifyShow(0.5f, 30);
    Waiting::NotifyShow(0.5f, 30);
    ASSERT_TRUE(RunUntil([] { return Waiting::current()->IsInited(); }));
    Waiting::NotifyDispose();
    EXPECT_TRUE(Shown());
    Waiting::NotifyDispose();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Waiting::HasWaiting());
}

TEST_F(WaitingTest, EachShowEndsByItselfAfterItsOwnTime) {
    Waiting::NotifyShow(0.5f, 30);
    Frames(1, 20);
    Waiting::NotifyShow(0.5f, 30);
    Frames(1, 11);  // 31 s: the first show has ended, the second goes on
    EXPECT_TRUE(Shown());
    Frames(1, 20);  // 51 s: so has the second
    EXPECT_FALSE(Shown());
}

}  // namespace
