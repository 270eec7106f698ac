/*
 * Animates how a node looks: opacity, colour, visibility, progress, tweened values, sprite alpha
 * and the camera. StartWithTarget records whatever the action needs from the node, and Update
 * computes the value afresh from stored ends and the progress t, so errors do not build up over
 * frames. The amplitude actions at the end wrap another interval action and scale its strength
 * over time. Each CopyInto lets its base write first and then sets its own parameters.
 */
#include "actions/appearance_actions.h"

#include "actions/cc_macros.h"
#include "actions/composite_actions.h"
#include "actions/math_helper.h"
#include "actions/node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace actions {

namespace {

// Gives null for a null target as well as for a node without the colour interface, so one check in
// the callers covers both, including an update after Stop.
ICCRGBAProtocol* ColorProtocol(CCNode* target) { return dynamic_cast<ICCRGBAProtocol*>(target); }

// Truncated toward zero; values an overshooting ease drives past either end
// stay at that end rather than wrapping.
uint8_t ToByte(float value) { return uint8_t(std::clamp(std::trunc(value), 0.0f, 255.0f)); }

}  // namespace

// ---- Fades and tints ----

void CCFadeIn::Update(float t) {
    // Halfway gives 127.5, which is stored as 127. The fade starts from 0 whatever opacity the
    // node had.
    if (auto* rgba = ColorProtocol(m_pTarget)) rgba->SetOpacity(ToByte(t * 255));
}

std::shared_ptr<CCFiniteTimeAction> CCFadeIn::Reverse() { return std::make_shared<CCFadeOut>(m_fDuration); }

void CCFadeOut::Update(float t) {
    if (auto* rgba = ColorProtocol(m_pTarget)) rgba->SetOpacity(ToByte((1 - t) * 255));
}

std::shared_ptr<CCFiniteTimeAction> CCFadeOut::Reverse() { return std::make_shared<CCFadeIn>(m_fDuration); }

bool CCFadeTo::InitWithDuration(float d, uint8_t opacity) {
    CCActionInterval::InitWithDuration(d);
    m_toOpacity = opacity;
    return true;
}

void CCFadeTo::CopyInto(CCAction& zone) const {
    auto& fade = ZoneAs<CCFadeTo>(zone);
    CCActionInterval::CopyInto(zone);
    // The starting opacity is not handed over, since the copy reads its own from the node when it
    // starts.
    fade.InitWithDuration(m_fDuration, m_toOpacity);
}

void CCFadeTo::StartWithTarget(CCNode* target) {
    CCActionInterval::StartWithTarget(target);
    if (auto* rgba = ColorProtocol(target)) m_fromOpacity = rgba->Opacity();
}

void CCFadeTo::Update(float t) {
    // The difference is taken as int, so fading down works: from 200 to 100 at t 0.25 gives 175.
    if (auto* rgba = ColorProtocol(m_pTarget))
        rgba->SetOpacity(ToByte(float(m_toOpacity - m_fromOpacity) * t + float(m_fromOpacity)));
}

bool CCTintTo::InitWithDuration(float d, uint8_t r, uint8_t g, uint8_t b) {
    CCActionInterval::InitWithDuration(d);
    m_to = CCColor3B(r, g, b);
    return true;
}

void CCTintTo::CopyInto(CCAction& zone) const {
    auto& tint = ZoneAs<CCTintTo>(zone);
    CCActionInterval::CopyInto(zone);
    tint.InitWithDuration(m_fDuration, m_to.R, m_to.G, m_to.B);
}

void CCTintTo::StartWithTarget(CCNode* target) {
    CCActionInterval::StartWithTarget(target);
    if (auto* rgba = ColorProtocol(target)) m_from = rgba->Color();
}

void CCTintTo::Update(float t) {
    auto* rgba = ColorProtocol(m_pTarget);
    if (!rgba) return;
    auto channel = [t](uint8_t from, uint8_t to) { return ToByte(float(to - from) * t + float(from)); };
    rgba->SetColor(
        CCColor3B(channel(m_from.R, m_to.R), channel(m_from.G, m_to.G), channel(m_from.B, m_to.B)));
}

