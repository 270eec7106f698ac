/*
 * Runs a cooker's steps and keeps its picture in line with them. Making and DoMakeInstant both
 * fetch the poses first and end in MakeDone; the burnt, revived and emptied steps then change the
 * same picture.
 */
#include "gameplay/kit/posed_cooker.h"

#include "gameplay/kit/poses.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/shown.h"

namespace kit {

CookPoses PutInPotPoses(float putSeconds, float cookingSpeed) {
    return {.lead = "put",
            .leadSeconds = putSeconds,
            .cooking = "cooking",
            .done = "done",
            .cookingSpeed = cookingSpeed,
            .burnt = "hu"};
}

engine::Routine PosedCooker::Making() {
    // Kept in the member because OnKaoHu and OnRevived play from it later, so one batch keeps the
    // poses it started with.
    poses = NamePoses();
    BeginMaking();
    StartWorkingSound();
    SetShown(smokeMake, true);
    if (!poses.lead.empty()) {
        PlayPose(skeletonAnim, poses.lead, {.reset = poses.resetEachClip});
        // The lead-in adds to the cooking time: with 0.5 seconds here and a `cookTime` of 3, the
        // food is done after 3.5.
        co_await engine::Wait(poses.leadSeconds);
    }
    PlayPose(skeletonAnim, poses.cooking,
             {.loop = true, .speed = poses.cookingSpeed, .reset = poses.resetEachClip});
    co_await engine::Wait(cookTime);

    StopWorkingSound();
    PlayOnce(recipe.sounds.done);
    PlayPose(skeletonAnim, poses.done, {.loop = true, .reset = poses.resetEachClip});
    MakeDone();
}

engine::Routine PosedCooker::DoMakeInstant() {
    poses = NamePoses();
    ShowInstantEffect();
    // Without `instantSeconds` nothing is waited for, and the making step, its sound and the smoke
    // are skipped.
    if (recipe.instantSeconds) {
        BeginMaking();
        StartWorkingSound();
        SetShown(smokeMake, true);
        co_await engine::Wait(*recipe.instantSeconds);
    }
    PlayOnce(recipe.sounds.done);
    PlayPose(skeletonAnim, poses.done, {.loop = true, .reset = poses.resetEachClip});
    MakeDone();
}

void PosedCooker::OnKaoHu() {
    Cooker::OnKaoHu();
    // An empty `burnt` makes PlayPose fall back to ResetPose, which hides the poses.
    PlayPose(skeletonAnim, poses.burnt, {.loop = poses.burntLoops, .reset = poses.resetEachClip});
}

void PosedCooker::OnRevived() {
    PlayPose(skeletonAnim, poses.done, {.loop = true, .reset = poses.resetEachClip});
}

void PosedCooker::OnTapDone() {
    std::string_view out = OutEvent();
    if (out.empty()) {
        engine::log::Error("{}: a posed cooker with no out event for its done food", object().Path());
        return;
    }
    // When no handler takes the event, the cooker isn't emptied and the food can be offered again
    // by another tap.
    if (ExecHandlers(out)) RestoreMake();
}

void PosedCooker::RestoreMake() {
    Cooker::RestoreMake();
    ResetPose(skeletonAnim);
}

DEFINE_COMPONENT(PosedCooker);

}  // namespace kit
