// Every station of the coffee stall moves while it works: the kettle rocks
// as it pours and the coffee rises in the glass, full coffee shimmers, the
// puff machine's lid puffs while it bakes and breathes once baked, and the
// lid bakes faster in the better machine; the visitor's meal brings back the
// still pose.

#include "stores/KaFei/ka_fei_kitchen.h"
#include "stores/KaFei/stations/items.h"

#include "stores/station_motion.h"

namespace {

constexpr int kCoffeeStallInFull = 1241;

using KaFeiMotion = test::StationMotion<test::KaFeiKitchen>;

TEST_F(KaFeiMotion, EveryStationMovesInEachOfItsStates) {
    ExpectEveryStationMoves(
        kCoffeeStallInFull,
        {{"coffee",
          "coffee/kettle/move/body",
          {{"the kettle pouring", 1, "coffee/kettle/move/body"},
           {"the coffee rising", 1, "coffee/pot/look"},
           {"the brewed coffee", 6, "coffee/pot/look"}}},
         {"puffs",
          "sources/dough",
          {{"the lid baking", 1, "puffs/machine/lid"}, {"the baked lid", 7, "puffs/machine/lid"}}}});
}

TEST_F(KaFeiMotion, TheLidBakesFasterByTheMachinesGrade) {
    ExpectFasterByGrade(
        kCoffeeStallInFull,
        {"the lid", kafei::kPaoFuJi.value, "sources/dough", 1, {"puffs/machine/lid"}, "lv", 2.33f});
}

TEST_F(KaFeiMotion, TheVisitorsMealBringsBackTheStillPose) {
    Open(kCoffeeStallInFull);
    EXPECT_LT(ChangeAfterTheMeal(Find("coffee"), "coffee/kettle/move/body"), kLeastMotion);
    EXPECT_LT(ChangeAfterTheMeal(Find("puffs/machine"), "sources/dough"), kLeastMotion);
}

}  // namespace
