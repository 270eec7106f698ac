/*
 * Keeps each object's placement relative to its parent and works out world placement on demand.
 * Setters store a local value and mark the subtree dirty; localToWorld rebuilds a dirty matrix,
 * asking the parent for its own first. Rectangles derive size and position from anchors, pivot,
 * size delta and anchored position, measured in the parent's rectangle. Their setters end in
 * Changed, which also tells the object's handlers when the size differs from the one last told.
 */
#include "engine/scene/transform.h"

#include "engine/scene/hierarchy_events.h"
#include "engine/scene/object.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <cmath>

namespace engine {
namespace {

// Gives an angle from 0 up to, but not including, 360: -30 becomes 330 and 725 becomes 5.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    if (wrapped >= 360.0f - 1e-4f) wrapped = 0;  // rounding must not give 360
    return wrapped;
}

glm::vec3 WrapAngles(glm::vec3 radians) {
    glm::vec3 degrees = glm::degrees(radians);
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

// Rotation from angles in degrees, applied z, then x, then y.
glm::quat FromEuler(glm::vec3 degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat z = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // Pictures turn in their plane alone, every animated bone every frame: no identity turns then.
    if (r.x == 0 && r.y == 0) return z;
    // The rightmost factor acts first, so the z turn comes before x and y.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) * z;
}

glm::vec3 ToEuler(glm::quat q) {
    // Inverse of FromEuler (y * x * z order).
    glm::mat3 m = glm::mat3_cast(q);
    float sinX = -m[2][1];
    // Rounding can push the value just past 1, where asin gives NaN.
    sinX = glm::clamp(sinX, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    // x comes back between -90 and 90 before wrapping, so the angles may differ from those that
    // were set yet mean the same rotation: (100, 0, 0) reads back as (80, 180, 180).
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = ±90 the y and z turns share one axis and cannot be told apart, so z is taken as
        // 0 and y carries the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return WrapAngles({x, y, z});
}

}  // namespace

Transform* Transform::parent() const {
    Object* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetLocalPosition(glm::vec3 position) {
    localPosition_ = position;
    Invalidate();
}

void Transform::SetLocalRotation(glm::quat rotation) {
    // The matrix conversion expects a unit quaternion.
    localRotation_ = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(glm::vec3 scale) {
    localScale_ = scale;
    Invalidate();
}

glm::vec3 Transform::localEulerAngles() const { return ToEuler(localRotation_); }

void Transform::SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

// A point is scaled first, then rotated, then moved.
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1), localPosition());
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

const glm::mat4& Transform::localToWorld() const {
    if (dirty_) {
        Transform* p = parent();
        world_ = p ? p->localToWorld() * LocalMatrix() : LocalMatrix();
        dirty_ = false;
    }
    return world_;
}

glm::mat4 Transform::worldToLocal() const {
    const glm::mat4& m = localToWorld();
    float det = glm::determinant(m);
    // A scale of 0 on an axis has no inverse. The zero matrix sends every point to the origin
    // instead of producing infinities.
    if (std::abs(det) < 1e-12f) return glm::mat4(0);
    return glm::inverse(m);
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1));
}

glm::vec3 Transform::position() const { return glm::vec3(localToWorld()[3]); }

void Transform::SetPosition(glm::vec3 position) {
    Transform* p = parent();
    // The parent's inverse turns the world point into the parent's space, where local positions
    // are measured.
    SetLocalPosition(p ? p->InverseTransformPoint(position) : position);
}

