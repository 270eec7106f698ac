/*
 * Implements five independent components, each driven by its own engine hook: mesh building,
 * Update, creation, or a layout signal connected while the component is enabled.
 */
#include "actions/effects/ui_behaviours.h"

#include "actions/effects/main_camera.h"
#include "engine/input/pointer_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/scrollbar.h"

#include <cstring>
#include <functional>

namespace effects {

void Italic::ModifyMesh(const engine::Graphic&, engine::MeshBuilder& mesh) {
    for (auto& vertex : mesh.vertices) vertex.position.x += vertex.position.y / 10 * slope;
}

// Follows the slope, the one setting ModifyMesh depends on.
size_t Italic::ModifierKey() const { return std::hash<float>()(slope); }

void AutoDestroyIfNoChild::Update() {
    // An object already being destroyed is skipped, so the callback is not run for it again.
    if (object().childCount() > 0 || object().destroying()) return;
    if (destroyCallback) destroyCallback();
    world().Destroy(object());
}

void ConstScrollbarSize::OnEnable() {
    // The handler captures this, so OnDisable has to cut the connection. The scrollbar is looked
    // up at each layout, so it may be added or removed in between.
    layout_ = world().layoutPhase.Connect([this] {
        if (auto* scrollbar = object().Get<engine::Scrollbar>()) scrollbar->SetSize(float(constSize));
    });
}

void ConstScrollbarSize::OnDisable() { layout_.Disconnect(); }

void AutoInvalid::OnCreate() {
    if (isInConfirm && isInConfirm()) object().SetActive(false);
}

void DragItem::ResetState() {
    isMouseDown = false;
    lastMousePosition = glm::vec3(0);
}

void DragItem::Update() {
    auto* pointers = engine::PointerSystem::Of(world());
    engine::Camera* camera = MainCamera(world());
    if (!pointers) return;
    std::vector<const engine::PointerEvent*> down;
    for (int finger = 0; finger < 10; ++finger) {
        if (auto* pressed = pointers->Pressed(finger)) down.push_back(pressed);
    }
    if (down.size() >= 2) {
        // With several fingers down the position follows the lowest-numbered one, but isMouseDown
        // keeps its value: a touch that begins with two fingers does not count as a press.
        if (camera) lastMousePosition = ScreenToWorldPoint(*camera, down[0]->position);
        return;
    }
    if (down.empty()) {
        if (isMouseDown) ResetState();
        return;
    }
    isMouseDown = true;
    if (camera) lastMousePosition = ScreenToWorldPoint(*camera, down[0]->position);
}

DEFINE_COMPONENT(Italic);
DEFINE_COMPONENT(AutoDestroyIfNoChild);
DEFINE_COMPONENT(ConstScrollbarSize);
DEFINE_COMPONENT(AutoInvalid);
DEFINE_COMPONENT(DragItem);

}  // namespace effects
