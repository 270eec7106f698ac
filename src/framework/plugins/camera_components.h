#pragma once
// Camera helpers: a shake around the resting position, and an orbit that
// keeps a camera behind its target.

#include "engine/scene/component.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/object.h"

#include <glm/vec3.hpp>

namespace framework::plugins {

NAMED_ENUM(ShakeAmplitude, int, Slight = 0, Middle = 1, High = 2)

// Jitters a transform (its own object's unless told another) while `shake`
// seconds of real time remain, then puts it back and disables itself.
class CameraShake : public engine::Component {
    COMPONENT(CameraShake, engine::Component)

public:
    engine::Ref<engine::Object> camTransform;
    float shake = 0;
    float shakeAmount = 0.2f;
    float decreaseFactor = 1.0f;
    bool isUseFor2D = false;
    FIELDS(camTransform, shake, shakeAmount, decreaseFactor, isUseFor2D)

    // Shakes for that many seconds.
    void Shake(float seconds);
    // A short shake of a set size; values outside the enumeration do nothing.
    void SetShake(ShakeAmplitude amplitude);
    void SetTarget(engine::Object* target);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    glm::vec3 originalPos{0};
};

// Sits `_distance` behind its target along the view given by two angles, facing it.
class CameraLookAt : public engine::Component {
    COMPONENT(CameraLookAt, engine::Component)

public:
    float _distance = 0;
    float _angleY = 0;  // degrees about the up axis
    float _angleX = 0;  // degrees about the right axis
    engine::Ref<engine::Object> LookAt;
    FIELDS(_distance, _angleY, _angleX, LookAt)

protected:
    void Update() override;
};

}  // namespace framework::plugins
