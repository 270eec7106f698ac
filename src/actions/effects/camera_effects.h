#pragma once
// Shakes the main camera for a while, after a delay, each time its object is
// enabled. The shake itself belongs to the camera's shake component of the
// framework; this reaches it through its fields by name, since the framework
// stands above the action library.
#include "engine/scene/component.h"

namespace effects {

class ZuvCameraEffectsProxy : public engine::Component {
    COMPONENT(ZuvCameraEffectsProxy, engine::Component)
public:
    bool bShake = false;  // kept for the templates; the shake runs either way
    float shakeDelay = 0;
    float shakeTime = 0;
    float shakeAmount = 0.2f;
    float decreaseFactor = 1;
    bool bPostEffects = false;
    float postEffectDelay = 0;
    float postEffectLife = 0;
    FIELDS(bShake, shakeDelay, shakeTime, shakeAmount, decreaseFactor, bPostEffects, postEffectDelay,
           postEffectLife)

    static constexpr const char* kShakeClass = "CameraShake";

protected:
    void OnEnable() override;

private:
    engine::Routine Shake();
};

}  // namespace effects
