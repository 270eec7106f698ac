#pragma once
// Tweens for what the engine's own do not cover: one float of the materials of
// an object's drawables (by default "_TintColor"), and the colour of its
// sprite renderers. Factors past the ends of the curve stay at the ends.
#include "engine/anim/tween.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite_renderer.h"

#include <memory>
#include <string>
#include <vector>

namespace effects {

class TweenSpriteColor;

class TweenRenderValue : public engine::Tween {
    COMPONENT(TweenRenderValue, engine::Tween)
public:
    float from = 0;
    float to = 0;
    std::string field = "_TintColor";
    bool include_children = true;
    engine::Ref<engine::Object> _target;  // this object when empty
    FIELDS(from, to, field, include_children, _target)

    // The first drawable's value, 0 without drawables.
    float value();
    void SetValue(float v);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    // These start a sprite colour tween, as the ones of TweenSpriteColor do.
    static TweenSpriteColor& Begin(engine::Object& object, float duration, engine::Color color);
    static TweenSpriteColor& Begin(engine::Object& object, float duration, engine::Color start,
                                   engine::Color end);

protected:
    void Apply(float factor) override;

private:
    // The drawables, each with its own material, found on first use.
    const std::vector<std::shared_ptr<engine::Material>>& Materials();
    std::vector<std::shared_ptr<engine::Material>> materials_;
};

class TweenSpriteColor : public engine::Tween {
    COMPONENT(TweenSpriteColor, engine::Tween)
public:
    engine::Color from = engine::Color::White();
    engine::Color to = engine::Color::White();
    bool include_children = true;
    engine::Ref<engine::Object> _target;
    FIELDS(from, to, include_children, _target)

    // The first sprite's colour, white without one.
    engine::Color value();
    engine::Color color() { return value(); }
    void SetValue(engine::Color c);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    // Tweens the object's sprites from their colour now to `color`; a duration
    // of 0 or less shows the end at once and leaves the tween disabled.
    static TweenSpriteColor& Begin(engine::Object& object, float duration, engine::Color color);
    static TweenSpriteColor& Begin(engine::Object& object, float duration, engine::Color start,
                                   engine::Color end);

protected:
    void Apply(float factor) override;

private:
    const std::vector<engine::Ref<engine::SpriteRenderer>>& Sprites();
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites_;
};

}  // namespace effects
