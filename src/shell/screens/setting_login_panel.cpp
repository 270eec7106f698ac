/*
 * Offers the platforms a player can log in with and closes once a login succeeds. A button only
 * starts the login; the outcome comes back as an event on the bus, and any of the listed success
 * events disposes the pop-up. The login itself is left to SocialLoginMgr.
 */
#include "shell/screens/setting_login_panel.h"

#include "shell/login/login_checks.h"
#include "shell/login/social_login_mgr.h"
#include "shell/screens/pop_helpers.h"

#include "gamecore/bus/game_event.h"

#include "engine/scene/shown.h"
#include "engine/ui/layout_rebuilder.h"

namespace shell {
namespace {

namespace GE = gamecore::GameEvent;
constexpr std::string_view kLoginEvents[] = {GE::Apple_Login_Success, GE::Google_Login_Success,
                                             GE::Lumo_Login_Success, GE::Kelvra_Login_Success,
                                             GE::Facebook_Login_Success};

// Without a manager nothing is offered, so the button is hidden.
bool Offered(int platform) {
    SocialLoginMgr* logins = SocialLoginMgr::instance();
    return logins && logins->Offers(platform);
}

}  // namespace

void SettingLoginPanel::OnCreate() {
    // Apple, Google and Facebook sign nobody in here: their buttons stay hidden.
    for (auto* button : {&appleBtn, &googleBtn, &facebookBtn}) SetShown(*button, false);
    SetShown(lumoBtn, Offered(SocialLoginMgr::kLumo));
    SetShown(kelvraBtn, Offered(SocialLoginMgr::kKelvra));
    // Comes after all the buttons are shown or hidden, so that the layout is worked out from the
    // final set.
    if (loginBtnsRoot) engine::LayoutRebuilder::ForceRebuild(*loginBtnsRoot);
    connections_.push_back(screens::Bind(appleBtn, *this, &SettingLoginPanel::OnAppleBtn));
    connections_.push_back(screens::Bind(googleBtn, *this, &SettingLoginPanel::OnGoogleBtn));
    connections_.push_back(screens::Bind(facebookBtn, *this, &SettingLoginPanel::OnFacebookBtn));
    connections_.push_back(screens::Bind(lumoBtn, *this, &SettingLoginPanel::OnLumoBtn));
    connections_.push_back(screens::Bind(kelvraBtn, *this, &SettingLoginPanel::OnKelvraBtn));
    connections_.push_back(screens::Bind(closeBtn, *this, &SettingLoginPanel::OnCloseBtn));
    engine::Ref<SettingLoginPanel> self(this);
    for (std::string_view id : kLoginEvents) {
        // Once the panel is gone this gives false, the same answer OnLoginSuccess gives.
        AddHandler(id, [self](const gamecore::EventPayload&) { return self && self->OnLoginSuccess(); });
    }
}

void SettingLoginPanel::OnLumoBtn() {
    if (SocialLoginMgr* logins = SocialLoginMgr::instance()) logins->Login(SocialLoginMgr::kLumo);
}

void SettingLoginPanel::OnKelvraBtn() {
    SocialLoginMgr* logins = SocialLoginMgr::instance();
    // A missing manager also ends in the tip, since no login can be started without it.
    if (logins && logins->IsKelvraInstalled())
        logins->Login(SocialLoginMgr::kKelvra);
    else
        login::ShowTip("tips_install_kelvra");
}

bool SettingLoginPanel::OnLoginSuccess() {
    Dispose();
    // False lets the event travel on: the login screen needs it too, to restore the progress and
    // open the map.
    return false;
}

void SettingLoginPanel::Dispose() { screens::CloseOnce(closeBtn, *this); }

DEFINE_COMPONENT(SettingLoginPanel);

}  // namespace shell