bool CCTintBy::InitWithDuration(float d, int16_t r, int16_t g, int16_t b) {
    CCActionInterval::InitWithDuration(d);
    m_deltaR = r;
    m_deltaG = g;
    m_deltaB = b;
    return true;
}

void CCTintBy::CopyInto(CCAction& zone) const {
    auto& tint = ZoneAs<CCTintBy>(zone);
    CCActionInterval::CopyInto(zone);
    tint.InitWithDuration(m_fDuration, m_deltaR, m_deltaG, m_deltaB);
}

// The shift is relative to the colour the node has now, so running the same action again moves on
// from where the last run ended.
void CCTintBy::StartWithTarget(CCNode* target) {
    CCActionInterval::StartWithTarget(target);
    auto* rgba = ColorProtocol(target);
    if (!rgba) return;
    CCColor3B color = rgba->Color();
    m_fromR = color.R;
    m_fromG = color.G;
    m_fromB = color.B;
}

void CCTintBy::Update(float t) {
    auto* rgba = ColorProtocol(m_pTarget);
    if (!rgba) return;
    // Clamped only when written: a channel at 200 with a delta of 100 computes 300 at the end and
    // shows 255.
    auto channel = [t](int16_t from, int16_t delta) { return ToByte(float(delta) * t + float(from)); };
    rgba->SetColor(
        CCColor3B(channel(m_fromR, m_deltaR), channel(m_fromG, m_deltaG), channel(m_fromB, m_deltaB)));
}

// Undoes the shift, not the colour. After a channel has been held at 255, a reversed delta of 100
// ends at 155 even if it began at 200.
std::shared_ptr<CCFiniteTimeAction> CCTintBy::Reverse() {
    return std::make_shared<CCTintBy>(m_fDuration, int16_t(-m_deltaR), int16_t(-m_deltaG),
                                      int16_t(-m_deltaB));
}

// ---- Blink ----

bool CCBlink::InitWithDuration(float d, uint32_t blinks) {
    CCActionInterval::InitWithDuration(d);
    m_nTimes = blinks;
    return true;
}

void CCBlink::CopyInto(CCAction& zone) const {
    auto& blink = ZoneAs<CCBlink>(zone);
    CCActionInterval::CopyInto(zone);
    blink.InitWithDuration(m_fDuration, m_nTimes);
}

void CCBlink::StartWithTarget(CCNode* target) {
    CCActionInterval::StartWithTarget(target);
    if (target) m_bOriginalState = target->Visible();
}

void CCBlink::Update(float t) {
    // On the step that completes the duration the visibility is left alone, as Stop is about to
    // restore it.
    if (!m_pTarget || IsDone()) return;
    // No blinks makes the slice infinite: hidden throughout.
    float slice = 1.0f / float(m_nTimes);
    // Each slice is hidden in its first half and visible in its second. With two blinks a slice is
    // 0.5, so t 0.1 hides the node, 0.3 shows it and 0.6 hides it again.
    m_pTarget->SetVisible(std::fmod(t, slice) > slice / 2);
}

void CCBlink::Stop() {
    // Must come before the base Stop, which clears m_pTarget.
    if (m_pTarget) m_pTarget->SetVisible(m_bOriginalState);
    CCActionInterval::Stop();
}

// Blinking has no direction, so the reversal is the same action with fresh progress.
std::shared_ptr<CCFiniteTimeAction> CCBlink::Reverse() {
    return std::make_shared<CCBlink>(m_fDuration, m_nTimes);
}

// ---- Progress ----

bool CCProgressTo::InitWithDuration(float d, float percent) {
    CCActionInterval::InitWithDuration(d);
    m_fTo = percent;
    return true;
}

void CCProgressTo::CopyInto(CCAction& zone) const {
    auto& progress = ZoneAs<CCProgressTo>(zone);
    CCActionInterval::CopyInto(zone);
    progress.InitWithDuration(m_fDuration, m_fTo);
}

