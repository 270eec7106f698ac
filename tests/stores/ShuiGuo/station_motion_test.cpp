// Every station of the fruit stall moves while it works: the dough and the
// shaved ice heave in their pots and breathe when done, the board chops,
// the syrup rises in the fountain as it melts, and a drink machine shakes
// with its ice swirling while it pours.

#include "stores/ShuiGuo/shui_guo_kitchen.h"

#include "stores/station_motion.h"

namespace {

using FruitStallMotion = test::StationMotion<test::ShuiGuoKitchen>;

TEST_F(FruitStallMotion, EveryStationMovesInEachOfItsStates) {
    ExpectEveryStationMoves(
        test::kWholeStall,
        {{"dough pot", "rice/pot", {{"the dough cooking", 1, "rice/pot"}, {"the dough done", 7, "rice/pot"}}},
         {"ice pot",
          "bowls/ice_pot",
          {{"the ice making", 1, "bowls/ice_pot"}, {"the ice done", 6, "bowls/ice_pot"}}},
         {"chopping board", "sources/raw_1", {{"the board chopping", 1, "bowls/board"}}},
         {"fountain", "sources/syrup", {{"the syrup melting", 1, "fountain/machine"}}},
         {"drinks", gamecore::GameEvent::Request_Make_YinLiaoS5, {{"the drink pouring", 1, "drinks"}}}});
}

// Emptied by the visitor's meal, the pots and the fountain show their set-up look again.
TEST_F(FruitStallMotion, TheVisitorsMealBringsBackTheSetUpLook) {
    Open(test::kWholeStall);
    EXPECT_LT(ChangeAfterTheMeal(Find("rice/pot"), "rice/pot"), 40);
    EXPECT_LT(ChangeAfterTheMeal(Find("fountain/machine"), "sources/syrup"), 40);
    EXPECT_LT(ChangeAfterTheMeal(Find("bowls/board"), "sources/raw_2"), 40);
}

}  // namespace
