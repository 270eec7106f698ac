#pragma once
// The small steps every screen of the account flow repeats: opening one of
// its pop-ups, closing the pop-up a panel sits in, binding a button and
// hiding a link button that has nowhere to go.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "framework/ui/panel_steps.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace shell::screens {

using framework::ui::Bind;
using framework::ui::OpenPop;

// Disposes, with its exit animation, the pop-up that holds `panel`; false without one.
bool ClosePop(engine::Component& panel);

// Shows the button only when it has a link to open, and opens it when tapped.
engine::Connection BindLink(const engine::Ref<engine::Button>& button, const std::string& link);

// The terms, privacy and (for simplified Chinese only) children's privacy links.
void BindLegalLinks(std::vector<engine::Connection>& connections, const engine::Ref<engine::Button>& terms,
                    const engine::Ref<engine::Button>& privacy,
                    const engine::Ref<engine::Button>& kidsPrivacy);

// Closes the panel's pop-up once: the close button stops answering first.
void CloseOnce(const engine::Ref<engine::Button>& closeButton, engine::Component& panel);

}  // namespace shell::screens
