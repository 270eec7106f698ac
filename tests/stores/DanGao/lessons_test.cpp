// The shop's lessons on the real kitchen and tutorial layer: the first bread
// with a fried egg step by step in level 401, the bacon chain of 416, and
// the coffee step of 403 holding the customers' patience.

#include "stores/guided_kitchen.h"

#include "stores/DanGao/stations/dan_gao.h"
#include "stores/DanGao/stations/ka_fei.h"
#include "stores/DanGao/stations/mian_bao.h"

namespace {

class CakeLessons : public test::GuidedKitchen {
protected:
    CakeLessons() { store = "DanGao"; }
    dangao::MakeMianBao& Bread() { return *Find("bread").Get<dangao::MakeMianBao>(); }
    kit::Cooker& Griddle() { return *Bread().Cookers().at(0); }
};

TEST_F(CakeLessons, TheFirstBreadIsTaughtFromTheSliceToTheCustomer) {
    Play(401);
    VisitorOrders();
    ASSERT_EQ(Shown(), 401001);
    EXPECT_EQ(ShownTarget(), &Find("sources/bread"));
    Tap(Find("sources/bread"));
    ASSERT_EQ(Shown(), 401002);
    EXPECT_EQ(ShownTarget(), &Find("sources/egg"));
    Tap(Find("sources/egg"));
    Wait(7.4);
    ASSERT_EQ(Shown(), 401003);
    EXPECT_EQ(ShownTarget(), &Griddle().tapArea->object());
    Wait(10);
    EXPECT_EQ(Griddle().curState, kit::CommonMakeState::Done) << "the lesson holds the burn";
    Tap(Griddle().tapArea->object());
    ASSERT_EQ(Shown(), 401004);
    EXPECT_EQ(ShownTarget(), &Find("sources/egg_tray"));
    EXPECT_FALSE(Done(401001)) << "no step is saved before the lesson ends";
    Tap(Find("sources/egg_tray"));
    ASSERT_EQ(Shown(), 401005);
    EXPECT_EQ(ShownTarget(), &Bread().Plates().at(0)->object());
    Tap(Bread().Plates().at(0)->object());
    Frame();
    for (int id : {401001, 401002, 401003, 401004, 401005}) EXPECT_TRUE(Done(id)) << id;

    Play(401);  // a replay shows nothing
    VisitorOrders();
    EXPECT_EQ(Shown(), 0);
}

TEST_F(CakeLessons, TheBaconChainGuidesTheRawPiecesInARowAndOnlyTheBacon) {
    grades = {{413, 2}};
    Play(416);
    VisitorOrders();
    ASSERT_EQ(Shown(), 416001) << "only the bread station starts the lesson";
    Tap(Find("sources/bread"));
    ASSERT_EQ(Shown(), 416002);
    Tap(Find("sources/egg"));
    ASSERT_EQ(Shown(), 416003);
    EXPECT_EQ(ShownTarget(), &Find("sources/bacon"));
    Tap(Find("sources/bacon"));
    Wait(6.5);
    ASSERT_EQ(Shown(), 416004) << "the egg done first shows no step";
    kit::Cooker& bacon = *Bread().Cookers().at(1);
    EXPECT_EQ(ShownTarget(), &bacon.tapArea->object());
    Tap(bacon.tapArea->object());
    ASSERT_EQ(Shown(), 416005);
    EXPECT_EQ(ShownTarget(), &Find("sources/bacon_tray"));
    Tap(Find("sources/bacon_tray"));
    Frame();
    for (int id : {416001, 416002, 416003, 416004, 416005}) EXPECT_TRUE(Done(id)) << id;
    EXPECT_TRUE(Bread().Plates().at(0)->GetConfig().havePeiGen);
}

TEST_F(CakeLessons, TheFirstCoffeeHoldsThePatienceUntilItIsServed) {
    Play(403);
    gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Rush_Time_Started);
    Wait(7.3);
    ASSERT_EQ(Shown(), 403001);
    EXPECT_TRUE(game->isCustomerTimerPaused);
    auto* done = Find("coffee").GetInChildren<dangao::DoneKaFei>();
    ASSERT_NE(done, nullptr);
    engine::Object* cup = &done->object();
    EXPECT_EQ(ShownTarget(), cup);
    Tap(*cup);
    Frame();
    EXPECT_FALSE(game->isCustomerTimerPaused);
    EXPECT_TRUE(Done(403001)) << "this step saves itself";
}

}  // namespace
