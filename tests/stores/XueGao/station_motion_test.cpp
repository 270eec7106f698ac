// Every station of the ice-lolly stall moves while it works: the mould's
// cover shivers while the batch freezes, the shaver shudders over its bowl,
// the steamer puffs, the dispenser shakes as it pours; the arm carries the
// lolly into its jar, which ripples; a melted lolly slumps and creeps; and
// an emptied mould shows its set-up pose again.

#include "stores/XueGao/xue_gao_kitchen.h"

#include "stores/station_motion.h"

namespace {

constexpr int kStallWithEverySource = 1083;

class IceLollyMotion : public test::StationMotion<test::XueGaoKitchen> {};

TEST_F(IceLollyMotion, EveryStationMovesInEachOfItsStates) {
    ExpectEveryStationMoves(
        kStallWithEverySource,
        {{"mould", "sources/lolly", {{"the batch freezing", 1, "sources/mould_1"}}},
         {"shaver", "sources/ice", {{"the ice shaving", 3, "ice/shaver_1/shaver"}}},
         {"steamer", "milk/machine", {{"the milk steaming", 1, "milk/machine"}}},
         {"dispenser", gamecore::GameEvent::Rush_Time_Started, {{"the drink pouring", 1, "drink"}}}});
}

TEST_F(IceLollyMotion, TheArmDipsTheLollyAndTheJarRipples) {
    Open(kStallWithEverySource);
    LollyOnStation();
    xuegao::MakeXueGaoItem& dip = *LollyStation().Items().front();
    Tap(dip.srcColor1->object());
    Wait(0.3);
    ExpectMoving(dip.object(), "the arm carrying the lolly", 0.2, true);
    Wait(0.5);
    ExpectMoving(dip.srcColor1->object(), "the jar rippling", 0.2, true);
}

TEST_F(IceLollyMotion, AMeltedLollySlumpsAndCreeps) {
    Open(kStallWithEverySource);
    LollyOnStation();
    Wait(9.5);
    xuegao::DoneXueGao* plate = LollyStation().Items().front()->Plate();
    ASSERT_TRUE(plate->xueGaoHua->object().activeSelf());
    ExpectMoving(plate->xueGaoHua->object(), "the melted lolly", 0.2, true);
}

TEST_F(IceLollyMotion, AnEmptiedMouldStandsInItsSetUpPose) {
    Open(kStallWithEverySource);
    EXPECT_LT(ChangeAfterTheMeal(Mould(1).object(), "sources/lolly"), 20);
}

}  // namespace
