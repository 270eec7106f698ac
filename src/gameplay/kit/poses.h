#pragma once
// A picture that changes by named poses: each pose is a child named after
// it ("zhu", "lao"), and showing one hides its siblings. The empty name is
// the still pose, where every pose is hidden.

#include "engine/scene/object.h"

#include <string_view>

namespace kit {

void ShowPose(const engine::Ref<engine::Object>& root, std::string_view pose);
// The pose shown now; empty when none is.
std::string_view ShownPose(const engine::Ref<engine::Object>& root);

}  // namespace kit
