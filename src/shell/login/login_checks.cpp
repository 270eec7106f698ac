/*
 * Answers the login flow's questions from the active localization, the saved levels and the
 * installed service settings. It keeps no state of its own, so a changed language shows at the
 * next call.
 */
#include "shell/login/login_checks.h"

#include "playerdata/data/user_data_mgr.h"
#include "playerdata/localization/localization.h"
#include "playerdata/localization/script_localization.h"

#include "framework/ui/ui_overlay.h"

#include "actions/effects/web_link.h"
#include "engine/ui/text.h"
#include "platform/services/service_settings.h"

namespace shell::login {
namespace {

const platform::services::Links& Links() { return platform::services::CurrentServiceSettings().links; }

}  // namespace

bool IsLanguageCN() {
    const playerdata::Localization* lookup = playerdata::Localization::Active();
    // With no active localization both language tests are false, so the link getters below choose
    // the general links.
    return lookup && lookup->language() == "zh-Hans";
}

bool IsLanguageCNTW() {
    const playerdata::Localization* lookup = playerdata::Localization::Active();
    return lookup && lookup->language() == "zh-Hant";
}

bool IsNeedGdSm() {
    // A state of 0 for level 101 gives true, 1 or more gives false.
    return playerdata::UserDataMgr::Instance().GetLevelState(gamecore::LevelNumber{101}) < 1;
}

void ShowTip(std::string_view term) {
    framework::ui::UIOverlay::Instance().ShowTip(playerdata::ScriptLocalization::Term(term));
}

const std::string& TermsLink() { return IsLanguageCN() ? Links().termsCn : Links().terms; }
const std::string& PrivacyLink() { return IsLanguageCN() ? Links().privacyCn : Links().privacy; }
const std::string& KidsPrivacyLink() { return Links().kidsPrivacyCn; }

// The empty test comes first, so an unset link never reaches OpenWebLink.
bool OpenLink(const std::string& url) { return !url.empty() && effects::OpenWebLink(url); }

}  // namespace shell::login
