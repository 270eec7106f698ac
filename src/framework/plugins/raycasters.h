#pragma once
// The switch through which stages turn a canvas's input on and off. The
// engine hits every canvas's graphics; while this component is disabled, the
// graphics under its object take no hits.

#include "engine/input/raycast.h"
#include "engine/scene/component.h"

namespace framework::plugins {

class ZuvGraphicRaycaster : public engine::Component {
    COMPONENT(ZuvGraphicRaycaster, engine::Component)

protected:
    void OnCreate() override;
};

// Added beside the raycaster: it refuses hits while the raycaster is
// disabled, which the raycaster itself cannot do, as the engine asks only
// enabled filters.
class RaycasterGate : public engine::Component, public engine::HitFilter {
    COMPONENT(RaycasterGate, engine::Component)

public:
    engine::Ref<ZuvGraphicRaycaster> raycaster;
    bool AllowsHit(glm::vec2) const override {
        auto* r = raycaster.get();
        return !r || r->enabled();
    }
};

}  // namespace framework::plugins
