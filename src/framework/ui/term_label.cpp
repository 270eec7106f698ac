/*
 * Writes a term's translated text into its label when enabled and again on each language signal
 * heard while enabled. CountLabel reuses that cycle through the virtual Refresh, but needs neither
 * a term nor a lookup.
 */
#include "framework/ui/term_label.h"

#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "framework/core/string_util.h"

namespace framework::ui {

void TermLabel::Refresh() {
    if (!lookup || term.empty()) return;
    std::string shown = lookup(term);
    if (shown.empty()) return;  // no language chosen yet: the template's own text stays
    if (auto* text = object().Get<engine::Text>()) text->SetText(std::move(shown));
}

void TermLabel::OnEnable() {
    if (languageSwitch) {
        if (auto* changed = languageSwitch())
            languageChanged_ = changed->Connect([this](const std::string&) { Refresh(); });
    }
    // Also catches up with a switch missed while disabled.
    Refresh();
}

void TermLabel::OnDisable() { languageChanged_.Disconnect(); }

void CountLabel::Refresh() {
    if (auto* text = object().Get<engine::Text>()) text->SetText(prefix + StringUtil::GroupDigits(count));
}

DEFINE_COMPONENT(TermLabel);
DEFINE_COMPONENT(CountLabel);

}  // namespace framework::ui
