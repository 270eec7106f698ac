/*
 * Builds a running game around each test: folders and preferences first, then bundles and texts,
 * then services and the cloud link, and last the stage that pop-ups stand on. What a screen asks
 * of the cloud ends up in ScriptedCloud as a raised counter and a stored callback, and the game
 * hears nothing until the test runs that callback. Much of what SetUp installs is reached
 * globally, so TearDown takes it out again while the fixture's members still live. A derived
 * fixture with its own SetUp has to call this one first.
 */
#pragma once
// The game's screens as a player meets them: the packed bundles, a bare stage
// to stack pop-ups on, the texts in English, a fresh data folder and
// preference store, the desktop login and a cloud save whose answers the
// test gives. Frames are drawn offscreen, so a test can keep a picture.

#include "support/counting_haptics.h"
#include "support/pop_up_screens.h"
#include "support/system_start.h"
#include "support/temporary_folder.h"

#include "engine/assets/asset_library.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/config/app_context.h"
#include "framework/core/system_manager.h"
#include "framework/ui/base_stage.h"
#include "framework/ui/dialog.h"
#include "framework/ui/pop_manager.h"
#include "framework/ui/ui_overlay.h"
#include "framework/ui/waiting.h"
#include "gamecore/bus/game_driver.h"
#include "platform/launch_scene.h"
#include "platform/services/device_services.h"
#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"
#include "playerdata/localization/localization.h"
#include "shell/login/cloud_save_link.h"
#include "shell/login/social_login_mgr.h"
#include "shell/screens/login_panel.h"
#include "shell/stages/stages.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace test {

// The cloud save as the test answers it: each request waits for Answer*.
struct ScriptedCloud {
    // The counters rise when a request arrives, not when it is answered.
    int restores = 0;
    // Each kind of request has one slot, so a second request before the answer replaces the first
    // callback.
    std::function<void()> pendingRestore;
    shell::login::CloudSaveLink::Answer pendingUpload;
    shell::login::CloudSaveLink::Answer pendingDelete;
    int uploads = 0, deletions = 0;

    // The callbacks hold this object's address, so it must stay in place while the link is
    // installed. TearDown installs an empty link before the fixture goes.
    shell::login::CloudSaveLink Link() {
        return {.restoreOrPost =
                    [this](shell::login::CloudSaveLink::Done done) {
                        ++restores;
                        pendingRestore = std::move(done);
                    },
                .forceUpload =
                    [this](shell::login::CloudSaveLink::Answer answer) {
                        ++uploads;
                        pendingUpload = std::move(answer);
                    },
                .deleteAccount =
                    [this](shell::login::CloudSaveLink::Answer answer) {
                        ++deletions;
                        pendingDelete = std::move(answer);
                    }};
    }
    // Empties the slot before calling, so a callback that asks again at once can leave its new
    // request there. Clearing is explicit because a moved-from callback need not be empty. A
    // second answer without a new request fails the test.
    static void Answer(shell::login::CloudSaveLink::Answer& pending, bool ok) {
        ASSERT_TRUE(pending) << "nothing was asked";
        auto answer = std::move(pending);
        pending = nullptr;
        answer(ok);
    }
};

class ScreensTest : public PopUpScreens {
protected:
    // The order matters: the store needs its folder, the defaults need the store, and the texts
    // are read through the bundles' library. Services and the cloud link are in place before the
    // system starts.
    void SetUp() override {
        SetScreen(1334, 750);
        std::filesystem::create_directories(folder.path() / "data");
        framework::SetAppFolders({folder.path() / "data", folder.path() / "cache"});
        store = std::make_unique<engine::PrefStore>(folder.path() / "data");
        framework::SetPreferences(store.get());
        playerdata::UserDefaults::CheckUserDefaults();
        bundles = std::make_unique<platform::GameBundles>(world, engine::AssetLibrary::DefaultFolder());
        texts = std::make_unique<playerdata::Localization>(playerdata::Localization::Read(library()), "en");
        texts->MakeActive();

        platform::services::DeviceServices services;
        services.login = std::make_unique<platform::services::LocalLoginService>(folder.path() / "data");
        auto motor = std::make_unique<CountingHaptics>();
        // The pointer is taken before ownership moves to the services. It is for use only until
        // TearDown replaces them.
        haptics = motor.get();
        services.haptics = std::move(motor);
        services.crashReporter = std::make_unique<platform::services::CrashReporter>(folder.path() / "data");
        platform::services::InstallServices(std::move(services));
        shell::login::InstallCloudSaveLink(cloud.Link());

        StartSystem();
        logins = &world.CreateObject("SocialLoginMgr").Add<shell::SocialLoginMgr>();
        Frames(2);
    }

