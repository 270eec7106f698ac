#pragma once
// Decorations that move by themselves: drifting, bouncing between bounds,
// accelerating and wandering. They move flat objects (z stays 0) on scaled
// time, so they stop while the game is paused. Movers that turn with their
// motion point their local downward axis along it.
#include "engine/scene/component.h"

#include <glm/vec2.hpp>

namespace effects {

NAMED_ENUM(AnimatorMoveType, int, None, From_Left_Circle, From_Right_Circle)

// The common base of the movers; one mover of an object replaces the others.
class MoveBase : public engine::Component {
    COMPONENT(MoveBase, engine::Component)
};

// Turns an object so that its local downward axis points along `velocity`;
// a zero velocity leaves it as it is.
void FaceAlong(engine::Transform& transform, glm::vec2 velocity);

// Moves at a constant speed, which the map's walkers change for a while.
class LinerMove : public MoveBase {
    COMPONENT(LinerMove, MoveBase)
public:
    glm::vec2 speed{0};
    glm::vec2 speedTemp{0};
    bool autoRotate = true;
    FIELDS(speed, speedTemp, autoRotate)

    void UpdateSpeed(glm::vec2 value);
    // Multiplies the speed for `duration` seconds. Overlapping calls stack and
    // the speed from before the first comes back when the last one ends.
    void MultiplySpeed(float rate, float duration);
    // Uses `value` for `duration` seconds, then the speed in force now.
    void RunTempSpeed(glm::vec2 value, float duration);
    void RestoreSpeed();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ScheduleRestore(double due);
    bool restorePending_ = false;
    double restoreDue_ = 0;
    int restoreGeneration_ = 0;  // a restore scheduled earlier than the latest is void
};

// Speeds up after a delay until it reaches a limit; moves in world space.
class LinerMoveAcceleration : public LinerMove {
    COMPONENT(LinerMoveAcceleration, LinerMove)
public:
    glm::vec2 acceleration{0};
    glm::vec2 speedLimited{0};
    float delayTime = 0.4f;
    bool isCanaAccelerate = false;
    FIELDS(acceleration, speedLimited, delayTime, isCanaAccelerate)

protected:
    void OnStart() override;
    void Update() override;
};

// Moves along one axis and turns back at either bound.
class LinerMoveRangeX : public MoveBase {
    COMPONENT(LinerMoveRangeX, MoveBase)
public:
    float speed = 0, min = 0, max = 0;
    FIELDS(speed, min, max)

protected:
    void Update() override;
};

class LinerMoveRangeY : public MoveBase {
    COMPONENT(LinerMoveRangeY, MoveBase)
public:
    float speed = 0, min = 0, max = 0;
    FIELDS(speed, min, max)

protected:
    void Update() override;
};

// Moves at a speed drawn at start between `min` and `max`.
class RandLinerMove : public MoveBase {
    COMPONENT(RandLinerMove, MoveBase)
public:
    glm::vec2 min{0}, max{0};
    float xMove = 0, yMove = 0;
    bool autoRotate = true;
    FIELDS(min, max, xMove, yMove, autoRotate)

protected:
    void OnStart() override;
    void Update() override;
};

class RandLinerMoveAcceleration : public RandLinerMove {
    COMPONENT(RandLinerMoveAcceleration, RandLinerMove)
public:
    glm::vec2 acceleration{0};
    glm::vec2 speedLimited{0};
    float delayTime = 0;
    bool isCanaAccelerate = false;
    FIELDS(acceleration, speedLimited, delayTime, isCanaAccelerate)

protected:
    void OnStart() override;
    void Update() override;
};

// Wanders: every `changeInterval` seconds it takes a new random speed, turned
// back towards its box when it has left it.
class PureRandMove : public MoveBase {
    COMPONENT(PureRandMove, MoveBase)
public:
    float xMin = -200, xMax = 200, yMin = -300, yMax = 100;
    float leftLimit = 80, rightLimit = 560, topLimit = 960, bottomLimit = 200;
    float overLimitSpeed = 50;
    float changeInterval = 0.5f;
    bool autoRotate = true;
    FIELDS(xMin, xMax, yMin, yMax, leftLimit, rightLimit, topLimit, bottomLimit, overLimitSpeed,
           changeInterval, autoRotate)

protected:
    void OnStart() override;

private:
    engine::Routine Wander();
};

// Starts the object's animator on an entry path named by `animType`.
class AnimatorMove : public MoveBase {
    COMPONENT(AnimatorMove, MoveBase)
public:
    AnimatorMoveType animType = AnimatorMoveType::None;
    FIELDS(animType)

protected:
    void OnStart() override;
};

// A placeholder the templates carry; it does not move anything.
class PathMove : public MoveBase {
    COMPONENT(PathMove, MoveBase)
public:
    glm::vec2 speed{0};
    FIELDS(speed)
};

}  // namespace effects
