/*
 * Carries out the three choices of the pause pop-up. OnStart writes the labels and connects the
 * buttons; a tap then closes the pop-up and hands over to the running GameLogic, if there is one.
 */
#include "shell/stages/pause_panel.h"

#include "playerdata/data/user_data_mgr.h"
#include "playerdata/localization/script_localization.h"

#include "framework/ui/pop_layout.h"
#include "gameplay/running/game_logic.h"

#include "engine/ui/text.h"

namespace shell {
namespace {

// The running level of the pop-up; none once it has gone.
gameplay::GameLogic* Game() { return gameplay::GameLogic::current(); }

// A missing button, label object or text is passed over quietly.
void Label(engine::Button* button, const std::string& text) {
    engine::Object* label = button ? button->object().Find("label") : nullptr;
    if (auto* shown = label ? label->Get<engine::Text>() : nullptr) shown->SetText(text);
}

}  // namespace

// The analyzer loses track of the slots the buttons' signals keep and calls them leaked.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
void PausePanel::OnStart() {
    // The click handlers test this reference before they call, so an empty one makes the tap do
    // nothing.
    engine::Ref<PausePanel> self(this);
    auto bind = [self](engine::Ref<engine::Button>& button, void (PausePanel::*action)()) {
        if (!button) return engine::Connection{};
        return button->onClick.Connect([self, action] {
            if (self) (self.get()->*action)();
        });
    };
    Label(resumeBtn.get(), playerdata::ScriptLocalization::pause_page_resume());
    Label(exitBtn.get(), playerdata::ScriptLocalization::pause_page_quit());
    clicks_ = {bind(resumeBtn, &PausePanel::OnResumeBtn), bind(exitBtn, &PausePanel::OnExitBtn),
               bind(restartBtn, &PausePanel::OnRestartBtn)};
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

void PausePanel::ClosePop() {
    // Without a holder above it nothing is closed, and the caller's action still goes ahead.
    if (auto* holder = object().GetInParent<framework::ui::PopLayoutHolder>(true)) {
        if (auto* pop = holder->GetPopLayout()) pop->dispose(true);
    }
}

void PausePanel::OnResumeBtn() {
    ClosePop();
    // The level is asked for after the closing, so one that has gone by then is simply skipped.
    if (auto* game = Game()) game->OnResume();
}

void PausePanel::OnExitBtn() {
    ClosePop();
    if (auto* game = Game()) game->BackHome();
}

// Leaves as OnExitBtn does, but first stores the level's negated number: level 12 is kept as -12.
// This must be in place before BackHome.
void PausePanel::OnRestartBtn() {
    ClosePop();
    // The map opens this level's detail panel again.
    playerdata::UserDataMgr::Instance().autoJumpLevelIndex =
        -playerdata::UserDataMgr::Instance().curChooseLevelIndex;
    if (auto* game = Game()) game->BackHome();
}

DEFINE_COMPONENT(PausePanel);

}  // namespace shell
