#pragma once
// The community pop-up: the game's forum page and its help documents. A link
// that is not set hides its button.

#include "engine/scene/component.h"
#include "engine/ui/button.h"

#include <vector>

namespace shell {

class ConnectionPanel : public engine::Component {
    COMPONENT(ConnectionPanel, engine::Component)

public:
    engine::Ref<engine::Button> communityBtn, helpBtn, closeBtn;
    engine::Ref<engine::Object> emptyNote;  // shown instead of the buttons when no link is set
    FIELDS(communityBtn, helpBtn, closeBtn, emptyNote)

    // Whether the panel has anything to open; the map hides its forum button otherwise.
    static bool HasAnyLink();
    void OnCommunityBtn();
    void OnHelpBtn();
    void OnCloseBtn() { Dispose(); }
    void Dispose();

protected:
    void OnCreate() override;

private:
    std::vector<engine::Connection> connections_;
};

}  // namespace shell
