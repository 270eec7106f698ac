/*
 * Runs the one-step actions. Call-backs go from Update to the virtual Execute, so a variant
 * overrides only Execute to pass its own arguments, while the visibility, position and flip
 * actions do their work in StartWithTarget. Copies are built up along the class chain: each
 * CopyInto lets its base fill in the shared part, then adds its own fields.
 */
#include "actions/instant_actions.h"

#include "actions/node.h"

#include <stdexcept>

namespace actions {

void CCCallFunc::Update(float) { Execute(); }

void CCCallFunc::Execute() {
    // Calling an empty std::function throws, so it is tested first.
    if (m_pCallFunc && !OwnerGone()) m_pCallFunc();
}

void CCCallFunc::CopyInto(CCAction& zone) const {
    auto& call = ZoneAs<CCCallFunc>(zone);
    CCActionInstant::CopyInto(zone);
    call.m_pCallFunc = m_pCallFunc;
    call.m_owner = m_owner;
    call.m_scriptFuncName = m_scriptFuncName;
}

void CCCallFuncN::Execute() {
    if (m_pCallFuncN && !OwnerGone()) m_pCallFuncN(m_pTarget);
}

void CCCallFuncN::CopyInto(CCAction& zone) const {
    auto& call = ZoneAs<CCCallFuncN>(zone);
    // The base copy brings the owner and the script name; InitWithTarget sets the call-back alone.
    CCCallFunc::CopyInto(zone);
    call.InitWithTarget(m_pCallFuncN);
}

void CCCallFuncND::Execute() {
    if (m_pCallFuncND && !OwnerGone()) m_pCallFuncND(m_pTarget, m_pData);
}

void CCCallFuncND::CopyInto(CCAction& zone) const {
    auto& call = ZoneAs<CCCallFuncND>(zone);
    CCCallFuncN::CopyInto(zone);
    call.InitWithTarget(m_pCallFuncND, m_pData);
}

void CCCallFuncO::Execute() {
    if (m_pCallFuncO && !OwnerGone()) m_pCallFuncO(m_pObject);
}

void CCCallFuncO::CopyInto(CCAction& zone) const {
    auto& call = ZoneAs<CCCallFuncO>(zone);
    CCCallFunc::CopyInto(zone);
    // The std::any is copied by value, but a pointer held in it still leads to the same object in
    // both actions.
    call.InitWithTarget(m_pCallFuncO, m_pObject);
}

void CCShow::StartWithTarget(CCNode* target) {
    CCActionInstant::StartWithTarget(target);
    if (target) target->SetVisible(true);
}

std::shared_ptr<CCFiniteTimeAction> CCShow::Reverse() { return std::make_shared<CCHide>(); }

void CCHide::StartWithTarget(CCNode* target) {
    CCActionInstant::StartWithTarget(target);
    if (target) target->SetVisible(false);
}

std::shared_ptr<CCFiniteTimeAction> CCHide::Reverse() { return std::make_shared<CCShow>(); }

void CCToggleVisibility::StartWithTarget(CCNode* target) {
    CCActionInstant::StartWithTarget(target);
    // Depends on the state found at the start, so running it twice brings the first state back.
    if (target) target->SetVisible(!target->Visible());
}

void CCPlace::StartWithTarget(CCNode* target) {
    CCActionInstant::StartWithTarget(target);
    if (target) target->SetPosition(m_tPosition);
}

void CCPlace::CopyInto(CCAction& zone) const {
    auto& place = ZoneAs<CCPlace>(zone);
    CCActionInstant::CopyInto(zone);
    place.InitWithPosition(m_tPosition);
}

void CCRemoveSelf::CopyInto(CCAction& zone) const {
    auto& remove = ZoneAs<CCRemoveSelf>(zone);
    CCActionInstant::CopyInto(zone);
    remove.Init(m_bIsNeedCleanUp);
}

void CCFlipX::StartWithTarget(CCNode* target) {
    auto* sprite = dynamic_cast<CCSprite*>(target);
    // The cast also gives null for a null target, so a flip throws where the actions above just do
    // nothing. It throws before the base start is called.
    if (!sprite) throw std::logic_error("FlipX and FlipY actions only work on CCSprite instances.");
    CCActionInstant::StartWithTarget(target);
    sprite->SetFlipX(m_bFlipX);
}

// Goes to the opposite flag, not to what the sprite had before: a flip to true on a sprite already
// flipped reverses to false.
std::shared_ptr<CCFiniteTimeAction> CCFlipX::Reverse() { return std::make_shared<CCFlipX>(!m_bFlipX); }

void CCFlipX::CopyInto(CCAction& zone) const {
    auto& flip = ZoneAs<CCFlipX>(zone);
    CCActionInstant::CopyInto(zone);
    flip.InitWithFlipX(m_bFlipX);
}

void CCFlipY::StartWithTarget(CCNode* target) {
    auto* sprite = dynamic_cast<CCSprite*>(target);
    // This and the FlipX exception have only std::exception in common, so a handler for both must
    // catch that.
    if (!sprite) throw std::bad_cast();
    CCActionInstant::StartWithTarget(target);
    sprite->SetFlipY(m_bFlipY);
}

std::shared_ptr<CCFiniteTimeAction> CCFlipY::Reverse() { return std::make_shared<CCFlipY>(!m_bFlipY); }

void CCFlipY::CopyInto(CCAction& zone) const {
    auto& flip = ZoneAs<CCFlipY>(zone);
    CCActionInstant::CopyInto(zone);
    flip.InitWithFlipY(m_bFlipY);
}

}  // namespace actions
