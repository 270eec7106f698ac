/*
 * Reads and writes what tweens animate: an object's position, rotation and scale, its rect's
 * anchored position, and the alpha or colour of its graphics. The alpha and colour tweens blend
 * `from` and `to` by the eased factor in Apply and hand the result to SetValue, which repaints the
 * object's graphics, and those below it when includeChildren is set. Alpha goes to a CanvasGroup
 * instead when the object has one.
 */
#include "engine/anim/tweens.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

#include <glm/common.hpp>

#include <functional>

namespace engine {
namespace {

template <class V>
V Mix(const V& a, const V& b, float t) {
    // t is not limited here, so an overshooting factor runs past b: from 2 to 10 at 1.1 gives
    // 10.8.
    return a + (b - a) * t;
}

Color Mix(const Color& a, const Color& b, float t) {
    // Without the clamp an overshoot could push a channel out of range: 0.2 to 1 at 1.25 would
    // give 1.2.
    t = glm::clamp(t, 0.0f, 1.0f);
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

// Graphics are found by their class description, so this file needs nothing
// of the drawing code but the Graphic's colour.
void ForEachGraphic(const Object& object, bool includeChildren, const std::function<bool(Graphic&)>& f) {
    for (auto& component : object.components()) {
        // The class check must come before the static_cast, which checks nothing itself.
        if (!component->IsAlive() || !component->GetClass().IsA(Graphic::StaticClass())) continue;
        if (!f(*static_cast<Graphic*>(component.get()))) return;
    }
    if (!includeChildren) return;
    for (auto& child : object.children()) ForEachGraphic(*child, true, f);
}

// `change` receives each graphic's own colour, so a change of alpha can keep differing hues.
void Paint(const Object& object, bool includeChildren, const std::function<Color(Color)>& change) {
    ForEachGraphic(object, includeChildren, [&](Graphic& graphic) {
        graphic.color = change(graphic.color);
        graphic.SetVerticesDirty();
        return true;
    });
}

Color FirstColor(const Object& object, bool includeChildren) {
    Color found = Color::White();
    ForEachGraphic(object, includeChildren, [&](Graphic& graphic) {
        found = graphic.color;
        return false;
    });
    return found;
}

}  // namespace

namespace placement {

std::optional<glm::vec3> LocalPosition::Get(const Object& object) {
    return object.transform().localPosition();
}
void LocalPosition::Set(Object& object, glm::vec3 value) { object.transform().SetLocalPosition(value); }

std::optional<glm::vec2> AnchoredPosition::Get(const Object& object) {
    // An object without a rect has no value to read, and Set then does nothing.
    if (auto* r = object.rect()) return r->anchoredPosition();
    return std::nullopt;
}
void AnchoredPosition::Set(Object& object, glm::vec2 value) {
    if (auto* r = object.rect()) r->SetAnchoredPosition(value);
}

std::optional<glm::vec3> LocalRotation::Get(const Object& object) {
    return object.transform().localEulerAngles();
}
void LocalRotation::Set(Object& object, glm::vec3 value) { object.transform().SetLocalEulerAngles(value); }

std::optional<glm::vec3> LocalScale::Get(const Object& object) { return object.transform().localScale(); }
void LocalScale::Set(Object& object, glm::vec3 value) { object.transform().SetLocalScale(value); }

}  // namespace placement

float TweenAlpha::value() const {
    if (auto* group = object().Get<CanvasGroup>()) return group->alpha;
    return FirstColor(object(), includeChildren).a;
}

void TweenAlpha::SetValue(float alpha) {
    alpha = glm::clamp(alpha, 0.0f, 1.0f);
    if (auto* group = object().Get<CanvasGroup>()) {
        group->alpha = alpha;
        return;
    }
    Paint(object(), includeChildren, [alpha](Color c) { return c.WithAlpha(alpha); });
}

// The factor is clamped as well as the result: from 0.2 to 0.6 at 1.2 would give 0.68, which
// SetValue would let through.
void TweenAlpha::Apply(float factor) { SetValue(Mix(from, to, glm::clamp(factor, 0.0f, 1.0f))); }

Color TweenColor::value() const { return FirstColor(object(), includeChildren); }

void TweenColor::SetValue(Color color) {
    Paint(object(), includeChildren, [color](Color) { return color; });
}

// The factor goes in unclamped because Mix for colours limits it.
void TweenColor::Apply(float factor) { SetValue(Mix(from, to, factor)); }

DEFINE_COMPONENT(TweenPosition);
DEFINE_COMPONENT(TweenAnchoredPosition);
DEFINE_COMPONENT(TweenRotation);
DEFINE_COMPONENT(TweenScale);
DEFINE_COMPONENT(TweenAlpha);
DEFINE_COMPONENT(TweenColor);

}  // namespace engine
