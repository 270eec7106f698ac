// Every station of the grill stall moves while it works: the buns rise in
// the pit as they bake, the pourer tilts and bobs over the milk tea, the
// noodles toss in the wok and sit glossy when done, the skewer turns on the
// grill and the soup machine rattles as it cooks.

#include "stores/XinJiang/xin_jiang_kitchen.h"

#include "stores/station_motion.h"

namespace {

constexpr int kGrillStallInFull = 940;

using GrillStallMotion = test::StationMotion<test::XinJiangKitchen>;

TEST_F(GrillStallMotion, EveryStationMovesInEachOfItsStates) {
    ExpectEveryStationMoves(
        kGrillStallInFull,
        {{"naan",
          "sources/dough",
          {{"the buns baking", 1, "naan/buns"}, {"the baked buns", 7.5, "naan/buns"}},
          6},
         {"tea", gamecore::GameEvent::Request_Fill_Jiang_Nai_Cha, {{"the milk tea pouring", 0.5, "tea"}}},
         {"noodles",
          "sources/noodles",
          {{"the noodles frying", 1, "noodles"}, {"the noodles done", 7, "noodles"}}},
         {"skewers",
          "sources/skewers",
          {{"the skewer grilling", 1, "skewers"}, {"the skewer done", 7, "skewers"}}},
         {"soup", "soup/machine", {{"the soup cooking", 1, "soup"}}}});
}

// Emptied by the visitor's meal, the pit and the wok show their set-up look again.
TEST_F(GrillStallMotion, TheVisitorsMealBringsBackTheSetUpLook) {
    Open(kGrillStallInFull);
    EXPECT_LT(ChangeAfterTheMeal(Find("noodles"), "sources/noodles"), 40);
    EXPECT_LT(ChangeAfterTheMeal(Find("skewers"), "sources/skewers"), 40);
}

}  // namespace
