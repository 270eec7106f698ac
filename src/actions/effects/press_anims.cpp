/*
 * Turns pointer events into scale changes: TakeTarget records the rest scale, and ScaleTo
 * multiplies it by the subclass's press factor, or by 1 on release. Working from the rest scale,
 * not the current one, keeps repeated presses from adding up.
 */
#include "actions/effects/press_anims.h"

#include "actions/motion_actions.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace effects {
namespace {

constexpr float kPressSeconds = 0.028f;
constexpr float kReleaseSeconds = 0.04f;

}  // namespace

// Until this has run there is no action node, and ScaleTo ignores presses.
void PressScaleAnim::TakeTarget() {
    if (!targetTransform) targetTransform = &object();
    if (!actionNode) actionNode = std::make_unique<actions::CCNode>();
    oriScale = targetTransform->transform().localScale();
}

void PressScaleAnim::OnDestroy() {
    if (actionNode) actionNode->StopAllActions();
}

void PressScaleAnim::ScaleTo(glm::vec2 factor, float seconds) {
    if (!targetTransform || !actionNode) return;
    if (JumpsWhenPaused() && world().clock().timeScale == 0) {
        // With a factor of 1.1 and a rest z of 2, z becomes 2.2 or stays 2, as the subclass
        // chooses.
        float z = ScalesZWhenPaused() ? oriScale.z * factor.x : oriScale.z;
        targetTransform->transform().SetLocalScale({oriScale.x * factor.x, oriScale.y * factor.y, z});
        return;
    }
    actionNode->StopAllActions();
    actionNode->CombineGameObject(targetTransform.get());
    actionNode->RunAction(
        std::make_shared<actions::CCScaleTo>(seconds, oriScale.x * factor.x, oriScale.y * factor.y));
}

void PressScaleAnim::OnPointerDown(engine::PointerEvent&) {
    if (object().activeInHierarchy()) ScaleTo(PressFactor(), kPressSeconds);
}

void PressScaleAnim::OnPointerUp(engine::PointerEvent&) {
    if (object().activeInHierarchy()) ScaleTo({1, 1}, kReleaseSeconds);
}

void PressScaleAnim::Reset() {
    if (actionNode) actionNode->StopAllActions();
    if (targetTransform) targetTransform->transform().SetLocalScale(oriScale);
}

// The rest scale is taken as given, not read from the target. The node is bound to the new target
// at the next ScaleTo.
void PressScaleAnim::SwitchTo(const engine::Ref<engine::Object>& target, glm::vec3 restScale) {
    if (!target) return;
    if (actionNode) actionNode->StopAllActions();
    targetTransform = target;
    oriScale = restScale;
}

DEFINE_COMPONENT(PressScaleAnim);
DEFINE_COMPONENT(BtnCommonAnim);
DEFINE_COMPONENT(BtnCustomAnim);
DEFINE_COMPONENT(TapCommonAnim);

}  // namespace effects
