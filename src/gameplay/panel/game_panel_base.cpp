/*
 * Pauses the level and opens the pause pop-up, on a direct OnPause or on a loss of focus, which
 * ends in the same OnPause. Both do nothing without a current level or after its end.
 */
#include "gameplay/panel/game_panel_base.h"

#include "gameplay/panel/game_loading.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "framework/ui/pop_layout.h"

namespace gameplay {

void GamePanelBase::ShowPausePanel() {
    auto pop = std::make_shared<framework::ui::PopLayout>(std::string(kPauseBundle), std::string(kPauseName),
                                                          "", true, false);
    pop->isBlurBackGround = false;
    pop->show();
}

void GamePanelBase::OnStart() {
    engine::log::Info("{} started", GetClass().name);
    InitUI();
}

void GamePanelBase::OnFocus(bool focused) {
    if (focused) return;  // the player resumes from the pause pop-up
    GameLogic* game = GameLogic::current();
    // An already paused level is left alone, so losing focus again does not stack a second pop-up.
    if (!game || game->isGameEnded || game->IsPaused()) return;
    if (GameLoading* loading = GameLoading::Instance()) loading->Hide();
    // The call is virtual, so a panel that overrides OnPause has its own version run here too.
    OnPause();
}

void GamePanelBase::OnPause() {
    GameLogic* game = GameLogic::current();
    if (!game || game->isGameEnded) return;
    game->OnPause();
    ShowPausePanel();
}

void GamePanelBase::OnDestroy() {
    GameEventBehaviour::OnDestroy();
    world().clock().timeScale = 1;
    engine::log::Info("{} destroyed", GetClass().name);
}

DEFINE_COMPONENT(GamePanelBase);

}  // namespace gameplay
