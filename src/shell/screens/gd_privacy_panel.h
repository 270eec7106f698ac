#pragma once
// The consent pop-up the login screen opens while consent is missing. Agreeing
// starts the services that wait for it; refusing quits the game, since there
// is no other way on.

#include "engine/scene/component.h"
#include "engine/ui/button.h"

#include <vector>

namespace shell {

class GdPrivacyPanel : public engine::Component {
    COMPONENT(GdPrivacyPanel, engine::Component)

public:
    engine::Ref<engine::Button> termsBtn;
    engine::Ref<engine::Button> kidsPrivacyBtn;
    engine::Ref<engine::Button> privacyBtn;
    engine::Ref<engine::Button> comfirmBtn;
    engine::Ref<engine::Button> quitBtn;
    engine::Ref<engine::Object> linkRoot;
    FIELDS(termsBtn, kidsPrivacyBtn, privacyBtn, comfirmBtn, quitBtn, linkRoot)

    void OnConfirm();
    void OnQuit();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void CloseUpOverHiddenLinks();

    std::vector<engine::Connection> connections_;
};

}  // namespace shell
