#include "gameplay/kit/posed_cooker.h"

#include "gameplay/kit/poses.h"

#include "engine/scene/shown.h"

namespace kit {

engine::Routine PosedCooker::Making() {
    poses = NamePoses();
    BeginMaking();
    StartWorkingSound();
    SetShown(smokeMake, true);
    if (!poses.lead.empty()) {
        ShowPose(skeletonAnim, poses.lead);
        co_await engine::Wait(poses.leadSeconds);
    }
    ShowPose(skeletonAnim, poses.cooking);
    co_await engine::Wait(cookTime);

    StopWorkingSound();
    PlayOnce(recipe.sounds.done);
    ShowPose(skeletonAnim, poses.done);
    MakeDone();
}

engine::Routine PosedCooker::MakingInstant() {
    poses = NamePoses();
    ShowInstantEffect();
    PlayOnce(recipe.sounds.done);
    ShowPose(skeletonAnim, poses.done);
    MakeDone();
    co_return;
}

void PosedCooker::OnKaoHu() {
    Cooker::OnKaoHu();
    ShowPose(skeletonAnim, poses.burnt);
}

void PosedCooker::OnRevived() { ShowPose(skeletonAnim, poses.done); }

void PosedCooker::OnTapDone() {
    if (ExecHandlers(OutEvent())) RestoreMake();
}

void PosedCooker::RestoreMake() {
    Cooker::RestoreMake();
    ShowPose(skeletonAnim, "");
}

DEFINE_COMPONENT(PosedCooker);

}  // namespace kit
