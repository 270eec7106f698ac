#include "shell/login/store_links.h"

#include "shell/login/login_checks.h"

#include "playerdata/localization/script_localization.h"

#include "actions/effects/web_link.h"
#include "platform/services/device_services.h"
#include "platform/services/service_settings.h"

namespace shell::login {
namespace {

const platform::services::Links& Links() { return platform::services::CurrentServiceSettings().links; }

}  // namespace

std::string GetPlatformName() { return "Android"; }

const std::string& GetStoreUrl() { return Links().storePage; }
const std::string& GetRateUrl() { return Links().storePage; }
const std::string& GetAppStoreUrl() { return Links().appStorePage; }

// No store app can be reached from a desktop, so the web page stands in.
void GotoGameStore(const std::string& url) { OpenLink(url); }

// The market app exists only on its own phones; elsewhere there is nothing to open.
void GotoMiStore() {}

void GotoCommunity() { OpenLink(Links().community); }

const std::string& HelpInfoLink() {
    if (IsLanguageCN()) return Links().helpCn;
    if (IsLanguageCNTW()) return Links().helpTw;
    return Links().help;
}

void GotoHelpInfo() { OpenLink(HelpInfoLink()); }

std::string ShareText() {
    using Terms = playerdata::ScriptLocalization;
    return Terms::share_content_2() + " \n\n" + Terms::share_android_download() + GetStoreUrl() + "\n\n" +
           Terms::share_ios_download();
}

bool DoShare() {
    auto* share = platform::services::Services().share.get();
    return share && share->ShareText(ShareText() + GetAppStoreUrl());
}

}  // namespace shell::login
