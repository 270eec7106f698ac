#pragma once
// The account pop-up of a logged-in player: the platform and the id (shown
// shortened), copy, log out and delete. Log-out and deletion wipe this
// device's progress only once the server has it or the player agreed to lose it.

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

#include <memory>
#include <string>
#include <vector>

namespace shell {

class LoginInfoPanel : public engine::Component {
    COMPONENT(LoginInfoPanel, engine::Component)

public:
    engine::Ref<engine::Text> infoTxt;
    engine::Ref<engine::Button> copyBtn, logOutBtn, deleteBtn, closeBtn;
    FIELDS(infoTxt, copyBtn, logOutBtn, deleteBtn, closeBtn)

    std::string loginID;

    // The id without its last three characters, when it has six or more.
    static std::string GetTransformedUserID(const std::string& id);
    static std::string_view PlatformName(int loginType);

    void OnCopyBtn();
    void OnLogOutBtn();
    void OnDeleteBtn();
    void OnCloseBtn() { Dispose(); }
    void Dispose();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    void CloseForGuest();
    std::vector<engine::Connection> connections_;
};

// The steps after the player confirmed: both leave for the login screen.
// Each leaves the local progress alone when the server did not take the step.
namespace account {
// Runs the platform's log-out, wipes the local progress and shows the login stage.
void FinishLogOut();
// Asks the server to delete the account; wipes and leaves only on its success.
void DeleteAccount();
}  // namespace account

}  // namespace shell
