#pragma once
// A handle sliding along a track: value 0 to 1 is where it is, size 0 to 1
// how much of the track it covers. Dragging the handle changes the value; a
// scroll rect drives both to show how far its content is scrolled.

#include "engine/scene/signal.h"
#include "engine/ui/selectable.h"

namespace engine {

NAMED_ENUM(ScrollbarDirection, int, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

class Scrollbar : public Selectable, public DragHandler {
    COMPONENT(Scrollbar, Selectable)

public:
    Ref<Object> handle;  // a child of the track; its anchors are set along the track
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
    float value = 0;
    float size = 0.2f;
    int numberOfSteps = 0;  // 0 or 1: any value; more: that many evenly spaced values
    FIELDS(handle, direction, value, size, numberOfSteps)

    Signal<float> onValueChanged;

    void SetValue(float v, bool notify = true);
    void SetSize(float s);
    int axis() const { return direction <= ScrollbarDirection::RightToLeft ? 0 : 1; }
    bool reversed() const {
        return direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
    }

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    void PlaceHandle();
    // The value that puts the handle's centre, less the grab offset, under the pointer.
    void FollowPointer(glm::vec2 screen);
    float grab_ = 0;  // where on the handle it was taken, from its centre, in track units
};

}  // namespace engine
