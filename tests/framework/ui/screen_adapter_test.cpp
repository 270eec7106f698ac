/*
 * Checks how the UI follows the shape of the screen: the aspect ratio picks a shape, and the shape
 * decides the canvas scaler's match and the offsets of backgrounds. Tests either set
 * engine::Input().screenSize and let the shape be detected, or force one with SetScreenType, then
 * read the scaler and the rects. The shape is static state that outlives a test, so the fixture
 * resets it. The last test stands apart and covers the mesh of an image with moved corners.
 */
#include "framework/ui/screen_adapter.h"

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "framework/ui/deform_image.h"
#include "framework/ui/screen_ui_scaler.h"
#include "framework/ui/ui_panel.h"
#include "support/ui_fixture.h"

namespace {

using framework::ui::SafeAreaRootAdapter;
using framework::ui::ScreenBgScaler;
using framework::ui::SpecialScreenAdapter;
using framework::ui::SpecialScreenType;
using framework::ui::ZuvScreenUIScaler;

class ScreenAdapterTest : public test::UiFixture {
protected:
    // Reset on both sides: before, so that a shape kept from an earlier test does not stand in for
    // detection, and after, so that a forced one does not leak into the next.
    ScreenAdapterTest() { SpecialScreenAdapter::ResetForTests(); }
    ~ScreenAdapterTest() override { SpecialScreenAdapter::ResetForTests(); }
};

TEST_F(ScreenAdapterTest, ShapesComeFromTheAspectRatio) {
    struct Case {
        glm::ivec2 screen;
        SpecialScreenType shape;
        bool needScale;
    };
    // The ratios are about 1.78 for the Normal sizes, 2.17 for the long screen, and 1.33 and 1.6
    // for the tablets. At 1.6 the shape is iPad yet no scaling is needed, so the two answers have
    // different limits. A 0 by 0 screen has no ratio and must fall back to Normal.
    for (Case c : {Case{{1334, 750}, SpecialScreenType::Normal, false},
                   Case{{1920, 1080}, SpecialScreenType::Normal, false},
                   Case{{1280, 720}, SpecialScreenType::Normal, false},
                   Case{{2340, 1080}, SpecialScreenType::iPhone_X, false},
                   Case{{2048, 1536}, SpecialScreenType::iPad, true},
                   Case{{2560, 1600}, SpecialScreenType::iPad, false},
                   Case{{0, 0}, SpecialScreenType::Normal, false}}) {
        engine::Input().screenSize = c.screen;
        // This query looks at the screen each time; GetScreenType would keep the shape of the
        // first case.
        EXPECT_EQ(SpecialScreenAdapter::GetScreenTypeFromSystem(), c.shape)
            << c.screen.x << " x " << c.screen.y;
        EXPECT_EQ(ZuvScreenUIScaler::NeedScale(), c.needScale) << c.screen.x << " x " << c.screen.y;
    }
    engine::Input().screenSize = {2048, 1536};
    ZuvScreenUIScaler::NeedScale();
    // The screen's ratio divided by the design's: 1.3333 / 1.7787, about 0.75.
    EXPECT_NEAR(ZuvScreenUIScaler::widthRatio(), 4.0 / 3.0 * 750 / 1334, 1e-5);
    EXPECT_NEAR(ZuvScreenUIScaler::getRatioPercent(), 1.0, 1e-3);
    engine::Input().screenSize = {1920, 1080};
    // 1920 by 1080 is 1.7778, just under the design's 1.7787, so the result is close to 0 but need
    // not be exactly 0, hence the wider tolerance.
    EXPECT_NEAR(ZuvScreenUIScaler::getRatioPercent(), 0.0, 0.01);
}

TEST_F(ScreenAdapterTest, TheShapeIsDetectedOnceAndKept) {
    engine::Input().screenSize = {2340, 1080};
    EXPECT_EQ(SpecialScreenAdapter::GetScreenType(), SpecialScreenType::iPhone_X);
    engine::Input().screenSize = {1334, 750};
    EXPECT_EQ(SpecialScreenAdapter::GetScreenType(), SpecialScreenType::iPhone_X);
    // The inset belongs to the kept long shape, although the screen is 1334 by 750 by now.
    EXPECT_FLOAT_EQ(SpecialScreenAdapter::GetScreenSafeArea().left, 61);
}

TEST_F(ScreenAdapterTest, PanelRootsScaleByWidthOnTabletsAndGiveTheMatchBack) {
    auto& scaler = canvasObject->Add<engine::CanvasScaler>();
    // Set before any adapter exists, because this is the value that must come back when the tablet
    // shape ends.
    scaler.match = 0.5f;
    engine::Object& panel = Box("panel", {0, 0}, {100, 100});
    panel.Add<SafeAreaRootAdapter>();
    EXPECT_FLOAT_EQ(scaler.match, 0.5f)
        << "the design shape keeps the scaler's own match, so a wider window fits its height";

    SpecialScreenAdapter::SetScreenType(SpecialScreenType::iPad);
    EXPECT_FLOAT_EQ(scaler.match, 0);
    // This adapter arrives while the match is already forced to 0. The 0.5 expected further down
    // shows that it must not take that 0 for the scaler's own value.
    Box("second panel", {0, 0}, {100, 100}).Add<SafeAreaRootAdapter>();
    EXPECT_FLOAT_EQ(scaler.match, 0);
    SpecialScreenAdapter::SetScreenType(SpecialScreenType::iPhone_X);
    EXPECT_FLOAT_EQ(scaler.match, 0.5f) << "the tall shape fits the height too";
    SpecialScreenAdapter::SetScreenType(SpecialScreenType::iPad);
    SpecialScreenAdapter::SetScreenType(SpecialScreenType::Normal);
    EXPECT_FLOAT_EQ(scaler.match, 0.5f);
    EXPECT_EQ(panel.rect()->offsetMin(), glm::vec2(0));
}

// A window dragged from a tablet's shape to a long one lays its screens out
// again: the canvas fits the height, and a pop-up as tall as the design keeps
// inside the screen.
TEST_F(ScreenAdapterTest, AResizedWindowTakesItsNewShape) {
    auto& scaler = canvasObject->Add<engine::CanvasScaler>();
    engine::Input().screenSize = {1024, 768};
    Box("panel", {0, 0}, {100, 100}).Add<SafeAreaRootAdapter>();
    EXPECT_EQ(SpecialScreenAdapter::GetScreenType(), SpecialScreenType::iPad);
    EXPECT_FLOAT_EQ(scaler.match, 0);
    Frame();
    EXPECT_EQ(SpecialScreenAdapter::GetScreenType(), SpecialScreenType::iPad) << "no resize, no change";
    engine::Input().screenSize = {1400, 600};
    // 1400 by 600 is about 2.33, the long shape. The frame is needed: a detected shape is kept
    // until a running frame notices the new size and has the roots adapt again.
    Frame();
    EXPECT_EQ(SpecialScreenAdapter::GetScreenType(), SpecialScreenType::iPhone_X);
    // The test never sets a match, so 1 is the scaler's own starting value given back after the
    // tablet's 0.
    EXPECT_FLOAT_EQ(scaler.match, 1);
    engine::Input().screenSize = {1600, 900};
    Frame();
    EXPECT_EQ(SpecialScreenAdapter::GetScreenType(), SpecialScreenType::Normal);
    EXPECT_FLOAT_EQ(scaler.match, 1);
}

// A canvas made in code, like the system dialogs' one, shows the whole design
// on a 4:3 screen once adapted: its scale follows the width, not the height.
TEST_F(ScreenAdapterTest, AnAdaptedCanvasShowsTheDesignWidthOnATablet) {
    const glm::vec2 tablet{1024, 768};
    engine::Input().screenSize = tablet;
    auto& scaler = canvasObject->Add<engine::CanvasScaler>();
    EXPECT_FLOAT_EQ(scaler.ScaleFor(tablet), 768.0f / 750) << "by height, before adapting";
    // At the height's scale of 1.024 the design's 1334 units would need about 1366 pixels, more
    // than the 1024 there are. At 1024 / 1334, about 0.768, the width fits exactly and the 750
    // units of height take about 576 of the 768 pixels.
    framework::ui::AdaptCanvasToScreenShape(*canvasObject);
    EXPECT_FLOAT_EQ(scaler.ScaleFor(tablet), 1024.0f / 1334);
}

// A screen panel's root adapts its canvas itself, without a template's help:
// a kitchen shown on a 4:3 screen keeps the design's whole width.
TEST_F(ScreenAdapterTest, AScreenPanelAdaptsItsCanvasToATablet) {
    const glm::vec2 tablet{1024, 768};
    engine::Input().screenSize = tablet;
    auto& scaler = canvasObject->Add<engine::CanvasScaler>();
    framework::ui::PanelManager panels;
    panels.Initialize(*canvasObject);
    auto* panel = panels.ShowScreenPanel<framework::ui::UIScreen>(nullptr);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->object().Get<SafeAreaRootAdapter>());
    EXPECT_FLOAT_EQ(scaler.ScaleFor(tablet), 1024.0f / 1334);
    // Whether the second call reuses the screen or replaces it, a single adapter may remain under
    // the canvas.
    panels.ShowScreenPanel<framework::ui::UIScreen>(nullptr);
    EXPECT_EQ(canvasObject->GetAllInChildren<SafeAreaRootAdapter>().size(), 1u) << "one for the one screen";
}

