/*
 * Closes the pop-up around a panel and binds link buttons, hiding those without an address.
 */
#include "shell/screens/pop_helpers.h"

#include "shell/login/login_checks.h"

#include "framework/ui/pop_layout.h"

#include "engine/scene/shown.h"

namespace shell::screens {

bool ClosePop(engine::Component& panel) {
    auto* holder = panel.object().GetInParent<framework::ui::PopLayoutHolder>(true);
    framework::ui::PopLayout* pop = holder ? holder->GetPopLayout() : nullptr;
    if (!pop) return false;
    // Reached only with both a holder and its pop-up; callers can use the false above to try again
    // later.
    pop->dispose(true);
    return true;
}

engine::Connection BindLink(const engine::Ref<engine::Button>& button, const std::string& link) {
    SetShown(button, !link.empty());
    // An empty connection stands for an unbound button, so callers can store the result without a
    // test.
    if (!button || link.empty()) return {};
    return button->onClick.Connect([link] { login::OpenLink(link); });
}

void BindLegalLinks(std::vector<engine::Connection>& connections, const engine::Ref<engine::Button>& terms,
                    const engine::Ref<engine::Button>& privacy,
                    const engine::Ref<engine::Button>& kidsPrivacy) {
    connections.push_back(BindLink(terms, login::TermsLink()));
    connections.push_back(BindLink(privacy, login::PrivacyLink()));
    // Outside simplified Chinese the empty string makes BindLink hide the button.
    connections.push_back(
        BindLink(kidsPrivacy, login::IsLanguageCN() ? login::KidsPrivacyLink() : std::string()));
}

void CloseOnce(const engine::Ref<engine::Button>& closeButton, engine::Component& panel) {
    // Disabled even when ClosePop then finds no pop-up to close.
    if (closeButton) closeButton->interactable = false;
    ClosePop(panel);
}

}  // namespace shell::screens
