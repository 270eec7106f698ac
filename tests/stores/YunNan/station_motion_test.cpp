// The stall's stations move while they work: the noodles swirl in the pot and
// bob when done, the soup simmers in its pot, the cleaver chops the pineapple
// and the fish sizzles on the grill.

#include "stores/YunNan/yun_nan_kitchen.h"

#include "stores/station_motion.h"

namespace {

constexpr int kYunNanInFull = 1632;

using YunNanMotion = test::StationMotion<test::YunNanKitchen>;

TEST_F(YunNanMotion, EveryStationMovesInEachOfItsStates) {
    ExpectEveryStationMoves(
        kYunNanInFull,
        {{"noodle pot",
          "noodles/noodle_pot",
          {{"the noodles boiling", 1, "noodles/noodle_pot"}, {"the noodles done", 7, "noodles/noodle_pot"}}},
         {"soup",
          "sources/broth",
          {{"the soup simmering", 1, "noodles/soup_1"}, {"the soup done", 7, "noodles/soup_1"}}},
         {"knife", "rice/knife", {{"the pineapple chopped", 1, "rice/knife"}}},
         {"fish",
          "sources/fish",
          {{"the fish grilling", 1, "fish/grill_1"}, {"the fish done", 7, "fish/grill_1"}}}});
}

// Emptied by the visitor's meal, the noodle pot and the grill show their set-up look again.
TEST_F(YunNanMotion, TheVisitorsMealBringsBackTheSetUpLook) {
    Open(kYunNanInFull);
    EXPECT_LT(ChangeAfterTheMeal(Find("noodles/noodle_pot"), "noodles/noodle_pot"), 40);
    EXPECT_LT(ChangeAfterTheMeal(Find("fish/grill_1"), "sources/fish"), 40);
}

}  // namespace
