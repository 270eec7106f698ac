/*
 * Draws a label from its term whenever the component is enabled, then again on each language
 * change until it is disabled.
 */
#include "meta/economy/term_text.h"

#include "meta/economy/economy_ui.h"

#include "shell/localization/localization.h"

#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace meta {

void TermText::Refresh() {
    if (auto* label = object().Get<engine::Text>()) label->SetText(Term(term));
}

void TermText::OnEnable() {
    Refresh();
    // Without an active localization the label is still drawn, but follows no switch.
    if (shell::Localization* terms = shell::Localization::Active()) {
        engine::Ref<TermText> self(this);
        languageChanged_ = terms->languageChanged.Connect([self](const std::string&) {
            if (self) self->Refresh();
        });
    }
}

void TermText::OnDisable() { languageChanged_.Disconnect(); }

}  // namespace meta
