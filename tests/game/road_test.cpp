// One game from launch to a level and back, on the game's own bundles and the
// local backend, with every layer and store linked as the program links them:
// the login stage, the main stage, the first store's level on the game stage,
// a win, and the main stage again.

#include "game/game_start.h"

#include "shell/app/game_system.h"
#include "shell/data/user_data_mgr.h"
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

#include "framework/config/app_context.h"
#include "framework/ui/stage_runner.h"
#include "framework/ui/ui_fixture.h"
#include "platform/backend/backend_connection.h"
#include "support/expect_errors.h"
#include "support/temporary_folder.h"

#include "engine/input/pointer_system.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

namespace {

using gameplay::GameLogic;
using gameplay::LevelNumber;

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

class RoadTest : public test::UiWorld {
protected:
    RoadTest() {
        std::filesystem::create_directories(data);
        framework::SetAppFolders({data, data / "cache"});
        framework::SetPreferences(&store);
        framework::AssetBundleManager::SetFolders({test::GameBundles(), test::NoUpdates()});
        pollBackend = world.inputPhase.Connect([this] { backend.web->Poll(); });
        shell::UserDataMgr::Instance().ResetTempState();
    }
    ~RoadTest() override {
        boot.reset();
        gameplay::GameLogic::hooks() = {};
        shell::UserDataMgr::Instance().ResetTempState();
        shell::UserDataMgr::Instance().SetHooks({});
        framework::SetPreferences(nullptr);
    }
    template <class Stage>
    bool RunUntilStage(int maxFrames = 900) {
        return RunUntil(
            [] {
                auto* runner = dynamic_cast<framework::ui::StageRunner*>(
                    framework::Services::GetService<framework::ui::IStageRunner>());
                return runner && !runner->loading() && dynamic_cast<Stage*>(runner->CurrentStage());
            },
            maxFrames);
    }

    test::TemporaryFolder folder{"road"};
    std::filesystem::path data = folder.path() / "data";
    engine::PrefStore store{(std::filesystem::create_directories(folder.path() / "data"), data)};
    engine::PointerSystem pointers{world};
    platform::backend::BackendConnection backend =
        platform::backend::ConnectBackend(folder.path() / "settings.ini", data);
    engine::Connection pollBackend;
    std::unique_ptr<shell::GameBoot> boot;
};

TEST_F(RoadTest, FromTheLoginStageToTheMainStageIntoALevelAndBackAfterAWin) {
    boot = game::StartGame(world, library, backend, {data, folder.path() / "settings.ini"}, "en");
    ASSERT_TRUE(RunUntilStage<shell::LoginStage>());
    ASSERT_NE(shell::HttpMgr::Instance(), nullptr);
    ASSERT_NE(shell::AdMgr::Instance(), nullptr);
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

    shell::UserDataMgr& player = shell::UserDataMgr::Instance();
    player.curChooseLevelIndex = 101;
    player.curChooseGameType = gameplay::StoreNumber(101);
    player.curChooseLevelState = player.GetLevelState(LevelNumber{101});
    shell::ShowGameStage();
    ASSERT_TRUE(RunUntilStage<shell::GameStage>());
    ASSERT_TRUE(RunUntil([] { return GameLogic::current() && GameLogic::current()->levelIndex() == LevelNumber{101}; }));
    Frames(3);
    EXPECT_FALSE(cover->object().activeSelf()) << "the running level takes the cover away";

    // Every service a level's screens call is there.
    EXPECT_TRUE(gameplay::InstalledResultHooks().rewardAdReady && gameplay::InstalledResultHooks().share &&
                gameplay::InstalledResultHooks().gotoRate);
    EXPECT_TRUE(gameplay::ReviveServices::Installed().showVideo && meta::EconomyHooks::trySaveUserData);

    GameLogic::current()->OnGameEnd(true);
    gameplay::BalanceWin* win = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (win = Find<gameplay::BalanceWin>(world)) != nullptr; }, 1200));
    EXPECT_GE(player.GetLevelState(LevelNumber{101}), 1);
    {
        test::ExpectErrors missingMap;
        win->OnNextBtn();
        ASSERT_TRUE(RunUntilStage<shell::MainStage>());
    }
    EXPECT_EQ(GameLogic::current(), nullptr);
}

}  // namespace
