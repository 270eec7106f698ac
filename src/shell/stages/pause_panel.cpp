#include "shell/stages/pause_panel.h"

#include "shell/app/shell_hooks.h"
#include "shell/data/user_data_mgr.h"

#include "framework/ui/pop_layout.h"

namespace shell {
namespace {

void Run(const std::function<void()>& hook) {
    if (hook) hook();
}

}  // namespace

void PausePanel::OnStart() {
    engine::Ref<PausePanel> self(this);
    auto bind = [self](engine::Ref<engine::Button>& button, void (PausePanel::*action)()) {
        if (!button) return engine::Connection{};
        return button->onClick.Connect([self, action] {
            if (self) (self.get()->*action)();
        });
    };
    clicks_ = {bind(resumeBtn, &PausePanel::OnResumeBtn), bind(exitBtn, &PausePanel::OnExitBtn),
               bind(restartBtn, &PausePanel::OnRestartBtn)};
}

void PausePanel::ClosePop() {
    if (auto* holder = object().GetInParent<framework::ui::PopLayoutHolder>(true)) {
        if (auto* pop = holder->GetPopLayout()) pop->dispose(true);
    }
}

void PausePanel::OnResumeBtn() {
    ClosePop();
    Run(RunningLevelHooks::onResume);
}

void PausePanel::OnExitBtn() {
    ClosePop();
    Run(RunningLevelHooks::backHome);
}

void PausePanel::OnRestartBtn() {
    ClosePop();
    // The map opens this level's detail panel again.
    UserDataMgr::Instance().autoJumpLevelIndex = -UserDataMgr::Instance().curChooseLevelIndex;
    Run(RunningLevelHooks::backHome);
}

}  // namespace shell
