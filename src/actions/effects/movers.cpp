/*
 * Drives objects by adding a speed times the frame's delta time to their position in Update, while
 * start and enable hooks pick the speed or the facing. LinerMove can change its speed for a while
 * and restores it through a delayed callback. PureRandMove moves nothing itself: its routine keeps
 * replacing a RandLinerMove on the same object. The accelerating variants change the speed first
 * and then move by the result.
 */
#include "actions/effects/movers.h"

#include "actions/effects/acceleration.h"
#include "engine/anim/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace effects {
namespace {

float Dt(const engine::Component& c) { return float(c.world().clock().deltaTime); }

void MoveLocal(engine::Transform& t, glm::vec2 step) {
    glm::vec3 p = t.localPosition();
    t.SetLocalPosition({p.x + step.x, p.y + step.y, 0});
}

}  // namespace

// The rotation is about z, in degrees. Velocity (0, -1) gives -360, so no turn; (1, 0) gives -270,
// a quarter turn counterclockwise, which brings the downward axis to the right.
void FaceAlong(engine::Transform& transform, glm::vec2 velocity) {
    if (velocity.x == 0 && velocity.y == 0) return;
    float degrees = -(std::atan2(velocity.x, velocity.y) * 180 / glm::pi<float>() + 180);
    transform.SetLocalEulerAngles({0, 0, degrees});
}

// ---- LinerMove ----

void LinerMove::OnEnable() {
    if (autoRotate) FaceAlong(transform(), speed);
}

void LinerMove::Update() { MoveLocal(transform(), speed * Dt(*this)); }

void LinerMove::UpdateSpeed(glm::vec2 value) {
    speed = value;
    if (autoRotate) FaceAlong(transform(), speed);
}

void LinerMove::MultiplySpeed(float rate, float duration) {
    double now = world().clock().time;
    // Only the first of overlapping calls saves the speed; a later one would save a value that is
    // already multiplied.
    if (!restorePending_) speedTemp = speed;
    speed *= rate;
    // The later end wins: 5 seconds asked at time 0 and 1 second asked at time 2 still restore at
    // 5, not at 3.
    ScheduleRestore(std::max(restorePending_ ? restoreDue_ : now, now + duration));
}

void LinerMove::RunTempSpeed(glm::vec2 value, float duration) {
    restorePending_ = false;
    speedTemp = speed;
    speed = value;
    ScheduleRestore(world().clock().time + duration);
}

void LinerMove::RestoreSpeed() {
    restorePending_ = false;
    speed = speedTemp;
}

// A callback that has been superseded still fires. Each call raises the generation, so such a
// callback finds a number other than its own and leaves the speed alone.
void LinerMove::ScheduleRestore(double due) {
    restorePending_ = true;
    restoreDue_ = due;
    int generation = ++restoreGeneration_;
    Invoke(due - world().clock().time, [this, generation] {
        if (generation == restoreGeneration_) RestoreSpeed();
    });
}

void LinerMoveAcceleration::OnStart() { SetAfterDelay(*this, delayTime, isCanaAccelerate); }

void LinerMoveAcceleration::Update() {
    float dt = Dt(*this);
    if (isCanaAccelerate) {
        // Each axis has its own limit, and the new speed already counts for this frame's step.
        speed.x = Accelerate(speed.x, acceleration.x, speedLimited.x, dt);
        speed.y = Accelerate(speed.y, acceleration.y, speedLimited.y, dt);
    }
    glm::vec3 p = transform().position();
    transform().SetPosition({p.x + speed.x * dt, p.y + speed.y * dt, 0});
    if (autoRotate) FaceAlong(transform(), speed);
}

// ---- Range movers ----

namespace {

// One step along an axis that turns back at the bounds it passes.
float Bounce(float at, float& speed, float min, float max, float dt) {
    float next = at + speed * dt;
    // The bound is checked only in the direction of travel, so an object that starts outside can
    // come back without flipping every frame. With max 10, a step from 9 at speed 20 over 0.1
    // seconds would reach 11; it returns 10 and the speed becomes -20.
    if (speed > 0 && next > max) {
        speed = -speed;
        return max;
    }
    if (speed <= 0 && next < min) {
        speed = -speed;
        return min;
    }
    return next;
}

}  // namespace

