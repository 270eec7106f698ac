// The stall's lessons on the real kitchen and tutorial layer: the first
// cakes of level 1701 from the beans to the visitor, a plain one and then a
// topped one, with the tutorial's short first batch; and the later hints,
// which each wait for the cake they are about.

#include "stores/guided_kitchen.h"

#include "stores/LvDouGao/stations/lv_dou_gao.h"

namespace {

using lvdougao::LvDouGaoConfig;
using lvdougao::LvDouGaoShape;
using lvdougao::LvDouGaoType;
using State = kit::CommonMakeState;

class LvDouGaoLessons : public test::GuidedKitchen {
protected:
    LvDouGaoLessons() { store = "LvDouGao"; }
    lvdougao::MakeLvDouGao& Cakes() { return *Find("cakes").Get<lvdougao::MakeLvDouGao>(); }
    lvdougao::LvDouGaoGuo& Pot() { return *Cakes().guo(); }
    engine::Object& Tray() { return Cakes().srcLvDouGao->object(); }
    engine::Object& PlateTap() { return Cakes().Plate()->tapItem->object(); }
    void Wants(LvDouGaoType type, LvDouGaoShape shape, bool p1 = false) {
        Order("need_lv_dou_gao").Get<lvdougao::NeedLvDouGao>()->InitUI(LvDouGaoConfig{type, shape, p1});
    }
    void CookIntoTheTray() {
        Tap(Find("sources/beans"));
        Wait(Pot().cookTime + 0.2);
        Tap(Pot().tapArea->object());
        Frame();
    }
};

TEST_F(LvDouGaoLessons, TheFirstCakesAreTaughtPlainAndThenTopped) {
    Play(1701);
    Wants(LvDouGaoType::T0, LvDouGaoShape::S1);
    Wants(LvDouGaoType::T1, LvDouGaoShape::S1);
    VisitorOrders();
    ASSERT_EQ(Shown(), 1701001);
    EXPECT_EQ(ShownTarget(), &Find("sources/beans"));
    Tap(Find("sources/beans"));
    Wait(2.9);
    EXPECT_EQ(Pot().curState, State::Making);
    Wait(0.2);
    ASSERT_EQ(Shown(), 1701002) << "the lesson's batch takes three seconds";
    EXPECT_EQ(ShownTarget(), &Pot().tapArea->object());
    Tap(Pot().tapArea->object());
    ASSERT_EQ(Shown(), 1701003);
    EXPECT_EQ(ShownTarget(), &Tray());
    Tap(Tray());
    ASSERT_EQ(Shown(), 1701004) << "the first cake goes straight to the stamp";
    EXPECT_EQ(ShownTarget(), &Find("sources/s1"));
    Tap(Find("sources/s1"));
    Wait(0.45);
    ASSERT_EQ(Shown(), 1701005) << "once the stamp has lifted";
    EXPECT_EQ(ShownTarget(), &PlateTap());
    Tap(PlateTap());
    Frame();
    EXPECT_EQ(Shown(), 0) << "the second cake waits on the tray";
    Tap(Tray());
    ASSERT_EQ(Shown(), 1701006) << "the second cake takes the topping";
    EXPECT_EQ(ShownTarget(), &Find("sources/cake_t1"));
    Tap(Find("sources/cake_t1"));
    ASSERT_EQ(Shown(), 1701007);
    EXPECT_EQ(ShownTarget(), &Find("sources/s1"));
    EXPECT_FALSE(Done(1701001)) << "no step is saved before the lesson ends";
    Tap(Find("sources/s1"));
    Wait(0.45);
    ASSERT_EQ(Shown(), 1701008);
    Tap(PlateTap());
    Frame();
    for (int id = 1701001; id <= 1701008; ++id) EXPECT_TRUE(Done(id)) << id;

    Play(1701);  // a replay shows nothing, and the first batch takes the pot's time
    VisitorOrders();
    EXPECT_EQ(Shown(), 0);
    Tap(Find("sources/beans"));
    Wait(3.2);
    EXPECT_EQ(Pot().curState, State::Making);
}

// Quitting before the topped cake is served saves nothing: the next play
// teaches again from the beans.
TEST_F(LvDouGaoLessons, ALessonLeftHalfWayStartsAgain) {
    Play(1701);
    VisitorOrders();
    ASSERT_EQ(Shown(), 1701001);
    Tap(Find("sources/beans"));
    Wait(3.1);
    ASSERT_EQ(Shown(), 1701002);
    Play(1701);
    VisitorOrders();
    EXPECT_EQ(Shown(), 1701001);
}

// The topping's hint of 1711 comes with the first cake and saves itself on
// the tap; the extra's hint of 1733 waits for a cake topped 1 and stamped 1.
TEST_F(LvDouGaoLessons, TheLaterHintsWaitForTheirCake) {
    Play(1711);
    CookIntoTheTray();
    Tap(Tray());
    ASSERT_EQ(Shown(), 1711001);
    EXPECT_EQ(ShownTarget(), &Find("sources/cake_t2"));
    Tap(Find("sources/cake_t2"));
    Frame();
    EXPECT_TRUE(Done(1711001));
    EXPECT_EQ(Cakes().Plate()->curType, LvDouGaoType::T2);

    Play(1733);
    CookIntoTheTray();
    Tap(Tray());
    Tap(Find("sources/cake_t2"));
    Tap(Find("sources/s1"));
    EXPECT_EQ(Shown(), 0) << "a cake topped 2 brings no hint";
    DoubleTap(PlateTap());
    Wait(0.3);
    Tap(Tray());
    Tap(Find("sources/cake_t1"));
    Tap(Find("sources/s1"));
    ASSERT_EQ(Shown(), 1733001);
    EXPECT_EQ(ShownTarget(), &Find("sources/cake_p1"));
}

}  // namespace
