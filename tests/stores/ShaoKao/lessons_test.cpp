// The stall's lessons on the real kitchen and tutorial layer: the first
// skewers step by step in level 751, flipped and served; the beer step of
// 752, which the auto-serve prop leaves out; the iron plate's step of 754,
// which waits for a whole plate; and the edamame step of 756, which waits for
// a machine the player can start.

#include "stores/guided_kitchen.h"

#include "stores/ShaoKao/stations/mao_dou.h"
#include "stores/ShaoKao/stations/pi_jiu.h"
#include "stores/ShaoKao/stations/shao_kao.h"
#include "stores/ShaoKao/stations/tie_ban_shao.h"

namespace {

// Plays levels with their tutorial steps. A step's id is the level times 1000 plus its place in
// the lesson, so 751003 is the third step of level 751, and Shown() is 0 while no step is up.
class GrillLessons : public test::GuidedKitchen {
protected:
    GrillLessons() { store = "ShaoKao"; }
    kit::Cooker& Place(size_t i = 0) { return *Find("grill").Get<shaokao::MakeShaoKao>()->Cookers().at(i); }
};

TEST_F(GrillLessons, TheFirstSkewersAreTaughtFromTheSourceToTheCustomer) {
    Play(751);
    VisitorOrders();
    ASSERT_EQ(Shown(), 751001);
    EXPECT_EQ(ShownTarget(), &Find("sources/yu_mi"));
    Tap(Find("sources/yu_mi"));
    ASSERT_EQ(Shown(), 751002);
    EXPECT_EQ(ShownTarget(), &Find("sources/dou_jin"));
    Tap(Find("sources/dou_jin"));
    Wait(2.5);
    ASSERT_EQ(Shown(), 751003) << "the flip, shown for the first skewer only";
    EXPECT_EQ(ShownTarget(), &Place(0).tapArea->object());
    Tap(Place(0).tapArea->object());
    // The second skewer went on later, so it gets half a second more before its flip, which no
    // step points at.
    Wait(0.5);
    Tap(Place(1).tapArea->object());
    Wait(3.5);
    ASSERT_EQ(Shown(), 751004);
    EXPECT_EQ(ShownTarget(), &Place(0).tapArea->object());
    // Progress is saved for the lesson as a whole: the first step is long past here, yet all four
    // ids count as done only after the serving tap.
    EXPECT_FALSE(Done(751001)) << "no step is saved before the lesson ends";
    Tap(Place(0).tapArea->object());
    Frame();
    for (int id : {751001, 751002, 751003, 751004}) EXPECT_TRUE(Done(id)) << id;
}

TEST_F(GrillLessons, TheBeerStepHoldsPatienceAndStaysAwayUnderAutoServe) {
    playerdata::UserDataMgr::Instance().isAutoSend = true;
    Play(752);
    // The rush starts the beer, and 7.5 s is enough to fill a cup at grade 1, so a missing step
    // below is due to the prop and not to an empty tap.
    Send(gamecore::GameEvent::Rush_Time_Started);
    Wait(7.5);
    EXPECT_EQ(Shown(), 0) << "the prop serves the beer";
    EXPECT_FALSE(game->isCustomerTimerPaused);

    // The flag sits in the shared user data, not in the level, so it has to be cleared before the
    // level is played again.
    playerdata::UserDataMgr::Instance().isAutoSend = false;
    Play(752);
    Send(gamecore::GameEvent::Rush_Time_Started);
    Wait(7.5);
    ASSERT_EQ(Shown(), 752001);
    EXPECT_TRUE(ShownTarget()->Get<shaokao::DonePiJiu>()) << "the full cup itself";
    EXPECT_TRUE(game->isCustomerTimerPaused);
    Tap(*ShownTarget());
    Frame();
    EXPECT_FALSE(game->isCustomerTimerPaused);
}

TEST_F(GrillLessons, TheIronPlateStepWaitsForAPlateWithMeatAndEgg) {
    Play(754);
    VisitorOrders();
    ASSERT_EQ(Shown(), 754001);
    Tap(Find("sources/egg"));
    ASSERT_EQ(Shown(), 754002);
    Tap(Find("sources/you_yu"));
    // Long enough for both: the squid needs about 7.2 s and the egg went on before it.
    Wait(7.3);
    auto& station = *Find("tieban").Get<shaokao::MakeTieBanShao>();
    // The meat goes onto the plate first and the egg joins it there, so the step has to react to
    // the egg's arrival.
    Tap(station.Cookers().at(0)->tapArea->object());
    EXPECT_EQ(Shown(), 0) << "squid alone on the plate";
    Tap(station.EggCookers().at(0)->tapArea->object());
    ASSERT_EQ(Shown(), 754003) << "the egg came last";
    EXPECT_EQ(ShownTarget(), &station.Plates().at(0)->tapItem->object());
}

TEST_F(GrillLessons, TheEdamameStepWaitsForAMachineThePlayerCanStart) {
    Play(756);
    auto& machine = *Find("maodou").Get<shaokao::MakeMaoDou>();
    Tap(machine.tapArea->object());  // a batch before any customer
    Send(gamecore::GameEvent::Customer_Dian_Can);
    EXPECT_EQ(Shown(), 0) << "a batch was started already";

    // Playing the level again brings a machine with no batch started. The reference above belongs
    // to the earlier kitchen and is not used from here on.
    Play(756);
    Send(gamecore::GameEvent::Customer_Dian_Can);
    ASSERT_EQ(Shown(), 756001);
    EXPECT_EQ(ShownTarget(), &Find("maodou/machine"));
    EXPECT_TRUE(game->isCustomerTimerPaused);
}

}  // namespace
