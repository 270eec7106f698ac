// The stall's lessons on the real kitchen and tutorial layer: the first bun
// step by step in level 301 with the chopping board asleep until its step,
// the drink lesson waiting for a cup, and the garnish lesson learnt alone.

#include "stores/guided_kitchen.h"

#include "stores/RouJiaMo/stations/rou_jia_mo.h"
#include "stores/RouJiaMo/stations/yin_liao.h"

#include "engine/ui/graphic.h"

namespace {

class BunStallLessons : public test::GuidedKitchen {
protected:
    BunStallLessons() { store = "RouJiaMo"; }
    roujiamo::MakeRouJiaMo& Buns() { return *Find("buns").Get<roujiamo::MakeRouJiaMo>(); }
    kit::Cooker& Griddle() { return *Buns().Cookers().at(0); }
    bool BoardTouchable() { return Find("sources/board").Get<engine::Graphic>()->raycastTarget; }
};

TEST_F(BunStallLessons, TheFirstBunIsTaughtFromTheDoughToTheCustomer) {
    Play(301);
    VisitorOrders();
    ASSERT_EQ(Shown(), 301001);
    EXPECT_EQ(ShownTarget(), &Find("sources/dough"));
    EXPECT_FALSE(BoardTouchable()) << "the board sleeps until its step";
    Tap(Find("sources/dough"));
    Wait(9);
    ASSERT_EQ(Shown(), 301302);
    EXPECT_EQ(ShownTarget(), &Griddle().tapArea->object());
    Wait(12);
    EXPECT_EQ(Griddle().curState, kit::CommonMakeState::Done) << "the lesson's bun never burns";
    Tap(Griddle().tapArea->object());
    ASSERT_EQ(Shown(), 301303);
    EXPECT_TRUE(BoardTouchable());
    EXPECT_EQ(ShownTarget(), &Find("sources/board"));
    EXPECT_FALSE(Done(301001)) << "no step is saved before the lesson ends";
    Tap(Find("sources/board"));
    Wait(3.5);
    ASSERT_EQ(Shown(), 301304);
    EXPECT_EQ(ShownTarget(), &Find("sources/stock"));
    Tap(Find("sources/stock"));
    ASSERT_EQ(Shown(), 301305);
    EXPECT_EQ(ShownTarget(), &Buns().Plates().at(0)->object());
    Tap(Buns().Plates().at(0)->object());
    Frame();
    for (int id : {301001, 301302, 301303, 301304, 301305}) EXPECT_TRUE(Done(id)) << id;

    Play(301);  // a replay shows nothing and the board takes touches
    VisitorOrders();
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(BoardTouchable());
}

TEST_F(BunStallLessons, TheDrinkLessonWaitsForTheFirstCup) {
    Play(302);
    VisitorOrders();
    EXPECT_EQ(Shown(), 0) << "no cup stands yet when the visitor orders";
    Wait(7.5);
    ASSERT_EQ(Shown(), 302001);
    EXPECT_NE(ShownTarget()->Get<roujiamo::DoneYinLiao>(), nullptr);
}

TEST_F(BunStallLessons, AGarnishFoundAloneIsLearntWithoutAStep) {
    Play(307);
    Tap(Find("sources/dough"));
    Wait(9);
    Tap(Griddle().tapArea->object());
    Tap(Find("sources/garnish"));
    Tap(Find("sources/board"));
    Wait(3.5);
    Tap(Find("sources/stock"));
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(Done(308001));
}

}  // namespace
