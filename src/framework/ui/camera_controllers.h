#pragma once
// The components that move the scene camera. The plain controller sits on
// the camera's parent and does nothing by itself; the two focus controllers
// fly that parent to a target and back:
//
//   ZuvCameraTargetFocus     jumps in front of the target at a distance and
//                            angle, looking back at it, and returns after a while
//   ZuvCamTargetFocusNoDir   glides towards a point above the target along the
//                            camera's own view, holds, and glides back
//
// Flights run on scaled time. A transform's forward is its local +z.

#include "engine/render/camera.h"
#include "engine/scene/enum_names.h"
#include "framework/core/zuv_behaviour.h"

#include <glm/gtc/quaternion.hpp>

namespace framework::ui {

NAMED_ENUM(ECameraCtrlType, int, ECam_Focus = 0, ECam_FocusNoDir = 1)

// One camera focus move: which controller flies it and with what timing.
struct ZuvCameraParams {
    ECameraCtrlType camCtrl = ECameraCtrlType::ECam_Focus;
    float delay = 0;      // seconds before the flight
    float lifeTime = 0;   // seconds held at the target
    float enterTime = 0;  // seconds gliding there
    float exitTime = 0;   // seconds gliding back
    float distance = 0;   // scene units from the target
    float xAngle = 0;     // degrees
    float yAngle = 0;
    STRUCT_FIELDS(ZuvCameraParams, camCtrl, delay, lifeTime, enterTime, exitTime, distance, xAngle, yAngle)
};

class ZuvCameraController : public ZuvBehaviour {
    COMPONENT(ZuvCameraController, ZuvBehaviour)

public:
    // A focus controller flies to this transform as soon as it starts.
    engine::Ref<engine::Object> FocusTransform;
    ZuvCameraParams cameraCtrlParams;
    FIELDS(FocusTransform, cameraCtrlParams)

    // Whether a flight is under way; the plain controller is always active.
    virtual bool Activity() const { return true; }
    // Flies to the target with the parameters; the plain controller stays put.
    virtual void StartCameraFocus(const ZuvCameraParams& /*params*/, engine::Object& /*target*/) {}
    engine::Camera* camera() const { return cam_.get(); }

protected:
    void OnCreate() override;
    // A focus controller placed with a transform to fly to sets off at once.
    void OnStart() override;
    // The camera's world placement, or this object's without a camera.
    engine::Transform& CameraTransform() const;

    // A one unit lift above the target that the focus aims at.
    static constexpr glm::vec3 _targetOffset{0, 1, 0};

private:
    engine::Ref<engine::Camera> cam_;
};

// What the focus controllers share: the target, how far from it the camera
// stops, how long it stays, the time since it set off and where from.
class ZuvCameraFocus : public ZuvCameraController {
    COMPONENT(ZuvCameraFocus, ZuvCameraController)

public:
    engine::Object* FocusTarget() const { return focusTarget_.get(); }

protected:
    // Starts a new flight to `target`, switching the controller off and on
    // again so that it starts afresh.
    void BeginFocus(engine::Object& target, float distance, float life);

    engine::Ref<engine::Object> focusTarget_;
    float lifeTime_ = 0, distanceTarget_ = 0, secondSinceStarted_ = 0;
    glm::vec3 initialPosition_{0};
};

class ZuvCameraTargetFocus : public ZuvCameraFocus {
    COMPONENT(ZuvCameraTargetFocus, ZuvCameraFocus)

public:
    void StartCameraFocus(const ZuvCameraParams& params, engine::Object& target) override;
    void StartCameraFocus(engine::Object& target, float distance, float xAngle, float yAngle, float life);
    bool Activity() const override { return activity_; }

protected:
    void Update() override;

private:
    float xAngle_ = 0, yAngle_ = 0;
    glm::quat initialRotation_{1, 0, 0, 0};
    bool activity_ = false;
};

class ZuvCamTargetFocusNoDir : public ZuvCameraFocus {
    COMPONENT(ZuvCamTargetFocusNoDir, ZuvCameraFocus)

public:
    void StartCameraFocus(const ZuvCameraParams& params, engine::Object& target) override;
    void StartCameraFocus(engine::Object& target, float distance, float enterTime, float exitTime,
                          float life);
    bool Activity() const override { return secondSinceStarted_ <= lifeTime_ + enterTime_ + exitTime_; }

protected:
    void Update() override;

private:
    float enterTime_ = 0, exitTime_ = 0;
    bool flown_ = false;  // a flight was started; until then the object stays put
    glm::vec3 initialDir_{0}, targetPosition_{0};
};

}  // namespace framework::ui
