/*
 * Switches a picture between its named children and, where the root has a skeleton, keeps the clip
 * in step with the child shown. A null root is let through everywhere and changes nothing.
 */
#include "gameplay/kit/poses.h"

#include "engine/anim/skeleton.h"

namespace kit {

void ShowPose(const engine::Ref<engine::Object>& root, std::string_view pose) {
    if (!root) return;
    // The root is turned on even for the empty name, so the still pose hides the children but not
    // the root.
    root->SetActive(true);
    for (auto& child : root->children()) child->SetActive(child->name() == pose);
}

std::string_view ShownPose(const engine::Ref<engine::Object>& root) {
    if (!root) return {};
    // Goes by the children's own active flags; the first active one in child order wins.
    for (auto& child : root->children())
        if (child->activeSelf()) return child->name();
    return {};
}

void PlayPose(const engine::Ref<engine::Object>& root, std::string_view pose, ClipPlay how) {
    if (pose.empty()) {
        ResetPose(root);
        return;
    }
    ShowPose(root, pose);
    if (root && root->Get<engine::Skeleton>()) PlayClip(root, pose, how);
}

void ResetPose(const engine::Ref<engine::Object>& root) {
    ShowPose(root, "");
    if (root && root->Get<engine::Skeleton>()) ResetClips(root);
}

}  // namespace kit
