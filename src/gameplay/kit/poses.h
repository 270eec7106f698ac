#pragma once
// A picture that changes by named poses: each pose is a child named after
// it ("zhu", "lao"), and showing one hides its siblings. The empty name is
// the still pose, where every pose is hidden.

#include "gameplay/kit/clips.h"

#include "engine/scene/object.h"

#include <string_view>

namespace kit {

void ShowPose(const engine::Ref<engine::Object>& root, std::string_view pose);
// The pose shown now; empty when none is.
std::string_view ShownPose(const engine::Ref<engine::Object>& root);
// Shows the pose and, when the root has a skeleton that moves the poses'
// pictures, plays the clip of the pose's name on it; without one the pose
// stands still. The empty pose is the still pose of ResetPose.
void PlayPose(const engine::Ref<engine::Object>& root, std::string_view pose, ClipPlay how = {});
// The still pose, with the root's skeleton (if any) cleared to its setup pose.
void ResetPose(const engine::Ref<engine::Object>& root);

}  // namespace kit