TEST_F(ScreenAdapterTest, TheDebugToggleWidensBackgroundsAndRestoresThem) {
    engine::Input().screenSize = {1334, 750};
    // The toggle is handed just the overlay and has to reach the two shape objects below it by
    // itself, so this hierarchy and its names are part of the setup.
    engine::Object& overlay = world.CreateObject("overlay");
    engine::Object& masks = world.CreateObject("screen_masks", &overlay);
    engine::Object& tall = world.CreateObject("iPhone_X", &masks);
    engine::Object& normal = world.CreateObject("Normal", &masks);

    engine::Object& bg = Box("bg", {0, 0}, {100, 100});
    bg.rect()->FillParent();
    bg.rect()->SetOffsetMin({-5, -3});
    bg.rect()->SetOffsetMax({5, 3});
    bg.Add<ScreenBgScaler>();
    EXPECT_EQ(bg.rect()->offsetMin(), glm::vec2(0, 0)) << "created on the design shape: the unsaved offsets";
    // Adding the component has just zeroed the offsets, so they are set again for the first
    // widening to save.
    bg.rect()->SetOffsetMin({-5, -3});
    bg.rect()->SetOffsetMax({5, 3});

    auto toggle = SpecialScreenAdapter::ScreenDebugToggle(overlay);
    EXPECT_EQ(toggle.path, "Screen shape/iPhone X");
    EXPECT_FALSE(toggle.on);
    // The second round shows that widening does not add up. Each time the left goes from -5 to -66
    // and the right from 5 to 66, which is the safe area's 61 on either side, while the vertical 3
    // stays.
    for (int round = 0; round < 2; ++round) {
        toggle.onChanged(true);
        EXPECT_TRUE(tall.activeSelf());
        EXPECT_FALSE(normal.activeSelf());
        EXPECT_EQ(bg.rect()->offsetMin(), glm::vec2(-66, -3));
        EXPECT_EQ(bg.rect()->offsetMax(), glm::vec2(66, 3));
        toggle.onChanged(false);
        EXPECT_TRUE(normal.activeSelf());
        EXPECT_EQ(bg.rect()->offsetMin(), glm::vec2(-5, -3));
        EXPECT_EQ(bg.rect()->offsetMax(), glm::vec2(5, 3));
    }
    // From one widened shape to another the saved offsets stay those from before.
    SpecialScreenAdapter::SetScreenType(SpecialScreenType::iPhone_X);
    // If the widened -66 were saved at this change, Normal would bring back -66 instead of -5.
    SpecialScreenAdapter::SetScreenType(SpecialScreenType::iPad);
    SpecialScreenAdapter::SetScreenType(SpecialScreenType::Normal);
    EXPECT_EQ(bg.rect()->offsetMin(), glm::vec2(-5, -3));
}

