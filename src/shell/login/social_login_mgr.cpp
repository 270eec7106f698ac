/*
 * Login sends a request out, and the answer comes back through the service callback to
 * AuthResultHandler. There a user id has to be found, have the right form where one is required,
 * and be accepted by RefuseUserId before OnLoginSuccess changes the player data and sends the
 * event. Each refusal on the way shows a tip and stores nothing. One registered instance owns the
 * callback and the polling. A platform code without a table row counts as Lumo at login, but sends
 * no event at log-out.
 */
#include "shell/login/social_login_mgr.h"

#include "playerdata/data/user_data_mgr.h"
#include "shell/login/login_checks.h"

#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"

#include "actions/effects/hooks.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "platform/backend/user_id.h"
#include "platform/services/device_services.h"

#include <array>

namespace shell {
namespace {

using platform::services::AuthResult;
using platform::services::AuthTable;

struct PlatformRow {
    int code;
    std::string_view name;
    playerdata::LoginType type;
    std::string_view loginEvent;
    std::string_view logoutEvent;
};
// A platform needs a row here to get its own login type and events; lookups go by code, so the
// order of rows does not matter.
constexpr std::array<PlatformRow, 3> kPlatforms = {{
    {SocialLoginMgr::kFacebook, "Facebook", playerdata::LoginType::Facebook,
     gamecore::GameEvent::Facebook_Login_Success, gamecore::GameEvent::Facebook_Log_Out},
    {SocialLoginMgr::kKelvra, "Kelvra", playerdata::LoginType::Kelvra,
     gamecore::GameEvent::Kelvra_Login_Success, gamecore::GameEvent::Kelvra_Log_Out},
    {SocialLoginMgr::kLumo, "Lumo", playerdata::LoginType::Lumo, gamecore::GameEvent::Lumo_Login_Success,
     gamecore::GameEvent::Lumo_Log_Out},
}};

const PlatformRow* RowOf(int code) {
    for (const auto& row : kPlatforms)
        if (row.code == code) return &row;
    return nullptr;
}
// The fallback name matches OnLoginSuccess, which also uses the Lumo row for an unknown code.
std::string_view NameOf(int code) { return RowOf(code) ? RowOf(code)->name : "Lumo"; }

// The first key of `keys` with a non-empty value.
std::string FirstOf(const AuthTable& table, std::initializer_list<std::string_view> keys,
                    std::string* takenKey) {
    for (std::string_view key : keys) {
        auto found = table.find(std::string(key));
        // An empty value counts as missing, so the search goes on to the next key. takenKey is
        // written only on a hit.
        if (found != table.end() && !found->second.empty()) {
            if (takenKey) *takenKey = key;
            return found->second;
        }
    }
    return {};
}

std::string TextOf(const AuthTable& table, const char* key) {
    auto found = table.find(key);
    return found == table.end() ? std::string() : found->second;
}

}  // namespace

void SocialLoginMgr::OnCreate() {
    // The first instance stays. A duplicate leaves before touching instance_, so its own OnDestroy
    // does not clear the pointer.
    if (instance_) {
        world().Destroy(*this);
        return;
    }
    instance_ = this;
}

void SocialLoginMgr::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
    // The callback is dropped only when no instance is registered; destroying a duplicate keeps
    // the first one's callback.
    if (instance_ == nullptr && service()) service()->SetCallback(nullptr);
}

void SocialLoginMgr::OnStart() {
    // Keeps a duplicate from replacing the registered instance's callback.
    if (instance_ != this || !service()) return;
    engine::Ref<SocialLoginMgr> self(this);
    service()->SetCallback(
        [self](int request, AuthResult result, int platform, const std::optional<AuthTable>& table) {
            if (self) self->AuthResultHandler(request, result, platform, table);
        });
}

void SocialLoginMgr::Update() {
    if (instance_ == this && service()) service()->Poll();
}

platform::services::LoginService* SocialLoginMgr::service() const {
    return platform::services::Services().login.get();
}

bool SocialLoginMgr::Offers(int platform) const { return service() && service()->Offers(platform); }

void SocialLoginMgr::Login(int platform) {
    // The grant is passed on before authorisation starts, and it is always true, so call Login
    // only after the player has agreed.
    SubmitPolicyGrantResult();
    engine::log::Info("login: {} starts", NameOf(platform));
    if (!service()) {
        engine::log::Warning("login: there is no login service");
        login::ShowTip("tips_log_error");
        return;
    }
    // Nothing is known about the outcome here; it arrives in AuthResultHandler.
    service()->Authorize(platform);
}

bool SocialLoginMgr::IsKelvraInstalled() const { return service() && service()->IsClientValid(kKelvra); }

