/*
 * Tests four parts of the stages without launching the shell: the service that retains assets by
 * tag, the transition that passes stage steps to listeners, the table of store screens, and the
 * pause panel wired to a running level. The first three need little or no world, while the panel
 * is built from its real template by a fixture. Cache flag, level hooks and user data are shared
 * by the whole process, so the tests that change them put them back afterwards.
 */
#include "gameplay/running/game_logic.h"
#include "playerdata/data/user_data_mgr.h"
#include "playerdata/localization/localization.h"
#include "shell/stages/assets_reference_service.h"
#include "shell/stages/pause_panel.h"
#include "shell/stages/stages.h"
#include "shell/stages/transition.h"
#include "support/expect_errors.h"

#include "engine/assets/asset_library.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

#include <gtest/gtest.h>

namespace {

using namespace shell;

TEST(AssetsReferenceServiceTest, AnAssetAddedTwiceUnderOneTagIsRetainedOnceAndReleasedOnce) {
    engine::World world;
    auto& service = world.CreateObject("refs").Add<AssetsReferenceService>();
    auto asset = std::make_shared<framework::LoadedAsset>("prefab/util", "loading_anim", false);
    int before = asset->RefCount();

    service.AddAssetRef("panel", asset);  // the cache holds assets itself: nothing
    EXPECT_EQ(service.CountOf("panel"), 0u);

    // With the cache off the service must retain assets itself. From a count of n, the tag
    // \"panel\" adds one however often the asset is added, and \"other\" adds a second, n + 2.
    // Clearing \"panel\" leaves n + 1, and clearing the rest returns to n.
    framework::ObjectCache::Cacheable = false;
    service.AddAssetRef("panel", asset);
    service.AddAssetRef("panel", asset);
    EXPECT_EQ(asset->RefCount(), before + 1);
    service.AddAssetRef("other", asset);
    EXPECT_EQ(asset->RefCount(), before + 2);
    service.ClearAssetsRef("panel");
    EXPECT_EQ(asset->RefCount(), before + 1);
    EXPECT_EQ(service.CountOf("panel"), 0u);
    // Clearing a tag that was never used must pass quietly and release nothing.
    service.ClearAssetsRef("never");
    service.ClearAllAsset();
    EXPECT_EQ(asset->RefCount(), before);
    // The flag is static, so it is turned on again for the tests that follow.
    framework::ObjectCache::Cacheable = true;
}

TEST(TransitionTest, ItStartsOffKeepsWhatIsSetAndReportsEveryStepToItsListeners) {
    Transition transition;
    EXPECT_FALSE(transition.Enable());
    EXPECT_FALSE(transition.IsPrepared());
    EXPECT_EQ(transition.ShowAnimTime(), 0);
    // Reader and setter share a name: without an argument the call reads, with one it sets.
    transition.Enable(true);
    transition.txtContent("loading");
    transition.OnlyNeedRealyTime(true);
    EXPECT_TRUE(transition.Enable());
    EXPECT_EQ(transition.txtContent(), "loading");
    EXPECT_TRUE(transition.OnlyNeedRealyTime());
    std::vector<framework::ui::STAGE_STEP> heard, heardBeforeLeaving;
    auto listening = transition.EventRaise([&](framework::ui::STAGE_STEP step) { heard.push_back(step); });
    auto leaving =
        transition.EventRaise([&](framework::ui::STAGE_STEP step) { heardBeforeLeaving.push_back(step); });
    transition.NotifyStageStep(framework::ui::STAGE_STEP::STAGE_STEP_LOAD_SCENE);
    EXPECT_EQ(transition.CurStep(), framework::ui::STAGE_STEP::STAGE_STEP_LOAD_SCENE);
    // One listener leaves between the two steps, so it must have heard the load step alone. The
    // other also hears the hide step, which Hide reports by itself.
    leaving.Disconnect();
    transition.Hide();
    EXPECT_EQ(heard, (std::vector{framework::ui::STAGE_STEP::STAGE_STEP_LOAD_SCENE,
                                  framework::ui::STAGE_STEP::STAGE_STEP_HIDE}));
    EXPECT_EQ(heardBeforeLeaving, (std::vector{framework::ui::STAGE_STEP::STAGE_STEP_LOAD_SCENE}));
}

TEST(PanelRepositoryTest, EveryStoreHasOneScreenAndOnlyStoresHaveThem) {
    EXPECT_EQ(PanelRepository::StoreScreens().size(), 24u);
    const ScreenPanel* n2 = PanelRepository::StoreScreen(gamecore::StoreNumber(802));
    ASSERT_NE(n2, nullptr);
    EXPECT_EQ(n2->descriptor.Path, "prefab/game/n2");
    EXPECT_EQ(n2->descriptor.Name, "game_n2");
    // A number without a store gives null and not a default screen, so callers have to check.
    EXPECT_EQ(PanelRepository::StoreScreen(gamecore::StoreNumber(0)), nullptr);
    EXPECT_EQ(PanelRepository::StoreScreen(gamecore::StoreNumber(350)), nullptr);
}

class PausePanelTest : public testing::Test {
protected:
    PausePanelTest() {
        world.SetAssets(&library);
        texts.MakeActive();
        // The hook captures this fixture and is held in shared state, so the destructor clears it
        // before the fixture goes.
        gameplay::GameLogic::hooks().backHome = [this] { ++wentHome; };
        {
            test::ExpectErrors noLevelTable;
            game = &world.CreateObject("running level").Add<gameplay::GameLogic>();
        }
        // The unchecked cast rests on the kind passed to the load, which is the template's own.
        auto source = std::static_pointer_cast<const engine::Template>(
            library.LoadFrom(PausePanel::kBundle, PausePanel::kName, engine::Template::kKind));
        panel = world.Instantiate(*source).Get<PausePanel>();
        world.Step(1.0 / 60);
    }
    ~PausePanelTest() override {
        gameplay::GameLogic::hooks() = {};
        playerdata::UserDataMgr::Instance().ResetTempState();
    }

    // The world is declared after the library it points to, so it is destroyed first.
    engine::AssetLibrary library;
    playerdata::Localization texts{playerdata::Localization::Read(library)};
    engine::World world;
    PausePanel* panel = nullptr;
    gameplay::GameLogic* game = nullptr;
    int wentHome = 0;
};

TEST_F(PausePanelTest, TheButtonsResumeLeaveOrLeaveToOpenTheSameLevelAgain) {
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->resumeBtn && panel->exitBtn && panel->restartBtn);
    EXPECT_EQ(panel->resumeBtn->object().Find("label")->Get<engine::Text>()->text, "Resume");
    EXPECT_EQ(panel->exitBtn->object().Find("label")->Get<engine::Text>()->text, "Quit");
    // Pausing first gives the resume button something to undo.
    game->OnPause();
    panel->resumeBtn->Press();
    EXPECT_FALSE(game->IsPaused());
    panel->exitBtn->Press();
    // A count of 1 after two presses also shows that resuming did not go home.
    EXPECT_EQ(wentHome, 1);
    playerdata::UserDataMgr::Instance().curChooseLevelIndex = 305;
    panel->restartBtn->Press();
    EXPECT_EQ(wentHome, 2);
    // Restarting is a trip home with a note to open the level again: the chosen level is stored
    // with its sign turned, 305 as -305.
    EXPECT_EQ(playerdata::UserDataMgr::Instance().autoJumpLevelIndex, -305);
}

}  // namespace
