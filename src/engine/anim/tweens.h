#pragma once
// The tweens of the engine: placement (local or anchored position, rotation,
// scale) and looks (alpha, colour). Alpha and colour act on the object's
// Graphic, or on every Graphic below it with includeChildren; alpha goes
// through the object's CanvasGroup instead when it has one, which fades the
// whole subtree at once.

#include "engine/anim/tween.h"
#include "engine/scene/color.h"
#include "engine/scene/object.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>

namespace engine {

// What a placement tween moves: how it reads the value (none when the object
// cannot have it) and writes it, and the value it starts from.
namespace placement {
struct LocalPosition {
    using Value = glm::vec3;
    static Value Rest() { return Value(0); }
    static std::optional<Value> Get(const Object& object);
    static void Set(Object& object, Value value);
};
// The anchored position of a RectTransform; an object without one has none.
struct AnchoredPosition {
    using Value = glm::vec2;
    static Value Rest() { return Value(0); }
    static std::optional<Value> Get(const Object& object);
    static void Set(Object& object, Value value);
};
// Local rotation as angles in degrees, interpolated as numbers, so 0 to 360 is a full turn.
struct LocalRotation {
    using Value = glm::vec3;
    static Value Rest() { return Value(0); }
    static std::optional<Value> Get(const Object& object);
    static void Set(Object& object, Value value);
};
struct LocalScale {
    using Value = glm::vec3;
    static Value Rest() { return Value(1); }
    static std::optional<Value> Get(const Object& object);
    static void Set(Object& object, Value value);
};
}  // namespace placement

// Moves one placement value of its object straight from `from` to `to`.
template <class Access>
class PlacementTween : public Tween {
public:
    using Value = typename Access::Value;
    Value from = Access::Rest();
    Value to = Access::Rest();

    void SetStartToCurrentValue() override {
        if (auto now = Access::Get(object())) from = *now;
    }
    void SetEndToCurrentValue() override {
        if (auto now = Access::Get(object())) to = *now;
    }

protected:
    void Apply(float factor) override { Access::Set(object(), from + (to - from) * factor); }
};

class TweenPosition : public PlacementTween<placement::LocalPosition> {
    COMPONENT(TweenPosition, PlacementTween<placement::LocalPosition>)
    FIELDS(from, to)
};

class TweenAnchoredPosition : public PlacementTween<placement::AnchoredPosition> {
    COMPONENT(TweenAnchoredPosition, PlacementTween<placement::AnchoredPosition>)
    FIELDS(from, to)
};

class TweenRotation : public PlacementTween<placement::LocalRotation> {
    COMPONENT(TweenRotation, PlacementTween<placement::LocalRotation>)
    FIELDS(from, to)
};

class TweenScale : public PlacementTween<placement::LocalScale> {
    COMPONENT(TweenScale, PlacementTween<placement::LocalScale>)
    FIELDS(from, to)
};

// Alpha stays within [0, 1] even where the curve overshoots.
class TweenAlpha : public Tween {
    COMPONENT(TweenAlpha, Tween)

public:
    float from = 1;
    float to = 1;
    bool includeChildren = false;
    FIELDS(from, to, includeChildren)

    float value() const;
    void SetValue(float alpha);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void Apply(float factor) override;
};

// Colour of the graphics, alpha included; channels stay within [0, 1].
class TweenColor : public Tween {
    COMPONENT(TweenColor, Tween)

public:
    Color from = Color::White();
    Color to = Color::White();
    bool includeChildren = false;
    FIELDS(from, to, includeChildren)

    // The first graphic's colour, white without one.
    Color value() const;
    void SetValue(Color color);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void Apply(float factor) override;
};

// Adds a tween of type T to `object` that plays `duration` seconds after
// `delay` and then removes itself.
template <class T>
T& AddTweenOnce(Object& object, float duration, float delay = 0) {
    T& tween = object.Add<T>();
    tween.duration = duration;
    tween.delay = delay;
    tween.destroyOnFinish = true;
    return tween;
}

}  // namespace engine
