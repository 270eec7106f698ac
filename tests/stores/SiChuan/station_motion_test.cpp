// Every cooking station of the Sichuan stall moves while it works: the batter
// bubbles in its pan and sits golden when baked, the soy milk simmers and the
// set pudding wobbles, the oven's lid rattles as it bakes, and the egg sheet
// sizzles on its griddle and sits plump when done.

#include "stores/SiChuan/si_chuan_kitchen.h"

#include "stores/station_motion.h"

namespace {

using SiChuanMotion = test::StationMotion<test::SiChuanKitchen>;

TEST_F(SiChuanMotion, EveryStationMovesInEachOfItsStates) {
    ExpectEveryStationMoves(
        test::kWholeSiChuanStall,
        {{"wheel_cakes",
          "sources/batter",
          {{"the batter baking", 1, "wheel_cakes/pan_0/pan"},
           {"the baked batter", 7.5, "wheel_cakes/pan_0/pan"}}},
         {"tofu",
          "tofu/pot/machine",
          {{"the pudding cooking", 1, "tofu/pot/machine"}, {"the pudding done", 7.5, "tofu/pot/machine"}}},
         {"oven", "tofu/oven/machine", {{"the flatbread baking", 1, "tofu/oven/machine"}}},
         {"egg_rolls",
          "sources/egg_batter",
          {{"the egg frying", 1, "egg_rolls/pan_0/pan"}, {"the egg done", 6.5, "egg_rolls/pan_0/pan"}}}});
}

// Emptied by the visitor's meal, the pans show their set-up look again.
TEST_F(SiChuanMotion, TheVisitorsMealBringsBackTheSetUpLook) {
    Open(test::kWholeSiChuanStall);
    EXPECT_LT(ChangeAfterTheMeal(Find("wheel_cakes/pan_0/pan"), "sources/batter"), 40);
    EXPECT_LT(ChangeAfterTheMeal(Find("egg_rolls/pan_0/pan"), "sources/egg_batter"), 40);
}

}  // namespace
