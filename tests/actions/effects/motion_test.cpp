/*
 * Checks the components that move or turn an object by themselves. Each test adds one to an
 * object, steps the world and compares its position, angle or speed with the time that has passed.
 * Steps of 0.1 s are the rule, so ten of them cover the distance given by a speed per second.
 * Where a duration ends, the checks lie about a step to either side of it and do not depend on
 * rounding.
 */
#include "actions/effects/movers.h"
#include "actions/effects/rotators.h"

#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace effects;

class MotionTest : public ::testing::Test {
protected:
    void Run(int frames, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) world.Step(dt);
    }
    float Angle() const { return object.transform().localEulerAngles().z; }
    glm::vec3 At() const { return object.transform().localPosition(); }
    World world;
    Object& object = world.CreateObject("deco");
};

TEST_F(MotionTest, LinerMoveFacesItsMotion) {
    struct Case {
        glm::vec2 speed;
        float angle;
    };
    // An angle of 0 faces down, and the angle grows anticlockwise: right is 90, up 180 and left
    // 270.
    for (Case c : {Case{{0, 100}, 180}, Case{{0, -100}, 0}, Case{{100, 0}, 90}, Case{{-100, 0}, 270}}) {
        Object& o = world.CreateObject("walker");
        auto& mover = o.Add<LinerMove>();
        mover.UpdateSpeed(c.speed);
        EXPECT_NEAR(o.transform().localEulerAngles().z, c.angle, 1e-3) << c.speed.x << "," << c.speed.y;
    }
    auto& mover = object.Add<LinerMove>();
    mover.UpdateSpeed({0, 100});
    Run(10);
    EXPECT_NEAR(At().y, 100, 1e-3);
    // A zero speed has no direction to turn to, so the angle from before must remain.
    mover.UpdateSpeed({0, 0});
    EXPECT_NEAR(Angle(), 180, 1e-3) << "standing still keeps the heading";
}

TEST_F(MotionTest, TemporarySpeedsComeBackToTheSpeedBeforeThem) {
    auto& mover = object.Add<LinerMove>();
    mover.speed = {10, 0};
    mover.MultiplySpeed(2, 1);
    Run(5);
    mover.MultiplySpeed(3, 1);  // overlaps the first
    // The second factor applies to the speed already doubled: 10 x 2 x 3 is 60.
    EXPECT_FLOAT_EQ(mover.speed.x, 60);
    // 1.1 s after the first call its time is over, but the later call has taken over the restore.
    Run(6);
    EXPECT_FLOAT_EQ(mover.speed.x, 60) << "the later call runs to its own end";
    Run(5);
    EXPECT_FLOAT_EQ(mover.speed.x, 10) << "then the speed from before both returns";

    mover.MultiplySpeed(2, 1);
    Run(5);
    mover.RunTempSpeed({5, 0}, 1);  // cancels the multiplied speed's restore
    Run(6);
    EXPECT_FLOAT_EQ(mover.speed.x, 5);
    Run(5);
    // RunTempSpeed() remembers the doubled 20 as its speed to return to. As the way back to 10 was
    // cancelled, 20 now stays.
    EXPECT_FLOAT_EQ(mover.speed.x, 20) << "back to the speed in force when the temporary one began";
}

TEST_F(MotionTest, RangeMoverTurnsAtItsBounds) {
    auto& mover = object.Add<LinerMoveRangeX>();
    mover.min = 0;
    mover.max = 100;
    mover.speed = 40;
    object.transform().SetLocalPosition({90, 7, 3});
    Run(1, 0.25);
    Run(1, 0.25);
    // Two steps of 10 would lead from 90 to 110, so the position is held at the bound and the
    // speed turns round.
    EXPECT_FLOAT_EQ(At().x, 100);
    EXPECT_FLOAT_EQ(mover.speed, -40);
    // The mover sets z to 0, although the object was placed at 3.
    EXPECT_EQ(At().z, 0);
    Run(1, 0.25);
    EXPECT_FLOAT_EQ(At().x, 90);
}

TEST_F(MotionTest, AcceleratingMoverWaitsThenSpeedsUpToItsLimit) {
    auto& mover = object.Add<LinerMoveAcceleration>();
    mover.acceleration = {0, -50};
    mover.speedLimited = {0, -200};
    Run(4);
    EXPECT_FLOAT_EQ(mover.speed.y, 0) << "no acceleration during the delay";
    Run(20);
    // 2.4 s have passed. At 50 a second, -100 stands for 2 s of acceleration, and the tolerance of
    // 10 for 0.2 s more or less of delay.
    EXPECT_NEAR(mover.speed.y, -100, 10);
    Run(50);
    // Five more seconds would add -250, so the limit is what holds the speed at -200.
    EXPECT_FLOAT_EQ(mover.speed.y, -200);
    EXPECT_FLOAT_EQ(mover.speed.x, 0);
}

TEST_F(MotionTest, WandererOutsideItsBoxIsSentBack) {
    object.Add<LinerMove>();
    auto& wanderer = object.Add<PureRandMove>();
    int drawn = 0;
    for (int i = 0; i < 60; ++i) {
        // Put back before each step, so every move drawn is drawn from outside the box.
        object.transform().SetLocalPosition({2000, 500, 0});  // right of its box
        Run(1);
        auto movers = object.GetAll<RandLinerMove>();
        ASSERT_LE(movers.size(), 1u);
        // A mover that has not started has not drawn its distance yet.
        if (movers.empty() || !movers[0]->started()) continue;
        ++drawn;
        EXPECT_GE(movers[0]->xMove, wanderer.xMin);
        // From the right of the box the way back is to the left, by at least 50.
        EXPECT_LE(movers[0]->xMove, -50);
    }
    // Makes sure that the checks above ran often enough, since the loop may skip a step.
    EXPECT_GT(drawn, 40);
    EXPECT_EQ(object.Get<LinerMove>(), nullptr) << "other movers are removed";
}

TEST_F(MotionTest, SwingTurnsAtItsBoundsAndTheClockHandTicksInAPause) {
    auto& swing = object.Add<RotateRange>();
    float low = 0, high = 0;
    // 50 s of swinging, long enough to reach both ends; the extremes must be the bounds exactly,
    // with no step beyond them.
    for (int i = 0; i < 500; ++i) {
        Run(1);
        float a = swing.curAngle;
        low = std::min(low, a);
        high = std::max(high, a);
    }
    EXPECT_FLOAT_EQ(low, -60);
    EXPECT_FLOAT_EQ(high, 60);

    Object& hand = world.CreateObject("hand");
    hand.Add<MachineRotateForever>();
    // Scaled time stands still from here on, so only a hand that goes by real time can move.
    world.clock().timeScale = 0;
    Run(1, 1.0 / 12 + 1e-4);
    // One tick turns the hand by -30 degrees, which reads as 330.
    EXPECT_NEAR(hand.transform().localEulerAngles().z, 330, 1e-3);
}

}  // namespace
