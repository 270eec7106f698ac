#pragma once
// The first screen a guest sees, and the one a player returns to after a
// log-out or a deletion. It lets the launch screen go after its minimum time,
// plays its entry, asks for consent while consent is missing, and offers two
// ways on: playing as a guest (after a hint on some launches) and logging in.
// After a login it brings the progress up to date with the cloud save before
// it opens the map.

#include "shell/app/shell_hooks.h"

#include "gamecore/bus/game_event_behaviour.h"

#include "engine/anim/skeleton.h"
#include "engine/scene/routine.h"
#include "engine/ui/button.h"

#include <vector>

namespace shell {

class LoginPanel : public gamecore::GameEventBehaviour {
    COMPONENT(LoginPanel, gamecore::GameEventBehaviour)

public:
    static inline LoginEntryType entryType = LoginEntryType::Launch_Game;
    // The launch screen stays at least this long after its routine ended.
    static constexpr double kLaunchScreenSeconds = 3;
    static constexpr double kLaunchExitSeconds = 0.3;

    engine::Ref<engine::Button> startBtn;
    engine::Ref<engine::Button> loginBtn;
    engine::Ref<engine::Button> termsBtn;
    engine::Ref<engine::Button> kidsPrivacyBtn;
    engine::Ref<engine::Button> privacyBtn;
    engine::Ref<engine::Skeleton> bgAnim;
    engine::Ref<engine::Skeleton> logoAnim;
    engine::Ref<engine::Object> normalUIRoot;
    engine::Ref<engine::Object> termsAndPrivacyRoot;
    engine::Ref<engine::Object> termsAndPrivacyLayout;
    // The name in type on the logo; it rides the logo's bone once the logo shows.
    engine::Ref<engine::Object> logoTitle;
    FIELDS(startBtn, loginBtn, termsBtn, kidsPrivacyBtn, privacyBtn, bgAnim, logoAnim, normalUIRoot,
           termsAndPrivacyRoot, termsAndPrivacyLayout, logoTitle)

    bool isHintedLogin = false;

    void OnStartBtn();
    void OnLoginBtn();
    void GotoMainScene();
    bool ready() const { return ready_; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine EntryAnimation();
    engine::Routine AfterLogin();
    void OpenPlatformLogin();
    std::vector<engine::Connection> connections_;
    bool ready_ = false;
};

}  // namespace shell
