// The stall's lessons on the real kitchen and tutorial layer: the first two
// wheel cakes of level 1401, where a pan's moment shows only the first step
// that applies and the next pan's the next; the ice jelly of 1405, whose source waits untouched
// until the first customer orders; and the three batter taps of 1411 before
// the first roll is taken out.

#include "stores/guided_kitchen.h"

#include "stores/SiChuan/stations/bing_fen.h"
#include "stores/SiChuan/stations/dan_hong_gao.h"
#include "stores/SiChuan/stations/dan_juan.h"
#include "stores/SiChuan/stations/dou_hua.h"

namespace {

namespace GameEvent = gamecore::GameEvent;

class SiChuanLessons : public test::GuidedKitchen {
protected:
    SiChuanLessons() { store = "SiChuan"; }
    sichuan::MakeDanHongGaoItem& Pan(size_t i) {
        return *Find("wheel_cakes/pan_" + std::to_string(i) + "/pan").Get<sichuan::MakeDanHongGaoItem>();
    }
    void OvenLessonEnds() {
        Play(1415);
        VisitorOrders();
        auto& oven = *Find("tofu").Get<sichuan::MakeDouHua>()->guoKuiMachine;
        ASSERT_EQ(Shown(), 1415001);
        EXPECT_EQ(ShownTarget(), &oven.object());
        Tap(oven.object());
        Wait(7.5);
        ASSERT_EQ(oven.curState, kit::CommonMakeState::Done);
        ASSERT_EQ(Shown(), 1415002);
        EXPECT_EQ(ShownTarget(), &oven.tapArea->object());
        Tap(oven.tapArea->object());
        EXPECT_EQ(Shown(), 0) << "the lesson is over";
    }
};

TEST_F(SiChuanLessons, TheFirstWheelCakesTeachOneStepAPanMoment) {
    Play(1401);
    VisitorOrders();
    ASSERT_EQ(Shown(), 1401001);
    EXPECT_EQ(ShownTarget(), &Find("sources/batter"));
    Tap(Find("sources/batter"));
    ASSERT_EQ(Shown(), 1401002) << "the batter a second time";
    Tap(Find("sources/batter"));
    Wait(5);  // the first pan has baked, the second bakes a second later
    ASSERT_EQ(Shown(), 1401003) << "the first baked pan teaches the first filling";
    EXPECT_EQ(ShownTarget(), &Find("sources/filling_1"));
    Wait(2.2);
    ASSERT_EQ(Shown(), 1401004) << "the second pan, baked meanwhile, the second";
    EXPECT_EQ(ShownTarget(), &Find("sources/filling_2"));
    EXPECT_FALSE(Done(1401001)) << "no step is saved before the lesson ends";
}

TEST_F(SiChuanLessons, TheJellyWaitsForTheFirstCustomerThenTeachesItself) {
    Play(1405);
    auto& jelly = *Find("jelly").Get<sichuan::MakeBingFen>();
    gamecore::GameDriver::Instance().ExecHandlers(GameEvent::Rush_Time_Started);
    Frame();
    EXPECT_FALSE(jelly.srcBingFen->isCanTap) << "untouched from the start of the rush";
    gamecore::GameDriver::Instance().ExecHandlers(GameEvent::Customer_Dian_Can);
    EXPECT_TRUE(jelly.srcBingFen->isCanTap);
    ASSERT_EQ(Shown(), 1405001);
    EXPECT_EQ(ShownTarget(), &jelly.srcBingFen->object());

    playerdata::UserDataMgr::Instance().UpdateGuideIdDone(1405001);
    Play(1405);
    gamecore::GameDriver::Instance().ExecHandlers(GameEvent::Rush_Time_Started);
    Frame();
    auto& again = *Find("jelly").Get<sichuan::MakeBingFen>();
    EXPECT_TRUE(again.srcBingFen->isCanTap) << "once learnt, the jelly works from the start";
}

TEST_F(SiChuanLessons, ThreeBatterTapsComeBeforeTheFirstRollIsTakenOut) {
    Play(1411);
    VisitorOrders();
    for (int tap = 0; tap < 3; ++tap) {
        SCOPED_TRACE(tap);
        ASSERT_EQ(Shown(), 1411001);
        EXPECT_EQ(ShownTarget(), &Find("sources/egg_batter"));
        Tap(Find("sources/egg_batter"));
    }
    Wait(6.2);
    ASSERT_EQ(Shown(), 1411002) << "the first done roll, once all three pans cook";
    auto& pan = *Find("egg_rolls/pan_0/pan").Get<sichuan::MakeDanJuanItem>();
    EXPECT_EQ(ShownTarget(), &pan.tapArea->object());
}

// The oven's lesson of 1415 runs to its end, with and without the instant-cook prop.
TEST_F(SiChuanLessons, TheOvenLessonEnds) { OvenLessonEnds(); }

TEST_F(SiChuanLessons, TheOvenLessonEndsUnderTheInstantCookProp) {
    playerdata::UserDataMgr::Instance().isInstantMake = true;
    OvenLessonEnds();
    playerdata::UserDataMgr::Instance().isInstantMake = false;
}

}  // namespace
