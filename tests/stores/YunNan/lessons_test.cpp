// The stall's first lessons on the real kitchen and tutorial layer: a bowl of
// noodles made part by part in level 1601, with the later sources shut until
// their step and the lesson's noodles and soup cooked quickly, and the first
// pineapple rice of 1603 from the knife to the customer.

#include "stores/guided_kitchen.h"

#include "stores/YunNan/stations/bo_luo_fan.h"
#include "stores/YunNan/stations/guo_qiao_mi_xian.h"
#include "stores/YunNan/stations/qi_guo_ji.h"

namespace {

class YunNanLessons : public test::GuidedKitchen {
protected:
    YunNanLessons() { store = "YunNan"; }
    yunnan::MakeGuoQiaoMiXian& Noodles() { return *Find("noodles").Get<yunnan::MakeGuoQiaoMiXian>(); }
    yunnan::MakeBoLuoFan& Rice() { return *Find("rice").Get<yunnan::MakeBoLuoFan>(); }
    static bool CanTap(const engine::Ref<engine::Object>& source) {
        return source->Get<kit::SrcBase>()->isCanTap;
    }
};

TEST_F(YunNanLessons, TheFirstBowlIsTaughtPartByPart) {
    Play(1601);
    VisitorOrders();
    ASSERT_EQ(Shown(), 1601001);
    EXPECT_EQ(ShownTarget(), &Noodles().miXianGuo->object());
    EXPECT_FALSE(CanTap(Noodles().srcT1)) << "the soup waits for its step";
    EXPECT_FALSE(CanTap(Noodles().srcP1)) << "and so does the topping";
    Tap(Noodles().miXianGuo->object());
    Wait(3.1);
    ASSERT_EQ(Shown(), 1601002) << "the lesson's noodles cook in three seconds";
    Tap(Noodles().miXianGuo->tapArea->object());
    Frame();
    ASSERT_EQ(Shown(), 1601003);
    EXPECT_EQ(ShownTarget(), Noodles().srcT1.get());
    EXPECT_TRUE(CanTap(Noodles().srcT1));
    Tap(*Noodles().srcT1);
    Wait(3.1);
    ASSERT_EQ(Shown(), 1601004) << "and so does its soup";
    kit::Cooker* pot = Noodles().Cookers().at(0);
    EXPECT_EQ(ShownTarget(), &pot->tapArea->object());
    Tap(pot->tapArea->object());
    Frame();
    ASSERT_EQ(Shown(), 1601005);
    EXPECT_TRUE(CanTap(Noodles().srcP1));
    Tap(*Noodles().srcP1);
    Frame();
    ASSERT_EQ(Shown(), 1601006);
    EXPECT_FALSE(Done(1601001)) << "no step is saved before the lesson ends";
    ASSERT_NE(ShownTarget(), nullptr);
    Tap(*ShownTarget());
    Frame();
    for (int id = 1601001; id <= 1601006; ++id) EXPECT_TRUE(Done(id)) << id;

    Play(1601);  // a replay shows nothing and leaves every source open
    VisitorOrders();
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(CanTap(Noodles().srcT1));
}

TEST_F(YunNanLessons, TheFirstRiceGoesFromTheKnifeToTheCustomer) {
    Play(1603);
    VisitorOrders();
    ASSERT_EQ(Shown(), 1603001);
    EXPECT_EQ(ShownTarget(), &Rice().waDao->object());
    Tap(Rice().waDao->object());
    Wait(6.1);
    ASSERT_EQ(Shown(), 1603002) << "the knife has filled the stock";
    Tap(*ShownTarget());
    Frame();
    ASSERT_EQ(Shown(), 1603003);
    EXPECT_EQ(ShownTarget(), Rice().srcT1.get());
    Tap(*Rice().srcT1);
    Wait(6.3);
    ASSERT_EQ(Shown(), 1603004);
    Tap(*ShownTarget());
    Frame();
    ASSERT_EQ(Shown(), 1603005);
    Tap(*ShownTarget());
    Frame();
    for (int id = 1603001; id <= 1603005; ++id) EXPECT_TRUE(Done(id)) << id;
}

}  // namespace

namespace {

// With the instant-cook prop the fish is done before the first step has
// ended: the lesson must still walk on to the customer.
TEST_F(YunNanLessons, TheFishLessonRunsToItsEndWithTheInstantCookProp) {
    playerdata::UserDataMgr::Instance().isInstantMake = true;
    Play(1609);
    VisitorOrders();
    ASSERT_EQ(Shown(), 1609001);
    Tap(*ShownTarget());
    ASSERT_EQ(Shown(), 1609002);
    Wait(0.5);  // past the step's touch guard
    Tap(*ShownTarget());
    Frame();
    ASSERT_EQ(Shown(), 1609003);
    Tap(*ShownTarget());
    Frame();
    for (int id = 1609001; id <= 1609003; ++id) EXPECT_TRUE(Done(id)) << id;
}

}  // namespace

namespace {

// The chicken's topping is taught on the first chicken plated in 1622, with
// the customers' patience held until the goji berries are on.
TEST_F(YunNanLessons, TheGojiStepHoldsThePatienceUntilTheBerriesAreOn) {
    Play(1622);
    auto& chicken = *Find("chicken").Get<yunnan::MakeQiGuoJi>();
    Tap(*chicken.srcJi);
    Frame();
    Tap(*chicken.srcJun);
    Wait(7);
    kit::Cooker* pot = chicken.Cookers().at(0);
    ASSERT_EQ(pot->curState, kit::CommonMakeState::Done);
    Tap(pot->tapArea->object());
    Wait(0.3);
    ASSERT_EQ(Shown(), 1622001);
    EXPECT_EQ(ShownTarget(), chicken.srcP1.get());
    EXPECT_TRUE(game->isCustomerTimerPaused);
    Tap(*chicken.srcP1);
    Frame();
    EXPECT_FALSE(game->isCustomerTimerPaused);
    EXPECT_TRUE(Done(1622001)) << "this step saves itself";
    EXPECT_TRUE(chicken.Plates().at(0)->GetConfig().haveP1);
}

}  // namespace
