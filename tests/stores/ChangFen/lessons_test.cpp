// The stall's lessons on the real kitchen and tutorial layer: the first rice
// roll step by step in level 1301, the wonton pot's lesson areas of 1309,
// which stand only while their steps last, and the sauce step of 1313
// holding the customers' patience.

#include "stores/guided_kitchen.h"

#include "stores/ChangFen/stations/chang_fen.h"
#include "stores/ChangFen/stations/yun_tun.h"
#include "stores/ChangFen/stations/zao_cha.h"

namespace {

class RollStallLessons : public test::GuidedKitchen {
protected:
    RollStallLessons() { store = "ChangFen"; }
    changfen::MakeChangFen& Rolls() { return *Find("rolls").Get<changfen::MakeChangFen>(); }
    kit::Cooker& Drawer() { return *Rolls().Cookers().at(0); }
    engine::Object& GuideArea(const char* source) {
        return Find(std::string("sources/") + source + "/guide_area");
    }
};

TEST_F(RollStallLessons, TheFirstRollIsTaughtFromTheBatterToTheCustomer) {
    Play(1301);
    VisitorOrders();
    ASSERT_EQ(Shown(), 1301001);
    EXPECT_EQ(ShownTarget(), &Find("sources/batter"));
    Tap(Find("sources/batter"));
    ASSERT_EQ(Shown(), 1301002);
    EXPECT_EQ(ShownTarget(), &Find("sources/filling"));
    Tap(Find("sources/filling"));
    Wait(6.9);
    ASSERT_EQ(Shown(), 1301003);
    EXPECT_EQ(ShownTarget(), &Drawer().tapArea->object());
    EXPECT_FALSE(Done(1301001)) << "no step is saved before the lesson ends";
    Tap(Drawer().tapArea->object());
    Wait(1.1);
    ASSERT_EQ(Shown(), 1301004);
    auto* plate = Rolls().Plates().at(0);
    EXPECT_EQ(ShownTarget(), &plate->tapItem->object());
    Tap(plate->tapItem->object());
    Frame();
    for (int id : {1301001, 1301002, 1301003, 1301004}) EXPECT_TRUE(Done(id)) << id;

    Play(1301);  // a replay shows nothing
    VisitorOrders();
    EXPECT_EQ(Shown(), 0);
}

// The wonton sources' lesson areas take taps past the check that cooking is
// allowed, so each stands only while its step is on show.
TEST_F(RollStallLessons, TheWontonLessonAreasStandOnlyWhileTheirStepsLast) {
    Play(1309);
    EXPECT_FALSE(GuideArea("wonton").activeSelf());
    EXPECT_FALSE(GuideArea("wonton_noodles").activeSelf());
    VisitorOrders();
    ASSERT_EQ(Shown(), 1309001);
    EXPECT_EQ(ShownTarget(), &GuideArea("wonton"));
    EXPECT_TRUE(GuideArea("wonton").activeSelf());
    Tap(GuideArea("wonton"));
    Frame();
    EXPECT_FALSE(GuideArea("wonton").activeSelf()) << "hidden as its step ends";
    auto* pot = Find("wontons").Get<changfen::MakeYunTun>()->Cookers().at(0);
    EXPECT_EQ(pot->curState, kit::CommonMakeState::Making);
    Wait(3.6);
    ASSERT_EQ(Shown(), 1309002);
    EXPECT_TRUE(GuideArea("wonton_noodles").activeSelf());
    Tap(GuideArea("wonton_noodles"));
    Frame();
    EXPECT_FALSE(GuideArea("wonton_noodles").activeSelf());
    Wait(3.6);
    ASSERT_EQ(Shown(), 1309003);
}

TEST_F(RollStallLessons, TheSauceStepHoldsThePatienceUntilItIsDone) {
    Play(1313);
    Tap(Find("sources/batter"));
    Tap(Find("sources/filling"));
    Wait(6.9);
    Tap(Drawer().tapArea->object());
    Wait(1.1);
    ASSERT_EQ(Shown(), 1313001);
    EXPECT_TRUE(game->isCustomerTimerPaused);
    Tap(Find("sources/sauce"));
    Frame();
    EXPECT_FALSE(game->isCustomerTimerPaused);
    EXPECT_TRUE(Done(1313001)) << "a single step saves itself";
}

}  // namespace
