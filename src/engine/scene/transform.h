#pragma once
// Placement of an object relative to its parent. Every object has a Transform;
// objects of the UI have a RectTransform, which adds a rectangle laid out by
// anchors in the parent's rectangle. Coordinates are y up, in design units.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>

namespace engine {

class Object;
class RectTransform;

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}
    virtual ~Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return owner_; }
    Transform* parent() const;
    virtual RectTransform* AsRect() { return nullptr; }

    // Local placement.
    virtual glm::vec3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(glm::vec3 position);
    glm::quat localRotation() const { return localRotation_; }
    void SetLocalRotation(glm::quat rotation);
    glm::vec3 localScale() const { return localScale_; }
    void SetLocalScale(glm::vec3 scale);
    void SetLocalScale(float uniform) { SetLocalScale(glm::vec3(uniform)); }
    // Euler angles in degrees, each read back in [0, 360).
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    // World placement.
    glm::vec3 position() const;
    void SetPosition(glm::vec3 position);
    glm::quat rotation() const;
    void SetRotation(glm::quat rotation);
    glm::vec3 eulerAngles() const;
    glm::vec3 lossyScale() const;

    const glm::mat4& localToWorld() const;
    glm::mat4 worldToLocal() const;  // a scale of 0 gives a matrix that maps everything to the origin
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;

    // Marks this transform and everything below it as moved.
    void Invalidate();

protected:
    glm::mat4 LocalMatrix() const;

    Object& owner_;
    glm::vec3 localPosition_{0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1};

private:
    mutable glm::mat4 world_{1};
    mutable bool dirty_ = true;
};

// A rectangle in the parent's rectangle. Its anchors are fractions of the
// parent's rectangle; the pivot is the fraction of its own rectangle that the
// anchored position places. With both anchors at one point, sizeDelta is the
// size; spread anchors stretch it with the parent.
class RectTransform final : public Transform {
public:
    using Transform::Transform;
    RectTransform* AsRect() override { return this; }

    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 anchoredPosition() const { return anchoredPosition_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(glm::vec2 value);
    void SetAnchorMax(glm::vec2 value);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 value);  // keeps the anchored position, so the rectangle moves
    void SetAnchoredPosition(glm::vec2 value);
    void SetSizeDelta(glm::vec2 value);

    // Edges relative to the anchors: lower-left and upper-right.
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);

    // The rectangle in local space, relative to the pivot: x, y, width, height.
    glm::vec4 rect() const;
    glm::vec2 size() const;
    void SetSize(glm::vec2 size);  // keeps the anchors
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<glm::vec3, 4> WorldCorners() const;
    bool Contains(glm::vec2 worldPoint) const;

    glm::vec3 localPosition() const override;
    void SetLocalPosition(glm::vec3 position) override;

    // Stretches over the whole parent: anchors 0 to 1, no offsets.
    void FillParent();

private:
    // The parent's rectangle (x, y, w, h), or an empty one at the origin.
    glm::vec4 ParentRect() const;
    // Finding the parent's rectangle walks up to the root, so callers that need it twice pass it.
    glm::vec2 SizeIn(const glm::vec4& parent) const;
    glm::vec3 LocalPositionIn(const glm::vec4& parent) const;
    void Changed();
    void Changed(glm::vec2 size);

    glm::vec2 toldSize_{100};  // the size handlers last heard of
    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0};
    glm::vec2 sizeDelta_{100};
};

}  // namespace engine