TEST_F(ScreenAdapterTest, DeformedImagesMoveTheirCornersAndLieFlat) {
    engine::Object& o = Box("card", {0, 0}, {100, 50}, nullptr, false);
    auto& image = o.Add<framework::ui::UIDeformImage>();
    engine::MeshBuilder plain;
    // Taken while no corner offset is set, so it gives the positions that the moved corners are
    // measured from.
    image.PopulateMesh(plain);
    for (auto& v : plain.vertices) v.position.z = 7;  // what a rebuild must flatten
    image.ltTrans = {-10, 5};
    image.rbTrans = {3, -4};
    engine::MeshBuilder moved;
    image.PopulateMesh(moved);
    ASSERT_EQ(moved.vertices.size(), 4u);
    // Vertex 1 is the corner that ltTrans moves and vertex 3 the one that rbTrans moves; vertex 0
    // has no offset and must keep its place.
    EXPECT_EQ(glm::vec2(moved.vertices[1].position),
              glm::vec2(plain.vertices[1].position) + glm::vec2(-10, 5));
    EXPECT_EQ(glm::vec2(moved.vertices[3].position),
              glm::vec2(plain.vertices[3].position) + glm::vec2(3, -4));
    EXPECT_EQ(moved.vertices[0].position, glm::vec3(glm::vec2(plain.vertices[0].position), 0));
    EXPECT_EQ(moved.indices, plain.indices);
}

}  // namespace
