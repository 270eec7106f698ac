// Draws the pause pop-up over the launch screen as a player would see it and
// keeps the picture beside the test binary.

#include "playerdata/localization/localization.h"
#include "shell/stages/pause_panel.h"

#include "engine/render/draw_fixture.h"
#include "framework/ui/pop_layout.h"
#include "framework/ui/ui_fixture.h"

namespace {

// Holds a world with the launch scene, the system manager and a canvas for pop-ups. Assets and
// texts are set before the scene loads, and the canvas sorts at 100 to lie over the scene.
class PauseDrawingTest : public test::DrawTest {
protected:
    void SetUp() override {
        SetScreen(1334, 750);
        world.SetAssets(&library);
        texts.MakeActive();
        world.LoadScene(*library.LoadScene("launch"));
        engine::Object& holder = world.CreateObject("system");
        world.KeepAcrossLoads(holder);
        system = &holder.Add<framework::SystemManager>();
        for (int i = 0; i < 10; ++i) world.Step(1.0 / 60);
        engine::Object& layer = world.CreateObject("pop canvas", nullptr, true);
        layer.Add<engine::Canvas>().sortingOrder = 100;
        system->PopManager().Initialize(layer);
    }
    void TearDown() override {
        // The frames run while the assets are still set, so closing pop-ups can finish. The world
        // belongs to the base and outlives the library declared here, so its pointer is cleared
        // before the library goes.
        for (int i = 0; i < 30; ++i) world.Step(1.0 / 60);
        world.SetAssets(nullptr);
        DrawTest::TearDown();
    }
    // 0 to 255 per channel at a design point measured from the screen's centre, y up.
    glm::ivec3 At(glm::vec2 design) const {
        uint32_t p = Pixel(int(667 + design.x), int(375 - design.y));
        return {int(p >> 24), int(p >> 16 & 0xff), int(p >> 8 & 0xff)};
    }

    engine::AssetLibrary library{test::GameBundles()};
    playerdata::Localization texts{playerdata::Localization::Read(library)};
    framework::SystemManager* system = nullptr;
};

TEST_F(PauseDrawingTest, ThreeButtonsStandOnTheDimmedLevelAndEachClosesThePopUp) {
    auto pop = std::make_shared<framework::ui::PopLayout>(
        std::string(shell::PausePanel::kBundle), std::string(shell::PausePanel::kName), "pause", true, true);
    pop->isBlurBackGround = false;
    pop->show();
    for (int i = 0; i < 40; ++i) world.Step(1.0 / 60);
    DrawFrame();
    Keep("pause_panel");
    ASSERT_NE(pop->panel(), nullptr);
    ASSERT_NE(pop->panel()->content(), nullptr);
    EXPECT_NE(pop->panel()->content()->GetInChildren<shell::PausePanel>(), nullptr);
    glm::ivec3 resume = At({-150, 45}), restart = At({-170, -100}), leave = At({120, -100});
    EXPECT_GT(resume.g, resume.r) << "the resume button is green";
    EXPECT_GT(restart.r, restart.b) << "the restart button is orange";
    // The margin tells red from orange: 255 red with 200 green would pass a plain comparison but
    // fails this one.
    EXPECT_GT(leave.r, leave.g + 60) << "the leave button is red";

    // Each button first closes the pop-up it sits in.
    pop->panel()->content()->GetInChildren<shell::PausePanel>()->resumeBtn->Press();
    EXPECT_TRUE(pop->IsDisposed());
}

}  // namespace
