/*
 * Moves a content rectangle within a view by drags, the wheel, scrollbars and its own glide or
 * spring. Drags, the wheel and LateUpdate go through SetContentPosition, which keeps locked axes
 * still, while Offset measures how far a position leaves an edge uncovered. LateUpdate also learns
 * a drag's velocity from how far the content went, then calls Changed. Changed updates the
 * scrollbars silently, so they do not move the content in turn, and reports a new normalized
 * position.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/anim/ease.h"
#include "engine/input/raycast.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// How far content pulled `overStretch` past its edge moves: less and less the
// further it is pulled, never more than the viewport.
float Rubber(float overStretch, float viewSize) {
    // A view without size would divide by zero below. In a view of 550, a pull of 100 gives 100 *
    // 0.55 / 550 = 0.1, and (1 - 1 / 1.1) * 550 = 50, so half the pull shows.
    if (viewSize <= 0) return 0;
    float pulled = (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize;
    return overStretch < 0 ? -pulled : pulled;
}

}  // namespace

RectTransform* ScrollRect::Content() const { return content ? content->rect() : nullptr; }

RectTransform* ScrollRect::View() const {
    if (viewport) return viewport->rect();
    return rect();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* view = View();
    if (!view) return {};
    glm::vec4 box = view->rect();
    return {{box.x, box.y}, {box.x + box.z, box.y + box.w}};
}

ScrollRect::Bounds ScrollRect::ContentBounds(glm::vec2 shift) const {
    RectTransform* c = Content();
    RectTransform* view = View();
    if (!c || !view) return {};
    Bounds b{glm::vec2(1e30f), glm::vec2(-1e30f)};
    for (auto corner : c->WorldCorners()) {
        glm::vec2 p(view->InverseTransformPoint(corner));
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    b.min += shift;
    b.max += shift;
    return b;
}

// A view scaled to nothing on an axis (a page that is still to open) has no inside to measure the
// content against: the content then stays where it was put.
bool ScrollRect::Flattened() const {
    RectTransform* view = View();
    if (!view) return true;
    glm::vec3 scale = view->lossyScale();
    return std::abs(scale.x) < 1e-4f || std::abs(scale.y) < 1e-4f;
}

// Finds for each axis the move that closes a gap at an edge; zero means there is nothing to
// correct. In a view from 0 to 100, content from -20 to 60 with its pivot at 0.5 has 20 to spare,
// counts as -30 to 70 and gets an offset of 30, which centres it at 10 to 90.
glm::vec2 ScrollRect::Offset(glm::vec2 shift) const {
    glm::vec2 offset(0);
    if (movementType == MovementType::Unrestricted || !Content() || Flattened()) return offset;
    Bounds view = ViewBounds();
    Bounds bounds = ContentBounds(shift);
    glm::vec2 pivot = Content()->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (!Moves(axis)) continue;
        // Content smaller than the view is held as if it were the view's size, about its pivot.
        float spare = view.size()[axis] - bounds.size()[axis];
        float min = bounds.min[axis], max = bounds.max[axis];
        if (spare > 0) {
            min -= spare * pivot[axis];
            max += spare * (1 - pivot[axis]);
        }
        // After the widening the content is at least as long as the view, so a gap can open at one
        // end only.
        if (min > view.min[axis]) {
            offset[axis] = view.min[axis] - min;
        } else if (max < view.max[axis]) {
            offset[axis] = view.max[axis] - max;
        }
        if (std::abs(offset[axis]) < 0.001f) offset[axis] = 0;  // rounding of the corners, not a stretch
    }
    return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    RectTransform* c = Content();
    if (!c) return;
    glm::vec2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) c->SetAnchoredPosition(position);
}

void ScrollRect::OnEnable() {
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = (axis == 0 ? horizontalScrollbar : verticalScrollbar).get();
        if (!bar) continue;
        scrollbarConnections_[axis] = bar->onValueChanged.Connect([this, axis](float v) {
            SetNormalizedPosition(v, axis);
            StopMovement();
        });
    }
    // LateUpdate measures speed from here; a stale position would read as a jump.
    if (RectTransform* c = Content()) previous_ = c->anchoredPosition();
}

void ScrollRect::OnDisable() {
    for (auto& c : scrollbarConnections_) c.Disconnect();
    dragging_ = false;
    StopMovement();
}

void ScrollRect::OnPointerDown(PointerEvent&) { StopMovement(); }

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    if (!Content() || !View()) return;
    dragging_ = true;
    // From the press, so the content stays under the finger through the drag threshold.
    pointerStart_ = ScreenToLocal(View()->object(), event.pressPosition);
    contentStart_ = Content()->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEvent& event) {
    if (!dragging_ || !Content()) return;
    glm::vec2 pointer = ScreenToLocal(View()->object(), event.position);
    glm::vec2 position = contentStart_ + (pointer - pointerStart_);
    // Offset takes a shift from where the content stands now, not from where the drag began.
    // Adding the result puts the content on its edge; Rubber then gives part of the pull back.
    glm::vec2 offset = Offset(position - Content()->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        glm::vec2 viewSize = ViewBounds().size();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0) position[axis] -= Rubber(offset[axis], viewSize[axis]);
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEvent&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEvent& event) {
    if (!Content()) return;
    glm::vec2 delta = event.scrollDelta * scrollSensitivity;
    delta.y = -delta.y;  // a wheel turned up shows what is above
    // With one free axis the stronger wheel direction drives it, so a sideways wheel still scrolls
    // a vertical list.
    if (vertical && !horizontal && std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    if (horizontal && !vertical && std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    glm::vec2 position = Content()->anchoredPosition() + delta;
    if (movementType == MovementType::Clamped) position += Offset(position - Content()->anchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = Content();
    float dt = float(world().clock().realDeltaTime);
    // The speed of a drag is divided by dt below, so a frame without elapsed time is skipped.
    if (!c || dt <= 0) return;
    glm::vec2 current = c->anchoredPosition();
    glm::vec2 offset = Offset(glm::vec2(0));
    if (!dragging_ && (offset != glm::vec2(0) || velocity_ != glm::vec2(0))) {
        glm::vec2 position = current;
        for (int axis = 0; axis < 2; ++axis) {
            bool moves = Moves(axis);
            if (moves && movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                float target = current[axis] + offset[axis];
                position[axis] = SpringTowards(current[axis], target, speed, elasticity, dt);
                // Snapping the last hundredth and dropping speeds below 1 lets the spring come to
                // rest instead of creeping on.
                if (std::abs(position[axis] - target) < 0.01f) position[axis] = target;
                velocity_[axis] = std::abs(speed) < 1 ? 0 : speed;
            } else if (moves && inertia) {
                // The power makes the slowing independent of the frame rate: at 0.135, a speed of
                // 1000 is 135 after one second, however many frames that took.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            glm::vec2 back = Offset(position - current);
            position += back;
            for (int axis = 0; axis < 2; ++axis) {
                if (back[axis] != 0) velocity_[axis] = 0;  // stopped by the edge
            }
        }
        SetContentPosition(position);
    }
    // The speed is smoothed: a frame of 0.02 s closes a fifth of the gap to the measured speed,
    // one of 0.1 s the whole gap. Holding still before the release thus wears the glide down.
    if (dragging_ && inertia) {
        glm::vec2 measured = (c->anchoredPosition() - previous_) / dt;
        velocity_ += (measured - velocity_) * std::min(1.0f, dt * 10);
    }
    previous_ = c->anchoredPosition();
    Changed();
}

glm::vec2 ScrollRect::normalizedPosition() const {
    Bounds view = ViewBounds();
    Bounds bounds = ContentBounds();
    glm::vec2 out(0);
    for (int axis = 0; axis < 2; ++axis) {
        // For a view from 0 to 100 and content from -50 to 150, the range is 100, 50 is scrolled
        // and the result is 0.5. Without a range to divide by, the result is just 0 or 1.
        float range = bounds.size()[axis] - view.size()[axis];
        float scrolled = view.min[axis] - bounds.min[axis];
        out[axis] = range > 0.001f ? scrolled / range : (scrolled > 0 ? 1.0f : 0.0f);
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = Content();
    if (!c) return;
    Bounds view = ViewBounds();
    Bounds bounds = ContentBounds();
    float range = std::max(0.0f, bounds.size()[axis] - view.size()[axis]);
    // Puts the content's lower edge value * range below the view's. With the view 0 to 100,
    // content -50 to 150 and value 0.25, the shift is 0 - 25 + 50 = 25. The value is not clamped,
    // and a locked axis moves too.
    float shift = view.min[axis] - value * range - bounds.min[axis];
    glm::vec2 position = c->anchoredPosition();
    position[axis] += shift;
    c->SetAnchoredPosition(position);
    Changed();
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SyncScrollbars() {
    Bounds view = ViewBounds();
    Bounds bounds = ContentBounds();
    glm::vec2 normalized = normalizedPosition();
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = (axis == 0 ? horizontalScrollbar : verticalScrollbar).get();
        if (!bar) continue;
        float length = bounds.size()[axis];
        bar->SetSize(length > 0 ? std::clamp(view.size()[axis] / length, 0.0f, 1.0f) : 1.0f);
        bar->SetValue(normalized[axis], false);
    }
}

void ScrollRect::Changed() {
    SyncScrollbars();
    glm::vec2 normalized = normalizedPosition();
    if (normalized == reported_) return;
    // Stored before the signal goes out, so a handler that calls back into Changed does not get
    // the same position reported again.
    reported_ = normalized;
    onValueChanged(normalized);
}

DEFINE_COMPONENT(ScrollRect);

}  // namespace engine
