// Every station of the stall moves while it works: the syrup heaves and
// bubbles in its pot and shines when done, the floss machine trembles while
// the floss gathers in its bowl, a skewer turns as the syrup runs down it,
// and the wheel spins for a customer who wants a painting; an emptied pot
// shows its set-up pose again.

#include "stores/TangHua/tang_hua_kitchen.h"

#include "stores/station_motion.h"

namespace {

constexpr int kSugarArtLevelWithEveryStation = 486;

using SugarArtMotion = test::StationMotion<test::TangHuaKitchen>;

TEST_F(SugarArtMotion, EveryStationMovesInEachOfItsStates) {
    ExpectEveryStationMoves(
        kSugarArtLevelWithEveryStation,
        {{"pot",
          "sources/sugar",
          {{"the syrup boiling", 2, "haws/pot_1/pot/body/syrup"},
           {"the syrup done", 5.5, "haws/pot_1/pot/body/syrup"}}},
         {"floss", "sources/floss_sugar", {{"the floss spinning", 2, "floss/machine_1"}}}});
}

TEST_F(SugarArtMotion, TheWheelSpinsForAPaintingOnItsSide) {
    Open(kSugarArtLevelWithEveryStation);
    Find("wheel_right").Get<tanghua::TangHuaZhuanPan>()->OnRequestAnim(200);
    Wait(0.3);
    ExpectMoving(Find("wheel_right/look"), "the wheel");
}

TEST_F(SugarArtMotion, AnEmptiedPotShowsItsSetUpPose) {
    Open(kSugarArtLevelWithEveryStation);
    EXPECT_LT(ChangeAfterTheMeal(Find("haws/pot_1/pot/body"), "sources/sugar"), kLeastMotion);
}

}  // namespace
