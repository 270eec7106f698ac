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
    return a + (b - a) * t;
}

Color Mix(const Color& a, const Color& b, float t) {
    t = glm::clamp(t, 0.0f, 1.0f);
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

// Graphics are found by their class description, so this file needs nothing
// of the drawing code but the Graphic's colour.
void ForEachGraphic(const Object& object, bool includeChildren, const std::function<bool(Graphic&)>& f) {
    for (auto& component : object.components()) {
        if (!component->IsAlive() || !component->GetClass().IsA(Graphic::StaticClass())) continue;
        if (!f(*static_cast<Graphic*>(component.get()))) return;
    }
    if (!includeChildren) return;
    for (auto& child : object.children()) ForEachGraphic(*child, true, f);
}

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

void TweenPosition::Apply(float factor) { transform().SetLocalPosition(Mix(from, to, factor)); }
void TweenPosition::SetStartToCurrentValue() { from = transform().localPosition(); }
void TweenPosition::SetEndToCurrentValue() { to = transform().localPosition(); }

void TweenAnchoredPosition::Apply(float factor) {
    if (auto* r = rect()) r->SetAnchoredPosition(Mix(from, to, factor));
}
void TweenAnchoredPosition::SetStartToCurrentValue() {
    if (auto* r = rect()) from = r->anchoredPosition();
}
void TweenAnchoredPosition::SetEndToCurrentValue() {
    if (auto* r = rect()) to = r->anchoredPosition();
}

void TweenRotation::Apply(float factor) { transform().SetLocalEulerAngles(Mix(from, to, factor)); }
void TweenRotation::SetStartToCurrentValue() { from = transform().localEulerAngles(); }
void TweenRotation::SetEndToCurrentValue() { to = transform().localEulerAngles(); }

void TweenScale::Apply(float factor) { transform().SetLocalScale(Mix(from, to, factor)); }
void TweenScale::SetStartToCurrentValue() { from = transform().localScale(); }
void TweenScale::SetEndToCurrentValue() { to = transform().localScale(); }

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

void TweenAlpha::Apply(float factor) { SetValue(Mix(from, to, glm::clamp(factor, 0.0f, 1.0f))); }

Color TweenColor::value() const { return FirstColor(object(), includeChildren); }

void TweenColor::SetValue(Color color) {
    Paint(object(), includeChildren, [color](Color) { return color; });
}

void TweenColor::Apply(float factor) { SetValue(Mix(from, to, factor)); }

}  // namespace engine
