/*
 * Places the handle by its anchors from value and size, and turns a pointer on the track back into
 * a value. Drags, and presses beside the handle, reach SetValue through FollowPointer, which
 * subtracts the grab offset that the press stored.
 */
#include "engine/ui/scrollbar.h"

#include "engine/input/raycast.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The track's rectangle: the handle's parent.
RectTransform* TrackOf(Object* handle) {
    return handle && handle->parent() ? handle->parent()->rect() : nullptr;
}

}  // namespace

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    PlaceHandle();
}

void Scrollbar::SetValue(float v, bool notify) {
    v = std::clamp(v, 0.0f, 1.0f);
    // Rounding before the comparison means a drag within one step changes nothing: with 5 steps,
    // 0.3 becomes round(1.2) / 4 = 0.25.
    if (numberOfSteps > 1) v = std::round(v * float(numberOfSteps - 1)) / float(numberOfSteps - 1);
    if (v == value) return;
    value = v;
    PlaceHandle();
    if (notify) onValueChanged(value);
}

void Scrollbar::SetSize(float s) {
    size = std::clamp(s, 0.0f, 1.0f);
    PlaceHandle();
}

void Scrollbar::PlaceHandle() {
    Object* h = handle.get();
    if (!h || !h->rect()) return;
    // The value runs over the part of the track the handle leaves free: at value 0.5 and size 0.2
    // it spans 0.4 to 0.6.
    float start = (reversed() ? 1 - value : value) * (1 - size);
    glm::vec2 min(0), max(1);
    min[axis()] = start;
    max[axis()] = start + size;
    h->rect()->SetAnchors(min, max);
    h->rect()->SetOffsetMin({0, 0});
    h->rect()->SetOffsetMax({0, 0});
}

void Scrollbar::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    RectTransform* track = TrackOf(handle.get());
    if (!track || !IsInteractable()) return;
    // Taking the handle keeps the point where it was taken; elsewhere the handle jumps there.
    glm::vec4 box = handle->rect()->rect();
    glm::vec2 onHandle = ScreenToLocal(*handle, event.position);
    float centre = box[axis()] + box[axis() + 2] / 2;
    bool onIt =
        handle->rect()->Contains(glm::vec2(handle->transform().TransformPoint(glm::vec3(onHandle, 0))));
    grab_ = onIt ? onHandle[axis()] - centre : 0;
    if (!onIt) FollowPointer(event.position);
}

void Scrollbar::OnDrag(PointerEvent& event) {
    if (IsInteractable()) FollowPointer(event.position);
}

void Scrollbar::FollowPointer(glm::vec2 screen) {
    RectTransform* track = TrackOf(handle.get());
    if (!track) return;
    glm::vec4 box = track->rect();
    float length = box[axis() + 2];
    float travel = length * (1 - size);
    // A handle that fills the track has nowhere to go, and the division below needs a travel.
    if (travel <= 0) return;
    float local = ScreenToLocal(track->object(), screen)[axis()] - grab_;
    // On a track from 0 to 100 with size 0.2 and no grab offset, a pointer at 50 gives (50 - 0 -
    // 10) / 80 = 0.5.
    float fraction = (local - box[axis()] - length * size / 2) / travel;
    SetValue(reversed() ? 1 - fraction : fraction);
}

DEFINE_COMPONENT(Scrollbar);

}  // namespace engine
