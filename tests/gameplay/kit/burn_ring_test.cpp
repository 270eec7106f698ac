// A cooker's burn ring set to burn its food: it fills from empty over its
// seconds, burns the food once when full and closes (or stays, for a lesson
// that keeps it up), and burns nothing for a cooker that has gone.

#include "gameplay/kit/dao_ji_shi.h"

#include "gamecore/bus/game_driver.h"

#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace {

class Pot : public gamecore::GameEventBehaviour {
    COMPONENT(Pot, gamecore::GameEventBehaviour)

public:
    int burnt = 0;
    void Burn() { ++burnt; }
};
DEFINE_COMPONENT(Pot);

class BurnRing : public ::testing::Test {
protected:
    BurnRing() {
        engine::Object& ringObject = world.CreateObject("ring");
        ring = &ringObject.Add<kit::DaoJiShi>();
        ring->process =
            engine::Ref<engine::Image>(&world.CreateObject("fill", &ringObject).Add<engine::Image>());
        pot = &world.CreateObject("pot").Add<Pot>();
        world.Step(0);
    }
    ~BurnRing() override { gamecore::GameDriver::Instance().Clear(); }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) world.Step(0.05);
    }

    engine::World world;
    kit::DaoJiShi* ring = nullptr;
    Pot* pot = nullptr;
};

TEST_F(BurnRing, FillsOverItsSecondsThenBurnsTheFoodOnceAndCloses) {
    for (bool autoClose : {true, false}) {
        SCOPED_TRACE(autoClose);
        pot->burnt = 0;
        ring->BurnAfter(2, *pot, &Pot::Burn, autoClose);
        EXPECT_TRUE(ring->object().activeSelf());
        Run(1);
        EXPECT_NEAR(ring->fill(), 0.5f, 0.05f);
        EXPECT_EQ(pot->burnt, 0);
        Run(1.2);
        EXPECT_EQ(pot->burnt, 1);
        EXPECT_FLOAT_EQ(ring->fill(), 1);
        EXPECT_EQ(ring->object().activeSelf(), !autoClose) << "a lesson's ring stays up when full";
        Run(1);
        EXPECT_EQ(pot->burnt, 1) << "burnt once";
    }
}

TEST_F(BurnRing, BurnsNothingForACookerThatHasGone) {
    ring->BurnAfter(1, *pot, &Pot::Burn);
    world.DestroyNow(pot->object());
    Run(1.5);
    EXPECT_FALSE(ring->object().activeSelf()) << "the ring runs out all the same";
}

}  // namespace
