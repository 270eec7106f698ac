#pragma once
// The login platform chooser. Only the platforms that can sign anybody in
// here show their buttons; it closes itself after any successful login.

#include "gamecore/bus/game_event_behaviour.h"

#include "engine/ui/button.h"

#include <vector>

namespace shell {

class SettingLoginPanel : public gamecore::GameEventBehaviour {
    COMPONENT(SettingLoginPanel, gamecore::GameEventBehaviour)

public:
    engine::Ref<engine::Button> appleBtn, googleBtn, facebookBtn, lumoBtn, kelvraBtn, closeBtn;
    engine::Ref<engine::Object> loginBtnsRoot;
    FIELDS(appleBtn, googleBtn, facebookBtn, lumoBtn, kelvraBtn, closeBtn, loginBtnsRoot)

    void OnLumoBtn();
    void OnKelvraBtn();
    // Apple, Google and Facebook sign nobody in here: their buttons are hidden and a tap does nothing.
    void OnAppleBtn() {}
    void OnGoogleBtn() {}
    void OnFacebookBtn() {}
    // Any login closes the chooser; the event goes on to later listeners.
    bool OnLoginSuccess();
    void OnCloseBtn() { Dispose(); }
    void Dispose();

protected:
    void OnCreate() override;

private:
    std::vector<engine::Connection> connections_;
};

}  // namespace shell
