#include "shell/screens/gd_privacy_panel.h"

#include "shell/app/shell_hooks.h"
#include "shell/data/user_defaults.h"
#include "shell/login/age_compliance_mgr.h"
#include "shell/login/login_checks.h"
#include "shell/login/social_login_mgr.h"
#include "shell/screens/pop_helpers.h"

#include "framework/core/zuv_application.h"

#include "engine/ui/layout_rebuilder.h"

namespace shell {

void GdPrivacyPanel::OnCreate() {
    screens::BindLegalLinks(connections_, termsBtn, privacyBtn, kidsPrivacyBtn);
    connections_.push_back(screens::Bind(comfirmBtn, *this, &GdPrivacyPanel::OnConfirm));
    connections_.push_back(screens::Bind(quitBtn, *this, &GdPrivacyPanel::OnQuit));
}

void GdPrivacyPanel::OnStart() {
    if (linkRoot) engine::LayoutRebuilder::ForceRebuild(*linkRoot);
}

void GdPrivacyPanel::OnConfirm() {
    if (comfirmBtn && !comfirmBtn->interactable) return;
    if (SocialLoginMgr* logins = SocialLoginMgr::instance()) logins->SubmitPolicyGrantResult();
    UserDefaults::SetBool(UserDefaults::Is_Gd_Privacy_Done, true);
    UserDefaults::Save();
    if (GameSystemHooks::startCrashReporter) GameSystemHooks::startCrashReporter();
    if (GameSystemHooks::initAds) GameSystemHooks::initAds();
    if (login::IsNeedGdFcm())
        if (AgeComplianceMgr* ages = AgeComplianceMgr::Instance()) ages->Init();
    if (comfirmBtn) comfirmBtn->interactable = false;
    screens::ClosePop(*this);
}

void GdPrivacyPanel::OnQuit() { framework::ZuvApplication::Quit(0); }

DEFINE_COMPONENT(GdPrivacyPanel);

}  // namespace shell
