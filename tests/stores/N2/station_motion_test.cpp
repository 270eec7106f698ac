// Every cooker of the lantern stall moves while it works: the dumplings
// tumble on the boil and float when done, sizzle and roll in the pan; the
// hand that teaches rubbing sweeps to and fro. The boil runs faster in a
// better pot, and an emptied pot shows its set-up pose again.

#include "stores/N2/n2_kitchen.h"
#include "stores/N2/stations/items.h"

#include "stores/station_motion.h"

namespace {

constexpr int kStallInFull = 877;

using LanternMotion = test::StationMotion<test::N2Kitchen>;

TEST_F(LanternMotion, EveryCookerMovesInEachOfItsStates) {
    ExpectEveryStationMoves(kStallInFull, {{"pots",
                                            "sources/tangyuan",
                                            {{"the dumplings boiling", 1, "dumplings/pot_1/pot/food"},
                                             {"the dumplings done", 7, "dumplings/pot_1/pot/food"}}},
                                           {"pans",
                                            "sources/zha",
                                            {{"the dumplings frying", 1, "fried/pan_1/pan/food"},
                                             {"the dumplings done", 7, "fried/pan_1/pan/food"}}}});
}

TEST_F(LanternMotion, TheTeachingHandSweepsOverTheLantern) {
    Open(kStallInFull);
    Tap(Find("sources/paper_1"));
    Painting().huaDengGuide->StartGuide();
    Wait(0.3);
    ExpectMoving(Painting().huaDengGuide->object(), "the hand");
}

TEST_F(LanternMotion, TheDumplingsBoilFasterByThePotsGrade) {
    ExpectFasterByGrade(kStallInFull, {"the dumplings",
                                       n2::kTangYuanGuo.value,
                                       "sources/tangyuan",
                                       1,
                                       {"dumplings/pot_1/pot/food", "dumplings/pot_0/pot/food"},
                                       "cooking",
                                       2.25f});
}

TEST_F(LanternMotion, AnEmptiedPotShowsItsSetUpPoseAgain) {
    Open(kStallInFull);
    EXPECT_LT(ChangeAfterTheMeal(Find("dumplings/pot_1/pot"), "sources/tangyuan"), kLeastMotion);
}

}  // namespace
