/*
 * Ties input switches to the engine's hit tests: a graphic raycaster makes sure a gate on its
 * object answers for it, while the physics one judges colliders itself.
 */
#include "framework/plugins/raycasters.h"

#include "engine/input/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace framework::plugins {

void ZuvGraphicRaycaster::OnCreate() {
    for (auto* gate : object().GetAll<RaycasterGate>()) {
        if (gate->raycaster == this) return;  // a clone brought its gate along
    }
    object().Add<RaycasterGate>().raycaster.Reset(this);
}

bool ZuvPhysicsRaycaster::PassesHit(const engine::Collider2D& collider) const {
    // A hit is refused only when this is disabled, the worlds match and the camera sees the layer.
    if (enabled() || &collider.world() != &world()) return true;
    auto* camera = object().Get<engine::Camera>();
    return !camera || !camera->Sees(collider.object().layer());
}

DEFINE_COMPONENT(ZuvGraphicRaycaster);
DEFINE_COMPONENT(RaycasterGate);
DEFINE_COMPONENT(ZuvPhysicsRaycaster);
DEFINE_COMPONENT(ZuvPhysicsSortLayer);

}  // namespace framework::plugins
