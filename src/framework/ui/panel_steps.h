#pragma once
// The two steps nearly every panel takes: opening a pop-up of its own and
// binding its buttons to its methods.

#include "engine/scene/component.h"
#include "engine/ui/button.h"

#include <memory>
#include <string>

namespace framework::ui {

class PopLayout;

// A modal pop-up (a touch outside does not close it), dimmed, unblurred, above the stage.
std::shared_ptr<PopLayout> OpenPop(std::string bundle, std::string name);

// Calls `handler` on the owner while it lives, whenever the button is tapped.
template <class Owner>
engine::Connection Bind(const engine::Ref<engine::Button>& button, Owner& owner, void (Owner::*handler)()) {
    if (!button) return {};
    engine::Ref<Owner> self(&owner);
    return button->onClick.Connect([self, handler] {
        if (self) (self.get()->*handler)();
    });
}

}  // namespace framework::ui
