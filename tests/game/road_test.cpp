// One game from launch to a level and back, on the game's own bundles and the
// local backend, with every layer and store linked as the program links them
// and every hook installed as the program installs them:
// the login stage, the main stage, the first store's level on the game stage,
// a win, and the main stage again.

#include "game/game_start.h"

#include "playerdata/data/user_data_mgr.h"
#include "shell/app/game_system.h"
#include "shell/app/server_config.h"
#include "shell/app/shell_hooks.h"
#include "shell/net/ad_mgr.h"
#include "shell/net/http_mgr.h"
#include "shell/screens/login_panel.h"
#include "shell/stages/stages.h"

#include "gameplay/panel/game_loading.h"
#include "gameplay/results/balance_win.h"
#include "gameplay/results/result_hooks.h"
#include "gameplay/revive/revive_offer.h"
#include "gameplay/running/game_logic.h"
#include "meta/economy/economy_hooks.h"
#include "meta/economy/get_reward_panel.h"
#include "meta/map/main_panel.h"
#include "meta/rewards/rate_tool.h"
#include "story/customer/npc_base.h"
#include "story/dialogue/npc_dui_hua.h"

#include "shell/app/shell_world.h"
#include "support/expect_errors.h"

#include "platform/launch_scene.h"
#include "platform/services/device_services.h"
#include "shell/login/device_setup.h"

#include "engine/scene/scene.h"

#include <gtest/gtest.h>

namespace {

using gamecore::LevelNumber;
using gameplay::GameLogic;

// The first active component of a kind in any scene.
template <class T>
T* Find(engine::World& world) {
    for (const auto& scene : world.scenes()) {
        for (const auto& root : scene->roots()) {
            if (T* found = root->GetInChildren<T>()) return found;
        }
    }
    return nullptr;
}

// The shell's world with the rest of the game's start: the device's stand-ins and every service hook.
class RoadTest : public test::ShellWorld {
protected:
    RoadTest() {
        shell::GameSystemHooks::addManagers = {};  // each layer adds its managers anew, for this world
        shell::login::InstallDeviceServices(world, dataFolder, folder.path() / "no-settings.ini");
        game::InstallServiceHooks();
    }
    ~RoadTest() override { platform::services::InstallServices({}); }

    platform::AnimationKinds animationKinds;  // the rigs and clips load as the game's start-up lets them

