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
        PlayPose(skeletonAnim, poses.lead);
        co_await engine::Wait(poses.leadSeconds);
    }
    PlayPose(skeletonAnim, poses.cooking, {.loop = true, .speed = poses.cookingSpeed});
    co_await engine::Wait(cookTime);

    StopWorkingSound();
    PlayOnce(recipe.sounds.done);
    PlayPose(skeletonAnim, poses.done, {.loop = true});
    MakeDone();
}

engine::Routine PosedCooker::MakingInstant() {
    poses = NamePoses();
    ShowInstantEffect();
    if (recipe.instantSeconds) {
        BeginMaking();
        StartWorkingSound();
        SetShown(smokeMake, true);
        co_await engine::Wait(*recipe.instantSeconds);
    }
    PlayOnce(recipe.sounds.done);
    PlayPose(skeletonAnim, poses.done, {.loop = true});
    MakeDone();
}

void PosedCooker::OnKaoHu() {
    Cooker::OnKaoHu();
    PlayPose(skeletonAnim, poses.burnt, {.loop = true});
}

void PosedCooker::OnRevived() { PlayPose(skeletonAnim, poses.done, {.loop = true}); }

void PosedCooker::OnTapDone() {
    if (ExecHandlers(OutEvent())) RestoreMake();
}

void PosedCooker::RestoreMake() {
    Cooker::RestoreMake();
    ResetPose(skeletonAnim);
}

DEFINE_COMPONENT(PosedCooker);

}  // namespace kit
