/*
 * Tweens one float in the materials, or one colour in the sprite renderers, of a target and, if
 * asked, its children. Both tweens look their drawables up on first use, keep the list, and write
 * one interpolated value to the whole list when Apply gets a factor. The static Begin calls all
 * end in TweenSpriteColor, which reuses the object's tween if it has one, so a new call takes over
 * the running one.
 */
#include "actions/effects/effect_tweens.h"

#include "actions/effects/own_material.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace effects {
namespace {

// The drawables of kind T tweened: all active ones below the target, or the target's own.
template <class T>
std::vector<T*> Find(engine::Object& target, bool includeChildren) {
    if (includeChildren) return target.GetAllInChildren<T>();
    std::vector<T*> out;
    if (auto* one = target.Get<T>()) out.push_back(one);
    return out;
}

float Limit(float factor) { return std::clamp(factor, 0.0f, 1.0f); }

}  // namespace

// ---- TweenRenderValue ----

const std::vector<std::shared_ptr<engine::Material>>& TweenRenderValue::Materials() {
    // Empty means not looked up yet, or nothing found, in which case the next call searches again.
    // Once filled, the list stays, so later changes to _target or include_children have no effect.
    if (materials_.empty()) {
        engine::Object& target = _target ? *_target : object();
        for (auto* drawable : Find<engine::Drawable>(target, include_children))
            materials_.push_back(MakeOwnMaterial(*drawable));
    }
    return materials_;
}

float TweenRenderValue::value() {
    auto& materials = Materials();
    return materials.empty() ? 0 : materials.front()->Float(field);
}

void TweenRenderValue::SetValue(float v) {
    for (auto& material : Materials()) material->floats[field] = v;
}

// With from 2 and to 6, a factor of 0.5 writes 4, while 1.3 is held at 1 and writes 6.
void TweenRenderValue::Apply(float factor) { SetValue(from + Limit(factor) * (to - from)); }

TweenSpriteColor& TweenRenderValue::Begin(engine::Object& object, float duration, engine::Color color) {
    return TweenSpriteColor::Begin(object, duration, color);
}

TweenSpriteColor& TweenRenderValue::Begin(engine::Object& object, float duration, engine::Color start,
                                          engine::Color end) {
    return TweenSpriteColor::Begin(object, duration, start, end);
}

// ---- TweenSpriteColor ----

const std::vector<engine::Ref<engine::SpriteRenderer>>& TweenSpriteColor::Sprites() {
    if (sprites_.empty()) {
        engine::Object& target = _target ? *_target : object();
        for (auto* sprite : Find<engine::SpriteRenderer>(target, include_children))
            sprites_.emplace_back(sprite);
    }
    return sprites_;
}

engine::Color TweenSpriteColor::value() {
    for (auto& sprite : Sprites()) {
        if (sprite) return sprite->color;
    }
    return engine::Color::White();
}

void TweenSpriteColor::SetValue(engine::Color c) {
    for (auto& sprite : Sprites()) {
        if (sprite) sprite->color = c;
    }
}

void TweenSpriteColor::Apply(float factor) {
    float t = Limit(factor);
    auto mix = [t](float a, float b) { return a + t * (b - a); };
    SetValue({mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)});
}

TweenSpriteColor& TweenSpriteColor::Begin(engine::Object& object, float duration, engine::Color color) {
    auto* tween = object.Get<TweenSpriteColor>();
    if (!tween) tween = &object.Add<TweenSpriteColor>();
    tween->duration = duration;
    // Read before anything is written, so a call in mid tween goes on from the colour now shown.
    // The sprites then all take this one colour, even where theirs differed.
    tween->from = tween->value();
    tween->to = color;
    if (duration <= 0) {
        tween->Apply(1);
        tween->SetEnabled(false);
    } else {
        tween->Restart();
    }
    return *tween;
}

TweenSpriteColor& TweenSpriteColor::Begin(engine::Object& object, float duration, engine::Color start,
                                          engine::Color end) {
    auto* tween = object.Get<TweenSpriteColor>();
    if (!tween) tween = &object.Add<TweenSpriteColor>();
    // The start travels through the sprites, as the other Begin reads its `from` back from them.
    tween->SetValue(start);
    return Begin(object, duration, end);
}

DEFINE_COMPONENT(TweenRenderValue);
DEFINE_COMPONENT(TweenSpriteColor);

}  // namespace effects
