// The stall's lessons on the real kitchen and tutorial layer: the first
// hotpot step by step in level 601, the claypot rice of 603 whose finished
// rice cannot burn under its step, and the soda step of 605 that holds the
// customers' patience unless the cups serve themselves.

#include "stores/guided_kitchen.h"

#include "stores/HuoGuo/stations/bao_zai_fan.h"
#include "stores/HuoGuo/stations/huo_guo.h"
#include "stores/HuoGuo/stations/soda.h"

namespace {

class HotpotLessons : public test::GuidedKitchen {
protected:
    HotpotLessons() { store = "HuoGuo"; }
    huoguo::MakeHuoGuo& Hotpots() { return *Find("hotpots").Get<huoguo::MakeHuoGuo>(); }
    huoguo::MakeBaoZaiFan& Claypots() { return *Find("claypots").Get<huoguo::MakeBaoZaiFan>(); }
};

TEST_F(HotpotLessons, TheFirstHotpotIsTaughtFromTheSoupBaseToTheCustomer) {
    Play(601);
    VisitorOrders();
    ASSERT_EQ(Shown(), 601001);
    EXPECT_EQ(ShownTarget(), &Find("sources/soup_base"));
    Tap(Find("sources/soup_base"));
    ASSERT_EQ(Shown(), 601002);
    EXPECT_EQ(ShownTarget(), &Find("sources/hotpot_veg"));
    Tap(Find("sources/hotpot_veg"));
    // The same 6.2 seconds of cooking and 0.1 of margin that HuoGuoKitchen::CookHotpot waits.
    Wait(6.3);
    ASSERT_EQ(Shown(), 601003);
    EXPECT_EQ(ShownTarget(), &Find("sources/stove"));
    // A cooked pot without its stove burns after 5 seconds, so six seconds would show Hu if the
    // countdown still ran under the lesson.
    Wait(6);
    auto& pot = *Hotpots().Pots().at(0);
    EXPECT_EQ(pot.curStep, huoguo::DoneHuoGuoStep::Wait_Deng) << "the lesson holds the burn";
    Tap(Find("sources/stove"));
    Wait(1);
    ASSERT_EQ(Shown(), 601004);
    EXPECT_EQ(ShownTarget(), &pot.guoTapItem->object());
    EXPECT_FALSE(Done(601001)) << "no step is saved before the lesson ends";
    Tap(pot.guoTapItem->object());
    // The last tap ends the lesson, and one more frame is stepped before all four ids are read as
    // saved together.
    Frame();
    for (int id : {601001, 601002, 601003, 601004}) EXPECT_TRUE(Done(id)) << id;

    // This relies on the four ids saved just above.
    Play(601);  // a replay shows nothing
    VisitorOrders();
    EXPECT_EQ(Shown(), 0);
}

TEST_F(HotpotLessons, TheFinishedRiceOfTheFirstClaypotCannotBurnUnderItsStep) {
    Play(603);
    VisitorOrders();
    ASSERT_EQ(Shown(), 603001);
    Tap(Find("sources/rice"));
    Wait(3.4);
    // The ids do not follow the order of play: 603003, the meat, is shown before 603002, the
    // greens.
    ASSERT_EQ(Shown(), 603003) << "meat first";
    Tap(Find("sources/meat"));
    ASSERT_EQ(Shown(), 603002);
    Tap(Find("sources/greens"));
    // The stages from the second topping to finished rice, 3.84 seconds in all; about the first
    // half second passes before the steaming starts.
    Wait(0.5 + 0.4 + 0.34 + 2.6);
    ASSERT_EQ(Shown(), 603004);
    auto& claypot = *dynamic_cast<huoguo::MakeBaoZaiFanItem*>(Claypots().Cookers().at(0));
    EXPECT_EQ(ShownTarget(), &claypot.tapArea->object());
    // Finished rice burns after 9 seconds when its countdown runs, so 12 seconds leave no doubt
    // that the step holds it.
    Wait(12);
    EXPECT_EQ(claypot.curStep(), huoguo::MakeBaoZaiFanStep::Done) << "its countdown was stopped";
    Tap(claypot.tapArea->object());
    ASSERT_EQ(Shown(), 603005);
    EXPECT_EQ(ShownTarget(), &Claypots().Plates().at(0)->object());
}

TEST_F(HotpotLessons, TheFirstSodaHoldsThePatienceUnlessTheCupsServeThemselves) {
    // The self-serving run must come first. The other run saves 605001, and a saved step is not
    // shown again, so in the reverse order an empty screen would say nothing about the flag.
    // Ending on false also leaves the shared player data with the flag off.
    for (bool autoServe : {true, false}) {
        SCOPED_TRACE(autoServe);
        playerdata::UserDataMgr::Instance().isAutoSend = autoServe;
        Play(605);
        // The soda needs no tap: the rush event alone starts the pouring, and a cup stands ready
        // within the 7.3 seconds.
        gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Rush_Time_Started);
        Wait(7.3);
        if (autoServe) {
            EXPECT_EQ(Shown(), 0);
            EXPECT_FALSE(game->isCustomerTimerPaused);
            continue;
        }
        ASSERT_EQ(Shown(), 605001);
        EXPECT_TRUE(game->isCustomerTimerPaused);
        auto* cup = Find("soda").GetInChildren<huoguo::DoneSoda>();
        ASSERT_NE(cup, nullptr);
        EXPECT_EQ(ShownTarget(), &cup->object());
        Tap(cup->object());
        Frame();
        EXPECT_FALSE(game->isCustomerTimerPaused);
        EXPECT_TRUE(Done(605001)) << "this step saves itself";
    }
}

}  // namespace