    // From the first launch to the map, as a guest.
    void ToTheMainStage() {
        Launch();
        ASSERT_TRUE(RunUntilStage<shell::LoginStage>());
        test::ExpectErrors missingMap;
        shell::LoginPanel* login = Find<shell::LoginPanel>(world);
        ASSERT_NE(login, nullptr);
        login->OnStartBtn();
        ASSERT_TRUE(RunUntilStage<shell::MainStage>());
    }
    void ChooseLevel(int number) {
        playerdata::UserDataMgr& player = playerdata::UserDataMgr::Instance();
        player.curChooseLevelIndex = number;
        player.curChooseGameType = gamecore::StoreNumber(101);
        player.curChooseLevelState = player.GetLevelState(LevelNumber{number});
    }
    // Only the level's sounds and the map's screen may be missing from this build.
    static void ExpectOnlyMissingSoundsOrMap(const test::ExpectErrors& errors) {
        for (const std::string& message : errors.messages) {
            bool aboutSound = message.find("audio") != std::string::npos;
            bool aboutMap = message.find("main_panel") != std::string::npos ||
                            message.find("prefab/main/main") != std::string::npos;
            EXPECT_TRUE(aboutSound || aboutMap) << message;
        }
    }
};

TEST_F(RoadTest, FromTheLoginStageToTheMainStageIntoALevelAndBackAfterAWin) {
    Launch();
    ASSERT_TRUE(RunUntilStage<shell::LoginStage>());
    ASSERT_NE(shell::HttpMgr::Instance(), nullptr);
    ASSERT_NE(shell::AdMgr::Instance(), nullptr);
    ASSERT_NE(meta::RateTool::Instance(), nullptr);
    // The map's shop and rating buttons, and the level start panel's boosters, reach the shop.
    EXPECT_TRUE(meta::map::MapHooks::showShop && meta::map::MapHooks::gotoRate &&
                meta::EconomyHooks::showPropShop);
    gameplay::GameLoading* cover = gameplay::GameLoading::Instance();
    ASSERT_NE(cover, nullptr) << "the loading cover lives with the application";
    EXPECT_FALSE(cover->object().activeSelf());

    // The guest's first launch goes straight on; the map is not in this build, so its screen is missing.
    {
        test::ExpectErrors missingMap;
        shell::LoginPanel* login = Find<shell::LoginPanel>(world);
        ASSERT_NE(login, nullptr);
        login->OnStartBtn();
        EXPECT_TRUE(cover->object().activeSelf()) << "the login screen covers the stage change";
        ASSERT_TRUE(RunUntilStage<shell::MainStage>());
    }

    ChooseLevel(101);
    {
        // The level's own sounds come with the game's sound set; until it is packed they are missing.
        test::ExpectErrors missingSounds;
        shell::ShowGameStage();
        ASSERT_TRUE(RunUntilStage<shell::GameStage>());
        ASSERT_TRUE(RunUntil(
            [] { return GameLogic::current() && GameLogic::current()->levelIndex() == LevelNumber{101}; }));
        Frames(3);
        EXPECT_FALSE(cover->object().activeSelf()) << "the running level takes the cover away";

        // Every service a level's screens call is there.
        EXPECT_TRUE(gameplay::InstalledResultHooks().rewardAdReady &&
                    gameplay::InstalledResultHooks().share && gameplay::InstalledResultHooks().gotoRate);
        EXPECT_TRUE(gameplay::ReviveServices::Installed().showVideo && meta::EconomyHooks::trySaveUserData);

        GameLogic::current()->OnGameEnd(true);
        gameplay::BalanceWin* win = nullptr;
        ASSERT_TRUE(RunUntil([&] { return (win = Find<gameplay::BalanceWin>(world)) != nullptr; }, 1200));
        EXPECT_TRUE(GameLogic::current()->isGamePassed);

        // Sharing pays the server's reward at once and shows it in the reward pop-up.
        shell::ServerConfig.shareReward = 50;
        int coins = playerdata::UserDataMgr::Instance().GetUserCoin();
        win->OnShareBtn();
        meta::GetRewardPanel* reward = nullptr;
        ASSERT_TRUE(RunUntil([&] { return (reward = Find<meta::GetRewardPanel>(world)) != nullptr; }, 600));
        Frames(2);
        EXPECT_EQ(reward->coinValue, 50);
        EXPECT_EQ(playerdata::UserDataMgr::Instance().GetUserCoin(), coins + 50);
        reward->Collect();
        shell::ServerConfig.shareReward = 0;

        win->OnNextBtn();
        EXPECT_TRUE(cover->object().activeSelf()) << "the cover hides the map while it is made";
        ASSERT_TRUE(RunUntilStage<shell::MainStage>());
        ExpectOnlyMissingSoundsOrMap(missingSounds);
    }
    EXPECT_EQ(GameLogic::current(), nullptr);
}

// A new player's first level opens with its story visitor: the dog walks in
// and talks, and its order starts the level's tutorial; no customer comes first.
TEST_F(RoadTest, TheFirstLevelOpensWithTheDogWhoseOrderStartsTheTutorial) {
    ToTheMainStage();
    ChooseLevel(101);
    test::ExpectErrors missingSounds;
    shell::ShowGameStage();
    ASSERT_TRUE(RunUntilStage<shell::GameStage>());
    story::NpcBase* dog = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (dog = Find<story::NpcBase>(world)) != nullptr; }))
        << "the level brings its visitor";
    EXPECT_EQ(dog->type, gamecore::NpcType::Dog);
    EXPECT_FALSE(GameLogic::current()->isCanCooking()) << "nothing cooks while the visitor talks";

    story::NpcDuiHua* talk = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (talk = Find<story::NpcDuiHua>(world)) != nullptr; }, 900))
        << "the dog comes to the front and talks";
    for (int guard = 0; guard < 100 && Find<story::NpcDuiHua>(world); ++guard) {
        Frames(40);
        if (Find<story::NpcDuiHua>(world)) talk->OnTapDuiHua();
    }
    ASSERT_TRUE(RunUntil([] { return GameLogic::current()->isGuidePlaying; }, 900))
        << "the dog's order starts the tutorial";
    EXPECT_EQ(dog->npcGameState, story::NpcGameState::In_Meal);
    EXPECT_TRUE(GameLogic::current()->isCanCooking());
    ExpectOnlyMissingSoundsOrMap(missingSounds);
}

}  // namespace
