/*
 * Installs settings and services first, then fills hooks that the game system calls later. The
 * hooks look up services, settings and player data when they run, while the store page address is
 * copied at once. The hooks that create managers keep a reference to the world, so it must outlive
 * them.
 */
#include "shell/login/device_setup.h"

#include "playerdata/data/user_data_mgr.h"
#include "playerdata/localization/script_localization.h"
#include "shell/app/shell_hooks.h"
#include "shell/login/age_compliance_mgr.h"
#include "shell/login/login_checks.h"
#include "shell/login/social_login_mgr.h"
#include "shell/login/store_links.h"
#include "shell/screens/login_panel.h"

#include "gameplay/results/result_hooks.h"

#include "engine/scene/world.h"
#include "platform/backend/user_id.h"
#include "platform/services/device_services.h"
#include "platform/services/service_settings.h"

namespace shell::login {

void InstallDeviceServices(engine::World& world, const std::filesystem::path& dataFolder,
                           const std::filesystem::path& settingsFile) {
    // Settings are read before anything is installed, so a throw here leaves services and hooks
    // untouched.
    platform::services::InstallServiceSettings(platform::services::ReadServiceSettings(settingsFile));
    platform::services::InstallServices(platform::services::DesktopServices(dataFolder, world));

    GameSystemHooks::startCrashReporter = [] {
        auto* reporter = platform::services::Services().crashReporter.get();
        // The started test makes repeated calls harmless.
        if (!reporter || reporter->started()) return;
        reporter->Start(platform::services::CurrentServiceSettings().ids.crashReporter, true);
        reporter->SetUserId(
            platform::backend::MaskUserId(playerdata::UserDataMgr::Instance().GetLoginUserID()));
    };
    // The earlier hook is copied before the assignment replaces it, and it runs first, so managers
    // registered by others are kept.
    auto addOthers = GameSystemHooks::addManagers;
    GameSystemHooks::addManagers = [addOthers, &world](engine::Object& root) {
        if (addOthers) addOthers(root);
        world.CreateObject("SocialLoginMgr", &root).Add<SocialLoginMgr>();
    };
    GameSystemHooks::addAgeCompliance = [&world](engine::Object& root) {
        // The instance test keeps a second call from adding another manager, which would take over
        // the instance pointer.
        if (!AgeComplianceMgr::Instance())
            world.CreateObject("AgeComplianceMgr", &root).Add<AgeComplianceMgr>();
    };
    GameSystemHooks::setLoginEntryType = [](LoginEntryType type) { LoginPanel::entryType = type; };
    // Needs the settings installed above.
    GameSystemHooks::storePageUrl = platform::services::CurrentServiceSettings().links.storePage;
    // A desktop has no share sheet: the invitation goes to the clipboard, and
    // the result screen tells the player so at its button.
    gameplay::InstalledResultHooks().share = DoShare;
}

}  // namespace shell::login
