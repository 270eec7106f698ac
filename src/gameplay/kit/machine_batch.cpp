/*
 * Steps an optional machine look through loading, working and standby as a batch runs, with clips
 * and sounds at the same points. The usual run waits the load time and then `makeTime`; the
 * instant run goes from loading straight to standby. Both stand the look by before they call Fill.
 */
#include "gameplay/kit/machine_batch.h"

#include "gameplay/kit/clips.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/sound.h"

#include "engine/scene/shown.h"

namespace kit {

engine::Routine MachineBatchStation::Making() {
    if (!plan.begin.empty()) PlayOnce(plan.begin);
    if (machine) machine->ShowLoading(1);
    // With no load time the working look follows the loading one in the same step.
    if (plan.loadSeconds > 0) co_await engine::Wait(plan.loadSeconds);

    StartWorkingSound();
    if (machine) machine->ShowWorking();
    co_await engine::Wait(makeTime);

    if (machine) machine->ShowStandby();
    Fill(false);
    StopWorkingSound();
    if (!plan.done.empty()) PlayOnce(plan.done);
}

engine::Routine MachineBatchStation::DoMakeInstant() {
    if (plan.instantBegins && !plan.begin.empty()) PlayOnce(plan.begin);
    if (machine) machine->ShowLoading(kInstantClipSpeed);
    co_await engine::Wait(plan.instantSeconds);

    if (machine) machine->ShowStandby();
    Fill(true);
    if (!plan.done.empty()) PlayOnce(plan.done);
}

void MachineBatchStation::Reset() {
    BatchStation::Reset();
    if (machine) machine->ShowStandby();
}

// ShowWorking is not overridden here, so this pose and the steam last until ShowStandby.
void SteamerLook::ShowLoading(float speed) {
    PlayPose(skeletonAnim, makeAnimName, {.loop = true, .speed = speed});
    SetShown(smokeMake, true);
}

void SteamerLook::ShowStandby() {
    PlayPose(skeletonAnim, standbyAnimName);
    SetShown(smokeMake, false);
}

DEFINE_COMPONENT(MachineLook);
DEFINE_COMPONENT(SteamerLook);
DEFINE_COMPONENT(MachineBatchStation);

}  // namespace kit