    void TearDown() override {
        framework::ui::Waiting::ForceDispose();
        Frames(30);
        framework::ui::UIOverlay::Instance().SetTopCanvas(nullptr);
        framework::ui::UIOverlay::Instance().SetSimpleTips(nullptr);
        // Drops the callbacks that point into the cloud member.
        shell::login::InstallCloudSaveLink({});
        platform::services::InstallServices({});
        // A static that tests set to Log_Out; left so, it would change how the next test's login
        // screen enters.
        shell::LoginPanel::entryType = shell::LoginEntryType::Launch_Game;
        gamecore::GameDriver::Instance().Clear();
        playerdata::UserDataMgr::Instance().ResetTempState();
        bundles.reset();
        // Preferences are reached through a raw pointer, so it is cleared before the store is
        // destroyed with the fixture.
        framework::SetPreferences(nullptr);
        DrawTest::TearDown();
    }

    void StartSystem() {
        StartSystemManager(world, library().folder(), folder.path() / "updates");
        engine::Object& camera = world.CreateObject("main camera");
        // Showing a stage loads a scene, and the camera has to outlast that for frames to be
        // drawn.
        world.KeepAcrossLoads(camera);
        camera.Add<engine::Camera>();
        AddTopCanvas(world);
        // The tip loads on first use; a tip asked for before it is there is dropped.
        ASSERT_TRUE(RunUntil([] { return framework::ui::UIOverlay::Instance().SimpleTips() != nullptr; }));
        StartStage();
    }
    // A bare stage over the launch scene, to stack pop-ups on.
    void StartStage() {
        framework::SystemManager::showStage<framework::ui::BaseStage>("launch", true);
        // Compares the exact type, because a dynamic_cast would also accept a stage derived from
        // BaseStage, such as one the test is just leaving.
        ASSERT_TRUE(RunUntil([] {
            auto* stage = framework::SystemManager::GetStage();
            return stage && typeid(*stage) == typeid(framework::ui::BaseStage) && stage->Stage_Loaded();
        }));
    }

    // A destroyed button counts as not shown, and so does an active one under a hidden parent.
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button && button->object().activeInHierarchy();
    }
    // Whether the game has gone on to a stage of that kind (waiting for the switch).
    template <class T>
    bool StageIs(int maxFrames = 300) {
        // Returns as soon as the stage is there. A test that expects false sits through all the
        // frames, so such tests pass a small limit.
        return RunUntil([] { return dynamic_cast<T*>(framework::SystemManager::GetStage()) != nullptr; },
                        maxFrames);
    }
    // Writes the login straight into the player data, past the login service, so no cloud restore
    // is requested.
    void LogIn(playerdata::LoginType type, const std::string& id) {
        auto& data = playerdata::UserDataMgr::Instance();
        data.SetLoginType(type);
        data.SetLoginUserID(id);
    }

    // Declared first and so destroyed last, after the store and bundles that were set up with it.
    TemporaryFolder folder{"screens"};
    std::unique_ptr<engine::PrefStore> store;
    std::unique_ptr<platform::GameBundles> bundles;  // with the rigs and clips known
    engine::AssetLibrary& library() { return bundles->library(); }
    std::unique_ptr<playerdata::Localization> texts;
    ScriptedCloud cloud;
    CountingHaptics* haptics = nullptr;
    shell::SocialLoginMgr* logins = nullptr;
};

}  // namespace test
