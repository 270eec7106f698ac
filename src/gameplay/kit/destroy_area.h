#pragma once
// The clean-up area around the play field: whatever leaves it (a flung
// effect, a fallen crumb) goes back to the object pool, or is destroyed
// unless it is marked to stay. The area needs a trigger collider on its
// object, and the world's trigger checks.

#include "engine/input/trigger_system.h"
#include "engine/scene/component.h"

namespace kit {

class DestroyArea : public engine::Component, public engine::TriggerHandler {
    COMPONENT(DestroyArea, engine::Component)

public:
    void OnTriggerEnter(engine::Collider2D&) override {}
    void OnTriggerExit(engine::Collider2D& other) override;
};

// Marks an object that may leave the area and live on.
class IgnoreDestroyArea : public engine::Component {
    COMPONENT(IgnoreDestroyArea, engine::Component)
};

}  // namespace kit
