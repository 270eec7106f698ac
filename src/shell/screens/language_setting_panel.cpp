/*
 * Turns a tap on one of nine buttons into a change of language. A button's place in the array from
 * Buttons, plus one, is its code, and the same place indexes the list of languages, so both orders
 * must agree. A tap stores and applies the choice, then a routine covers the screen, waits,
 * announces the change and closes the pop-up.
 */
#include "shell/screens/language_setting_panel.h"

#include "playerdata/localization/localization.h"
#include "shell/login/login_checks.h"
#include "shell/screens/language_choice.h"
#include "shell/screens/pop_helpers.h"

#include "gamecore/bus/game_event.h"

#include "engine/scene/shown.h"

namespace shell {

std::string_view LanguageSettingPanel::LanguageOf(int code) {
    // Codes start at one and the list at zero: code 1 gives entry 0, while code 0 gives an empty
    // view.
    return code >= 1 && code <= int(playerdata::kLanguages.size()) ? playerdata::kLanguages[size_t(code - 1)]
                                                                   : std::string_view();
}

std::array<engine::Ref<engine::Button>*, 9> LanguageSettingPanel::Buttons() {
    return {&hanBtn, &han2Btn, &jpBtn, &koBtn, &enBtn, &esBtn, &deBtn, &frBtn, &ptBtn};
}

void LanguageSettingPanel::OnCreate() {
    engine::Ref<LanguageSettingPanel> self(this);
    auto buttons = Buttons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!*buttons[i]) continue;
        int code = int(i) + 1;
        connections_.push_back((*buttons[i])->onClick.Connect([self, code] {
            if (self) self->OnLanguageBtn(code);
        }));
    }
    connections_.push_back(screens::Bind(closeBtn, *this, &LanguageSettingPanel::Dispose));
    SetCurLanguageBtnToFirst();
}

void LanguageSettingPanel::OnLanguageBtn(int code) {
    std::string_view language = LanguageOf(code);
    if (language.empty() || isDisposed) return;
    screens::ChooseLanguage(language);
    StartRoutine(SwitchProcess());
}

engine::Routine LanguageSettingPanel::SwitchProcess() {
    SetShown(eventMask, true);
    // The mask is up before the first wait, and Dispose comes last because it takes away the
    // pop-up this routine belongs to.
    co_await engine::NextFrame();
    co_await engine::WaitFrames(2);
    login::ShowTip("setting_set_language_tips");
    ExecHandlers(gamecore::GameEvent::Swith_Language);
    Dispose();
}

void LanguageSettingPanel::SetCurLanguageBtnToFirst() {
    const playerdata::Localization* lookup = playerdata::Localization::Active();
    if (!lookup) return;
    auto buttons = Buttons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!*buttons[i]) continue;
        bool current = playerdata::kLanguages[i] == lookup->language();
        // Only the order on screen changes; the array, and with it each button's code, stays as it
        // is.
        if (current) (*buttons[i])->object().SetAsFirstSibling();
        // The language in use is marked as well as first, so that it reads as chosen.
        SetShown(engine::Ref<engine::Object>((*buttons[i])->object().Find("current")), current);
    }
}

void LanguageSettingPanel::Dispose() {
    if (isDisposed) return;
    // The flag is set only when a pop-up was found, so a call that comes too early can be
    // repeated.
    if (screens::ClosePop(*this)) isDisposed = true;
}

DEFINE_COMPONENT(LanguageSettingPanel);

}  // namespace shell
