/*
 * Finds and caches the animated parts of a visitor's model and passes poses, triggers and gaze on
 * to them. RestingModel separately borrows a skeleton's idle-rest flag and gives it back on Wake.
 */
#include "story/dialogue/visitor_model.h"

#include "engine/scene/log.h"

namespace story {

engine::Animator* VisitorModel::CheckAnimator(const engine::Object& owner) {
    // A failed search is not remembered, so a model that loads later is found by the next call.
    if (!animator_) animator_.Reset(owner.GetInChildren<engine::Animator>(true));
    if (!animator_) engine::log::Error("{}: character not loaded yet, no animation is played", owner.Path());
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
        engine::log::Error("{}: character not loaded yet, its gaze cannot follow", owner.Path());
        return;
    }
    lookController_->SetLookEnabled(enable);
}

void RestingModel::Rest(engine::Animator* model) {
    // The model held before is released first, so that it does not stay at rest when another takes
    // its place.
    Wake();
    engine::Skeleton* skeleton = model ? model->object().Get<engine::Skeleton>() : nullptr;
    // A skeleton that already rests is not taken over, otherwise Wake would clear a flag that was
    // set elsewhere.
    if (!skeleton || skeleton->restsWhenIdle) return;
    skeleton->restsWhenIdle = true;
    skeleton_.Reset(skeleton);
}

void RestingModel::Wake() {
    if (skeleton_) skeleton_->restsWhenIdle = false;
    skeleton_.Reset(nullptr);
}

}  // namespace story
