/*
 * Finds the camera's shake component by class name after the delay and writes its settings through
 * reflected fields. A missing camera, class or component ends the routine without an error.
 */
#include "actions/effects/camera_effects.h"

#include "actions/effects/main_camera.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <nlohmann/json.hpp>

namespace effects {
namespace {

// Writes a number into a component's field of that name, as a template would.
void SetField(engine::Component& component, std::string_view name, float value) {
    // A name that matches no field changes nothing and logs nothing; only a field that rejects the
    // number is reported.
    engine::NoReferences context;
    component.GetClass().ForEachField(component, [&](const engine::FieldInfo& field, void* address) {
        if (field.name != name) return;
        try {
            field.ops->load(address, engine::Json(value), context);
        } catch (const engine::DataError& e) {
            engine::log::Error("{}: field {} takes no number: {}", component.object().Path(), name, e.what());
        }
    });
}

}  // namespace

void ZuvCameraEffectsProxy::OnEnable() {
    if (MainCamera(world())) StartRoutine(Shake());
}

engine::Routine ZuvCameraEffectsProxy::Shake() {
    co_await engine::Wait(shakeDelay);
    // Looked up again because the camera seen in OnEnable may have gone during the delay.
    engine::Camera* camera = MainCamera(world());
    const engine::ComponentClass* shakeClass = engine::FindComponentClass(kShakeClass);
    engine::Component* found = camera && shakeClass ? camera->object().Get(*shakeClass) : nullptr;
    if (!found) co_return;
    // The raw pointer must not be used after the next wait: the component can be destroyed
    // meanwhile, and then this reference tests false.
    engine::Ref<engine::Component> shaker = found;
    SetField(*found, "shake", shakeTime);
    found->SetEnabled(true);
    SetField(*found, "shakeAmount", shakeAmount);
    SetField(*found, "decreaseFactor", decreaseFactor);
    co_await engine::Wait(shakeTime);
    if (shaker) SetField(*shaker, "decreaseFactor", 1);
}

DEFINE_COMPONENT(ZuvCameraEffectsProxy);

}  // namespace effects
