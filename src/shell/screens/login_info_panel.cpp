/*
 * Shows the logged-in account and carries out its log-out and deletion. A log-out runs a forced
 * upload and a confirmation dialog side by side; their results meet in a shared state, and
 * whichever comes last moves the log-out on. A deletion asks the server first and touches local
 * data only on success. Both paths end by resetting the local data and then showing the login
 * stage.
 */
#include "shell/screens/login_info_panel.h"

#include "playerdata/data/user_data_mgr.h"
#include "playerdata/localization/script_localization.h"
#include "shell/login/cloud_save_link.h"
#include "shell/login/login_checks.h"
#include "shell/login/social_login_mgr.h"
#include "shell/screens/login_panel.h"
#include "shell/screens/pop_helpers.h"
#include "shell/stages/stages.h"

#include "framework/ui/dialog.h"
#include "framework/ui/waiting.h"

#include "actions/effects/hooks.h"
#include "engine/scene/log.h"
#include "platform/backend/user_id.h"
#include "platform/services/share.h"

namespace shell {
namespace {

using framework::ui::DialogUtils::DialogType;
using framework::ui::DialogUtils::ShowTxtDialog;

// The forced upload that a log-out starts before it asks, and what the player answered.
struct LogOutState {
    // True from the start, since the state is made just before the upload begins; the upload's
    // callback clears it.
    bool uploading = true;
    bool uploaded = false;
    bool confirmed = false;
    // True only while this log-out's own waiting cover is up, so that ContinueLogOut takes down no
    // other.
    bool waiting = false;
};

// Runs once the upload has ended and the player has confirmed, called by whichever side is later.
// With the upload done it finishes at once; otherwise a second dialog asks, and only its
// confirmation finishes the log-out.
void ContinueLogOut(const std::shared_ptr<LogOutState>& state) {
    if (state->waiting) framework::ui::Waiting::NotifyDispose();
    state->waiting = false;
    if (state->uploaded) {
        account::FinishLogOut();
        return;
    }
    // The server does not have this device's progress: losing it is the player's call.
    ShowTxtDialog(
        DialogType::Negative, playerdata::ScriptLocalization::tips_log_out_upload_failed(), true,
        [] { account::FinishLogOut(); }, nullptr, false, false, false);
}

void LeaveForLoginScreen() {
    // Must be set before the stage opens: the login panel's entry reads it and waits for the
    // launch screen only on Launch_Game.
    LoginPanel::entryType = LoginEntryType::Log_Out;
    ShowLoginStage();
}

}  // namespace

std::string LoginInfoPanel::GetTransformedUserID(const std::string& id) {
    // "12345678" becomes "12345" and "123456" becomes "123", but "12345" stays whole, so a short
    // id is not cut down to almost nothing.
    return id.size() < 6 ? id : id.substr(0, id.size() - 3);
}

std::string_view LoginInfoPanel::PlatformName(int loginType) {
    switch (playerdata::LoginType(loginType)) {
        case playerdata::LoginType::Apple: return "Apple";
        case playerdata::LoginType::Facebook: return "FB";
        case playerdata::LoginType::Lumo: return "Lumo";
        case playerdata::LoginType::Kelvra: return "Kelvra";
        case playerdata::LoginType::Mi: return "XiaoMi";
        case playerdata::LoginType::Google: return "Google";
        case playerdata::LoginType::Huawei: return "HuaWei";
        // Any type not listed, None among them, gets the neutral label.
        default: return "User";
    }
}

void LoginInfoPanel::OnCreate() {
    auto& data = playerdata::UserDataMgr::Instance();
    loginID = GetTransformedUserID(data.GetLoginUserID());
    if (infoTxt) infoTxt->SetText(std::string(PlatformName(int(data.GetLoginType()))) + " ID:\n" + loginID);
    connections_.push_back(screens::Bind(copyBtn, *this, &LoginInfoPanel::OnCopyBtn));
    connections_.push_back(screens::Bind(logOutBtn, *this, &LoginInfoPanel::OnLogOutBtn));
    connections_.push_back(screens::Bind(deleteBtn, *this, &LoginInfoPanel::OnDeleteBtn));
    connections_.push_back(screens::Bind(closeBtn, *this, &LoginInfoPanel::OnCloseBtn));
}

// On the first activation the pop-up holder comes just after the content, so
// the start looks again.
void LoginInfoPanel::OnEnable() { CloseForGuest(); }
void LoginInfoPanel::OnStart() { CloseForGuest(); }

void LoginInfoPanel::CloseForGuest() {
    if (playerdata::UserDataMgr::Instance().GetLoginType() == playerdata::LoginType::None) Dispose();
}

void LoginInfoPanel::OnCopyBtn() {
    // The clipboard gets the shortened id that the panel shows, not the full one.
    if (platform::services::CopyToClipboard(loginID)) login::ShowTip("tips_copy_success");
    // The whole id stays out of the log; its mask is enough to match a report.
    engine::log::Info("copy_user_id: {}",
                      platform::backend::MaskUserId(playerdata::UserDataMgr::Instance().GetLoginUserID()));
}

void LoginInfoPanel::OnLogOutBtn() {
    auto state = std::make_shared<LogOutState>();
    // The upload starts before the question, so the time the player takes to answer already counts
    // towards it. Both callbacks can run after this method has returned, hence the shared state.
    // If the player declines, confirmed stays false and the upload's result leads nowhere.
    login::ForceUpload([state](bool succeeded) {
        state->uploading = false;
        state->uploaded = succeeded;
        if (state->confirmed) ContinueLogOut(state);
    });
    ShowTxtDialog(
        DialogType::Negative, playerdata::ScriptLocalization::confirm_log_out(), true,
        [state] {
            // Set before uploading is tested: if the upload is still running, its callback finds
            // the answer here and continues.
            state->confirmed = true;
            if (!state->uploading) {
                ContinueLogOut(state);
                return;
            }
            state->waiting = true;
            framework::ui::Waiting::NotifyShow(0, framework::ui::Waiting::MAX_WAIT);
        },
        nullptr, false, false, false);
}

void LoginInfoPanel::OnDeleteBtn() { screens::OpenPop("prefab/main/login_info", "delete_confirm_panel"); }

void LoginInfoPanel::Dispose() { screens::CloseOnce(closeBtn, *this); }

namespace account {

void FinishLogOut() {
    auto& data = playerdata::UserDataMgr::Instance();
    SocialLoginMgr* logins = SocialLoginMgr::instance();
    // The login type picks the platform to log out of, so it is read before the reset. Types
    // without a case go straight to the reset.
    switch (data.GetLoginType()) {
        case playerdata::LoginType::Lumo:
            if (logins) logins->Logout(SocialLoginMgr::kLumo);
            break;
        case playerdata::LoginType::Kelvra:
            if (logins) logins->Logout(SocialLoginMgr::kKelvra);
            break;
        case playerdata::LoginType::Facebook:
            if (logins) logins->Logout(SocialLoginMgr::kFacebook);
            break;
        default: break;
    }
    data.ResetLocalData();
    LeaveForLoginScreen();
}

void DeleteAccount() {
    framework::ui::Waiting::NotifyShow(0.5f, framework::ui::Waiting::MAX_WAIT);
    login::DeleteAccount([](bool succeeded) {
        // The cover comes down first, on success and failure alike, so that neither way out can
        // leave it up.
        framework::ui::Waiting::NotifyDispose();
        if (!succeeded) {
            // The account is still on the server: the player stays logged in with everything kept.
            login::ShowTip("tips_no_network");
            return;
        }
        auto& data = playerdata::UserDataMgr::Instance();
        // The type is cleared directly here; this path does not go through the platform log-out of
        // FinishLogOut.
        data.SetLoginType(playerdata::LoginType::None);
        login::ShowTip("tips_delete_account_suc");
        effects::AnalyticsEvent::Post("delete_account");
        data.ResetLocalData();
        LeaveForLoginScreen();
    });
}

}  // namespace account

DEFINE_COMPONENT(LoginInfoPanel);

}  // namespace shell
