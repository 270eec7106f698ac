// The stall's lessons on the real kitchen and tutorial layer: the first
// batch of buns from the dough to the customer in level 901, and the first
// milk tea of 902, which holds the customers' patience and stays away while
// the auto-serve prop serves it anyway.

#include "stores/guided_kitchen.h"

#include "stores/XinJiang/stations/items.h"
#include "stores/XinJiang/stations/jiang_nai_cha.h"
#include "stores/XinJiang/stations/kao_bao_zi.h"
#include "stores/XinJiang/stations/kao_bao_zi_pan.h"

#include "framework/assets/external_prefab.h"

namespace {

class XinJiangLessons : public test::GuidedKitchen {
protected:
    XinJiangLessons() { store = "XinJiang"; }
    xinjiang::MakeKaoBaoZi& Pit() { return *Find("naan").Get<xinjiang::MakeKaoBaoZi>(); }
};

// The lesson moves on by what the kitchen does: all the groups of dough in and baked brings the
// second step, the buns taken out the third, and serving the tray ends it.
TEST_F(XinJiangLessons, TheFirstBunsAreTaughtFromTheDoughToTheCustomer) {
    Play(901);
    VisitorOrders();
    ASSERT_EQ(Shown(), 901001);
    EXPECT_EQ(ShownTarget(), &Find("sources/dough"));
    ExpectTipPointsAtTarget();
    // One tap loads one group, so the pit is full only after kGroupCount taps, with a frame after
    // each for the kitchen to update.
    for (int group = 0; group < xinjiang::kGroupCount; ++group) {
        Tap(Find("sources/dough"));
        Frame();
    }
    Wait(7.6);
    ASSERT_EQ(Shown(), 901002);
    EXPECT_EQ(ShownTarget(), &Pit().tapArea->object());
    ExpectTipPointsAtTarget();
    Wait(10);
    EXPECT_EQ(Pit().curState(), xinjiang::MakeKaoBaoZiState::Done) << "the lesson holds the burn";
    for (int group = 0; group < xinjiang::kGroupCount; ++group) {
        Tap(Pit().tapArea->object());
        Wait(0.1);
    }
    Wait(0.5);
    ASSERT_EQ(Shown(), 901003);
    // The tray is the one at index 1, and the pointer is checked before it is compared and tapped.
    engine::Object* tray = Pit().doneItemsRoot.at(1)->instance();
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(ShownTarget(), tray) << "the full tray back in its place";
    // This has to be read before the tray is tapped, because that tap ends the lesson and saves
    // all three steps together.
    EXPECT_FALSE(Done(901001)) << "no step is saved before the lesson ends";
    Tap(*tray);
    Frame();
    for (int id : {901001, 901002, 901003}) EXPECT_TRUE(Done(id)) << id;

    // The replay depends on the steps saved just above; Shown() gives 0 when no step is up.
    Play(901);  // a replay shows nothing
    VisitorOrders();
    EXPECT_EQ(Shown(), 0);
}

TEST_F(XinJiangLessons, TheFirstMilkTeaHoldsThePatienceUnlessTheAutoServeServesIt) {
    playerdata::UserDataMgr::Instance().isAutoSend = true;
    Play(902);
    gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Rush_Time_Started);
    Wait(7.5);
    EXPECT_EQ(Shown(), 0) << "no lesson while the prop serves";
    // The step must still be unsaved here, or the second half would show no lesson, just as a
    // replay does not.
    EXPECT_FALSE(Done(902001));

    playerdata::UserDataMgr::Instance().isAutoSend = false;
    Play(902);
    gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Rush_Time_Started);
    // The same wait as in the first half, so the prop's flag is the only thing that differs
    // between the two runs.
    Wait(7.5);
    ASSERT_EQ(Shown(), 902001);
    EXPECT_TRUE(game->isCustomerTimerPaused);
    auto* cup = Find("tea").GetInChildren<xinjiang::DoneJiangNaiCha>();
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(ShownTarget(), &cup->object());
    Tap(cup->object());
    Frame();
    // Patience is held only while the step is up: serving the cup ends the step and lets the
    // timers run again.
    EXPECT_FALSE(game->isCustomerTimerPaused);
    EXPECT_TRUE(Done(902001)) << "this step saves itself";
}

}  // namespace
