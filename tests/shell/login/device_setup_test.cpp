// What the game gets from the device's services at start-up.
#include "shell/login/device_setup.h"

#include "playerdata/data/user_data_mgr.h"
#include "shell/login/cloud_save_link.h"

#include "shell/app/shell_hooks.h"
#include "shell/login/social_login_mgr.h"
#include "shell/screens/login_panel.h"

#include "gameplay/results/result_hooks.h"

#include "engine/prefs/pref_store.h"
#include "engine/scene/world.h"
#include "framework/config/app_context.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/backend_connection.h"
#include "platform/services/device_services.h"
#include "platform/services/service_settings.h"
#include "platform/startup_error.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The hooks, services and settings are global to the process, so the destructor empties them.
// Otherwise a hook could outlive what it captured, such as a test's local counter or this
// fixture's world.
class DeviceSetupTest : public testing::Test {
protected:
    ~DeviceSetupTest() override {
        shell::GameSystemHooks::addManagers = nullptr;
        shell::GameSystemHooks::addAgeCompliance = nullptr;
        shell::GameSystemHooks::setLoginEntryType = nullptr;
        shell::GameSystemHooks::startCrashReporter = nullptr;
        shell::GameSystemHooks::storePageUrl.clear();
        gameplay::InstalledResultHooks().share = nullptr;
        platform::services::InstallServices({});
        platform::services::InstallServiceSettings({});
        shell::login::InstallCloudSaveLink({});
    }
    std::filesystem::path Settings(const std::string& text) {
        auto file = folder.path() / "settings.ini";
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before its path is returned.
        std::ofstream(file) << text;
        return file;
    }
    test::TemporaryFolder folder{"device"};
    engine::World world;
};

TEST_F(DeviceSetupTest, TheStandInsAndTheirHooksComeInBesideWhatOtherLayersAdded) {
    int others = 0;
    // Set before the install, to show that installing adds to an existing hook and does not
    // replace it.
    shell::GameSystemHooks::addManagers = [&](engine::Object&) { ++others; };
    shell::login::InstallDeviceServices(world, folder.path(),
                                        Settings("[links]\nstore_page = https://example.net/game\n"));
    auto& services = platform::services::Services();
    EXPECT_TRUE(services.login && services.ageCheck && services.rewardVideo && services.share &&
                services.crashReporter && services.haptics);
    EXPECT_EQ(shell::GameSystemHooks::storePageUrl, "https://example.net/game");

    engine::Object& root = world.CreateObject("NorvuHall");
    // One call has to do both jobs: run the earlier hook, which takes others to 1, and create the
    // SocialLoginMgr child.
    shell::GameSystemHooks::addManagers(root);
    EXPECT_EQ(others, 1);
    EXPECT_TRUE(root.Find("SocialLoginMgr") && root.Find("SocialLoginMgr")->Get<shell::SocialLoginMgr>());
    shell::GameSystemHooks::setLoginEntryType(shell::LoginEntryType::Log_Out);
    EXPECT_EQ(shell::LoginPanel::entryType, shell::LoginEntryType::Log_Out);
    // The entry type is static and the destructor does not reset it, so it is put back here for
    // later tests.
    shell::LoginPanel::entryType = shell::LoginEntryType::Launch_Game;
    shell::GameSystemHooks::startCrashReporter();
    EXPECT_TRUE(services.crashReporter->started());
}

TEST_F(DeviceSetupTest, ABadLinkStopsTheStartNamingTheLine) {
    try {
        shell::login::InstallDeviceServices(world, folder.path(), Settings("[links]\n\nhelp = ftp://x\n"));
        ADD_FAILURE() << "accepted";
    } catch (const platform::StartupError& e) {
        // A search within the message is enough, since the file's path in front of it changes with
        // the temporary folder.
        EXPECT_NE(std::string(e.what()).find("settings.ini:3: help must be"), std::string::npos) << e.what();
    }
}

}  // namespace