bool CCProgressFromTo::InitWithDuration(float d, float from, float to) {
    CCActionInterval::InitWithDuration(d);
    m_fFrom = from;
    m_fTo = to;
    return true;
}

void CCProgressFromTo::CopyInto(CCAction& zone) const {
    auto& progress = ZoneAs<CCProgressFromTo>(zone);
    CCActionInterval::CopyInto(zone);
    progress.InitWithDuration(m_fDuration, m_fFrom, m_fTo);
}

// Both ends are known in advance, so the reversal just swaps them and needs nothing from the node.
std::shared_ptr<CCFiniteTimeAction> CCProgressFromTo::Reverse() {
    return std::make_shared<CCProgressFromTo>(m_fDuration, m_fTo, m_fFrom);
}

// ---- Tween ----

bool CCActionTween::InitWithDuration(float d, std::string key, float from, float to) {
    CCActionInterval::InitWithDuration(d);
    m_strKey = std::move(key);
    m_fFrom = from;
    m_fTo = to;
    return true;
}

void CCActionTween::CopyInto(CCAction& zone) const {
    auto& tween = ZoneAs<CCActionTween>(zone);
    CCActionInterval::CopyInto(zone);
    tween.InitWithDuration(m_fDuration, m_strKey, m_fFrom, m_fTo);
    // Set separately because InitWithDuration does not take the callback.
    tween._tweenAction = _tweenAction;
}

void CCActionTween::StartWithTarget(CCNode* target) {
    CCActionInterval::StartWithTarget(target);
    m_fDelta = m_fTo - m_fFrom;
}

void CCActionTween::Update(float t) {
    // Measured back from the end, so t 1 yields m_fTo without rounding error. From 10 to 30, t
    // 0.25 gives 30 - 0.75 * 20 = 15.
    float value = m_fTo - (1 - t) * m_fDelta;
    // The callback takes precedence over the node's delegate. With neither, the value is dropped.
    if (_tweenAction) {
        _tweenAction(value, m_strKey);
    } else if (auto* delegate = dynamic_cast<ICCActionTweenDelegate*>(m_pTarget)) {
        delegate->UpdateTweenAction(value, m_strKey);
    }
}

std::shared_ptr<CCFiniteTimeAction> CCActionTween::Reverse() {
    return std::make_shared<CCActionTween>(m_fDuration, m_strKey, m_fTo, m_fFrom, _tweenAction);
}

// ---- Sprite alpha ----

void CCActionSpriteAlpha::CopyInto(CCAction& zone) const {
    auto& fade = ZoneAs<CCActionSpriteAlpha>(zone);
    CCActionInterval::CopyInto(zone);
    fade.mFrom = mFrom;
    fade.mTo = mTo;
    fade.mRender = mRender;
}

void CCActionSpriteAlpha::Update(float t) {
    engine::SpriteRenderer* render = mRender.get();
    // The target only serves as a sign that the action is still running; the alpha is written to
    // mRender, which is fetched on every update.
    if (!m_pTarget || !render) return;
    // Clamping t keeps an overshooting ease between the two ends. From 1 to 0.2, t 0.25 gives 0.8.
    render->color.a = mFrom + std::clamp(t, 0.0f, 1.0f) * (mTo - mFrom);
}

// ---- Camera ----

void CCActionCamera::StartWithTarget(CCNode* target) {
    CCActionInterval::StartWithTarget(target);
    CCCamera* camera = target ? target->Camera() : nullptr;
    if (!camera) return;
    camera->GetCenterXyz(m_fCenterXOrig, m_fCenterYOrig, m_fCenterZOrig);
    camera->GetEyeXyz(m_fEyeXOrig, m_fEyeYOrig, m_fEyeZOrig);
    camera->GetUpXyz(m_fUpXOrig, m_fUpYOrig, m_fUpZOrig);
}

