/*
 * Computes the easing curves and feeds them to the wrapped actions. Progress enters an ease's
 * Update, goes through a curve and reaches the inner action by way of UpdateInner, while
 * CCActionEase passes start and stop along. The curves depend on their arguments alone; what an
 * ease keeps is its inner action and, in some classes, a rate, a period or a function. Reverse
 * builds a new ease around the reversed inner action with a matching class or parameter, except in
 * CCEaseCustom, which plays a copy of itself backwards.
 */
#include "actions/eases.h"

#include "actions/composite_actions.h"
#include "actions/math_helper.h"

#include <cmath>

namespace actions {

namespace {

// Powers are taken in double precision.
float Pow(double base, double exponent) { return float(std::pow(base, exponent)); }

// Each pair differs by exactly 1, so at t = 1 the back curve's factor is 2.70158 - 1.70158 = 1 and
// the move ends on its target. Change both constants of a pair together.
constexpr float kOvershoot = 1.70158f;
constexpr float kOvershootPlusOne = 2.70158f;
constexpr float kInOutOvershoot = 2.5949094f;
constexpr float kInOutOvershootPlusOne = 3.5949094f;

}  // namespace

// ---- Curves ----

float CCEaseMath::BackIn(float t) { return t * t * (kOvershootPlusOne * t - kOvershoot); }

// BackIn turned about the middle: 1 - BackIn(1 - t). The shifted t runs from -1 to 0, so the cubic
// vanishes at the end and leaves 1.
float CCEaseMath::BackOut(float t) {
    t -= 1;
    return t * t * (kOvershootPlusOne * t + kOvershoot) + 1;
}

// Each half is a back curve at half height. They meet at 0.5: for t = 0.5 the second branch has t
// = -1 and gives 0.5 * (-3.5949094 + 2.5949094) + 1 = 0.5.
float CCEaseMath::BackInOut(float t) {
    t *= 2;
    if (t < 1) return 0.5f * t * t * (kInOutOvershootPlusOne * t - kInOutOvershoot);
    t -= 2;
    return 0.5f * t * t * (kInOutOvershootPlusOne * t + kInOutOvershoot) + 1;
}

// Four parabolas of the same steepness, 7.5625 = 2.75 * 2.75, each shifted to its own low point.
// They join at height 1: at t = 1 / 2.75 the first gives 1, and the second gives 7.5625 * 0.1818 *
// 0.1818 + 0.75 = 1. A changed limit, shift or height breaks such a joint and makes the move jump.
float CCEaseMath::BounceOut(float t) {
    if (double(t) < 1 / 2.75) return 7.5625f * t * t;
    if (double(t) < 2 / 2.75) {
        t -= 0.54545456f;
        return 7.5625f * t * t + 0.75f;
    }
    if (double(t) < 2.5 / 2.75) {
        t -= 0.8181818f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 0.95454544f;
    return 7.5625f * t * t + 0.984375f;
}

float CCEaseMath::BounceIn(float t) { return 1 - BounceOut(1 - t); }

// The first half is BounceIn and the second BounceOut, each at double speed and half height. For t
// = 0.25, BounceOut(0.5) is 0.765625, so the result is 0.5 * 0.234375, about 0.117.
float CCEaseMath::BounceInOut(float t) {
    if (t < 0.5f) return 0.5f * (1 - BounceOut(1 - 2 * t));
    return 0.5f * BounceOut(2 * t - 1) + 0.5f;
}

float CCEaseMath::SineIn(float t) { return 1 - std::cos(t * MathHelper::PiOver2); }

float CCEaseMath::SineOut(float t) { return std::sin(t * MathHelper::PiOver2); }

float CCEaseMath::SineInOut(float t) { return -0.5f * (std::cos(MathHelper::Pi * t) - 1); }

// Without the test, t = 0 would give 2^-10 - 0.001, slightly below 0, and the move would not start
// exactly at its origin.
float CCEaseMath::ExponentialIn(float t) { return t == 0 ? 0 : Pow(2, 10 * (t - 1)) - 0.001f; }

float CCEaseMath::ExponentialOut(float t) { return t == 1 ? 1 : 1 - Pow(2, -10 * t); }

float CCEaseMath::ExponentialInOut(float t) {
    float u = 2 * t - 1;
    if (2 * t < 1) return 0.5f * Pow(2, 10 * u);
    return 0.5f * (2 - Pow(2, -10 * u));
}

// The ends are returned as they are because the swing has not quite died out there: at t = 0 the
// factor 2^-10 could still leave an offset of up to about 0.001.
float CCEaseMath::ElasticIn(float t, float period) {
    if (t == 0 || t == 1) return t;
    float u = t - 1;
    return -Pow(2, 10 * u) * std::sin((u - period / 4) * MathHelper::TwoPi / period);
}

float CCEaseMath::ElasticOut(float t, float period) {
    if (t == 0 || t == 1) return t;
    return Pow(2, -10 * t) * std::sin((t - period / 4) * MathHelper::TwoPi / period) + 1;
}

float CCEaseMath::ElasticInOut(float t, float period) {
    if (t == 0 || t == 1) return t;
    float u = 2 * t - 1;
    // The period is a divisor below, so 0 is replaced before the angle is computed.
    if (period == 0) period = 0.45f;
    // At u = 0 the angle is -pi/2 for any period, so both branches meet at 0.5.
    float angle = (u - period / 4) * MathHelper::TwoPi / period;
    if (u < 0) return -0.5f * Pow(2, 10 * u) * std::sin(angle);
    return Pow(2, -10 * u) * std::sin(angle) * 0.5f + 1;
}

// ---- The ease base ----

CCActionEase::CCActionEase(const CCActionEase& other) : CCActionInterval(other) {
    InitWithAction(CopyOf(other.m_pInner));
}

bool CCActionEase::InitWithAction(std::shared_ptr<CCActionInterval> action) {
    // The duration has to be read before the move below empties the pointer. A null action gives
    // an ease of duration 0.
    CCActionInterval::InitWithDuration(action ? action->Duration() : 0);
    m_pInner = std::move(action);
    return true;
}

void CCActionEase::CopyInto(CCAction& zone) const {
    auto& ease = ZoneAs<CCActionEase>(zone);
    CCActionInterval::CopyInto(zone);
    // The copy gets its own inner action, so running one ease does not disturb the other's.
    ease.CCActionEase::InitWithAction(CopyOf(m_pInner));
}

void CCActionEase::StartWithTarget(CCNode* target) {
    CCActionInterval::StartWithTarget(target);
    if (m_pInner) m_pInner->StartWithTarget(target);
}

void CCActionEase::Stop() {
    if (m_pInner) m_pInner->Stop();
    CCActionInterval::Stop();
}

void CCActionEase::Update(float t) { UpdateInner(t); }

std::shared_ptr<CCActionInterval> CCActionEase::ReversedInner() const {
    // The cast also gives null when the reverse is not an interval action or is itself null, as
    // for a plain CCEaseElastic. The new ease then has duration 0 and moves nothing.
    return m_pInner ? std::dynamic_pointer_cast<CCActionInterval>(m_pInner->Reverse()) : nullptr;
}

std::shared_ptr<CCFiniteTimeAction> CCActionEase::Reverse() {
    return std::make_shared<CCActionEase>(ReversedInner());
}

// The curve classes built on this one add no fields, so this copies them completely too.
void CCEaseRateAction::CopyInto(CCAction& zone) const {
    auto& ease = ZoneAs<CCEaseRateAction>(zone);
    CCActionEase::CopyInto(zone);
    ease.m_fRate = m_fRate;
}

std::shared_ptr<CCFiniteTimeAction> CCEaseRateAction::Reverse() {
    return std::make_shared<CCEaseRateAction>(ReversedInner(), 1 / m_fRate);
}

void CCEaseElastic::CopyInto(CCAction& zone) const {
    auto& ease = ZoneAs<CCEaseElastic>(zone);
    CCActionEase::CopyInto(zone);
    ease.m_fPeriod = m_fPeriod;
}

void CCEaseCustom::CopyInto(CCAction& zone) const {
    auto& ease = ZoneAs<CCEaseCustom>(zone);
    CCActionEase::CopyInto(zone);
    ease.m_EaseFunc = m_EaseFunc;
}

std::shared_ptr<CCFiniteTimeAction> CCEaseCustom::Reverse() {
    // An arbitrary function has no known mirror curve, so time is reversed instead and the inner
    // action's Reverse is not needed. The copy keeps the result independent of this ease.
    // shared_from_this requires that a shared_ptr already owns the ease.
    return std::make_shared<CCReverseTime>(CopyOf(AsFinite(shared_from_this())));
}

// ---- The curve classes ----

void CCEaseIn::Update(float t) { UpdateInner(Pow(t, m_fRate)); }
// The class stays and the exponent is inverted: rate 2, t squared, becomes rate 0.5, the square
// root.
std::shared_ptr<CCFiniteTimeAction> CCEaseIn::Reverse() {
    return std::make_shared<CCEaseIn>(ReversedInner(), 1 / m_fRate);
}

void CCEaseOut::Update(float t) { UpdateInner(Pow(t, 1 / double(m_fRate))); }
std::shared_ptr<CCFiniteTimeAction> CCEaseOut::Reverse() {
    return std::make_shared<CCEaseOut>(ReversedInner(), 1 / m_fRate);
}

void CCEaseInOut::Update(float t) {
    float u = 2 * t;
    UpdateInner(u < 1 ? 0.5f * Pow(u, m_fRate) : 1 - 0.5f * Pow(2 - u, m_fRate));
}
std::shared_ptr<CCFiniteTimeAction> CCEaseInOut::Reverse() {
    return std::make_shared<CCEaseInOut>(ReversedInner(), m_fRate);
}

void CCEaseCubicIn::Update(float t) { UpdateInner(t * t * t); }
std::shared_ptr<CCFiniteTimeAction> CCEaseCubicIn::Reverse() {
    return std::make_shared<CCEaseCubicOut>(ReversedInner());
}

void CCEaseCubicOut::Update(float t) {
    float u = t - 1;
    UpdateInner(u * u * u + 1);
}
std::shared_ptr<CCFiniteTimeAction> CCEaseCubicOut::Reverse() {
    return std::make_shared<CCEaseCubicIn>(ReversedInner());
}

// Curves of CCEaseMath without parameters, and the class each reverses to.
#define CC_EASE_CURVE(Name, Curve, ReverseName)                       \
    void Name::Update(float t) { UpdateInner(CCEaseMath::Curve(t)); } \
    std::shared_ptr<CCFiniteTimeAction> Name::Reverse() {             \
        return std::make_shared<ReverseName>(ReversedInner());        \
    }

// In and Out swap because, for the sine, back and bounce pairs, Out(t) = 1 - In(1 - t): the
// reversed action under the partner curve retraces the same positions. The InOut curves are their
// own mirror.
CC_EASE_CURVE(CCEaseSineIn, SineIn, CCEaseSineOut)
CC_EASE_CURVE(CCEaseSineOut, SineOut, CCEaseSineIn)
CC_EASE_CURVE(CCEaseSineInOut, SineInOut, CCEaseSineInOut)
CC_EASE_CURVE(CCEaseExponentialIn, ExponentialIn, CCEaseExponentialOut)
CC_EASE_CURVE(CCEaseExponentialOut, ExponentialOut, CCEaseExponentialIn)
CC_EASE_CURVE(CCEaseExponentialInOut, ExponentialInOut, CCEaseExponentialInOut)
CC_EASE_CURVE(CCEaseBackIn, BackIn, CCEaseBackOut)
CC_EASE_CURVE(CCEaseBackOut, BackOut, CCEaseBackIn)
CC_EASE_CURVE(CCEaseBackInOut, BackInOut, CCEaseBackInOut)
CC_EASE_CURVE(CCEaseBounceIn, BounceIn, CCEaseBounceOut)
CC_EASE_CURVE(CCEaseBounceOut, BounceOut, CCEaseBounceIn)
CC_EASE_CURVE(CCEaseBounceInOut, BounceInOut, CCEaseBounceInOut)

#undef CC_EASE_CURVE

// Elastic curves keep their period in the reverse.
#define CC_ELASTIC_CURVE(Name, Curve, ReverseName)                               \
    void Name::Update(float t) { UpdateInner(CCEaseMath::Curve(t, m_fPeriod)); } \
    std::shared_ptr<CCFiniteTimeAction> Name::Reverse() {                        \
        return std::make_shared<ReverseName>(ReversedInner(), m_fPeriod);        \
    }

CC_ELASTIC_CURVE(CCEaseElasticIn, ElasticIn, CCEaseElasticOut)
CC_ELASTIC_CURVE(CCEaseElasticOut, ElasticOut, CCEaseElasticIn)
CC_ELASTIC_CURVE(CCEaseElasticInOut, ElasticInOut, CCEaseElasticInOut)

#undef CC_ELASTIC_CURVE

}  // namespace actions
