// The stall's lessons on the real kitchen and tutorial layer: the first
// dirty bun step by step in level 701, with the cookie jar waiting for its
// own step; the milk-tea step of 702 holding the customers' patience unless
// the auto-serve prop serves the cup; and the waffle of 703 and the grass
// jelly of 711, whose last steps point at the dish itself.

#include "stores/guided_kitchen.h"

#include "stores/DanZai/stations/dan_zai.h"
#include "stores/DanZai/stations/nai_cha.h"
#include "stores/DanZai/stations/shao_xian_cao.h"
#include "stores/DanZai/stations/zang_zang_bao.h"

#include "engine/ui/graphic.h"

namespace {

// Stations and sources are looked up by name at each call and never kept in the fixture, because a
// test may call Play more than once.
class DessertLessons : public test::GuidedKitchen {
protected:
    DessertLessons() { store = "DanZai"; }
    danzai::MakeZzb& Buns() { return *Find("buns").Get<danzai::MakeZzb>(); }
    // Reads the flag on the jar's graphic instead of tapping it, so asking does not move the
    // lesson on.
    bool CookieTouchable() { return Find("sources/cookie").Get<engine::Graphic>()->raycastTarget; }
};

// Each stage checks the shown step and the object it points at, then taps that object to bring up
// the next step. The stages cannot be reordered, as each one needs what the tap before it made.
TEST_F(DessertLessons, TheFirstDirtyBunIsTaughtFromTheSteamerToTheCustomer) {
    Play(701);
    VisitorOrders();
    ASSERT_EQ(Shown(), 701001);
    EXPECT_EQ(ShownTarget(), &Find("sources/cream_bun"));
    EXPECT_FALSE(CookieTouchable()) << "the cookie waits for its own step";
    Tap(Find("sources/cream_bun"));
    // A cream bun steams for 7 seconds at grade 1; the extra 0.2 makes sure it is done.
    Wait(7.2);
    kit::Cooker& steamer = *Buns().Cookers().at(0);
    ASSERT_EQ(Shown(), 701002);
    EXPECT_EQ(ShownTarget(), &steamer.tapArea->object());
    Tap(steamer.tapArea->object());
    ASSERT_EQ(Shown(), 701003);
    EXPECT_EQ(ShownTarget(), &Find("sources/cookie"));
    EXPECT_TRUE(CookieTouchable());
    // Taken before the cookie is tapped, so that step 701004 is compared with this very bun. The
    // pointer is not used again once the bun has been tapped.
    engine::Object* bun = Buns().srcShuZzbsRoot.at(0)->children().at(0).get();
    Tap(Find("sources/cookie"));
    ASSERT_EQ(Shown(), 701004);
    EXPECT_EQ(ShownTarget(), bun) << "the bun that reached the rack before the cookie";
    Tap(*bun);
    ASSERT_EQ(Shown(), 701005);
    EXPECT_EQ(ShownTarget(), &Buns().Plate()->object());
    EXPECT_FALSE(Done(701001)) << "no step is saved before the lesson ends";
    Tap(Buns().Plate()->object());
    Frame();
    for (int id : {701001, 701002, 701003, 701004, 701005}) EXPECT_TRUE(Done(id)) << id;

    Play(701);  // a replay shows nothing and leaves the cookie touchable
    VisitorOrders();
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(CookieTouchable());
}

// The rush start sets the tea machine filling, so this lesson begins without a visitor's order.
// The cup is done after 7.2 seconds and the step is read at 7.3.
TEST_F(DessertLessons, TheFirstMilkTeaHoldsThePatienceUntilItIsServed) {
    Play(702);
    gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Rush_Time_Started);
    Wait(7.3);
    ASSERT_EQ(Shown(), 702001);
    EXPECT_TRUE(game->isCustomerTimerPaused);
    auto* cup = Find("tea").GetInChildren<danzai::DoneNaiCha>();
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(ShownTarget(), &cup->object());
    Tap(cup->object());
    Frame();
    EXPECT_FALSE(game->isCustomerTimerPaused);
    EXPECT_TRUE(Done(702001)) << "this step saves itself";
}

// The prop is set before the level starts. The wait matches the test above, by whose end the step
// was up, so a missing step here comes from the prop and not from reading too early.
TEST_F(DessertLessons, NoMilkTeaStepWhileTheCupsServeThemselves) {
    playerdata::UserDataMgr::Instance().isAutoSend = true;
    Play(702);
    gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Rush_Time_Started);
    Wait(7.3);
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(game->isCustomerTimerPaused);
}

TEST_F(DessertLessons, TheFirstWaffleAndTheFirstJellyEndOnTheDishItself) {
    Play(703);
    VisitorOrders();
    ASSERT_EQ(Shown(), 703001);
    EXPECT_EQ(ShownTarget(), &Find("sources/batter"));
    Tap(Find("sources/batter"));
    Wait(7.2);
    kit::Cooker& iron = *Find("waffles").Get<danzai::MakeDanZai>()->Cookers().at(0);
    ASSERT_EQ(Shown(), 703002);
    EXPECT_EQ(ShownTarget(), &iron.tapArea->object());
    Tap(iron.tapArea->object());
    ASSERT_EQ(Shown(), 703003);
    // The waffle reached the first plate with the tap on the iron, so the plates are fetched after
    // it and the list is checked before its first entry is read.
    auto plates = Find("waffles").Get<danzai::MakeDanZai>()->Plates();
    ASSERT_FALSE(plates.empty());
    EXPECT_EQ(ShownTarget(), &plates[0]->object());
    Tap(plates[0]->object());
    Frame();
    for (int id : {703001, 703002, 703003}) EXPECT_TRUE(Done(id)) << id;

    Play(711);
    VisitorOrders();
    ASSERT_EQ(Shown(), 711001) << "only the board starts the lesson";
    EXPECT_EQ(ShownTarget(), &Find("jelly/board"));
    Tap(Find("jelly/board"));
    Wait(7.2);
    ASSERT_EQ(Shown(), 711002);
    auto* cup = Find("jelly").GetInChildren<danzai::DoneShaoXianCao>();
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(ShownTarget(), &cup->object());
    Tap(cup->object());
    Frame();
    EXPECT_TRUE(Done(711001) && Done(711002));
}

}  // namespace