void LinerMoveRangeX::Update() {
    glm::vec3 p = transform().localPosition();
    transform().SetLocalPosition({Bounce(p.x, speed, min, max, Dt(*this)), p.y, 0});
}

void LinerMoveRangeY::Update() {
    glm::vec3 p = transform().localPosition();
    transform().SetLocalPosition({p.x, Bounce(p.y, speed, min, max, Dt(*this)), 0});
}

// ---- Random speed ----

void RandLinerMove::OnStart() {
    auto& random = world().random();
    xMove = random.Range(min.x, max.x);
    yMove = random.Range(min.y, max.y);
    // The drawn speed stays constant here, so turning once is enough; the accelerating variant
    // turns again every frame.
    if (autoRotate) FaceAlong(transform(), {xMove, yMove});
}

void RandLinerMove::Update() { MoveLocal(transform(), glm::vec2(xMove, yMove) * Dt(*this)); }

void RandLinerMoveAcceleration::OnStart() {
    // The base draws the starting speed that the acceleration later builds on.
    RandLinerMove::OnStart();
    SetAfterDelay(*this, delayTime, isCanaAccelerate);
}

void RandLinerMoveAcceleration::Update() {
    float dt = Dt(*this);
    if (isCanaAccelerate) {
        // An axis without acceleration keeps its drawn speed.
        if (acceleration.x != 0) xMove = Accelerate(xMove, acceleration.x, speedLimited.x, dt);
        if (acceleration.y != 0) yMove = Accelerate(yMove, acceleration.y, speedLimited.y, dt);
    }
    MoveLocal(transform(), glm::vec2(xMove, yMove) * dt);
    if (autoRotate) FaceAlong(transform(), {xMove, yMove});
}

// ---- Wandering ----

void PureRandMove::OnStart() { StartRoutine(Wander()); }

engine::Routine PureRandMove::Wander() {
    while (true) {
        // Removes the RandLinerMove of the previous round along with other movers; left in place,
        // their steps would add to the new one's.
        for (MoveBase* mover : object().GetAll<MoveBase>()) {
            if (mover != this) world().Destroy(*mover);
        }
        glm::vec2 low(xMin, yMin), high(xMax, yMax);
        glm::vec3 at = transform().position();
        // Past a limit the range is cut to speeds that lead back. With the defaults, x is normally
        // drawn from -200 to 200, but left of leftLimit from 50 to 200.
        if (at.x < leftLimit) low.x = overLimitSpeed;
        if (at.x > rightLimit) high.x = -overLimitSpeed;
        if (at.y > topLimit) high.y = -overLimitSpeed;
        if (at.y < bottomLimit) low.y = overLimitSpeed;
        // RandLinerMove draws its speed in OnStart, so the range must be set by then.
        auto& mover = object().Add<RandLinerMove>();
        mover.min = low;
        mover.max = high;
        mover.autoRotate = autoRotate;
        co_await engine::Wait(changeInterval);
    }
}

void AnimatorMove::OnStart() {
    auto* animator = object().Get<engine::Animator>();
    // The trigger is named after the enumerator, so renaming one means renaming the animator's
    // trigger too.
    if (animator && animType != AnimatorMoveType::None) animator->SetTrigger(engine::EnumName(animType));
}

DEFINE_COMPONENT(MoveBase);
DEFINE_COMPONENT(LinerMove);
DEFINE_COMPONENT(LinerMoveAcceleration);
DEFINE_COMPONENT(LinerMoveRangeX);
DEFINE_COMPONENT(LinerMoveRangeY);
DEFINE_COMPONENT(RandLinerMove);
DEFINE_COMPONENT(RandLinerMoveAcceleration);
DEFINE_COMPONENT(PureRandMove);
DEFINE_COMPONENT(AnimatorMove);
DEFINE_COMPONENT(PathMove);

}  // namespace effects
