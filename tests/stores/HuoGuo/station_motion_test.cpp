// Every station of the hotpot stall moves while it works: the pot rocks as
// it boils and bubbles once cooked, the claypot's lid rattles, the soda
// dispenser shakes as it pours and the steamer puffs; a claypot emptied by
// the visitor's meal shows its set-up pose again.

#include "stores/HuoGuo/huo_guo_kitchen.h"

#include "stores/station_motion.h"

namespace {

constexpr int kStallWithEveryStation = 628;

using HotpotMotion = test::StationMotion<test::HuoGuoKitchen>;

TEST_F(HotpotMotion, EveryStationMovesInEachOfItsStates) {
    ExpectEveryStationMoves(
        kStallWithEveryStation,
        {{"claypot", "sources/rice", {{"the lid rattling as the rice boils", 1, "claypots"}}},
         {"soda", gamecore::GameEvent::Rush_Time_Started, {{"the soda pouring", 0.5, "soda"}}},
         {"bowl cakes", "bowl_cakes/machine", {{"the steamer puffing", 1, "bowl_cakes"}}}});
}

TEST_F(HotpotMotion, TheHotpotRocksAsItBoilsAndBubblesOnceCooked) {
    Open(kStallWithEveryStation);
    Tap(Find("sources/soup_base"));
    Tap(Find("sources/hotpot_veg"));
    Wait(1);
    engine::Object& pot = *Pot().guoAnim;
    ExpectMoving(pot, "the pot boiling");
    Wait(5.5);
    ASSERT_EQ(Pot().curStep, huoguo::DoneHuoGuoStep::Wait_Deng);
    ExpectMoving(pot, "the cooked pot bubbling");
}

TEST_F(HotpotMotion, AnEmptiedClaypotShowsItsSetUpPose) {
    Open(kStallWithEveryStation);
    EXPECT_LT(ChangeAfterTheMeal(Claypot().object(), "sources/rice"), kLeastMotion);
}

}  // namespace
