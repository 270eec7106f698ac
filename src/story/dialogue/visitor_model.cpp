#include "story/dialogue/visitor_model.h"

#include "engine/scene/log.h"

namespace story {

engine::Animator* VisitorModel::CheckAnimator(const engine::Object& owner) {
    if (!animator_) animator_.Reset(owner.GetInChildren<engine::Animator>(true));
    if (!animator_) engine::log::Error("NPC资源尚未加载，不能执行动画操作！");
    return animator_.get();
}

void VisitorModel::SetStandbyIndex(const engine::Object& owner, int index) {
    if (engine::Animator* a = CheckAnimator(owner)) a->SetInteger("standby_index", index);
}

void VisitorModel::PlayAnim(const engine::Object& owner, std::string_view trigger) {
    if (engine::Animator* a = CheckAnimator(owner)) a->SetTrigger(trigger);
}

void VisitorModel::SetLookEnable(const engine::Object& owner, bool enable) {
    if (!lookController_) lookController_.Reset(owner.GetInChildren<engine::CharacterModel>(true));
    if (!lookController_) {
        engine::log::Error("NPC资源尚未加载，不能执行跟随操作！");
        return;
    }
    lookController_->SetLookEnabled(enable);
}

}  // namespace story