glm::quat Transform::rotation() const {
    Transform* p = parent();
    // Multiplied up the chain instead of being read from the matrix, which has scale mixed into
    // it.
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(glm::quat rotation) {
    Transform* p = parent();
    SetLocalRotation(p ? glm::inverse(p->rotation()) * rotation : rotation);
}

glm::vec3 Transform::eulerAngles() const { return ToEuler(rotation()); }

glm::vec3 Transform::lossyScale() const {
    Transform* p = parent();
    // Multiplies axis by axis and takes no account of rotations between the levels.
    return p ? p->lossyScale() * localScale_ : localScale_;
}

// A dirty transform has only dirty descendants: a child computes its matrix
// from its parent's, which cleans the parent first.
void Transform::Invalidate() {
    // Stopping here is right only while the rule above holds. It also makes repeated moves cheap:
    // the subtree is walked once until a matrix is next read.
    if (dirty_) return;
    dirty_ = true;
    for (auto& child : owner_.children()) child->transform().Invalidate();
}

// ---- RectTransform ----

glm::vec4 RectTransform::ParentRect() const {
    // The result is x, y, width, height, with x and y the low corner seen from the parent's pivot.
    // Without a parent rectangle it is all zero, so anchors add nothing.
    Object* p = owner_.parent();
    if (p) {
        if (auto* r = p->rect()) return r->rect();
    }
    return glm::vec4(0);
}

// Children's positions follow this rectangle, and their matrices follow ours.
void RectTransform::Changed() { Changed(size()); }

void RectTransform::Changed(glm::vec2 now) {
    Invalidate();
    if (now == toldSize_) return;
    // Stored before the handlers run, so one that sets the same size again does not set off
    // another round.
    toldSize_ = now;
    TellHandlers<RectChangeHandler>(owner_,
                                    [](RectChangeHandler& h) { h.OnRectTransformDimensionsChange(); });
}

void RectTransform::SetAnchorMin(glm::vec2 value) {
    anchorMin_ = value;
    Changed();
}

void RectTransform::SetAnchorMax(glm::vec2 value) {
    anchorMax_ = value;
    Changed();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    // Both ends change before Changed runs, so handlers never see the size that lies between the
    // two steps.
    anchorMin_ = min;
    anchorMax_ = max;
    Changed();
}

void RectTransform::SetPivot(glm::vec2 value) {
    pivot_ = value;
    Changed();
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    anchoredPosition_ = value;
    Changed();
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    sizeDelta_ = value;
    Changed();
}

// With the anchors at one point the parent's size drops out: no walk up the tree for its
// rectangle, which animated bones, nested deep, would pay for at every move.
glm::vec2 RectTransform::size() const {
    if (anchorMin_ == anchorMax_) return sizeDelta_;
    return SizeIn(ParentRect());
}

glm::vec2 RectTransform::SizeIn(const glm::vec4& parent) const {
    // Anchors at 0.25 and 0.75 in a parent 400 wide span 200; a size delta of 10 makes the width
    // 210.
    return (anchorMax_ - anchorMin_) * glm::vec2(parent.z, parent.w) + sizeDelta_;
}

void RectTransform::SetSize(glm::vec2 size) {
    glm::vec4 parent = ParentRect();
    // The inverse of SizeIn: the part that the anchors already span is taken off.
    SetSizeDelta(size - (anchorMax_ - anchorMin_) * glm::vec2(parent.z, parent.w));
}

glm::vec4 RectTransform::rect() const {
    glm::vec2 s = size();
    // Measured from the pivot: a size of 100 by 40 with pivot (0.5, 0) gives (-50, 0, 100, 40).
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// The distance from the low anchor corner to the rectangle's low corner; offsetMax is the same for
// the high corners.
glm::vec2 RectTransform::offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }

glm::vec2 RectTransform::offsetMax() const {
    return anchoredPosition_ + sizeDelta_ * (glm::vec2(1) - pivot_);
}

void RectTransform::SetOffsetMin(glm::vec2 value) {
    // Moves the low corner and leaves the high one in place. With pivot 0.5, size delta 100 and
    // anchored position 0, changing the offset from -50 to -30 gives size delta 80 and position
    // 10, so the high offset stays 50.
    glm::vec2 offset = value - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += offset * (glm::vec2(1) - pivot_);
    Changed();
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    glm::vec2 offset = value - offsetMax();
    sizeDelta_ += offset;
    // The low corner stays put, because the position moves by the pivot's share of the growth.
    anchoredPosition_ += offset * pivot_;
    Changed();
}

glm::vec3 RectTransform::localPosition() const { return LocalPositionIn(ParentRect()); }

glm::vec3 RectTransform::LocalPositionIn(const glm::vec4& parent) const {
    glm::vec2 parentMin(parent.x, parent.y), parentSize(parent.z, parent.w);
    glm::vec2 anchorLow = parentMin + anchorMin_ * parentSize;
    glm::vec2 anchorHigh = parentMin + anchorMax_ * parentSize;
    // The anchored position counts from a point between the anchors, chosen by the pivot. In a
    // parent (-150, -100, 300, 200), both anchors at (0.5, 1) give (0, 100), and an anchored
    // position of (0, -20) ends at (0, 80).
    glm::vec2 reference = anchorLow + (anchorHigh - anchorLow) * pivot_;
    glm::vec2 xy = reference + anchoredPosition_;
    return {xy.x, xy.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(glm::vec3 position) {
    glm::vec4 parent = ParentRect();
    glm::vec3 current = LocalPositionIn(parent);
    // x and y are not stored as such: the anchored position takes up the difference. The parent's
    // rectangle is fetched once and serves for the size as well.
    anchoredPosition_ += glm::vec2(position.x - current.x, position.y - current.y);
    localPosition_.z = position.z;
    Changed(SizeIn(parent));
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    glm::vec4 r = rect();
    // In the rectangle's own axes: low left, high left, high right, low right.
    return {TransformPoint({r.x, r.y, 0}), TransformPoint({r.x, r.y + r.w, 0}),
            TransformPoint({r.x + r.z, r.y + r.w, 0}), TransformPoint({r.x + r.z, r.y, 0})};
}

bool RectTransform::Contains(glm::vec2 worldPoint) const {
    // Testing in local space accounts for rotation and scale. Points on the edge count as inside.
    glm::vec3 local = InverseTransformPoint({worldPoint, 0});
    glm::vec4 r = rect();
    return local.x >= r.x && local.x <= r.x + r.z && local.y >= r.y && local.y <= r.y + r.w;
}

// Anchors at the parent's corners and no size delta make the size equal to the parent's. The pivot
// is kept.
void RectTransform::FillParent() {
    anchorMin_ = glm::vec2(0);
    anchorMax_ = glm::vec2(1);
    anchoredPosition_ = glm::vec2(0);
    sizeDelta_ = glm::vec2(0);
    Changed();
}

}  // namespace engine
