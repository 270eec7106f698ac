/*
 * Carries the tag and targets of an action and runs the clock of interval actions. Step
 * accumulates frame time, divides it by the duration and passes the clamped result to Update.
 * Copying takes two routes: CopyAction makes a new object, while CopyInto fills an existing zone
 * once its class has been checked.
 */
#include "actions/action.h"

#include "actions/cc_macros.h"

#include <algorithm>
#include <stdexcept>

namespace actions {

std::shared_ptr<ICCCopyable> CCAction::Copy(std::shared_ptr<ICCCopyable> zone) {
    if (!zone) return CopyAction();
    auto* action = dynamic_cast<CCAction*>(zone.get());
    if (!action) throw std::bad_cast();
    CopyInto(*action);
    return zone;
}

void CCAction::CopyInto(CCAction& zone) const {
    zone.m_nTag = m_nTag;
    zone.m_pOriginalTarget = m_pOriginalTarget;
    zone.m_pTarget = m_pTarget;
}

void CCAction::StartWithTarget(CCNode* target) {
    m_pOriginalTarget = target;
    m_pTarget = target;
}

bool CCActionInterval::InitWithDuration(float d) {
    // With elapsed time at 0, this tiny value keeps IsDone false after the first step, so a
    // zero-length action finishes on a later one.
    m_fDuration = d == 0 ? CCMacros::kFltEpsilon : d;
    m_elapsed = 0;
    m_bFirstTick = true;
    return true;
}

void CCActionInterval::CopyInto(CCAction& zone) const {
    auto& interval = ZoneAs<CCActionInterval>(zone);
    CCAction::CopyInto(zone);
    interval.InitWithDuration(m_fDuration);
}

void CCActionInterval::StartWithTarget(CCNode* target) {
    CCFiniteTimeAction::StartWithTarget(target);
    m_elapsed = 0;
    m_bFirstTick = true;
}

void CCActionInterval::Step(float dt) {
    if (m_bFirstTick) {
        m_bFirstTick = false;
        m_elapsed = 0;
    } else {
        m_elapsed += dt;
    }
    // With a duration of 2 and steps of 0.5, the first step gives 0 and the second 0.25.
    // SetDuration can store 0, hence the floor on the divisor.
    float progress = m_elapsed / std::max(m_fDuration, CCMacros::kFltEpsilon);
    Update(std::max(0.0f, std::min(1.0f, progress)));
}

std::shared_ptr<CCFiniteTimeAction> CCActionInterval::Reverse() {
    throw std::logic_error("this action cannot be reversed");
}

std::shared_ptr<CCFiniteTimeAction> CCActionInstant::Reverse() {
    return std::static_pointer_cast<CCFiniteTimeAction>(CopyAction());
}

}  // namespace actions
