// Blurred panes over a screen-drawn layer: what lies under the pane's own
// layer is captured and blurred; the pane's own layer and those over it are not.

#include "framework/ui/rect_blur.h"

#include "engine/assets/asset_library.h"
#include "engine/assets/text_asset.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_fixture.h"
#include "framework/ui/pop_backgrounds.h"
#include "support/expect_errors.h"
#include "ui_fixture.h"

#include <array>

namespace {

using framework::ui::BlurBGBehaviour;
using framework::ui::RectBlur;

class RectBlurTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Under the pane: red on the left half of the screen, green on the right.
        world.SetAssets(&library);
        engine::Object& below = MakeCanvas(0);
        under = {&Box(below, {-50, 0}, {100, 100}, 0xff0000ff), &Box(below, {50, 0}, {100, 100}, 0x00ff00ff)};
        // The pane's own layer holds a white box that must not show in the blur.
        engine::Object& layer = MakeCanvas(5);
        Box(layer, {0, 40}, {200, 20}, 0xffffffff);
        pane = &world.CreateObject("pane", &layer, true);
        pane->rect()->SetSizeDelta({100, 60});
        pane->rect()->SetAnchoredPosition({0, -20});
        pane->Add<engine::RawImage>();
        // Over the pane: a layer that is left out of the capture as well.
        Box(MakeCanvas(9), {0, 40}, {200, 20}, 0x0000ffff);
    }
    void TearDown() override {
        world.SetAssets(nullptr);
        UiTest::TearDown();
    }
    static int Red(uint32_t rgba) { return int(rgba >> 24); }
    static int Green(uint32_t rgba) { return int(rgba >> 16 & 0xff); }
    static int Blue(uint32_t rgba) { return int(rgba >> 8 & 0xff); }

    engine::AssetLibrary library{test::GameBundles()};
    std::shared_ptr<const engine::Shader> shader = engine::Shader::FromSource(
        "art/shader|ZuvMobileBlur", std::static_pointer_cast<const engine::ShaderSource>(
                                        library.LoadFrom("art/shader", "ZuvMobileBlur", "shader"))
                                        ->source);
    std::array<engine::Image*, 2> under{};
    engine::Object* pane = nullptr;
};

TEST_F(RectBlurTest, ShowsItsPartOfWhatLiesUnderItsLayerBlurred) {
    auto& blur = pane->Add<RectBlur>();
    blur.blurShader = shader;
    blur.blurSize = 2;
    blur.blurIterations = 3;
    DrawFrame();
    DrawFrame();
    Keep("rect_blur");
    auto* raw = pane->Get<engine::RawImage>();
    ASSERT_TRUE(raw->texture);
    EXPECT_NEAR(raw->uvRect.x, 0.25f, 1e-3);
    EXPECT_NEAR(raw->uvRect.y, 0.0f, 1e-3);
    EXPECT_NEAR(raw->uvRect.z, 0.5f, 1e-3);
    EXPECT_NEAR(raw->uvRect.w, 0.6f, 1e-3);

    uint32_t leftSide = At(-40, -20), seam = At(0, -20), rightSide = At(40, -20);
    EXPECT_GT(Red(leftSide), 200);
    EXPECT_LT(Green(leftSide), 40);
    EXPECT_GT(Green(rightSide), 200);
    EXPECT_GT(Red(seam), 40) << "the seam is blurred into both colours";
    EXPECT_GT(Green(seam), 40);
    uint32_t paneTop = At(0, 8);
    EXPECT_LT(Blue(paneTop), 40) << "neither its own layer nor the one above is captured";
    EXPECT_LT(Red(paneTop) + Green(paneTop), 400);
    EXPECT_FALSE(blur.updating()) << "one blur when started";

    // A capture that leaves its own layer out and a run of updates.
    blur.StartUpdateBlur(0, 0);
    EXPECT_TRUE(blur.updating());
    DrawFrame();
    blur.StartUpdateBlur(0.001f, 0);
    DrawFrame();
    DrawFrame();
    EXPECT_FALSE(blur.updating()) << "a duration ends the updates";
}

TEST_F(RectBlurTest, WithoutAShaderItShowsTheSharpCaptureAndSaysSo) {
    test::ExpectErrors errors;
    pane->Add<RectBlur>();
    DrawFrame();
    DrawFrame();
    ASSERT_FALSE(errors.messages.empty());
    EXPECT_NE(errors.messages[0].find(RectBlur::kNoMaterial), std::string::npos);
    EXPECT_EQ(At(-10, -20), 0xff0000ffu);
    EXPECT_EQ(At(10, -20), 0x00ff00ffu);
}

TEST_F(RectBlurTest, TheBlurBehaviourBlursEveryFrameWhileAsked) {
    auto& behaviour = pane->Add<BlurBGBehaviour>();
    DrawFrame();
    auto* blur = pane->Get<framework::ui::BlurBackground>();
    ASSERT_TRUE(blur);
    EXPECT_TRUE(blur->isBlurred);
    EXPECT_NEAR(pane->Get<engine::RawImage>()->uvRect.z, 0.5f, 1e-3);
    DrawFrame();
    EXPECT_GT(Red(At(-40, -20)), 200);
    EXPECT_GT(Green(At(40, -20)), 200);
    EXPECT_LT(Blue(At(0, 8)), 40);

    // What lies under it changes: the next frame's blur shows it, unless it is told to stop.
    under[0]->SetSprite(test::SolidSprite(0x0000ffff));
    DrawFrame();
    DrawFrame();
    EXPECT_GT(Blue(At(-40, -20)), 200);
    behaviour.updateBlur = false;
    under[0]->SetSprite(test::SolidSprite(0xffffffff));
    DrawFrame();
    DrawFrame();
    EXPECT_GT(Blue(At(-40, -20)), 200) << "the last blur stays";
}

}  // namespace
