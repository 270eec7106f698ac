#pragma once
// Connects the game to the account platforms: asks the login service to
// authorise the player on a platform, turns its answer into one user id,
// stores the login in the player data and announces it on the bus, where the
// login screen and the settings panels pick it up. It also logs out, says
// whether the chat platform's client is there, and passes the player's grant
// of the privacy policy on to the service.
//
// Nothing here writes a token, a result table or a whole user id to the log.

#include "gamecore/bus/game_event.h"
#include "platform/services/login_service.h"

#include "engine/scene/component.h"

#include <optional>
#include <string>

namespace shell {

// Every platform's login success and log-out, as the screens listen for them.
inline constexpr std::string_view kLoginSuccessEvents[] = {
    gamecore::GameEvent::Apple_Login_Success,   gamecore::GameEvent::Google_Login_Success,
    gamecore::GameEvent::Lumo_Login_Success,    gamecore::GameEvent::Kelvra_Login_Success,
    gamecore::GameEvent::Mi_Login_Success,      gamecore::GameEvent::Huawei_Login_Success,
    gamecore::GameEvent::Facebook_Login_Success};
inline constexpr std::string_view kLogOutEvents[] = {
    gamecore::GameEvent::Apple_Log_Out,   gamecore::GameEvent::Google_Log_Out,
    gamecore::GameEvent::Lumo_Log_Out,    gamecore::GameEvent::Kelvra_Log_Out,
    gamecore::GameEvent::Mi_Log_Out,      gamecore::GameEvent::Huawei_Log_Out,
    gamecore::GameEvent::Facebook_Log_Out};

class SocialLoginMgr : public engine::Component {
    COMPONENT(SocialLoginMgr, engine::Component)

public:
    static constexpr int kFacebook = int(platform::services::LoginPlatform::Facebook);
    static constexpr int kKelvra = int(platform::services::LoginPlatform::Kelvra);
    static constexpr int kLumo = int(platform::services::LoginPlatform::Lumo);

    static SocialLoginMgr* instance() { return instance_; }

    void Login(int platform);
    void Logout(int platform);
    bool IsKelvraInstalled() const;
    // Whether a platform can sign anybody in on this machine.
    bool Offers(int platform) const;
    void SubmitPolicyGrantResult();
    void AuthResultHandler(int request, platform::services::AuthResult result, int platform,
                           const std::optional<platform::services::AuthTable>& table);

    // The user id of a success: the result table's, else the stored
    // authorisation info's; empty when neither holds one.
    static std::string FindUserId(const std::optional<platform::services::AuthTable>& table,
                                  const std::optional<platform::services::AuthTable>& stored,
                                  std::string* takenKey = nullptr);

protected:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnLoginSuccess(int platform, const std::string& userId);
    platform::services::LoginService* service() const;
    static inline SocialLoginMgr* instance_ = nullptr;
};

}  // namespace shell
