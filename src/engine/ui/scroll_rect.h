#pragma once
// Lets a player drag a content rectangle around inside a viewport. On release
// the content glides on and slows down (inertia); pulled past its edges it
// stretches and springs back (elastic), or stops at them (clamped). Scrollbars
// follow the position and can move it.
//
// Positions are the content's anchored position; the content is a child of
// the viewport. The normalized position is 0 at the left or bottom edge and 1
// at the right or top.

#include "engine/input/pointer_event.h"
#include "engine/scene/object.h"
#include "engine/scene/signal.h"
#include "engine/ui/scrollbar.h"

namespace engine {

NAMED_ENUM(MovementType, int, Unrestricted, Elastic, Clamped)

class ScrollRect : public Component,
                   public PointerDownHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
    COMPONENT(ScrollRect, Component)

public:
    Ref<Object> content;
    Ref<Object> viewport;  // this object when unset
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of speed kept after one second
    float scrollSensitivity = 1;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    FIELDS(content, viewport, horizontal, vertical, movementType, elasticity, inertia, decelerationRate,
           scrollSensitivity, horizontalScrollbar, verticalScrollbar)

    Signal<glm::vec2> onValueChanged;  // the normalized position

    glm::vec2 velocity() const { return velocity_; }
    void SetVelocity(glm::vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = glm::vec2(0); }
    bool dragging() const { return dragging_; }

    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    void SetNormalizedPosition(float value, int axis);

    void OnPointerDown(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    RectTransform* Content() const;
    RectTransform* View() const;
    bool Moves(int axis) const { return axis == 0 ? horizontal : vertical; }
    // Lower-left and upper-right corners in the viewport's space.
    struct Bounds {
        glm::vec2 min{0}, max{0};
        glm::vec2 size() const { return max - min; }
    };
    Bounds ViewBounds() const;
    // The content's bounds, grown to the viewport's size where smaller (about its pivot).
    Bounds ContentBounds(glm::vec2 shift = glm::vec2(0)) const;
    // How far the content must move so that, moved by `shift`, it covers the viewport.
    bool Flattened() const;
    glm::vec2 Offset(glm::vec2 shift) const;
    void SetContentPosition(glm::vec2 position);
    void SyncScrollbars();
    void Changed();

    bool dragging_ = false;
    glm::vec2 velocity_{0};
    glm::vec2 pointerStart_{0};
    glm::vec2 contentStart_{0};
    glm::vec2 previous_{0};
    glm::vec2 reported_{-1};
    Connection scrollbarConnections_[2];
};

}  // namespace engine