void SocialLoginMgr::SubmitPolicyGrantResult() {
    if (service()) service()->SubmitPolicyGrant(true);
}

std::string SocialLoginMgr::FindUserId(const std::optional<AuthTable>& table,
                                       const std::optional<AuthTable>& stored, std::string* takenKey) {
    // A table that is present settles the matter, even without an id: the stored info is not
    // consulted then. Keys are tried in order and are case-sensitive, so {"unionid": "", "id":
    // "A7"} gives "A7" with takenKey "id", and "unionID" is the last resort.
    if (table) {
        std::string id = FirstOf(*table, {"unionid", "id", "user"}, takenKey);
        return id.empty() ? FirstOf(*table, {"unionID"}, takenKey) : id;
    }
    if (stored) return FirstOf(*stored, {"unionID", "unionid", "uid", "userID"}, takenKey);
    return {};
}

void SocialLoginMgr::AuthResultHandler(int, AuthResult result, int platform,
                                       const std::optional<AuthTable>& table) {
    std::string_view name = NameOf(platform);
    switch (result) {
        case AuthResult::Cancel:
            engine::log::Info("login: {} authorisation cancelled", name);
            login::ShowTip("tips_log_cancel");
            return;
        case AuthResult::Failure: {
            AuthTable none;
            // Without a table the empty one stands in, and both texts are logged as empty.
            const AuthTable& answer = table ? *table : none;
            engine::log::Error("login: {} authorisation failed, error code = {}; error msg = {}", name,
                               TextOf(answer, "error_code"), TextOf(answer, "error_msg"));
            login::ShowTip("tips_log_error");
            return;
        }
        case AuthResult::Success: break;
        // Other results end here without a tip or a change to the login.
        default: return;
    }

    std::optional<AuthTable> stored;
    // Stored authorisation is read only when the service sent no table at all; without a service
    // it stays empty and the id test below refuses the login.
    if (!table) {
        engine::log::Info("login: {} gave no result, reading its stored authorisation", name);
        stored = service() ? service()->StoredAuthInfo(platform) : std::nullopt;
    }
    std::string key;
    std::string userId = FindUserId(table, stored, &key);
    if (userId.empty()) {
        engine::log::Error("login: {} gave no user id", name);
        login::ShowTip("tips_log_error");
        return;
    }
    engine::log::Info("login: {} user id taken from \"{}\"", name, key);
    // Applies to Lumo and to codes without a row, which are stored as Lumo logins. "UID_58" passes
    // and "58" is refused; the marker may stand anywhere in the id.
    if (!RowOf(platform) || platform == kLumo) {
        if (userId.find("UID_") == std::string::npos) {
            engine::log::Error("login: {} gave a user id of the wrong form ({}, from \"{}\")", name,
                               platform::backend::MaskUserId(userId), key);
            login::ShowTip("tips_log_error");
            return;
        }
    }
    // An engaged result holds the reason for refusal. This comes before OnLoginSuccess, so a
    // refused id is neither stored nor announced.
    if (auto why = platform::backend::RefuseUserId(userId)) {
        engine::log::Error("login: {} gave a user id that cannot name a player: {}", name, *why);
        login::ShowTip("tips_log_error");
        return;
    }
    OnLoginSuccess(platform, userId);
    login::ShowTip("tips_log_in");
}

void SocialLoginMgr::OnLoginSuccess(int platform, const std::string& userId) {
    const PlatformRow* row = RowOf(platform);
    if (!row) row = RowOf(kLumo);
    engine::log::Info("login: {} logged in as {}", row->name, platform::backend::MaskUserId(userId));
    // Type and id are stored before the event goes out, so handlers that read the player data find
    // the new login.
    playerdata::UserDataMgr::Instance().SetLoginType(row->type);
    playerdata::UserDataMgr::Instance().SetLoginUserID(userId);
    gamecore::GameDriver::Instance().ExecHandlers(row->loginEvent, userId);
    effects::AnalyticsEvent::Post("login_success_" + std::string(row->name));
}

void SocialLoginMgr::Logout(int platform) {
    engine::log::Info("login: {} logs out", NameOf(platform));
    // The event goes out before the type is reset, so handlers still run with the previous login
    // type in place. An unknown code skips the event but is logged out all the same.
    if (const PlatformRow* row = RowOf(platform))
        gamecore::GameDriver::Instance().ExecHandlers(row->logoutEvent);
    playerdata::UserDataMgr::Instance().SetLoginType(playerdata::LoginType::None);
    login::ShowTip("tips_log_out");
    effects::AnalyticsEvent::Post("logout_" + std::string(NameOf(platform)));
}

DEFINE_COMPONENT(SocialLoginMgr);

}  // namespace shell
