/*
 * Pointer and selection events set flags, Refresh reduces them to one state, and Show starts a
 * fade from the present look to that state's look. Update advances the fade, and Apply writes it
 * to the target's colour or the object's scale. Scales are taken relative to restScale_, read on
 * creation, so repeated presses do not shrink the widget further.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

#include <algorithm>

namespace engine {

namespace {

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

Color ColorBlock::Of(SelectionState state) const {
    Color c = normal;
    switch (state) {
        case SelectionState::Normal: c = normal; break;
        case SelectionState::Highlighted: c = highlighted; break;
        case SelectionState::Pressed: c = pressed; break;
        case SelectionState::Selected: c = selected; break;
        case SelectionState::Disabled: c = disabled; break;
    }
    // Each channel, alpha too, is capped at 1 after the multiplier.
    float m = colorMultiplier;
    return {std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m),
            std::min(1.0f, c.a * m)};
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::InteractableOf(object()); }

void Selectable::SetInteractable(bool value) {
    interactable = value;
    Refresh();
}

Graphic* Selectable::Target() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return object().Get<Graphic>();
}

void Selectable::OnCreate() { restScale_ = transform().localScale(); }

void Selectable::OnEnable() { Refresh(true); }

// Hover and press are forgotten, but the selected flag is kept for the next OnEnable, whose
// instant Refresh shows the state without a fade.
void Selectable::OnDisable() {
    hovered_ = pressed_ = false;
    if (transition == Transition::Scale) transform().SetLocalScale(restScale_);
}

void Selectable::OnPointerEnter(PointerEvent&) {
    hovered_ = true;
    Refresh();
}
void Selectable::OnPointerExit(PointerEvent&) {
    hovered_ = false;
    Refresh();
}
void Selectable::OnPointerDown(PointerEvent&) {
    pressed_ = true;
    Refresh();
}
void Selectable::OnPointerUp(PointerEvent&) {
    pressed_ = false;
    Refresh();
}
void Selectable::OnSelect(PointerEvent&) {
    selected_ = true;
    Refresh();
}
void Selectable::OnDeselect(PointerEvent&) {
    selected_ = false;
    Refresh();
}

void Selectable::Refresh(bool instant) {
    // The order is the priority: a disabled widget looks disabled even while pressed, and a press
    // outranks hover and selection.
    SelectionState next = !IsInteractable() ? SelectionState::Disabled
                          : pressed_        ? SelectionState::Pressed
                          : hovered_        ? SelectionState::Highlighted
                          : selected_       ? SelectionState::Selected
                                            : SelectionState::Normal;
    if (next == state_ && !instant) return;
    state_ = next;
    Show(instant);
}

void Selectable::Show(bool instant) {
    Graphic* target = Target();
    // Starting from the colour shown now, not from the old state's colour, keeps an interrupted
    // fade from jumping.
    fromColor_ = target ? target->color : Color::White();
    toColor_ = colors.Of(state_);
    // The present scale as a share of the rest scale, judged by x alone; the floor avoids dividing
    // by zero.
    fromScale_ = transform().localScale().x / std::max(1e-6f, restScale_.x);
    toScale_ = state_ == SelectionState::Pressed ? pressedScale : 1.0f;
    // Without a duration the fade starts finished, so Update returns before dividing by it.
    fade_ = instant || colors.fadeDuration <= 0 ? 1.0f : 0.0f;
    Apply();
}

void Selectable::Update() {
    if (fade_ >= 1) return;  // at rest: leave the graphic to others
    fade_ = std::min(1.0f, fade_ + float(world().clock().realDeltaTime) / colors.fadeDuration);
    Apply();
}

void Selectable::Apply() {
    if (transition == Transition::ColorTint) {
        if (Graphic* target = Target()) target->SetColor(Mix(fromColor_, toColor_, fade_));
    } else if (transition == Transition::Scale) {
        transform().SetLocalScale(restScale_ * (fromScale_ + (toScale_ - fromScale_) * fade_));
    }
}

template const FieldOps& OpsFor<Transition>();
template const FieldOps& OpsFor<ColorBlock>();

DEFINE_COMPONENT(Selectable);

}  // namespace engine
