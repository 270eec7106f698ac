#pragma once
// The economy's screens as a player meets them: the packed bundles, a bare
// stage to stack pop-ups on, the texts in English, a fresh preference store,
// the progress managers on a clock the test moves, a top bar and a layer for
// gains. Frames are drawn offscreen, so a test can keep a picture.

#include "support/pop_up_screens.h"
#include "support/system_start.h"
#include "support/temporary_folder.h"

#include "meta/economy/economy_hooks.h"
#include "meta/economy/gain_anims.h"
#include "meta/economy/user_assets_ui.h"

#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"
#include "playerdata/localization/localization.h"
#include "playerdata/progress/achievement_mgr.h"
#include "playerdata/progress/energy_mgr.h"
#include "playerdata/progress/progress_hooks.h"
#include "playerdata/progress/server_time_mgr.h"
#include "playerdata/progress/task_mgr.h"

#include "engine/assets/asset_library.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/tooltip.h"
#include "framework/config/app_context.h"
#include "framework/core/system_manager.h"
#include "framework/ui/base_stage.h"
#include "framework/ui/pop_layout.h"
#include "framework/ui/pop_manager.h"
#include "framework/ui/ui_assets.h"
#include "framework/ui/ui_overlay.h"
#include "framework/ui/waiting.h"
#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace test {

