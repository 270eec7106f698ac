/*
 * Advances each decoration by speed times elapsed time in its own Update. The spinners multiply a
 * small turn onto the current rotation, while the swinging one keeps its angle in curAngle and
 * writes the whole rotation from it, so x and y angles set elsewhere are overwritten with 0.
 */
#include "actions/effects/rotators.h"

#include "actions/effects/acceleration.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace effects {
namespace {

float Dt(const engine::Component& c) { return float(c.world().clock().deltaTime); }

}  // namespace

void TurnAboutZ(engine::Transform& transform, float degrees) {
    // Multiplying on the right turns about the object's own axis even when it is tilted.
    transform.SetLocalRotation(transform.localRotation() *
                               glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

void RotateForever::Update() { TurnAboutZ(transform(), rotateSpeed * Dt(*this)); }

void RotateForeverAcceleration::Update() {
    rotateSpeed += acceleration * Dt(*this);
    // The sign of the acceleration decides whether the limit is a ceiling or a floor; zero counts
    // as a floor.
    rotateSpeed =
        acceleration > 0 ? std::min(rotateSpeed, speedLimited) : std::max(rotateSpeed, speedLimited);
    RotateForever::Update();
}

void RandRotateForever::OnStart() { rotateSpeed = world().random().Range(rotateSpeedMin, rotateSpeedMax); }

void RandRotateForever::Update() { TurnAboutZ(transform(), rotateSpeed * Dt(*this)); }

void MachineRotateForever::Update() {
    deltaTimeSum += float(world().clock().realDeltaTime);
    // Magnitudes are compared, so the direction comes from deltaAngle alone. At 360 degrees a
    // second and steps of 30, a step falls due after 1/12 second. At most one is made per frame.
    if (std::abs(deltaTimeSum * rotateSpeed) >= std::abs(deltaAngle)) {
        TurnAboutZ(transform(), deltaAngle);
        deltaTimeSum = 0;
    }
}

void RotateRange::OnStart() {
    // Saved before Reset, which copies both values back.
    saveStartAngle = curAngle;
    saveIsReverse = isReverse;
    Reset();
}

void RotateRange::Reset() {
    if (isRandomStart) saveStartAngle = world().random().Range(rotateMin, rotateMax);
    curAngle = saveStartAngle;
    isReverse = saveIsReverse;
    transform().SetLocalEulerAngles({0, 0, curAngle});
}

void RotateRange::Update() {
    float step = rotateSpeed * Dt(*this);
    if (!isReverse) {
        curAngle += step;
        // An overshoot is cut to the bound: at 59.7 a step of 0.6 gives 60.3, which becomes 60,
        // and the next frame turns back.
        if (curAngle > rotateMax) {
            curAngle = rotateMax;
            isReverse = true;
        }
    } else {
        curAngle -= step;
        if (curAngle < rotateMin) {
            curAngle = rotateMin;
            isReverse = false;
        }
    }
    transform().SetLocalEulerAngles({0, 0, curAngle});
}

void RandScaleXY::OnStart() {
    auto& random = world().random();
    transform().SetLocalScale({random.Range(min.x, max.x), random.Range(min.y, max.y), 0});
}

void DelayRotateUtilShow::Update() {
    if (flag || transform().position().y >= 1136) return;
    // Set even when no spinner is found, so the check succeeds once only and a spinner disabled
    // later stays off.
    flag = true;
    if (auto* spinner = object().Get<RotateForever>()) spinner->SetEnabled(true);
}

DEFINE_COMPONENT(RotateForever);
DEFINE_COMPONENT(RotateForeverAcceleration);
DEFINE_COMPONENT(RandRotateForever);
DEFINE_COMPONENT(MachineRotateForever);
DEFINE_COMPONENT(RotateRange);
DEFINE_COMPONENT(RandScaleXY);
DEFINE_COMPONENT(DelayRotateUtilShow);

}  // namespace effects
