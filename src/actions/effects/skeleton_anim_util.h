#pragma once
// The one way the game plays, queues and resets named clips on a skeleton:
// always on the lower track, showing the skeleton's object, and setting the
// skeleton's speed, which stays in force for later clips until the next call.
// Beside it stand three template components that animate by themselves.
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/component.h"

#include <string>
#include <string_view>
#include <vector>

namespace effects {

class SkeletonAnimUtil {
public:
    // Replaces what plays on the lower track. A skeleton that is gone is an
    // error; one without its rig yet is skipped and stays as it is.
    static void PlaySkeletonAnim(const engine::Ref<engine::Skeleton>& graphic, std::string_view animName,
                                 bool loop = false, float speedScale = 1, bool needReset = false);
    // Clears every track, shows the setup pose and shows or hides the object;
    // the speed is left as it was.
    static void ResetSkeletonAnim(const engine::Ref<engine::Skeleton>& graphic, bool active);
    // Queues a clip behind the one playing or queued last on the lower track.
    static void AddSkeletonAnim(const engine::Ref<engine::Skeleton>& graphic, std::string_view animName,
                                bool loop, float delay = 0, float speedScale = 1);
};

// Plays one clip once, `delayTime` seconds after it starts.
class SkeletonPlayAnimUI : public engine::Component {
    COMPONENT(SkeletonPlayAnimUI, engine::Component)
public:
    engine::Ref<engine::Skeleton> target;
    float delayTime = 0;
    std::string animName;
    FIELDS(target, delayTime, animName)

    void PlayAnim();

protected:
    void OnStart() override;
};

// Starts one clip again every `interval` seconds, finished or not.
class SkeletonUIAnimInterval : public engine::Component {
    COMPONENT(SkeletonUIAnimInterval, engine::Component)
public:
    float interval = 4;
    std::string animName = "animation";
    FIELDS(interval, animName)

    engine::Ref<engine::Skeleton> skeletonGraphic;
    void playAnimation();

protected:
    void OnStart() override;
};

// Makes a character blink now and then: raises a bool of its animator for one
// frame at random intervals, while the animator is in one of the listed states.
class MutilAnimControler : public engine::Component {
    COMPONENT(MutilAnimControler, engine::Component)
public:
    std::string animConditionName = "blink";
    std::vector<std::string> skinAnimNames;
    float min_interval_time = 2;
    float max_interval_time = 4;
    FIELDS(animConditionName, skinAnimNames, min_interval_time, max_interval_time)

    engine::Ref<engine::Animator> animator;
    double next_blink_time = 0;
    bool blink = true;  // the first pulse is owed at once

protected:
    void OnStart() override;
    void Update() override;

private:
    bool raised_ = false;
};

}  // namespace effects