std::shared_ptr<CCFiniteTimeAction> CCActionCamera::Reverse() {
    // Wraps this very object instead of building a mirrored one, so the action must already be
    // held by a shared_ptr; otherwise shared_from_this throws std::bad_weak_ptr.
    return std::make_shared<CCReverseTime>(std::static_pointer_cast<CCFiniteTimeAction>(shared_from_this()));
}

CCOrbitCamera::CCOrbitCamera(float d, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                             float angleX, float deltaAngleX)
    : CCActionCamera(d) {
    InitWithDuration(d, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX);
}

bool CCOrbitCamera::InitWithDuration(float d, float radius, float deltaRadius, float angleZ,
                                     float deltaAngleZ, float angleX, float deltaAngleX) {
    CCActionInterval::InitWithDuration(d);
    m_fRadius = radius;
    m_fDeltaRadius = deltaRadius;
    m_fAngleZ = angleZ;
    m_fDeltaAngleZ = deltaAngleZ;
    m_fAngleX = angleX;
    m_fDeltaAngleX = deltaAngleX;
    // The deltas can be converted now, but the starting angles may still be NaN, meaning "take it
    // from the camera", and are converted at the start.
    m_fRadDeltaZ = MathHelper::ToRadians(deltaAngleZ);
    m_fRadDeltaX = MathHelper::ToRadians(deltaAngleX);
    return true;
}

void CCOrbitCamera::CopyInto(CCAction& zone) const {
    auto& orbit = ZoneAs<CCOrbitCamera>(zone);
    CCActionInterval::CopyInto(zone);
    orbit.InitWithDuration(m_fDuration, m_fRadius, m_fDeltaRadius, m_fAngleZ, m_fDeltaAngleZ, m_fAngleX,
                           m_fDeltaAngleX);
}

void CCOrbitCamera::StartWithTarget(CCNode* target) {
    CCActionCamera::StartWithTarget(target);
    CCCamera* camera = target ? target->Camera() : nullptr;
    if (!camera) return;
    float cx, cy, cz, ex, ey, ez;
    camera->GetCenterXyz(cx, cy, cz);
    camera->GetEyeXyz(ex, ey, ez);
    // The offset from centre to eye is turned into spherical coordinates: zenith measured from the
    // z axis, azimuth around it.
    float dx = ex - cx, dy = ey - cy, dz = ez - cz;
    float xy = std::sqrt(dx * dx + dy * dy);
    // An eye straight above the centre along z has no sideways distance, and the azimuth below
    // divides by it.
    if (xy == 0) xy = CCMacros::kFltEpsilon;
    float r = std::sqrt(xy * xy + dz * dz);
    // With eye and centre at the same point, the square of the tiny xy underflows to 0, so r needs
    // a floor of its own.
    if (r == 0) r = std::numeric_limits<float>::denorm_min();
    float zenith = std::acos(dz / r);
    float azimuth = std::asin(dy / xy);
    // asin only covers -90 to 90 degrees. An offset of (-3, 4) gives about 53 degrees, which is
    // mirrored to about 127.
    if (dx < 0) azimuth = MathHelper::Pi - azimuth;
    float newRadius = r / CCCamera::GetZEye();
    // Only values left as NaN are filled in. They are ordinary numbers afterwards, so a second
    // start keeps them and does not read the camera again.
    if (std::isnan(m_fRadius)) m_fRadius = newRadius;
    if (std::isnan(m_fAngleZ)) m_fAngleZ = MathHelper::ToDegrees(zenith);
    if (std::isnan(m_fAngleX)) m_fAngleX = MathHelper::ToDegrees(azimuth);
    m_fRadZ = MathHelper::ToRadians(m_fAngleZ);
    m_fRadX = MathHelper::ToRadians(m_fAngleX);
}

