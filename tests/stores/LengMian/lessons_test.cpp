// The stall's lessons on the real kitchen and tutorial layer: the first cold
// noodles step by step in level 501, and the drink step of 503 holding the
// customers' patience, which the auto-serve prop skips.

#include "stores/guided_kitchen.h"

#include "stores/LengMian/stations/leng_mian.h"
#include "stores/LengMian/stations/suan_mei_tang.h"

namespace {

// It stands on the guided fixture and not on the stall's own kitchen fixture, so it sets the store
// name and looks up the noodle station itself.
class NoodleLessons : public test::GuidedKitchen {
protected:
    NoodleLessons() { store = "LengMian"; }
    lengmian::MakeLengMian& Noodles() { return *Find("noodles").Get<lengmian::MakeLengMian>(); }
    lengmian::MakeLengMianItem& Griddle() { return *Noodles().Griddles().at(0); }
};

TEST_F(NoodleLessons, TheFirstColdNoodlesAreTaughtFromTheSheetToTheCustomer) {
    Play(501);
    VisitorOrders();
    ASSERT_EQ(Shown(), 501001);
    EXPECT_EQ(ShownTarget(), &Find("sources/sheets"));
    Tap(Find("sources/sheets"));
    // The sheet needs 0.5 + 1.775 s and the tap lands a frame late, so the onion's step can only
    // be expected after about 2.3 s.
    Wait(2.4);
    ASSERT_EQ(Shown(), 501002);
    EXPECT_EQ(ShownTarget(), &Find("sources/onion"));
    Tap(Find("sources/onion"));
    ASSERT_EQ(Shown(), 501003) << "the onion's step leads to the sausage's";
    EXPECT_EQ(ShownTarget(), &Find("sources/sausage"));
    Tap(Find("sources/sausage"));
    Wait(2.8);
    ASSERT_EQ(Shown(), 501004);
    EXPECT_EQ(ShownTarget(), &Griddle().tapArea->object());
    // Done noodles normally burn after nine seconds. Waiting ten would find them burnt if the
    // lesson did not stop the countdown.
    Wait(10);
    EXPECT_EQ(Griddle().curStep, lengmian::MakeLengMianStep::Done) << "the lesson holds the burn";
    EXPECT_FALSE(Done(501001)) << "no step is saved before the lesson ends";
    Tap(Griddle().tapArea->object());
    ASSERT_EQ(Shown(), 501005);
    EXPECT_EQ(ShownTarget(), &Noodles().Plates().at(0)->object());
    Tap(Noodles().Plates().at(0)->object());
    Frame();
    // The five steps are saved together once the noodles are served. The replay below relies on
    // this, as saved steps are not shown again.
    for (int id : {501001, 501002, 501003, 501004, 501005}) EXPECT_TRUE(Done(id)) << id;

    Play(501);  // a replay shows nothing, and the griddle burns as it should
    VisitorOrders();
    EXPECT_EQ(Shown(), 0);
}

TEST_F(NoodleLessons, TheFirstDrinkHoldsThePatienceUnlessTheDrinksServeThemselves) {
    // The auto-serve pass has to come first. It shows no step and so saves none, which leaves
    // 503001 still to be taught in the second pass; the other way round it would already be done.
    for (bool autoServe : {true, false}) {
        SCOPED_TRACE(autoServe);
        playerdata::UserDataMgr::Instance().isAutoSend = autoServe;
        Play(503);
        gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Rush_Time_Started);
        // A cup takes 7 s at grade 1, so the step is looked for just after the first one is ready.
        Wait(7.1);
        if (autoServe) {
            EXPECT_EQ(Shown(), 0);
            EXPECT_FALSE(game->isCustomerTimerPaused);
            continue;
        }
        ASSERT_EQ(Shown(), 503001);
        EXPECT_TRUE(game->isCustomerTimerPaused);
        auto* cup = Find("drinks").GetInChildren<lengmian::DoneSuanMeiTang>();
        ASSERT_NE(cup, nullptr);
        EXPECT_EQ(ShownTarget(), &cup->object());
        Tap(cup->object());
        Frame();
        EXPECT_FALSE(game->isCustomerTimerPaused);
        EXPECT_TRUE(Done(503001)) << "this step saves itself";
    }
}

}  // namespace
