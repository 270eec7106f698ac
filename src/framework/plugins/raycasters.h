#pragma once
// The switches through which stages turn input on and off. The engine hits
// every canvas's graphics and every collider; while a ZuvGraphicRaycaster is
// disabled, the graphics under its object take no hits, and while a
// ZuvPhysicsRaycaster is disabled, the colliders its camera sees take none.
// A ZuvPhysicsSortLayer sets where its colliders' hits lie among the others.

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

// On a camera: the switch for the hits on colliders of the layers it sees.
class ZuvPhysicsRaycaster : public engine::Component, public engine::ColliderHitGate {
    COMPONENT(ZuvPhysicsRaycaster, engine::Component)

public:
    bool PassesHit(const engine::Collider2D& collider) const override;
};

// The sorting layer and order of the hits on its object's colliders: a higher
// layer, then a higher order, is hit first.
class ZuvPhysicsSortLayer : public engine::Component, public engine::ColliderHitOrder {
    COMPONENT(ZuvPhysicsSortLayer, engine::Component)

public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    FIELDS(sortingLayer, sortingOrder)

    int hitSortingLayer() const override { return sortingLayer; }
    int hitSortingOrder() const override { return sortingOrder; }
};

}  // namespace framework::plugins
