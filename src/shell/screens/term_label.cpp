/*
 * Writes the text of its term into the Text on the same object, at enabling and at each language
 * change; changes missed while disabled are made up for by the refresh in OnEnable.
 */
#include "shell/screens/term_label.h"

#include "shell/localization/localization.h"
#include "shell/localization/script_localization.h"

#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace shell::screens {

void TermLabel::Refresh() {
    if (auto* text = object().Get<engine::Text>()) text->SetText(ScriptLocalization::Term(term));
}

void TermLabel::OnEnable() {
    if (Localization* lookup = Localization::Active())
        languageChanged_ = lookup->languageChanged.Connect([this](const std::string&) { Refresh(); });
    Refresh();
}

void TermLabel::OnDisable() { languageChanged_.Disconnect(); }

}  // namespace shell::screens
