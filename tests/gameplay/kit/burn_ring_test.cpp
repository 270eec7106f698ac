// A cooker's burn ring: it fills from empty over its seconds, burns the food
// once when full and closes (or stays, for a lesson that keeps it up), burns
// nothing for a cooker that has gone, and reads as time running out: its fill
// turns from green through amber to red, from two thirds on it beats, and a
// ring started again, or stopped, is at rest and green again.

#include "gameplay/kit/dao_ji_shi.h"

#include "gamecore/bus/game_driver.h"

#include "engine/scene/template.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

class Pot : public gamecore::GameEventBehaviour {
    COMPONENT(Pot, gamecore::GameEventBehaviour)

public:
    int burnt = 0;
    void Burn() { ++burnt; }
};
DEFINE_COMPONENT(Pot);

class BurnRing : public testing::Test {
protected:
    BurnRing() {
        auto node = engine::Json::parse(R"({
            "name": "ring", "DaoJiShi": {"board": "board", "process": "fill"},
            "children": [{"name": "board", "Image": {}},
                         {"name": "fill", "Image": {"type": "Filled", "fillMethod": "Radial360"}}]})");
        template_ = engine::Template::FromJson("ring", node, "ring.yaml");
        ring = world.Instantiate(*template_).Get<kit::DaoJiShi>();
        world.Step(0);
    }
    ~BurnRing() override { gamecore::GameDriver::Instance().Clear(); }

    // Runs `seconds` and answers the largest scale the ring showed meanwhile.
    float Run(double seconds) {
        float largest = 0;
        for (double t = 0; t < seconds - 1e-9; t += 0.01) {
            world.Step(0.01);
            largest = std::max(largest, ring->transform().localScale().x);
        }
        return largest;
    }
    engine::Color color() const { return ring->process->color; }
    float scale() const { return ring->transform().localScale().x; }

    engine::World world;
    std::shared_ptr<engine::Template> template_;
    kit::DaoJiShi* ring = nullptr;
};

TEST_F(BurnRing, TurnsFromGreenToRedAndBeatsInItsLastThird) {
    int burns = 0;
    ring->ResetDaoJiShi(9, 9, [&] { ++burns; });
    EXPECT_FLOAT_EQ(Run(1), 1) << "no beat while there is time";
    EXPECT_GT(color().g, color().r) << "green at first";
    EXPECT_FALSE(ring->IsWarning());

    EXPECT_FLOAT_EQ(Run(3.5), 1);
    EXPECT_GT(color().r, color().g) << "amber by half time";
    EXPECT_GT(color().g, 0.3f);
    EXPECT_FALSE(ring->IsWarning());

    float beat = Run(2);  // 6.5 s: past two thirds
    EXPECT_TRUE(ring->IsWarning());
    EXPECT_GT(beat, 1.08f) << "the ring beats";
    EXPECT_LE(beat, 1.13f);
    EXPECT_GT(color().r, 0.8f);
    EXPECT_LT(color().g, 0.3f) << "red";
    EXPECT_EQ(burns, 0);

    Run(2.6);
    EXPECT_EQ(burns, 1) << "the timing stays: the food burns at 9 s";
    EXPECT_FLOAT_EQ(scale(), 1) << "a full ring is at rest";
}

TEST_F(BurnRing, AfterAWarningARingStartedAgainOrStoppedIsAtRestAndGreen) {
    for (bool stop : {false, true}) {
        SCOPED_TRACE(stop);
        ring->ResetDaoJiShi(3, 3, {});
        Run(2.5);
        ASSERT_TRUE(ring->IsWarning());
        if (stop) {
            ring->Stop();
            EXPECT_FLOAT_EQ(scale(), 1);
        }
        ring->ResetDaoJiShi(3, 3, {});
        EXPECT_FLOAT_EQ(scale(), 1);
        EXPECT_GT(color().g, color().r);
        EXPECT_FLOAT_EQ(Run(0.5), 1);
    }
}

TEST_F(BurnRing, FillsOverItsSecondsThenBurnsTheFoodOnceAndCloses) {
    Pot* pot = &world.CreateObject("pot").Add<Pot>();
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
    Pot* pot = &world.CreateObject("pot").Add<Pot>();
    ring->BurnAfter(1, *pot, &Pot::Burn);
    world.DestroyNow(pot->object());
    Run(1.5);
    EXPECT_FALSE(ring->object().activeSelf()) << "the ring runs out all the same";
}

}  // namespace
