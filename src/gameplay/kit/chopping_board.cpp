/*
 * Runs one cut at a time as a routine, with isInMake as the lock between taps, StartCut and the
 * reset. Derived boards supply the plan, the looks and what a finished cut yields.
 */
#include "gameplay/kit/chopping_board.h"

#include "gameplay/kit/answer.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/sound.h"

#include "gamecore/bus/game_event.h"

namespace kit {

void ChoppingBoard::OnStart() {
    ShowStandby();
    if (tapArea) {
        tapArea->isCanDoubleTap = false;
        BindTaps(tapArea, *this, &ChoppingBoard::OnTap);
    }
    HearWith(*this, gamecore::GameEvent::Game_End, &ChoppingBoard::ResetState);
}

void ChoppingBoard::OnTap() {
    if (busySign_.BeginWork(*this, isInMake, tapArea)) StartRoutine(DoMake());
}

void ChoppingBoard::StartCut() {
    isInMake = true;
    StartRoutine(DoMake());
}

void ChoppingBoard::ShowCutting(const CutPlan& plan) {
    PlayClip(skeletonAnim, plan.clip, {.loop = true, .speed = plan.clipSpeed});
}

engine::Routine ChoppingBoard::DoMake() {
    const CutPlan plan = Plan();
    ShowCutting(plan);
    StartAudioProcess(plan.chopInterval);
    co_await engine::Wait(instantFlash_.Work(object(), instantCookEffect, plan.seconds, plan.instantSeconds));
    // OnCut runs while isInMake is still true, so a tap cannot start another cut during the
    // hand-over. OnFree comes after the flag is cleared, so a board may start its next cut from
    // there.
    OnCut();
    ShowStandby();
    StopAudioProcess();
    PlayOnce("audio|shala_done");
    isInMake = false;
    OnFree();
}

void ChoppingBoard::ResetState() {
    // Stopping DoMake first keeps an interrupted cut from reaching OnCut.
    StopAllRoutines();
    StopAudioProcess();
    instantFlash_.Clear();
    ShowStandby();
    isInMake = false;
}

void ChoppingBoard::OnDestroy() {
    GameEventBehaviour::OnDestroy();
    StopAudioProcess();
}

DEFINE_COMPONENT(ChoppingBoard);

}  // namespace kit
