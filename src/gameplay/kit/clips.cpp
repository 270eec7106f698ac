/*
 * Plays, queues, resets and reads clips on a look's skeleton, with one shared lookup that logs
 * what is missing.
 */
#include "gameplay/kit/clips.h"

#include "engine/anim/skeleton.h"
#include "engine/scene/log.h"

namespace kit {
namespace {

engine::Skeleton* SkeletonOf(const engine::Ref<engine::Object>& look, std::string_view clip) {
    if (!look) {
        engine::log::Error("no look to play '{}' on", clip);
        return nullptr;
    }
    auto* skeleton = look->Get<engine::Skeleton>();
    // Callers get null after the error is logged, so they just return.
    if (!skeleton) engine::log::Error("{}: no skeleton to play '{}' on", look->Path(), clip);
    return skeleton;
}

}  // namespace

void PlayClip(const engine::Ref<engine::Object>& look, std::string_view clip, ClipPlay how) {
    engine::Skeleton* skeleton = SkeletonOf(look, clip);
    if (!skeleton) return;
    look->SetActive(true);
    if (how.reset) skeleton->SetToSetupPose();
    // The speed changes only once the clip has started, so a clip that fails to play leaves the
    // skeleton's speed alone. It belongs to the skeleton, not the clip, and QueueClip does not set
    // it.
    if (skeleton->Play(clip, how.loop)) skeleton->speed = how.speed;
}

void QueueClip(const engine::Ref<engine::Object>& look, std::string_view clip, bool loop, float delay) {
    if (engine::Skeleton* skeleton = SkeletonOf(look, clip)) skeleton->Queue(clip, loop, delay);
}

void ResetClips(const engine::Ref<engine::Object>& look, bool active) {
    engine::Skeleton* skeleton = SkeletonOf(look, "the setup pose");
    if (!skeleton) return;
    skeleton->SetToSetupPose();
    look->SetActive(active);
}

// Unlike the other calls, asking about a look with no object or skeleton logs nothing and gives an
// empty name.
std::string_view PlayingClip(const engine::Ref<engine::Object>& look) {
    auto* skeleton = look ? look->Get<engine::Skeleton>() : nullptr;
    return skeleton ? skeleton->CurrentClip() : std::string_view();
}

}  // namespace kit
