// Every station of the tea stall moves while it works: the beans simmer and
// bubble in their pot and the paste breathes when done, the batter spreads
// on the griddle, the tea swirls in its pot, the steamer's lid rattles and
// the cart's knife chops; the sheet on its plate rolls up as it is cut.

#include "stores/LvDouGao/lv_dou_gao_kitchen.h"

#include "stores/station_motion.h"

namespace {

using TeaStallMotion = test::StationMotion<test::LvDouGaoKitchen>;

TEST_F(TeaStallMotion, EveryStationMovesInEachOfItsStates) {
    ExpectEveryStationMoves(
        kLvDouGaoWholeStall,
        {{"cakes",
          "sources/beans",
          {{"the beans simmering", 1, "cakes/pot_place"}, {"the paste done", 6.5, "cakes/pot_place"}}},
         {"rolls",
          "sources/roll",
          {{"the batter setting", 1, "rolls/griddle_1"}, {"the sheet done", 6.5, "rolls/griddle_1"}}},
         {"tea",
          "sources/tea_t1",
          {{"the tea brewing", 1, "tea/pot_1"}, {"the tea ready", 6.5, "tea/pot_1"}}},
         {"sliced",
          "sources/batter",
          {{"the batter steaming", 1.5, "sliced/pot_place"},
           {"the portions waiting", 3.5, "sliced/pot_place"}}}});
}

// The sheet rolls up on its plate, and the cart chops the portion it is handed.
TEST_F(TeaStallMotion, TheSheetRollsAndTheCartChops) {
    Open(kLvDouGaoWholeStall);
    Tap(Find("sources/roll"));
    Wait(7.2);
    Tap(Rolls().Cookers()[0]->tapArea->object());
    Wait(0.3);
    Tap(Find("sources/dousha"));
    Wait(0.1);
    ExpectMoving(Find("rolls/plate_1"), "the sheet rolling", 0.2, true);
    Tap(Find("sources/batter"));
    Wait(4.4);
    Tap(BatterPot().tapArea->object());
    Wait(0.3);
    ExpectMoving(Cart().object(), "the cart chopping", 0.2, true);
}

// Emptied by the visitor's meal, the pots and griddles show their set-up look again.
TEST_F(TeaStallMotion, TheVisitorsMealBringsBackTheSetUpLook) {
    Open(kLvDouGaoWholeStall);
    EXPECT_LT(ChangeAfterTheMeal(Find("cakes/pot_place"), "sources/beans"), 40);
    EXPECT_LT(ChangeAfterTheMeal(Find("rolls/griddle_1"), "sources/roll"), 40);
    EXPECT_LT(ChangeAfterTheMeal(Find("sliced/pot_place"), "sources/batter"), 40);
}

}  // namespace
