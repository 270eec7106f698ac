// Every station of the funfair stall moves while it works: the syrup bubbles
// in the pot and the corn jumps as it pops, the cake machine's window glows,
// the cream spreads on its board and the drink machine shakes as it pours.

#include "stores/YouLeYuan/you_le_yuan_kitchen.h"

#include "stores/station_motion.h"

namespace {

using FunfairStallMotion = test::StationMotion<test::YouLeYuanKitchen>;

TEST_F(FunfairStallMotion, EveryStationMovesInEachOfItsStates) {
    ExpectEveryStationMoves(
        kWholeStall,
        {{"popcorn",
          "sources/sugar_1",
          {{"the sugar melting", 1.5, "popcorn/pot_0"}, {"the sugar waiting", 3.6, "popcorn/pot_0"}}},
         {"cake", "cake/oven/machine", {{"the sponges baking", 1, "cake/oven"}}},
         {"drinks", gamecore::GameEvent::Rush_Time_Started, {{"the drink pouring", 1, "drinks/machine_1"}}}});
}

// Emptied by the visitor's meal, the pot shows its set-up look again.
TEST_F(FunfairStallMotion, TheVisitorsMealBringsBackTheSetUpLook) {
    Open(kWholeStall);
    EXPECT_LT(ChangeAfterTheMeal(Find("popcorn/pot_0"), "sources/sugar_1"), 40);
}

}  // namespace
