// Every station of the stall moves while it works: a portion bobs in its
// pot and rests gently once done, tofu hops on the grill, the pancake base
// and the egg shiver as they fry, and the soda machine shivers as it chills.
// An emptied pot shows its set-up pose again.

#include "stores/MaLaTang/ma_la_tang_kitchen.h"

#include "stores/station_motion.h"

#include "engine/anim/skeleton.h"

namespace {

constexpr int kStallWithEveryStation = 1016;

class MaLaTangMotion : public test::StationMotion<test::MaLaTangKitchen> {};

TEST_F(MaLaTangMotion, EveryStationMovesInEachOfItsStates) {
    ExpectEveryStationMoves(
        kStallWithEveryStation,
        {{"pot",
          "sources/kelp",
          {{"the portion simmering", 1.5, "hotpot/place_4/pot/food"},
           {"the portion done", 6, "hotpot/place_4/pot/food"}}},
         {"tofu",
          "sources/tofu",
          {{"the tofu grilling", 1, "tofu"}, {"the tofu done", 7, "tofu/grill_1/grill/food"}}},
         {"base", "sources/dough", {{"the base baking", 1.5, "pancake"}}},
         {"egg", "sources/egg", {{"the egg frying", 1.5, "pancake"}}},
         {"soda", "soda/machine", {{"the soda chilling", 1.5, "soda"}}}});
}

TEST_F(MaLaTangMotion, AnEmptiedPotShowsItsSetUpPoseAgain) {
    Open(kStallWithEveryStation);
    engine::Object& pot = Hotpot().Cookers().at(0)->object();
    EXPECT_LT(ChangeAfterTheMeal(pot, "sources/kelp"), kLeastMotion);
    EXPECT_FALSE(pot.Find("food")->activeSelf());
}

}  // namespace
