/*
 * Places the object at a random offset from its recorded position, never from the last shaken one,
 * so the offsets cannot add up to a drift.
 */
#include "actions/effects/transform_shake.h"

#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace effects {

void TransformShake::OnCreate() { originalPos = transform().localPosition(); }

void TransformShake::Update() {
    if (duration <= 0) {
        transform().SetLocalPosition(originalPos);
        world().Destroy(*this);
        return;
    }
    glm::vec3 offset = world().random().InsideUnitSphere() * shakeAmount;
    transform().SetLocalPosition({originalPos.x + offset.x, originalPos.y + offset.y, originalPos.z});
    auto dt = float(world().clock().realDeltaTime);
    duration -= dt;
    // With the defaults 6, 6 and 1 the amount runs out together with the duration.
    shakeAmount -= dt * decreaseFactor;
}

void TransformShake::OnDisable() { transform().SetLocalPosition(originalPos); }

DEFINE_COMPONENT(TransformShake);

}  // namespace effects
