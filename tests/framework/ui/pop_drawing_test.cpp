// Draws dialogs and a dimmed pop-up over the launch screen, as a player
// would see them, and keeps the pictures beside the test binary.

#include "engine/render/draw_fixture.h"
#include "engine/ui/raw_image.h"
#include "framework/assets/asset_bundle_manager.h"
#include "framework/ui/dialog.h"
#include "framework/ui/waiting.h"
#include "ui_fixture.h"

namespace {

using namespace framework;
using namespace framework::ui;

class PopDrawingTest : public test::DrawTest {
protected:
    void SetUp() override {
        SetScreen(1334, 750);
        framework::AssetBundleManager::SetFolders({test::GameBundles(), test::NoUpdates()});
        world.SetAssets(&library);
        world.LoadScene(*library.LoadScene("launch"));
        engine::Object& holder = world.CreateObject("system");
        world.KeepAcrossLoads(holder);
        system = &holder.Add<SystemManager>();
        for (int i = 0; i < 10; ++i) world.Step(1.0 / 60);
        engine::Object& layer = world.CreateObject("pop canvas", nullptr, true);
        layer.Add<engine::Canvas>().sortingOrder = 100;
        system->PopManager().Initialize(layer);
        DrawFrame();
        backdrop = pixels;
    }
    void TearDown() override {
        Waiting::ForceDispose();
        for (int i = 0; i < 30; ++i) world.Step(1.0 / 60);
        world.SetAssets(nullptr);
        DrawTest::TearDown();
    }
    // Lets the entry animation end, then draws.
    void Settle() {
        for (int i = 0; i < 40; ++i) world.Step(1.0 / 60);
        DrawFrame();
    }
    // How much darker a pixel is than on the bare launch screen, 0 to 255.
    int Darkening(int x, int y) const {
        const uint8_t* before = &backdrop[(size_t(y) * 1334 + size_t(x)) * 4];
        const uint8_t* after = &pixels[(size_t(y) * 1334 + size_t(x)) * 4];
        return (before[0] + before[1] + before[2] - after[0] - after[1] - after[2]) / 3;
    }

    engine::AssetLibrary library{test::GameBundles()};
    SystemManager* system = nullptr;
    std::vector<uint8_t> backdrop;
};

TEST_F(PopDrawingTest, DialogsSitOnADimmedScreen) {
    struct Case {
        DialogUtils::DialogType type;
        const char* text;
        bool onlyConfirm;
        const char* picture;
    };
    for (Case c :
         {Case{DialogUtils::DialogType::Negative, "Leave the kitchen? Today's customers will go home.", false,
               "dialog_negative"},
          Case{DialogUtils::DialogType::Positive, "Your progress has been saved.", true, "dialog_positive"},
          Case{DialogUtils::DialogType::Network, "The kitchen could not reach the server.", false,
               "dialog_network"},
          Case{DialogUtils::DialogType::Rate, "Tell us how the food tastes!", false, "dialog_rate"}}) {
        auto dialog = DialogUtils::ShowTxtDialog(c.type, c.text, true, {}, {}, true, false, c.onlyConfirm);
        Settle();
        Keep(c.picture);
        ASSERT_TRUE(dialog->IsInited()) << c.picture;
        // The dim covers the corners at 0.68 of black; the panel is lighter than the dim.
        EXPECT_GT(Darkening(20, 20), 40) << c.picture;
        EXPECT_LT(Darkening(667, 375), Darkening(20, 20)) << c.picture;
        dialog->dispose(false);
    }
}

TEST_F(PopDrawingTest, TheLoadingIndicatorDimsTheScreenBehindIt) {
    Waiting::NotifyShow(0.5f, 30);
    Settle();
    Keep("loading_indicator");
    EXPECT_GT(Darkening(20, 20), 40);
}

TEST_F(PopDrawingTest, ABlurredPopShowsTheScreenUnderItBlurred) {
    for (int i = 0; i < 3; ++i) world.Step(1.0 / 60);  // the blur object and its shader arrive
    auto dialog = DialogUtils::ShowTxtDialog(DialogUtils::DialogType::Positive,
                                             "Your progress has been saved.", true, {}, {}, true, true, true);
    Settle();
    Keep("dialog_blurred");
    ASSERT_TRUE(dialog->IsInited());
    engine::Object* blur = system->PopManager().blurObject();
    ASSERT_TRUE(blur && blur->activeSelf());
    auto* raw = blur->Get<engine::RawImage>();
    ASSERT_TRUE(raw && raw->texture) << "a capture, not the plain dim";
    // The launch screen shows through at its own brightness, its edges softened.
    EXPECT_LT(std::abs(Darkening(20, 20)), 25);
    long changed = 0;
    for (int y = 0; y < 750; y += 5) {
        for (int x = 0; x < 300; x += 5) changed += std::abs(Darkening(x, y)) > 8;
    }
    EXPECT_GT(changed, 20) << "the edges of the launch screen are blurred";
    dialog->dispose(false);
}

}  // namespace
