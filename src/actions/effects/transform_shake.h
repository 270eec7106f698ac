#pragma once
// Wobbles its object around where it stood when created, ever less, for
// `duration` seconds of real time (it shakes during a pause too), then puts
// it back and removes itself. Deactivated, the object goes back at once.

#include "engine/scene/component.h"

#include <glm/vec3.hpp>

namespace effects {

class TransformShake : public engine::Component {
    COMPONENT(TransformShake, engine::Component)

public:
    float duration = 6;
    float shakeAmount = 6;
    float decreaseFactor = 1;  // how fast the amount falls, per second
    FIELDS(duration, shakeAmount, decreaseFactor)

    glm::vec3 originalPos{0};  // the local position when created

protected:
    void OnCreate() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace effects
