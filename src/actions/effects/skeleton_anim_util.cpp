/*
 * Starts, queues and resets clips on a skeleton, and runs components that play clips on timers or
 * pulse an animator's bool. The static play and queue functions hold no state: they check the
 * reference, then the rig, show the object, and then hand over the clip and the speed. The timed
 * components call the skeleton directly, so they neither show its object nor change its speed.
 */
#include "actions/effects/skeleton_anim_util.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace effects {
namespace {

engine::Skeleton::PlayOptions Options(bool loop, float delay) {
    engine::Skeleton::PlayOptions options;
    options.loop = loop;
    options.delay = delay;
    return options;
}

}  // namespace

void SkeletonAnimUtil::PlaySkeletonAnim(const engine::Ref<engine::Skeleton>& graphic,
                                        std::string_view animName, bool loop, float speedScale,
                                        bool needReset) {
    if (!graphic) {
        engine::log::Error("no skeleton to play animation {}", animName);
        return;
    }
    // Leaves before anything changes, so the object's visibility and the speed stay as they were.
    if (!graphic->ready()) return;
    // The reset clears the tracks, so it must come before the clip starts. It also shows the
    // object, which is why the other branch does that by itself.
    if (needReset) {
        ResetSkeletonAnim(graphic, true);
    } else {
        graphic->object().SetActive(true);
    }
    graphic->Play(animName, Options(loop, 0));
    graphic->speed = speedScale;
}

void SkeletonAnimUtil::ResetSkeletonAnim(const engine::Ref<engine::Skeleton>& graphic, bool active) {
    if (!graphic) {
        engine::log::Error("no skeleton to reset");
        return;
    }
    // Without a rig there is no pose to set, yet the object is still shown or hidden as asked.
    if (graphic->ready()) graphic->SetToSetupPose();
    graphic->object().SetActive(active);
}

void SkeletonAnimUtil::AddSkeletonAnim(const engine::Ref<engine::Skeleton>& graphic,
                                       std::string_view animName, bool loop, float delay, float speedScale) {
    if (!graphic) {
        engine::log::Error("no skeleton to play animation {}", animName);
        return;
    }
    if (!graphic->ready()) return;
    graphic->object().SetActive(true);
    graphic->Queue(animName, Options(loop, delay));
    graphic->speed = speedScale;
}

void SkeletonPlayAnimUI::OnStart() {
    Invoke(delayTime, [this] { PlayAnim(); });
}

void SkeletonPlayAnimUI::PlayAnim() {
    if (target) target->Play(animName, false);
}

void SkeletonUIAnimInterval::OnStart() {
    skeletonGraphic = object().Get<engine::Skeleton>();
    playAnimation();
}

void SkeletonUIAnimInterval::playAnimation() {
    if (skeletonGraphic) skeletonGraphic->Play(animName, false);
    // Armed again even when there is no skeleton. An extra call from outside starts a second chain
    // of timers beside the first.
    Invoke(interval, [this] { playAnimation(); });
}

void MutilAnimControler::OnStart() {
    animator = object().Get<engine::Animator>();
    next_blink_time = world().clock().time;
}

void MutilAnimControler::Update() {
    if (!animator) return;
    // A pulse lowers again one frame later rather than in this frame's late
    // update, so that the animator sees it whether it updates before or after us.
    if (raised_) {
        animator->SetBool(animConditionName, false);
        raised_ = false;
    }
    double now = world().clock().time;
    for (auto& name : skinAnimNames) {
        // The deadline does not move while the animator is in an unlisted state, so an overdue
        // pulse comes on the first frame back in a listed one.
        if (animator->currentState() != name) continue;
        if (now > next_blink_time || blink) {
            // A draw of 3 at time 10 sets the deadline to 13, and the pulse comes on the first
            // frame after that.
            next_blink_time = now + world().random().Range(min_interval_time, max_interval_time);
            animator->SetBool(animConditionName, true);
            raised_ = true;
            blink = false;
        }
    }
}

DEFINE_COMPONENT(SkeletonPlayAnimUI);
DEFINE_COMPONENT(SkeletonUIAnimInterval);
DEFINE_COMPONENT(MutilAnimControler);

}  // namespace effects