void CCOrbitCamera::Update(float t) {
    CCCamera* camera = m_pTarget ? m_pTarget->Camera() : nullptr;
    if (!camera) return;
    // The radius is a multiple of GetZEye: radius 1 with a delta of 1 is 1.5 times that distance
    // at t 0.5.
    float r = (m_fRadius + m_fDeltaRadius * t) * CCCamera::GetZEye();
    float za = m_fRadZ + m_fRadDeltaZ * t;
    float xa = m_fRadX + m_fRadDeltaX * t;
    // The eye circles the centre recorded at the start; centre and up vector are not written.
    camera->SetEyeXyz(std::sin(za) * std::cos(xa) * r + m_fCenterXOrig,
                      std::sin(za) * std::sin(xa) * r + m_fCenterYOrig, std::cos(za) * r + m_fCenterZOrig);
}

// ---- Amplitudes ----

CCAmplitudeAction::CCAmplitudeAction(const CCAmplitudeAction& other) : CCActionInterval(other) {
    InitWithAction(other.m_pOther ? other.m_pOther->Copy() : nullptr, other.m_fDuration);
    // Must follow InitWithAction, which resets the rate to 1.
    m_fRate = other.m_fRate;
}

bool CCAmplitudeAction::InitWithAction(std::shared_ptr<CCAction> action, float d) {
    CCActionInterval::InitWithDuration(d);
    m_fRate = 1;
    // An action that is not an interval action becomes null here, and the wrapper then runs out
    // its duration without effect.
    m_pOther = std::dynamic_pointer_cast<CCActionInterval>(std::move(action));
    return true;
}

void CCAmplitudeAction::CopyInto(CCAction& zone) const {
    auto& amplitude = ZoneAs<CCAmplitudeAction>(zone);
    CCActionInterval::CopyInto(zone);
    amplitude.InitWithAction(m_pOther ? m_pOther->Copy() : nullptr, m_fDuration);
    amplitude.m_fRate = m_fRate;
}

void CCAmplitudeAction::StartWithTarget(CCNode* target) {
    CCActionInterval::StartWithTarget(target);
    // The inner action is started but not stepped; its progress comes solely from the Update
    // below.
    if (m_pOther) m_pOther->StartWithTarget(target);
}

void CCAmplitudeAction::Update(float t) {
    if (!m_pOther) return;
    // The rate has to be set first so that the inner update already uses this frame's strength.
    m_pOther->SetAmplitudeRate(Amplitude(t));
    m_pOther->Update(t);
}

std::shared_ptr<CCActionInterval> CCAmplitudeAction::ReversedInner() const {
    // Null if there is no inner action or its reversal is not an interval action. An inner action
    // that cannot be reversed throws from here.
    return m_pOther ? std::dynamic_pointer_cast<CCActionInterval>(m_pOther->Reverse()) : nullptr;
}

// Rises from 0 to 1; with a rate of 2, t 0.5 gives 0.25.
float CCAccelAmplitude::Amplitude(float t) const { return float(std::pow(double(t), double(m_fRate))); }

std::shared_ptr<CCFiniteTimeAction> CCAccelAmplitude::Reverse() {
    return std::make_shared<CCAccelAmplitude>(ReversedInner(), m_fDuration);
}

// Falls from 1 to 0; with a rate of 2, t 0.25 gives 0.5625.
float CCDeccelAmplitude::Amplitude(float t) const { return float(std::pow(double(1 - t), double(m_fRate))); }

std::shared_ptr<CCFiniteTimeAction> CCDeccelAmplitude::Reverse() {
    return std::make_shared<CCDeccelAmplitude>(ReversedInner(), m_fDuration);
}

float CCAccelDeccelAmplitude::Amplitude(float t) const {
    // Rises to 1 at the midpoint and falls back: t 0.25 and t 0.75 both give 0.5.
    float f = 2 * t > 1 ? 2 - 2 * t : 2 * t;
    return float(std::pow(double(f), double(m_fRate)));
}

std::shared_ptr<CCFiniteTimeAction> CCAccelDeccelAmplitude::Reverse() {
    return std::make_shared<CCAccelDeccelAmplitude>(ReversedInner(), m_fDuration);
}

}  // namespace actions
