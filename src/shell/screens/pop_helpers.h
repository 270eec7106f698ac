#pragma once
// The small steps every screen of the account flow repeats: opening one of
// its pop-ups, closing the pop-up a panel sits in, binding a button and
// hiding a link button that has nowhere to go.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace framework::ui {
class PopLayout;
}

namespace shell::screens {

// A pop-up that a touch outside does not close, dimmed, unblurred, above the stage.
std::shared_ptr<framework::ui::PopLayout> OpenPop(std::string bundle, std::string name);
// Disposes, with its exit animation, the pop-up that holds `panel`; false without one.
bool ClosePop(engine::Component& panel);

// Calls `handler` on the owner while it lives, whenever the button is tapped.
template <class Owner>
engine::Connection Bind(const engine::Ref<engine::Button>& button, Owner& owner, void (Owner::*handler)()) {
    if (!button) return {};
    engine::Ref<Owner> self(&owner);
    return button->onClick.Connect([self, handler] {
        if (self) (self.get()->*handler)();
    });
}

// Shows the button only when it has a link to open, and opens it when tapped.
engine::Connection BindLink(const engine::Ref<engine::Button>& button, const std::string& link);

// The terms, privacy and (for simplified Chinese only) children's privacy links.
void BindLegalLinks(std::vector<engine::Connection>& connections, const engine::Ref<engine::Button>& terms,
                    const engine::Ref<engine::Button>& privacy,
                    const engine::Ref<engine::Button>& kidsPrivacy);

// Closes the panel's pop-up once: the close button stops answering first.
void CloseOnce(const engine::Ref<engine::Button>& closeButton, engine::Component& panel);

void SetShown(const engine::Ref<engine::Button>& button, bool shown);
void SetShown(const engine::Ref<engine::Object>& object, bool shown);

}  // namespace shell::screens
