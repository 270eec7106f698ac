#pragma once
// Two small helpers of the speech boxes. DuiHuaShakeAnim shakes a box for
// half a second of real time (so it also shakes during a pause), moving it on
// every second frame. DuiHuaBubbleAnim pops a box each time it is shown.

#include "engine/scene/component.h"

#include <glm/vec3.hpp>

namespace story {

class DuiHuaShakeAnim : public engine::Component {
    COMPONENT(DuiHuaShakeAnim, engine::Component)

public:
    float shakeDuration = 0.5f;
    float shakeRange = 5;
    FIELDS(shakeDuration, shakeRange)

    glm::vec3 originalPos{0};
    float shakeTimeTemp = 0;
    int index = 0;

    void Play();

protected:
    void OnCreate() override;
    void Update() override;
};

class DuiHuaBubbleAnim : public engine::Component {
    COMPONENT(DuiHuaBubbleAnim, engine::Component)

public:
    void Play();

protected:
    void OnEnable() override { Play(); }
};

}  // namespace story
