#pragma once
// Decorations that turn by themselves about their own z axis: spinning,
// speeding up, ticking like a clock hand and swinging between two angles; and
// a random start scale. All but the ticking hand run on scaled time.
#include "engine/scene/component.h"

#include <glm/vec2.hpp>

namespace effects {

// Turns the object by `degrees` about its own z axis.
void TurnAboutZ(engine::Transform& transform, float degrees);

class RotateForever : public engine::Component {
    COMPONENT(RotateForever, engine::Component)
public:
    float rotateSpeed = 360;  // degrees a second
    FIELDS(rotateSpeed)

protected:
    void Update() override;
};

class RotateForeverAcceleration : public RotateForever {
    COMPONENT(RotateForeverAcceleration, RotateForever)
public:
    float acceleration = 0;
    float speedLimited = 0;
    FIELDS(acceleration, speedLimited)

protected:
    void Update() override;
};

class RandRotateForever : public engine::Component {
    COMPONENT(RandRotateForever, engine::Component)
public:
    float rotateSpeedMin = 0, rotateSpeedMax = 0, rotateSpeed = 0;
    FIELDS(rotateSpeedMin, rotateSpeedMax, rotateSpeed)

protected:
    void OnStart() override;
    void Update() override;
};

// Steps by `deltaAngle` each time the time for that angle has passed, on real
// time, so it keeps ticking during a pause.
class MachineRotateForever : public engine::Component {
    COMPONENT(MachineRotateForever, engine::Component)
public:
    float rotateSpeed = -360;
    float deltaAngle = -30;
    float deltaTimeSum = 0;
    FIELDS(rotateSpeed, deltaAngle, deltaTimeSum)

protected:
    void Update() override;
};

// Swings between `rotateMin` and `rotateMax` degrees, turning at the bounds.
class RotateRange : public engine::Component {
    COMPONENT(RotateRange, engine::Component)
public:
    float rotateMin = -60, rotateMax = 60;
    float rotateSpeed = 6;
    bool isRandomStart = false;
    bool isReverse = false;
    float curAngle = 0;
    FIELDS(rotateMin, rotateMax, rotateSpeed, isRandomStart, isReverse, curAngle)

    void Reset();

protected:
    void OnStart() override;
    void Update() override;

private:
    float saveStartAngle = 0;
    bool saveIsReverse = false;
};

// Draws the scale at start; the z scale becomes 0, which flat objects ignore.
class RandScaleXY : public engine::Component {
    COMPONENT(RandScaleXY, engine::Component)
public:
    glm::vec2 min{1}, max{1};
    FIELDS(min, max)

protected:
    void OnStart() override;
};

// Starts the object's spinner once the object has come below the top of the view.
class DelayRotateUtilShow : public engine::Component {
    COMPONENT(DelayRotateUtilShow, engine::Component)
public:
    bool flag = false;
    FIELDS(flag)

protected:
    void Update() override;
};

}  // namespace effects
