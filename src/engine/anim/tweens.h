#pragma once
// The tweens of the engine: placement (local or anchored position, rotation,
// scale) and looks (alpha, colour). Alpha and colour act on the object's
// Graphic, or on every Graphic below it with includeChildren; alpha goes
// through the object's CanvasGroup instead when it has one, which fades the
// whole subtree at once.

#include "engine/anim/tween.h"
#include "engine/scene/color.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class TweenPosition : public Tween {
    COMPONENT(TweenPosition, Tween)

public:
    glm::vec3 from{0};
    glm::vec3 to{0};
    FIELDS(from, to)

    void SetStartToCurrentValue() override;
    void SetEndToCurrentValue() override;

protected:
    void Apply(float factor) override;
};

// The anchored position of a RectTransform; on an object without one it does nothing.
class TweenAnchoredPosition : public Tween {
    COMPONENT(TweenAnchoredPosition, Tween)

public:
    glm::vec2 from{0};
    glm::vec2 to{0};
    FIELDS(from, to)

    void SetStartToCurrentValue() override;
    void SetEndToCurrentValue() override;

protected:
    void Apply(float factor) override;
};

// Local rotation as angles in degrees, interpolated as numbers, so 0 to 360 is a full turn.
class TweenRotation : public Tween {
    COMPONENT(TweenRotation, Tween)

public:
    glm::vec3 from{0};
    glm::vec3 to{0};
    FIELDS(from, to)

    void SetStartToCurrentValue() override;
    void SetEndToCurrentValue() override;

protected:
    void Apply(float factor) override;
};

class TweenScale : public Tween {
    COMPONENT(TweenScale, Tween)

public:
    glm::vec3 from{1};
    glm::vec3 to{1};
    FIELDS(from, to)

    void SetStartToCurrentValue() override;
    void SetEndToCurrentValue() override;

protected:
    void Apply(float factor) override;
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

}  // namespace engine
