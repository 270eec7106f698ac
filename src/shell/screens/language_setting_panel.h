#pragma once
// The language chooser: nine buttons, the current language first. A choice
// shows at once, blocks input for three frames while the game follows it,
// says so, tells the bus and closes the chooser.

#include "gamecore/bus/game_event_behaviour.h"

#include "engine/scene/routine.h"
#include "engine/ui/button.h"

#include <array>
#include <string_view>
#include <vector>

namespace shell {

class LanguageSettingPanel : public gamecore::GameEventBehaviour {
    COMPONENT(LanguageSettingPanel, gamecore::GameEventBehaviour)

public:
    engine::Ref<engine::Button> hanBtn, han2Btn, jpBtn, koBtn, enBtn, esBtn, deBtn, frBtn, ptBtn, closeBtn;
    engine::Ref<engine::Object> eventMask;
    FIELDS(hanBtn, han2Btn, jpBtn, koBtn, enBtn, esBtn, deBtn, frBtn, ptBtn, closeBtn, eventMask)

    bool isDisposed = false;

    // Codes 1 to 9 in the order of the buttons; any other does nothing.
    void OnLanguageBtn(int code);
    void SetCurLanguageBtnToFirst();
    void Dispose();
    // The language of a code, or empty.
    static std::string_view LanguageOf(int code);

protected:
    void OnCreate() override;

private:
    engine::Routine SwitchProcess();
    std::array<engine::Ref<engine::Button>*, 9> Buttons();
    std::vector<engine::Connection> connections_;
};

}  // namespace shell
