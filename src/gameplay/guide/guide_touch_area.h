#pragma once
// A spot a tutorial step can point at that has nothing of its own to press,
// such as the area over a burn ring: it takes the touch, so that the step
// pointing at it can end. Give it a graphic so that touches hit it.

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace gameplay {

class GuideTouchArea : public engine::Component, public engine::PointerDownHandler {
    COMPONENT(GuideTouchArea, engine::Component)

public:
    int touches = 0;  // presses taken, for whoever wants to know
    void OnPointerDown(engine::PointerEvent& event) override;
};

}  // namespace gameplay
