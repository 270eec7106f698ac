// Every station of the spring-festival fair moves while it works: the fire
// flickers under the basin pot, the dish is tossed in the wok, the chicken
// turns over glowing coals, the rice-cake cover rattles and the cured meat
// jumps under the cleaver. The best basin pot's fire and the best board's
// cleaver run faster by their grades, and an emptied roaster shows its
// set-up pose again.

#include "stores/ChunJie/chun_jie_kitchen.h"
#include "stores/ChunJie/stations/items.h"

#include "stores/station_motion.h"

#include "engine/anim/skeleton.h"

namespace {

constexpr int kFairWithEveryStation = 380;

using FairMotion = test::StationMotion<test::ChunJieKitchen>;

TEST_F(FairMotion, EveryStationMovesInEachOfItsStates) {
    ExpectEveryStationMoves(
        kFairWithEveryStation,
        {{"pen_cai",
          "sources/pen_cai",
          {{"the feast cooking", 1.5, "pen_cai"}, {"the feast done under its lid", 8, "pen_cai", true}},
          3},
         {"chao_cai",
          "sources/chao_cai_1",
          {{"the dish tossed", 1, "chao_cai"}, {"the dish done", 7, "chao_cai/wok_1/wok/foods"}}},
         {"kao_ji",
          "sources/kao_ji",
          {{"the chicken roasting", 1, "kao_ji"}, {"the chicken done", 7, "kao_ji/roaster_0/roaster/oven"}}},
         {"nian_gao",
          "sources/nian_gao_1",
          {{"the cover going on", 0.05, "nian_gao"}, {"the cake steaming", 1, "nian_gao"}}},
         {"la_rou", "la_rou", {{"the meat chopped", 0.5, "la_rou"}}}});
}

TEST_F(FairMotion, TheBasinPotsFireAndTheCleaverRunFasterByTheirGrade) {
    const GradeSpeed cases[] = {
        {"the basin pot's fire",
         chunjie::kPenCaiGuo.value,
         "sources/pen_cai",
         3,
         {"pen_cai/body/stove"},
         "cooking",
         2.33f},
        {"the cleaver",
         chunjie::kLaRouCaiBan.value,
         "la_rou",
         1,
         {"la_rou/board/poses"},
         "rou1_cooking_",
         4.5f / 2},
    };
    for (const GradeSpeed& c : cases) ExpectFasterByGrade(kFairWithEveryStation, c);
}

TEST_F(FairMotion, AnEmptiedRoasterShowsItsSetUpPose) {
    Open(kFairWithEveryStation);
    EXPECT_LT(ChangeAfterTheMeal(Find("kao_ji/roaster_0/roaster/oven"), "sources/kao_ji"), kLeastMotion);
}

}  // namespace
