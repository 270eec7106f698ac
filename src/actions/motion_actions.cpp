/*
 * Moves, turns, scales and skews a node over time. InitWithDuration stores the goal,
 * StartWithTarget samples the node and works out the way to go, and Update turns a progress t, 0
 * at the start and 1 at the end, into a value set on the node. The relative moves, jumps and
 * curves also compare the node with what they wrote last, so movement from elsewhere, such as a
 * second action, is added in and not overwritten. Copies receive the settings and sample their
 * node when they are started themselves.
 */
#include "actions/motion_actions.h"

#include "actions/cc_spline_math.h"
#include "actions/node.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

#include <algorithm>
#include <cmath>

namespace actions {

// ---- Moves ----

bool CCMoveBy::InitWithDuration(float d, CCPoint delta) {
    CCActionInterval::InitWithDuration(d);
    m_positionDelta = delta;
    return true;
}

void CCMoveBy::CopyInto(CCAction& zone) const {
    auto& move = ZoneAs<CCMoveBy>(zone);
    CCActionInterval::CopyInto(zone);
    // The start and previous positions are not handed over, since StartWithTarget takes them anew
    // for the copy.
    move.InitWithDuration(m_fDuration, m_positionDelta);
}

void CCMoveBy::StartWithTarget(CCNode* target) {
    CCActionInterval::StartWithTarget(target);
    // Both begin equal, so the first Update sees no outside movement.
    if (target) m_previousPosition = m_startPosition = target->Position();
}

void CCMoveBy::Update(float t) {
    if (!m_pTarget) return;
    CCPoint current = m_pTarget->Position();
    // Shifts the start by whatever else moved the node since the last step. With start 0 and delta
    // 10, t = 0.5 puts the node at 5; if something then pushes it to 8, the start becomes 3 and t
    // = 1 ends at 13.
    m_startPosition = m_startPosition + (current - m_previousPosition);
    CCPoint next = m_startPosition + m_positionDelta * t;
    m_pTarget->SetPosition(next);
    m_previousPosition = next;
}

std::shared_ptr<CCFiniteTimeAction> CCMoveBy::Reverse() {
    // A relative move needs no start to be reversed, so this works before the action has ever run.
    return std::make_shared<CCMoveBy>(m_fDuration, -m_positionDelta);
}

bool CCMoveTo::InitWithDuration(float d, CCPoint position, bool onlyX) {
    CCActionInterval::InitWithDuration(d);
    m_endPosition = position;
    isOnlyX = onlyX;
    return true;
}

void CCMoveTo::CopyInto(CCAction& zone) const {
    auto& move = ZoneAs<CCMoveTo>(zone);
    // A move-to works its delta out when it starts, so the move-by copy is skipped.
    CCActionInterval::CopyInto(zone);  // NOLINT(bugprone-parent-virtual-call)
    move.InitWithDuration(m_fDuration, m_endPosition, isOnlyX);
}

void CCMoveTo::StartWithTarget(CCNode* target) {
    CCMoveBy::StartWithTarget(target);
    // The way is known only now, so a move-to that runs after other actions sets out from wherever
    // they left the node.
    if (target) m_positionDelta = m_endPosition - target->Position();
}

void CCMoveTo::Update(float t) {
    if (!m_pTarget) return;
    // Unlike a move-by, the start is never shifted: outside movement is overwritten and t = 1
    // lands on the end position.
    CCPoint next = m_startPosition + m_positionDelta * t;
    if (isOnlyX) {
        // Without its object the node's own y stands in for the object's.
        engine::Transform* transform = m_pTarget->transform();
        // y is read afresh at each step, which leaves vertical movement to whatever else drives
        // the object.
        next.Y = transform ? transform->localPosition().y : m_pTarget->PositionY();
    }
    m_pTarget->SetPosition(next);
}

bool CCMoveBy3D::InitWithDuration(float d, glm::vec3 delta) {
    CCActionInterval::InitWithDuration(d);
    m_positionDelta = delta;
    return true;
}

void CCMoveBy3D::CopyInto(CCAction& zone) const {
    auto& move = ZoneAs<CCMoveBy3D>(zone);
    CCActionInterval::CopyInto(zone);
    move.InitWithDuration(m_fDuration, m_positionDelta);
}

void CCMoveBy3D::StartWithTarget(CCNode* target) {
    CCActionInterval::StartWithTarget(target);
    if (target) m_previousPosition = m_startPosition = target->Position3D();
}

void CCMoveBy3D::Update(float t) {
    if (!m_pTarget) return;
    // Outside movement goes into the start as in CCMoveBy, here with z as well.
    m_startPosition += m_pTarget->Position3D() - m_previousPosition;
    glm::vec3 next = m_startPosition + m_positionDelta * t;
    m_pTarget->SetPosition3D(next);
    m_previousPosition = next;
}

// ---- Jumps ----

bool CCJumpBy::InitWithDuration(float d, CCPoint position, float height, uint32_t jumps) {
    CCActionInterval::InitWithDuration(d);
    m_delta = position;
    m_height = height;
    m_nJumps = jumps;
    return true;
}

void CCJumpBy::CopyInto(CCAction& zone) const {
    auto& jump = ZoneAs<CCJumpBy>(zone);
    CCActionInterval::CopyInto(zone);
    jump.InitWithDuration(m_fDuration, m_delta, m_height, m_nJumps);
}

void CCJumpBy::StartWithTarget(CCNode* target) {
    CCActionInterval::StartWithTarget(target);
    if (target) m_previousPos = m_startPosition = target->Position();
}

void CCJumpBy::Update(float t) {
    if (!m_pTarget) return;
    // f is the way through the current jump, and 4 * f * (1 - f) is a parabola that is 0 at both
    // ends and 1 in the middle. With 2 jumps of height 10, t = 0.25 gives f = 0.5 and a lift of
    // 10, and t = 0.5 gives f = 0 and no lift. At t = 1 f is 0 again, so the last jump ends on the
    // target.
    float f = std::fmod(float(m_nJumps) * t, 1.0f);
    CCPoint offset(m_delta.X * t, m_height * 4 * f * (1 - f) + m_delta.Y * t);
    m_startPosition = m_startPosition + (m_pTarget->Position() - m_previousPos);
    CCPoint next = m_startPosition + offset;
    m_pTarget->SetPosition(next);
    m_previousPos = next;
}

std::shared_ptr<CCFiniteTimeAction> CCJumpBy::Reverse() {
    // Only the way is negated; the height keeps its sign, so the way back arcs to the same side.
    return std::make_shared<CCJumpBy>(m_fDuration, -m_delta, m_height, m_nJumps);
}

// The goal is kept apart from m_delta, which each start replaces by an offset.
CCJumpTo::CCJumpTo(float d, CCPoint position, float height, uint32_t jumps)
    : CCJumpBy(d, position, height, jumps), m_endPosition(position) {}

void CCJumpTo::CopyInto(CCAction& zone) const {
    auto& jump = ZoneAs<CCJumpTo>(zone);
    CCJumpBy::CopyInto(zone);
    jump.InitWithDuration(m_fDuration, m_endPosition, m_height, m_nJumps);
    // The end position has to go over too: the copy's StartWithTarget works its delta out from it
    // and discards the one copied.
    jump.m_endPosition = m_endPosition;
}

void CCJumpTo::StartWithTarget(CCNode* target) {
    CCJumpBy::StartWithTarget(target);
    // Must follow the base call, which samples m_startPosition.
    m_delta = m_endPosition - m_startPosition;
}

// ---- Curves ----

bool CCBezierBy::InitWithDuration(float d, const CCBezierConfig& config) {
    CCActionInterval::InitWithDuration(d);
    m_sConfig = config;
    return true;
}

void CCBezierBy::CopyInto(CCAction& zone) const {
    auto& bezier = ZoneAs<CCBezierBy>(zone);
    CCActionInterval::CopyInto(zone);
    bezier.InitWithDuration(m_fDuration, m_sConfig);
}

void CCBezierBy::StartWithTarget(CCNode* target) {
    CCActionInterval::StartWithTarget(target);
    if (target) m_previousPosition = m_startPosition = target->Position();
}

void CCBezierBy::Update(float t) {
    if (!m_pTarget) return;
    const CCBezierConfig& c = m_sConfig;
    // Each axis is evaluated on its own from 0, so the control points and the end are offsets from
    // the start position.
    CCPoint offset(CCSplineMath::CubicBezier(0, c.ControlPoint1.X, c.ControlPoint2.X, c.EndPosition.X, t),
                   CCSplineMath::CubicBezier(0, c.ControlPoint1.Y, c.ControlPoint2.Y, c.EndPosition.Y, t));
    m_startPosition = m_startPosition + (m_pTarget->Position() - m_previousPosition);
    CCPoint next = m_startPosition + offset;
    m_pTarget->SetPosition(next);
    m_previousPosition = next;
}

std::shared_ptr<CCFiniteTimeAction> CCBezierBy::Reverse() {
    const CCBezierConfig& c = m_sConfig;
    // Seen from the old end, the control points swap places and are measured from there. On one
    // axis, points 2 and 8 with end 10 become -2 and -8 with end -10.
    CCBezierConfig r{c.ControlPoint2 - c.EndPosition, c.ControlPoint1 - c.EndPosition, -c.EndPosition};
    return std::make_shared<CCBezierBy>(m_fDuration, r);
}

CCBezierTo::CCBezierTo(float d, const CCBezierConfig& config) : CCBezierBy(d, config), m_sToConfig(config) {}

void CCBezierTo::CopyInto(CCAction& zone) const {
    auto& bezier = ZoneAs<CCBezierTo>(zone);
    CCBezierBy::CopyInto(zone);
    bezier.InitWithDuration(m_fDuration, m_sToConfig);
    bezier.m_sToConfig = m_sToConfig;
}

void CCBezierTo::StartWithTarget(CCNode* target) {
    CCBezierBy::StartWithTarget(target);
    // Turns the absolute points into the offsets CCBezierBy::Update expects. m_sToConfig stays
    // untouched, so the action can be started again from another place.
    m_sConfig = {m_sToConfig.ControlPoint1 - m_startPosition, m_sToConfig.ControlPoint2 - m_startPosition,
                 m_sToConfig.EndPosition - m_startPosition};
}

bool CCCardinalSplineTo::InitWithDuration(float d, Points points, float tension) {
    CCActionInterval::InitWithDuration(d);
    m_pPoints = std::move(points);
    m_fTension = tension;
    return true;
}

void CCCardinalSplineTo::CopyInto(CCAction& zone) const {
    auto& spline = ZoneAs<CCCardinalSplineTo>(zone);
    CCActionInterval::CopyInto(zone);
    // The list is passed on by pointer, so the copy and this action share the same points.
    spline.InitWithDuration(m_fDuration, m_pPoints, m_fTension);
}

void CCCardinalSplineTo::StartWithTarget(CCNode* target) {
    CCActionInterval::StartWithTarget(target);
    size_t n = m_pPoints ? m_pPoints->size() : 0;
    // An empty or absent list gives 0, which makes Update return before it divides by it.
    m_fDeltaT = n ? 1.0f / float(n) : 0;
    if (target) m_previousPosition = target->Position();
    m_accumulatedDiff = CCPoint(0, 0);
}

void CCCardinalSplineTo::Update(float t) {
    if (!m_pTarget || !m_pPoints || m_pPoints->empty() || m_fDeltaT == 0) return;
    const auto& points = *m_pPoints;
    int n = int(points.size());
    int p;
    float lt;
    if (t == 1) {
        // Set directly, because the division below would bring t = 1 to an index past the last
        // point.
        p = n - 1;
        lt = 1;
    } else {
        // p is the segment and lt the way through it. With 4 points m_fDeltaT is 0.25, so t = 0.6
        // gives p = 2 and lt = 0.4.
        p = int(t / m_fDeltaT);
        lt = (t - m_fDeltaT * float(p)) / m_fDeltaT;
    }
    // The curve needs one point before the segment and two from its end on; indices outside the
    // list take the nearest end point. The clamp needs n of at least 1, which the test at the top
    // ensures.
    auto at = [&](int i) { return points[size_t(std::clamp(i, 0, n - 1))]; };
    CCPoint next = CCSplineMath::CCCardinalSplineAt(at(p - 1), at(p), at(p + 1), at(p + 2), m_fTension, lt);
    CCPoint diff = m_pTarget->Position() - m_previousPosition;
    if (diff.X != 0 || diff.Y != 0) {
        m_accumulatedDiff = m_accumulatedDiff + diff;
        next = next + m_accumulatedDiff;
    }
    UpdatePosition(next);
}

void CCCardinalSplineTo::UpdatePosition(CCPoint newPosition) {
    m_pTarget->SetPosition(newPosition);
    m_previousPosition = newPosition;
}

std::shared_ptr<CCFiniteTimeAction> CCCardinalSplineTo::Reverse() {
    auto reversed = std::make_shared<std::vector<CCPoint>>();
    // The points are absolute, so the way back is the same list in reverse order. It goes into a
    // new list, as the old one may be shared with copies.
    if (m_pPoints) reversed->assign(m_pPoints->rbegin(), m_pPoints->rend());
    return std::make_shared<CCCardinalSplineTo>(m_fDuration, reversed, m_fTension);
}

void CCCardinalSplineBy::StartWithTarget(CCNode* target) {
    CCCardinalSplineTo::StartWithTarget(target);
    if (target) m_startPosition = target->Position();
}

void CCCardinalSplineBy::UpdatePosition(CCPoint newPosition) {
    // The points are relative here, so the start is added on the way to the node. The previous
    // position is then read back from the node, in the same absolute terms Update compares with.
    m_pTarget->SetPosition(newPosition + m_startPosition);
    m_previousPosition = m_pTarget->Position();
}

std::shared_ptr<CCFiniteTimeAction> CCCardinalSplineBy::Reverse() {
    // Works on a copy, because the steps are written into it while the points are still read from
    // m_pPoints.
    auto list = std::make_shared<std::vector<CCPoint>>(m_pPoints ? *m_pPoints : std::vector<CCPoint>{});
    auto& points = *list;
    if (!points.empty()) {
        // Steps between neighbours, walked backwards from the far end.
        for (size_t i = points.size() - 1; i >= 1; --i) points[i] = (*m_pPoints)[i] - (*m_pPoints)[i - 1];
        // Points 0, 10, 30 have become 0, 10, 20 and are reversed to 20, 10, 0. The first point
        // then moves from the back to the front, negated, giving 0, 20, 10, and the loop sums the
        // negated steps to 0, -20, -30: the same way back, relative to the far end.
        std::reverse(points.begin(), points.end());
        CCPoint first = points.back();
        points.pop_back();
        points.insert(points.begin(), -first);
        for (size_t i = 1; i < points.size(); ++i) points[i] = -points[i] + points[i - 1];
    }
    return std::make_shared<CCCardinalSplineBy>(m_fDuration, list, m_fTension);
}

// ---- Rotations ----

bool CCRotateBy::InitWithDuration(float d, float x, float y, float z) {
    CCActionInterval::InitWithDuration(d);
    m_fAngleX = x;
    m_fAngleY = y;
    m_fAngleZ = z;
    return true;
}

void CCRotateBy::CopyInto(CCAction& zone) const {
    auto& rotate = ZoneAs<CCRotateBy>(zone);
    CCActionInterval::CopyInto(zone);
    rotate.InitWithDuration(m_fDuration, m_fAngleX, m_fAngleY, m_fAngleZ);
}

void CCRotateBy::StartWithTarget(CCNode* target) {
    CCActionInterval::StartWithTarget(target);
    if (!target) return;
    // The angles are taken as they are, without reduction to one turn, so the node carries on from
    // any number of turns.
    m_fStartAngleX = target->RotationX();
    m_fStartAngleY = target->RotationY();
    m_fStartAngleZ = target->RotationZ();
}

void CCRotateBy::Update(float t) {
    if (!m_pTarget) return;
    // Computed from the sampled start alone: a turn made elsewhere meanwhile is overwritten.
    m_pTarget->SetRotationX(m_fStartAngleX + m_fAngleX * t);
    m_pTarget->SetRotationY(m_fStartAngleY + m_fAngleY * t);
    m_pTarget->SetRotationZ(m_fStartAngleZ + m_fAngleZ * t);
}

std::shared_ptr<CCFiniteTimeAction> CCRotateBy::Reverse() {
    return std::make_shared<CCRotateBy>(m_fDuration, -m_fAngleX, -m_fAngleY, -m_fAngleZ);
}

bool CCRotateTo::InitWithDuration(float d, float x, float y, float z) {
    CCActionInterval::InitWithDuration(d);
    m_fDstAngleX = x;
    m_fDstAngleY = y;
    m_fDstAngleZ = z;
    return true;
}

void CCRotateTo::CopyInto(CCAction& zone) const {
    auto& rotate = ZoneAs<CCRotateTo>(zone);
    CCActionInterval::CopyInto(zone);
    rotate.InitWithDuration(m_fDuration, m_fDstAngleX, m_fDstAngleY, m_fDstAngleZ);
}

void CCRotateTo::StartWithTarget(CCNode* target) {
    CCActionInterval::StartWithTarget(target);
    if (!target) return;
    // The remainder keeps the sign of the angle: the start lies within one turn of 0.
    m_fStartAngleX = std::fmod(target->RotationX(), 360.0f);
    // No shorter way is sought: from 350 to 10 the node turns by -340, not by 20. A start of 725
    // counts as 5, so going to 90 takes 85.
    m_fDiffAngleX = m_fDstAngleX - m_fStartAngleX;
    m_fStartAngleY = std::fmod(target->RotationY(), 360.0f);
    m_fDiffAngleY = m_fDstAngleY - m_fStartAngleY;
    m_fStartAngleZ = std::fmod(target->RotationZ(), 360.0f);
    m_fDiffAngleZ = m_fDstAngleZ - m_fStartAngleZ;
}

void CCRotateTo::Update(float t) {
    if (!m_pTarget) return;
    m_pTarget->SetRotationX(m_fStartAngleX + m_fDiffAngleX * t);
    m_pTarget->SetRotationY(m_fStartAngleY + m_fDiffAngleY * t);
    m_pTarget->SetRotationZ(m_fStartAngleZ + m_fDiffAngleZ * t);
}

namespace {

// Euler angles in degrees, in the order the scene's transforms use (y, then x, then z).
glm::quat QuatFromEuler(float x, float y, float z) {
    return glm::quat_cast(glm::eulerAngleYXZ(glm::radians(y), glm::radians(x), glm::radians(z)));
}

glm::vec3 EulerFromQuat(const glm::quat& q) {
    float y, x, z;
    // Must use the same axis order as QuatFromEuler, or a rotation would not survive the trip
    // there and back.
    glm::extractEulerAngleYXZ(glm::mat4_cast(q), y, x, z);
    return glm::degrees(glm::vec3(x, y, z));
}

float WithinOneTurn(float degrees) {
    // fmod keeps the sign, so -90 stays -90 here and is lifted to 270 below.
    float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

}  // namespace

bool CCQuaternionBy::InitWithDuration(float d, glm::quat rotation) {
    CCActionInterval::InitWithDuration(d);
    _rotation = rotation;
    return true;
}

void CCQuaternionBy::CopyInto(CCAction& zone) const {
    auto& turn = ZoneAs<CCQuaternionBy>(zone);
    CCActionInterval::CopyInto(zone);
    turn.InitWithDuration(m_fDuration, _rotation);
}

void CCQuaternionBy::StartWithTarget(CCNode* target) {
    CCActionInterval::StartWithTarget(target);
    if (target)
        _previousPosition = _startRotation =
            QuatFromEuler(target->RotationX(), target->RotationY(), target->RotationZ());
}

void CCQuaternionBy::Update(float t) {
    if (!m_pTarget) return;
    glm::quat current = QuatFromEuler(m_pTarget->RotationX(), m_pTarget->RotationY(), m_pTarget->RotationZ());
    // When nothing else has turned the node, the bracket is the identity, up to rounding, and the
    // start stays as it was.
    _startRotation = _startRotation * (current * glm::inverse(_previousPosition));
    glm::quat end = _startRotation * _rotation;
    // Unclamped normalised interpolation along the shorter way.
    float sign = glm::dot(_startRotation, end) < 0 ? -1.0f : 1.0f;
    // A quaternion and its negative are the same rotation, so negating the end picks the nearer of
    // the two. A turn by 270 degrees has a dot product of cos 135, below 0, and so runs 90 degrees
    // the other way. The weighted sum is not of unit length, hence the normalising.
    glm::quat rotation = glm::normalize(_startRotation * (1 - t) + end * (sign * t));
    _previousPosition = rotation;
    glm::vec3 euler = EulerFromQuat(rotation);
    m_pTarget->SetRotation(WithinOneTurn(euler.x), WithinOneTurn(euler.y), WithinOneTurn(euler.z));
}

std::shared_ptr<CCFiniteTimeAction> CCQuaternionBy::Reverse() {
    glm::quat inverse = glm::inverse(_rotation);
    // The parts go over as x, y, z, w, whereas glm's own quaternion constructor takes w first.
    return std::make_shared<CCQuaternionBy>(m_fDuration, inverse.x, inverse.y, inverse.z, inverse.w);
}

// ---- Scales ----

bool CCScaleTo::InitWithDuration(float d, float sx, float sy) {
    CCActionInterval::InitWithDuration(d);
    m_fEndScaleX = sx;
    m_fEndScaleY = sy;
    return true;
}

void CCScaleTo::CopyInto(CCAction& zone) const {
    auto& scale = ZoneAs<CCScaleTo>(zone);
    CCActionInterval::CopyInto(zone);
    scale.InitWithDuration(m_fDuration, m_fEndScaleX, m_fEndScaleY);
}

void CCScaleTo::StartWithTarget(CCNode* target) {
    CCActionInterval::StartWithTarget(target);
    if (!target) return;
    m_fStartScaleX = target->ScaleX();
    m_fStartScaleY = target->ScaleY();
    // Taken from the scale found at the start, so the same action can grow one node and shrink
    // another.
    m_fDeltaX = m_fEndScaleX - m_fStartScaleX;
    m_fDeltaY = m_fEndScaleY - m_fStartScaleY;
}

void CCScaleTo::Update(float t) {
    if (!m_pTarget) return;
    m_pTarget->SetScaleX(m_fStartScaleX + m_fDeltaX * t);
    m_pTarget->SetScaleY(m_fStartScaleY + m_fDeltaY * t);
}

void CCScaleBy::StartWithTarget(CCNode* target) {
    CCScaleTo::StartWithTarget(target);
    // The end scales are factors here, so the base's deltas are replaced, after it has sampled the
    // start. From 2 with a factor of 3 the delta is 2 * 3 - 2 = 4, which ends at 6.
    m_fDeltaX = m_fStartScaleX * m_fEndScaleX - m_fStartScaleX;
    m_fDeltaY = m_fStartScaleY * m_fEndScaleY - m_fStartScaleY;
}

std::shared_ptr<CCFiniteTimeAction> CCScaleBy::Reverse() {
    // Growing by 2 is undone by a factor of 0.5; neither factor may be 0, which has no inverse.
    return std::make_shared<CCScaleBy>(m_fDuration, 1 / m_fEndScaleX, 1 / m_fEndScaleY);
}

bool CCScaleTo3D::InitWithDuration(float d, float sx, float sy, float sz) {
    CCActionInterval::InitWithDuration(d);
    m_fEndScaleX = sx;
    m_fEndScaleY = sy;
    m_fEndScaleZ = sz;
    return true;
}

void CCScaleTo3D::CopyInto(CCAction& zone) const {
    auto& scale = ZoneAs<CCScaleTo3D>(zone);
    CCActionInterval::CopyInto(zone);
    scale.InitWithDuration(m_fDuration, m_fEndScaleX, m_fEndScaleY, m_fEndScaleZ);
}

void CCScaleTo3D::StartWithTarget(CCNode* target) {
    CCActionInterval::StartWithTarget(target);
    if (!target) return;
    // Reads the node's 3D scale, the same set of values Update writes, and not the pair CCScaleTo
    // works on.
    m_fStartScaleX = target->ScaleX3D();
    m_fStartScaleY = target->ScaleY3D();
    m_fStartScaleZ = target->ScaleZ3D();
    m_fDeltaX = m_fEndScaleX - m_fStartScaleX;
    m_fDeltaY = m_fEndScaleY - m_fStartScaleY;
    m_fDeltaZ = m_fEndScaleZ - m_fStartScaleZ;
}

void CCScaleTo3D::Update(float t) {
    if (!m_pTarget) return;
    m_pTarget->SetScaleX3D(m_fStartScaleX + m_fDeltaX * t);
    m_pTarget->SetScaleY3D(m_fStartScaleY + m_fDeltaY * t);
    m_pTarget->SetScaleZ3D(m_fStartScaleZ + m_fDeltaZ * t);
}

// ---- Skews ----

bool CCSkewTo::InitWithDuration(float d, float sx, float sy) {
    CCActionInterval::InitWithDuration(d);
    m_fEndSkewX = sx;
    m_fEndSkewY = sy;
    return true;
}

void CCSkewTo::CopyInto(CCAction& zone) const {
    auto& skew = ZoneAs<CCSkewTo>(zone);
    CCActionInterval::CopyInto(zone);
    skew.InitWithDuration(m_fDuration, m_fEndSkewX, m_fEndSkewY);
}

namespace {

// The way from `from` (reduced by `turn`) to `to`, brought within half a turn once.
float SkewWay(float& from, float to, float turn) {
    // Written back through the reference, so the caller's start matches the way returned. From 350
    // to 10 with a turn of 360, the way of -340 becomes 20 and the skew ends at 370, the same
    // direction as 10.
    from = std::fmod(from, turn);
    float way = to - from;
    if (way > 180) way -= 360;
    if (way < -180) way += 360;
    return way;
}

}  // namespace

void CCSkewTo::StartWithTarget(CCNode* target) {
    CCActionInterval::StartWithTarget(target);
    if (!target) return;
    m_fStartSkewX = target->SkewX();
    // x is reduced by 180 and y by 360: a start of 190 becomes 10 for x but stays 190 for y.
    m_fDeltaX = SkewWay(m_fStartSkewX, m_fEndSkewX, 180);
    m_fStartSkewY = target->SkewY();
    m_fDeltaY = SkewWay(m_fStartSkewY, m_fEndSkewY, 360);
}

void CCSkewTo::Update(float t) {
    if (!m_pTarget) return;
    m_pTarget->SetSkewX(m_fStartSkewX + m_fDeltaX * t);
    m_pTarget->SetSkewY(m_fStartSkewY + m_fDeltaY * t);
}

bool CCSkewBy::InitWithDuration(float d, float sx, float sy) {
    // The base takes the amounts as its end skews for now; StartWithTarget replaces them by real
    // end values.
    CCSkewTo::InitWithDuration(d, sx, sy);
    m_fSkewX = sx;
    m_fSkewY = sy;
    return true;
}

void CCSkewBy::StartWithTarget(CCNode* target) {
    CCSkewTo::StartWithTarget(target);
    // The base has steered towards the amounts as if they were goals, by the shorter way. Here
    // they are added as given, so a skew by 270 runs the full 270.
    m_fDeltaX = m_fSkewX;
    m_fDeltaY = m_fSkewY;
    m_fEndSkewX = m_fStartSkewX + m_fDeltaX;
    m_fEndSkewY = m_fStartSkewY + m_fDeltaY;
}

void CCSkewBy::CopyInto(CCAction& zone) const {
    auto& skew = ZoneAs<CCSkewBy>(zone);
    CCSkewTo::CopyInto(zone);
    // Has to come last: once this action has started, its end skews hold start plus amount, and
    // the base copy passes those on. This sets the copy back to the plain amounts.
    skew.InitWithDuration(m_fDuration, m_fSkewX, m_fSkewY);
}

std::shared_ptr<CCFiniteTimeAction> CCSkewBy::Reverse() {
    return std::make_shared<CCSkewBy>(m_fDuration, -m_fSkewX, -m_fSkewY);
}

}  // namespace actions
