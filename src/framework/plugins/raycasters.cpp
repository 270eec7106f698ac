#include "framework/plugins/raycasters.h"

#include "engine/scene/object.h"

namespace framework::plugins {

void ZuvGraphicRaycaster::OnCreate() {
    for (auto* gate : object().GetAll<RaycasterGate>()) {
        if (gate->raycaster == this) return;  // a clone brought its gate along
    }
    object().Add<RaycasterGate>().raycaster.Reset(this);
}

}  // namespace framework::plugins
