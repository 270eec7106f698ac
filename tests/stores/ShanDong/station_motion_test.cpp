// Every station of the Shandong stall moves while it works: the skewer turns
// over the coals, the broth heaves in its pot, the knife chops the mutton,
// the chicken bobs in the oil and the dough sheet puffs on the griddle; done
// food glistens or sizzles.

#include "stores/ShanDong/shan_dong_kitchen.h"

#include "stores/station_motion.h"

namespace {

constexpr int kMotionLevel = 1533;

using ShanDongMotion = test::StationMotion<test::ShanDongKitchen>;

TEST_F(ShanDongMotion, EveryStationMovesInEachOfItsStates) {
    ExpectEveryStationMoves(
        kMotionLevel,
        {{"grill",
          "sources/chuan1",
          {{"the skewer grilling", 1, "wrap/grill_0"}, {"the skewer done", 5.5, "wrap/grill_0"}}},
         {"soup pot",
          "sources/bones",
          {{"the broth boiling", 1, "soup/pot_1"}, {"the soup done", 6.5, "soup/pot_1"}}},
         {"board", "board", {{"the mutton chopped", 0.5, "board"}}},
         {"fryer",
          "sources/chicken",
          {{"the chicken frying", 1, "chicken/spot"}, {"the chicken fried", 5.5, "chicken/spot"}}},
         {"griddle", "sources/sheet", {{"the sheet sizzling", 1, "pancake/griddle"}}}});
}

// Emptied by the visitor's meal, the grill and the griddle show their set-up look again.
TEST_F(ShanDongMotion, TheVisitorsMealBringsBackTheSetUpLook) {
    Open(kMotionLevel);
    EXPECT_LT(ChangeAfterTheMeal(Find("wrap/grill_0"), "sources/chuan1"), 40);
    EXPECT_LT(ChangeAfterTheMeal(Find("pancake/griddle"), "sources/sheet"), 40);
}

}  // namespace