// The contrast of two colours as the web's accessibility rules measure it: 1 to 21.
inline double ContrastRatio(const engine::Color& x, const engine::Color& y) {
    auto luminance = [](const engine::Color& c) {
        auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    };
    double a = luminance(x), b = luminance(y);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

class EconomyScreens : public PopUpScreens {
protected:
    static constexpr int64_t kNow = 1794614400;  // 2026-11-14 00:00 UTC

    void SetUp() override {
        SetScreen(1334, 750);
        std::filesystem::create_directories(folder.path() / "data");
        framework::SetAppFolders({folder.path() / "data", folder.path() / "cache"});
        OpenStore();
        playerdata::UserDefaults::CheckUserDefaults();
        playerdata::PlayerDataHooks hooks;
        playerdata::AddProgressHooks(hooks);
        data.SetHooks(hooks);
        world.SetAssets(&library);
        texts = std::make_unique<playerdata::Localization>(playerdata::Localization::Read(library), "en");
        texts->MakeActive();
        StartSystem();
        StartProgress(kNow);
    }

    // The progress managers, started at `now` as a launch starts them.
    void StartProgress(int64_t now) {
        hall = &world.CreateObject("NorvuHall");
        world.KeepAcrossLoads(*hall);
        clock = &hall->Add<playerdata::ServerTimeMgr>();
        energy = &hall->Add<playerdata::EnergyMgr>();
        achievements = &hall->Add<playerdata::AchievementMgr>();
        tasks = &hall->Add<playerdata::TaskMgr>();
        clock->InitWithServerTime(now);
        // The clock adds the real time since the application started; this run starts now.
        clock->SetServerInitTime(now - int64_t(std::floor(world.clock().realTime)));
        energy->Init();
        tasks->Init();
        Frames(2);
    }

    // Closes the game and starts it again on the same data folder, with the
    // clock `away` seconds on from where it stood: the managers and the store
    // go, and come back reading only what was stored.
    void Relaunch(int64_t away) {
        int64_t closedAt = clock->curTime();
        world.DestroyNow(*hall);
        OpenStore();
        StartProgress(closedAt + away);
    }

    void TearDown() override {
        framework::ui::Waiting::ForceDispose();
        Frames(30);
        framework::ui::UIOverlay::Instance().SetTopCanvas(nullptr);
        framework::ui::UIOverlay::Instance().SetSimpleTips(nullptr);
        meta::EconomyHooks::isRewardAdLoaded = nullptr;
        meta::EconomyHooks::showRewardAd = nullptr;
        meta::EconomyHooks::curShowRewardAdIndex = nullptr;
        meta::EconomyHooks::getDiamond = nullptr;
        gamecore::GameDriver::Instance().Clear();
        data.SetHooks({});
        data.ResetTempState();
        world.SetAssets(nullptr);
        framework::SetPreferences(nullptr);
        DrawTest::TearDown();
    }

    void StartSystem() {
        StartSystemManager(world, library.folder(), folder.path() / "updates");
        AddTopCanvas(world);
        framework::SystemManager::showStage<framework::ui::BaseStage>("launch", true);
        ASSERT_TRUE(RunUntil([] { return framework::SystemManager::GetStage() != nullptr; }));
    }

    // Runs `act` in a copy of the game that ends the moment `event` fires, as
    // a kill would end it there; the copy alone has the data folder's store
    // open meanwhile. False when the event never came. Relaunch then reads
    // what it left.
    bool KilledWhen(std::string_view event, const std::function<void()>& act) {
        return RunUntilKilled(event, act, false);
    }
    // The same, but the copy lives on past `event` until the next write lands
    // on the disk and dies at once: what that write (or transaction) stored
    // stays, whatever the game meant to store after it does not.
    bool KilledOnceStoredAfter(std::string_view event, const std::function<void()>& act) {
        return RunUntilKilled(event, act, true);
    }

    // Closes the data folder's store, if open, and opens it again, as a later run would.
    void OpenStore() {
        framework::SetPreferences(nullptr);
        store.reset();
        store = std::make_unique<engine::PrefStore>(folder.path() / "data");
        framework::SetPreferences(store.get());
    }

    bool RunUntilKilled(std::string_view event, const std::function<void()>& act, bool atNextCommit) {
        constexpr int kKilled = 42;
        framework::SetPreferences(nullptr);
        store.reset();
        pid_t child = fork();
        if (child == 0) {
            static bool armed = false;
            // Every statement of the child's store passes here once it has run: a
            // commit, or a write outside a transaction, has landed by then.
            sqlite3_auto_extension(reinterpret_cast<void (*)()>(+[](sqlite3* db, char**, const void*) {
                auto finished = [](unsigned, void*, void* statement, void*) -> int {
                    auto* ran = static_cast<sqlite3_stmt*>(statement);
                    sqlite3* store = sqlite3_db_handle(ran);
                    bool landed = std::string_view(sqlite3_sql(ran)).starts_with("COMMIT") ||
                                  (!sqlite3_stmt_readonly(ran) && sqlite3_get_autocommit(store));
                    if (armed && landed) _exit(kKilled);
                    return 0;
                };
                sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, finished, nullptr);
                return SQLITE_OK;
            }));
            engine::PrefStore own(folder.path() / "data");
            framework::SetPreferences(&own);
            auto kill = std::make_shared<gamecore::GameEventHandler>();
            kill->eventID = std::string(event);
            kill->handler = [atNextCommit](const gamecore::EventPayload&) -> bool {
                if (!atNextCommit) _exit(kKilled);
                armed = true;
                return false;
            };
            gamecore::GameDriver::Instance().AddHandler(kill);
            act();
            _exit(1);
        }
        int status = 0;
        bool killed =
            waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == kKilled;
        OpenStore();
        return killed;
    }

    // The map's top bar and its layer for gains, on a canvas below the pop-ups.
    meta::UserAssetsUI& TopBar() {
        engine::Object& canvas = world.CreateObject("map canvas", nullptr, true);
        canvas.Add<engine::Canvas>().sortingOrder = 10;
        canvas.rect()->SetSizeDelta({1334, 750});
        engine::Object& bar = world.Instantiate(*Template("prefab/main/economy", "user_assets_ui"), &canvas);
        world.Instantiate(*Template("prefab/main/economy", "anim_root"), &canvas);
        Frames(2);
        return *bar.Get<meta::UserAssetsUI>();
    }

    std::shared_ptr<const engine::Template> Template(std::string_view bundle, std::string_view name) {
        std::shared_ptr<const engine::Template> found;
        framework::ui::UiAssets::LoadTemplate(bundle, name,
                                              [&](framework::ui::TemplatePtr t) { found = std::move(t); });
        RunUntil([&] { return found != nullptr; });
        EXPECT_TRUE(found) << bundle << "|" << name;
        return found;
    }

    bool AnyPopOpen() { return StandingPop(Pops()) != nullptr; }
    static bool Shown(const engine::Object* part) { return part && part->activeInHierarchy(); }
    static std::string TextOf(const engine::Ref<engine::Text>& label) {
        return label ? label->text : "<none>";
    }
    // Lets the flights and pop-up animations end.
    void Settle(double seconds = 2.5) { Frames(int(seconds * 60)); }

    TemporaryFolder folder{"economy"};
    std::unique_ptr<engine::PrefStore> store;
    engine::AssetLibrary library;
    std::unique_ptr<playerdata::Localization> texts;
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    engine::Object* hall = nullptr;
    playerdata::ServerTimeMgr* clock = nullptr;
    playerdata::EnergyMgr* energy = nullptr;
    playerdata::AchievementMgr* achievements = nullptr;
    playerdata::TaskMgr* tasks = nullptr;
};

}  // namespace test
