// Every station of the pancake stall moves while it works: the ladle pours
// and the scraper rocks across the griddle, the egg cracks, toppings land,
// the pancake folds under the brush; the steamer's lid rattles, the corn pot
// bubbles and the soy-milk machine shakes as it pours. A better machine
// presses its cups' lids on twice as fast, and an emptied pot shows its
// set-up pose again.

#include "stores/station_motion.h"
#include "stores/kitchen_fixture.h"

#include "stores/JianBing/stations/bao_zi.h"
#include "stores/JianBing/stations/dou_jiang.h"
#include "stores/JianBing/stations/items.h"
#include "stores/JianBing/stations/yu_mi.h"

#include "engine/anim/skeleton.h"

#include <functional>

namespace {

class PancakeMotion : public test::StationMotion<test::KitchenFixture> {
protected:
    engine::Object& FirstCooker(std::string_view station) {
        return Find(station).Get<kit::Station>()->Cookers().at(0)->object();
    }
};

struct GriddleStep {
    const char* what;
    const char* tap;  // tapped first, when given
    double after;     // seconds after the tap
};

TEST_F(PancakeMotion, TheGriddleMovesAtEveryStepOfAPancake) {
    Open(116);
    engine::Object& griddle = Find("griddle_station/griddle");
    const GriddleStep steps[] = {
        {"the ladle pouring", "sources/batter", 0.15},
        {"the scraper spreading the batter", nullptr, 0.4},
        {"the batter cooking", nullptr, 1.2},
        {"the egg cracking", "sources/eggs", 0.1},
        {"the scraper spreading the egg", nullptr, 0.9},
        {"fried dough landing", "sources/youtiao", 0},
        {"lettuce landing", "sources/lettuce", 0},
        {"the fold and the brush", "griddle_station/griddle", 0.1},
        {"the brush", nullptr, 0.5},
        {"the done pancake's steam", nullptr, 1.2},
    };
    for (const GriddleStep& step : steps) {
        if (step.tap) Tap(Find(step.tap));
        Wait(step.after);
        ExpectMoving(griddle, step.what, 0.1);
    }
}

TEST_F(PancakeMotion, SideStationsMoveWhileTheyCookAndWhenDone) {
    ExpectEveryStationMoves(
        116, {{"buns",
               "buns/source",
               {{"the lid going on", 0.3, "buns/slot_1/steamer"},
                {"the basket steaming", 1, "buns/slot_1/steamer"},
                {"done buns", 7, "buns/slot_1/steamer"}}},
              {"corn",
               "corn/source",
               {{"the pot bubbling", 1, "corn/slot_1/pot"}, {"done corn", 7, "corn/slot_1/pot"}}},
              {"soy_milk",
               gamecore::GameEvent::Rush_Time_Started,
               {{"the machine pouring", 0.5, "soy_milk/slot_0/machine"}}}});
}

TEST_F(PancakeMotion, TheBestMachinePressesTheLidOnTwiceAsFast) {
    float rate[2] = {};
    for (int grade : {1, 3}) {
        grades[jianbing::kDouJiangJi.value] = grade;
        if (kitchen) world.DestroyNow(*kitchen);
        Open(116);
        gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Rush_Time_Started);
        engine::Object& machine = FirstCooker("soy_milk");
        engine::Object* lid = nullptr;
        for (double waited = 0; waited < 30 && !lid; waited += 1.0 / 60) {
            Frame();
            lid = machine.Find("content/cup/lid");
        }
        ASSERT_NE(lid, nullptr) << "no cup at grade " << grade;
        Frame();  // the cup starts
        auto* skeleton = lid->Get<engine::Skeleton>();
        EXPECT_EQ(skeleton->CurrentClip(), "gai_doujiang_lv1");
        rate[grade == 3] = Played(*skeleton, 0.1);
    }
    EXPECT_NEAR(rate[1], 2 * rate[0], 0.05f);
}

TEST_F(PancakeMotion, AnEmptiedPotShowsItsSetUpPose) {
    Open(116);
    engine::Object& pot = FirstCooker("corn");
    EXPECT_LT(ChangeAfterTheMeal(*pot.Find("pot"), "corn/source"), kLeastMotion);
    EXPECT_FALSE(pot.Find("boiling")->activeSelf());
}

}  // namespace
