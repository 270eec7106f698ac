/*
 * Switches between the login stage, the map and a level in a whole shell world while watching the
 * loading cover at the drawn frames. The fixture launches to the login stage and shows the cover.
 * A test then picks a store and level in the shared user data, asks for a stage and runs frames
 * until one is reached. A level that cannot run ends on the map with its props counted back, and a
 * running one takes the stage and sets the frame rate.
 */
#include "shell/app/shell_world.h"

#include "playerdata/data/user_defaults.h"
#include "support/expect_errors.h"

#include "framework/core/frame_rate.h"
#include "framework/ui/stage_runner.h"
#include "gameplay/panel/game_loading.h"
#include "gameplay/running/game_logic.h"

namespace {

using D = playerdata::UserDefaults;
using gamecore::StoreNumber;

class GameStageTest : public test::ShellWorld {
protected:
    void SetUp() override {
        // The hook stands before the launch, so no entry to the map can slip past it. mainEntry
        // starts as Log_In, which means a later Normal_Back must have come through here.
        shell::GameSystemHooks::setMainEntryType = [this](shell::MainEntryType type) { mainEntry = type; };
        test::ExpectErrors missingPanel;
        Launch();
        ASSERT_TRUE(RunUntilStage<shell::LoginStage>());
        // The game's own cover, shown as the screen that chose the level shows it.
        ASSERT_TRUE(RunUntil([] { return gameplay::GameLoading::Instance() != nullptr; }));
        loading = gameplay::GameLoading::Instance();
        loading->Show();
    }
    // Writes the pair as given, without checking that the store owns the level, so a test can also
    // choose a mismatch.
    void Choose(int store, int level) {
        data.curChooseGameType = StoreNumber(store);
        data.curChooseLevelIndex = level;
    }

    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    // Whether a frame was drawn without the cover while a stage was still being switched to.
    bool uncoveredWhileSwitching = false;
    // Runs at the draw phase, so a cover that goes and comes back between two draws does not
    // count. The flag is never reset within a test, and one bare frame is enough to set it. The
    // null check covers the frames of the launch, before SetUp has found the cover.
    engine::Connection watchCover = world.drawPhase.Connect([this] {
        if (loading && framework::ui::StageSwitchRunning() && !loading->object().activeSelf())
            uncoveredWhileSwitching = true;
    });
    shell::MainEntryType mainEntry = shell::MainEntryType::Log_In;
    gameplay::GameLoading* loading = nullptr;
};

TEST_F(GameStageTest, AStoreThatDoesNotOwnTheLevelGoesBackToTheMapWithThePropsGivenBack) {
    // Level 201 does not belong to store 101. Two props are marked as used and a third is not, so
    // the counts must rise by one, by one and by nothing: a stock of 2 double coins ends at 3.
    Choose(101, 201);
    data.isDoubleCoin = true;
    data.isAutoSend = true;
    int doubleCoins = D::GetInt(D::Prop_Double_Coin);
    int autoSends = D::GetInt(D::Prop_Auto_Send);
    int noBurns = D::GetInt(D::Prop_No_Kao_Hu);
    test::ExpectErrors errors;
    shell::ShowGameStage();
    ASSERT_TRUE(RunUntilStage<shell::MainStage>());
    // An assertion and not an expectation, because front() on an empty list is undefined.
    ASSERT_FALSE(errors.messages.empty());
    EXPECT_NE(errors.messages.front().find("does not match level"), std::string::npos)
        << errors.messages.front();
    EXPECT_EQ(D::GetInt(D::Prop_Double_Coin), doubleCoins + 1);
    EXPECT_EQ(D::GetInt(D::Prop_Auto_Send), autoSends + 1);
    EXPECT_EQ(D::GetInt(D::Prop_No_Kao_Hu), noBurns);
    // The flags must drop as the props return, or the state would still claim props that are back
    // in stock.
    EXPECT_FALSE(data.isDoubleCoin || data.isAutoSend);
    EXPECT_EQ(mainEntry, shell::MainEntryType::Normal_Back);
    Frames(1);  // the cover goes on the frame after the map shows
    EXPECT_FALSE(loading->object().activeSelf());
}

TEST_F(GameStageTest, TheCoverHiddenDuringASwitchStaysUntilTheNewStageShows) {
    test::ExpectErrors missingMap;
    shell::ShowMainStage();
    // Hiding in the middle of a switch is put off: the cover is still active right after the call
    // and goes a frame after the map shows.
    loading->Hide();
    EXPECT_TRUE(loading->object().activeSelf());
    ASSERT_TRUE(RunUntilStage<shell::MainStage>());
    Frames(1);
    EXPECT_FALSE(loading->object().activeSelf());
    EXPECT_FALSE(uncoveredWhileSwitching);
    // Shown again before a waiting hide came due, the cover stays.
    shell::ShowMainStage();
    loading->Hide();
    // Show has to cancel the waiting hide. Otherwise the hide asked for just before would still
    // take the cover away once the stage is there.
    loading->Show();
    ASSERT_TRUE(RunUntilStage<shell::MainStage>());
    Frames(1);
    EXPECT_TRUE(loading->object().activeSelf());
}

TEST_F(GameStageTest, WithoutARunningLevelInItsScreenTheStageGoesBackHome) {
    // Here the store does own the level, but no GameLogic runs, so the stage is given up for
    // another reason than a mismatch. The prop comes back just the same, and the store stays the
    // one in process.
    Choose(101, 101);
    data.isInstantMake = true;
    int instant = D::GetInt(D::Prop_Li_Ke_Shu);
    test::ExpectErrors errors;
    shell::ShowGameStage();
    ASSERT_TRUE(RunUntilStage<shell::MainStage>());
    EXPECT_EQ(D::GetInt(D::Prop_Li_Ke_Shu), instant + 1);
    EXPECT_EQ(data.GetCurInProcessStore(), StoreNumber(101));
}

TEST_F(GameStageTest, ARunningLevelThatTakesTheStageKeepsItAndTheFrameRateFollowsTheStage) {
    Choose(101, 105);
    {
        // The store's panel is the store's own; a running level that outlives the scene stands in.
        test::ExpectErrors missingStorePanelAndLevelTable;
        engine::Object& level = world.CreateObject("running level");
        // The switch loads a scene, and without this the level object would go with the old one
        // before the stage could find it.
        world.KeepAcrossLoads(level);
        level.Add<gameplay::GameLogic>();
        shell::ShowGameStage();
        ASSERT_TRUE(RunUntilStage<shell::GameStage>());
        Frames(2);
    }
    EXPECT_FALSE(loading->object().activeSelf()) << "the running level started and hid the cover";
    EXPECT_FALSE(uncoveredWhileSwitching);
    EXPECT_EQ(System()->curLowFps, 60);
    EXPECT_EQ(framework::FrameRate::Target(), 60);
    {
        test::ExpectErrors missingMap;
        shell::ShowMainStage();
        ASSERT_TRUE(RunUntilStage<shell::MainStage>());
    }
    // The low rate drops to 30 with the stage, but the target follows later, so it is checked only
    // after more frames.
    EXPECT_EQ(System()->curLowFps, 30);
    // The idle rate comes back within two seconds of scaled time.
    Frames(150);
    EXPECT_EQ(framework::FrameRate::Target(), 30);
}

TEST_F(GameStageTest, ALevelLeftForTheMapStaysCoveredUntilTheMapShows) {
    Choose(101, 105);
    test::ExpectErrors missingStorePanelLevelTableAndMap;
    engine::Object& level = world.CreateObject("running level");
    world.KeepAcrossLoads(level);
    auto& game = level.Add<gameplay::GameLogic>();
    shell::ShowGameStage();
    ASSERT_TRUE(RunUntilStage<shell::GameStage>());
    Frames(2);
    // The cover must be down at this point, or finding it up after BackHome would prove nothing.
    ASSERT_FALSE(loading->object().activeSelf());

    // The pause panel's exit and the result's buttons all leave through here.
    game.BackHome();
    // No frame runs between BackHome and this check, so the cover has to come up within the call
    // itself.
    EXPECT_TRUE(loading->object().activeSelf()) << "the cover comes over the kitchen at the tap";
    ASSERT_TRUE(RunUntilStage<shell::MainStage>());
    EXPECT_FALSE(uncoveredWhileSwitching)
        << "a frame showed neither the kitchen, the cover nor the whole map";
    EXPECT_EQ(mainEntry, shell::MainEntryType::Normal_Back);
    Frames(1);
    EXPECT_FALSE(loading->object().activeSelf()) << "the cover goes once the map shows";
}

}  // namespace
