/*
 * Shows and hides the overlay's object and keeps a shared reference to the last one created; a
 * hiding asked for during a stage switch is handed to a routine that checks again each frame.
 */
#include "gameplay/panel/game_loading.h"

#include "framework/ui/stage_runner.h"

#include "engine/scene/object.h"
#include "engine/ui/layout_rebuilder.h"

namespace gameplay {

namespace {
engine::Ref<GameLoading>& Last() {
    static engine::Ref<GameLoading> last;
    return last;
}
}  // namespace

GameLoading* GameLoading::Instance() { return Last().get(); }

void GameLoading::OnCreate() { Last() = engine::Ref<GameLoading>(this); }

void GameLoading::OnStart() { Relayout(); }

void GameLoading::Show() {
    StopAllRoutines();  // a hiding still waiting for the last stage is not this one's
    object().SetActive(true);
    Relayout();
}

void GameLoading::Hide() {
    // An overlay already out of sight needs no waiting routine.
    if (!object().activeInHierarchy()) return;
    if (!framework::ui::StageSwitchRunning()) {
        object().SetActive(false);
        return;
    }
    // A repeated call replaces the routine already waiting, so at most one is left to hide the
    // overlay.
    StopAllRoutines();
    StartRoutine(HideOnceShown());
}

engine::Routine GameLoading::HideOnceShown() {
    while (framework::ui::StageSwitchRunning()) co_await engine::NextFrame();
    object().SetActive(false);
}

void GameLoading::Relayout() {
    if (contentRoot) engine::LayoutRebuilder::ForceRebuild(*contentRoot);
}

DEFINE_COMPONENT(GameLoading);

}  // namespace gameplay
