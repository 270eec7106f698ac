/*
 * Drives two camera effects by writing transforms on each update. The shake keeps a resting
 * position, captured when it is enabled or given a target, and places the target there plus a
 * random offset until its time runs out. The orbit keeps no state of its own and recomputes its
 * place from the target, a distance and two angles.
 */
#include "framework/plugins/camera_components.h"

#include "engine/scene/world.h"

#include <glm/gtc/quaternion.hpp>

namespace framework::plugins {

void CameraShake::Shake(float seconds) {
    shake = seconds;
    SetEnabled(true);
}

void CameraShake::SetShake(ShakeAmplitude amplitude) {
    int level = static_cast<int>(amplitude);
    if (level < 0 || level > 2) return;
    // Slight, Middle and High give an amount of 0.1, 0.2 and 0.3, each for 0.1 seconds.
    shakeAmount = 0.1f * float(level + 1);
    shake = 0.1f;
    decreaseFactor = 1.0f;
    SetEnabled(true);
}

void CameraShake::SetTarget(engine::Object* target) {
    camTransform.Reset(target);
    if (target) originalPos = target->transform().localPosition();
}

void CameraShake::OnCreate() {
    if (!camTransform) camTransform.Reset(&object());
}

void CameraShake::OnEnable() {
    if (auto* target = camTransform.get()) originalPos = target->transform().localPosition();
}

void CameraShake::Update() {
    auto* target = camTransform.get();
    if (!target) return;
    if (shake > 0) {
        // The offset is added to the resting position, not the current one, so the jitter cannot
        // drift.
        glm::vec3 offset = world().random().InsideUnitSphere() * shakeAmount;
        if (isUseFor2D) offset.z = 0;
        target->transform().SetLocalPosition(originalPos + offset);
        shake -= float(world().clock().realDeltaTime) * decreaseFactor;
    } else {
        shake = 0;
        target->transform().SetLocalPosition(originalPos);
        SetEnabled(false);
    }
}

void CameraShake::OnDisable() {
    // Covers a shake cut short by disabling, which would otherwise leave the target displaced.
    if (auto* target = camTransform.get()) target->transform().SetLocalPosition(originalPos);
}

void CameraLookAt::Update() {
    auto* target = LookAt.get();
    if (!target) return;
    // Pitch turns first, then yaw about the up axis. With _angleY 90, _angleX 0 and _distance 5
    // the camera lands at the target's position plus (-5, 0, 0).
    glm::quat q = glm::angleAxis(glm::radians(_angleY), glm::vec3(0, 1, 0)) *
                  glm::angleAxis(glm::radians(_angleX), glm::vec3(1, 0, 0));
    transform().SetPosition(target->transform().position() + q * glm::vec3(0, 0, -1) * _distance);
    transform().SetRotation(q);
}

DEFINE_COMPONENT(CameraShake);
DEFINE_COMPONENT(CameraLookAt);

}  // namespace framework::plugins
