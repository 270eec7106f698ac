/*
 * Flies the camera rig to a target and back. Both focus controllers go through BeginFocus, which
 * stores the target, distance and hold time and zeroes the clock; Update then advances that clock
 * and moves the object. One jumps to its place and snaps back when the time is up, the other
 * interpolates both ways. Activity tells a caller when the flight is over.
 */
#include "framework/ui/camera_controllers.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace framework::ui {

namespace {

constexpr glm::vec3 kForward{0, 0, 1};

// How far along a glide of `length` seconds `elapsed` seconds are, 0 to 1.
float Progress(float elapsed, float length) {
    // A glide of no length counts as finished, which also avoids dividing by zero.
    return length > 0 ? std::clamp(elapsed / length, 0.0f, 1.0f) : 1.0f;
}

// A rotation whose forward points along `direction`.
glm::quat LookRotation(glm::vec3 direction) {
    if (glm::length(direction) < 1e-6f) return glm::quat(1, 0, 0, 0);
    glm::vec3 up(0, 1, 0);
    // For a direction almost straight up or down, the usual up vector would be parallel to it and
    // leave the roll undefined, so z stands in.
    if (std::abs(glm::dot(glm::normalize(direction), up)) > 0.9999f) up = glm::vec3(0, 0, 1);
    return glm::quatLookAt(-glm::normalize(direction), up);  // quatLookAt aims -z
}

}  // namespace

void ZuvCameraController::OnCreate() {
    for (auto& child : object().children()) {
        // The search goes child by child and stops at the first camera found; with none, cam_
        // stays empty and CameraTransform falls back to this object.
        if (auto* camera = child->GetInChildren<engine::Camera>(true)) {
            cam_.Reset(camera);
            return;
        }
    }
}

void ZuvCameraController::OnStart() {
    if (engine::Object* target = FocusTransform.get()) StartCameraFocus(cameraCtrlParams, *target);
}

engine::Transform& ZuvCameraController::CameraTransform() const {
    engine::Camera* camera = cam_.get();
    return camera ? camera->transform() : transform();
}

void ZuvCameraFocus::BeginFocus(engine::Object& target, float distance, float life) {
    SetEnabled(false);
    focusTarget_.Reset(&target);
    distanceTarget_ = distance;
    lifeTime_ = life;
    secondSinceStarted_ = 0;
    SetEnabled(true);
}

// ---- Facing the target ----

void ZuvCameraTargetFocus::StartCameraFocus(const ZuvCameraParams& params, engine::Object& target) {
    StartCameraFocus(target, params.distance, params.xAngle, params.yAngle, params.lifeTime);
}

void ZuvCameraTargetFocus::StartCameraFocus(engine::Object& target, float distance, float xAngle,
                                            float yAngle, float life) {
    xAngle_ = xAngle;
    yAngle_ = yAngle;
    activity_ = true;
    BeginFocus(target, distance, life);
    // The pose must be read before the writes below, because Update puts it back at the end.
    initialPosition_ = transform().position();
    initialRotation_ = transform().rotation();
    // The angles turn with the target's own rotation. For an unrotated target at the origin, zero
    // angles and distance 5, the object lands at (0, 1, 5) and faces -z.
    glm::quat q = target.transform().rotation() * glm::quat(glm::radians(glm::vec3(xAngle_, yAngle_, 0)));
    transform().SetRotation(LookRotation(q * -kForward));
    transform().SetPosition(target.transform().position() + _targetOffset + (q * kForward) * distanceTarget_);
}

void ZuvCameraTargetFocus::Update() {
    if (!activity_) return;
    secondSinceStarted_ += float(world().clock().deltaTime);
    if (secondSinceStarted_ > lifeTime_) {
        activity_ = false;
        transform().SetPosition(initialPosition_);
        transform().SetRotation(initialRotation_);
    }
}

// ---- Along the camera's own view ----

void ZuvCamTargetFocusNoDir::StartCameraFocus(const ZuvCameraParams& params, engine::Object& target) {
    StartCameraFocus(target, params.distance, params.enterTime, params.exitTime, params.lifeTime);
}

void ZuvCamTargetFocusNoDir::StartCameraFocus(engine::Object& target, float distance, float enterTime,
                                              float exitTime, float life) {
    enterTime_ = enterTime;
    exitTime_ = exitTime;
    flown_ = true;
    BeginFocus(target, distance, life);
    engine::Transform& camera = CameraTransform();
    initialPosition_ = camera.position();
    // Points backwards out of the view, so adding it times the distance places the goal on the
    // viewer's side of the target. Looking along +z at a target at the origin from distance 4, the
    // goal is (0, 1, -4).
    initialDir_ = camera.rotation() * -kForward;
    targetPosition_ = target.transform().position() + _targetOffset + initialDir_ * distanceTarget_;
}

void ZuvCamTargetFocusNoDir::Update() {
    if (!flown_ || !Activity()) return;
    // A reference, so the additions below advance the member that Activity reads.
    float& t = secondSinceStarted_;
    float dt = float(world().clock().deltaTime);
    // With 0.15 s in, 1 s held and 0.3 s out, the object glides until 0.15, rests until 1.15 and
    // is back at 1.45.
    if (t < enterTime_) {
        t += dt;
        transform().SetPosition(glm::mix(initialPosition_, targetPosition_, Progress(t, enterTime_)));
    } else if (t < enterTime_ + lifeTime_) {
        t += dt;
    } else {
        t += dt;
        // Activity is tested before the clock advances, so the step that passes the end still
        // runs, and the clamp in Progress sets it exactly on the starting position.
        transform().SetPosition(
            glm::mix(targetPosition_, initialPosition_, Progress(t - lifeTime_ - enterTime_, exitTime_)));
    }
}

DEFINE_COMPONENT(ZuvCameraController);
DEFINE_COMPONENT(ZuvCameraFocus);
DEFINE_COMPONENT(ZuvCameraTargetFocus);
DEFINE_COMPONENT(ZuvCamTargetFocusNoDir);

}  // namespace framework::ui
