// The stall's lessons on the real kitchen and tutorial layer: the first
// popcorn from the sugar to the customer in level 1351, with the cups kept
// shut until the popcorn is ready, the first cake roll of 1353 from the
// machine to its plate, the first balloon of 1355 with its tip, and the mixed
// balloon of 1385, tied from the two kinds.

#include "stores/guided_kitchen.h"

#include "stores/YouLeYuan/stations/bao_mi_hua.h"
#include "stores/YouLeYuan/stations/dan_gao_s4.h"
#include "stores/YouLeYuan/stations/qi_qiu.h"

namespace {

class YouLeYuanLessons : public test::GuidedKitchen {
protected:
    YouLeYuanLessons() { store = "YouLeYuan"; }
    youleyuan::MakeBaoMiHua& Popcorn() { return *Find("popcorn").Get<youleyuan::MakeBaoMiHua>(); }
};

TEST_F(YouLeYuanLessons, TheFirstPopcornIsTaughtFromTheSugarToTheCustomer) {
    Play(1351);
    VisitorOrders();
    ASSERT_EQ(Shown(), 1351001);
    EXPECT_EQ(ShownTarget(), &Find("sources/sugar_1"));
    EXPECT_FALSE(Popcorn().srcBeiT1->isCanTap) << "the cups stay shut while the popcorn is not ready";
    EXPECT_FALSE(Popcorn().srcBeiT2->isCanTap);
    Tap(Find("sources/sugar_1"));
    Wait(3.4);
    ASSERT_EQ(Shown(), 1351002);
    EXPECT_EQ(ShownTarget(), &Find("sources/corn"));
    Tap(Find("sources/corn"));
    Wait(3.2);
    ASSERT_EQ(Shown(), 1351003);
    EXPECT_EQ(ShownTarget(), &Find("sources/cup_small"));
    EXPECT_TRUE(Popcorn().srcBeiT1->isCanTap) << "the cups open with the ready popcorn";
    Tap(Find("sources/cup_small"));
    Frame();
    ASSERT_EQ(Shown(), 1351004);
    kit::Cooker* pot = Popcorn().Cookers().at(0);
    EXPECT_EQ(ShownTarget(), &pot->object()) << "the pot whose popcorn is ready";
    Tap(pot->tapArea->object());
    Frame();
    ASSERT_EQ(Shown(), 1351005);
    youleyuan::DoneBaoMiHua* tray = Popcorn().Plate();
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(ShownTarget(), &tray->object());
    EXPECT_FALSE(Done(1351001)) << "no step is saved before the lesson ends";
    Tap(tray->typesRoot1->object());  // the finger lands on the popcorn heaped in the cup
    Frame();
    for (int id : {1351001, 1351002, 1351003, 1351004, 1351005}) EXPECT_TRUE(Done(id)) << id;

    Play(1351);  // a replay shows nothing and leaves the cups open
    VisitorOrders();
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(Popcorn().srcBeiT1->isCanTap);
}

// The popcorn station orders too, but only the cake station's call starts this lesson.
TEST_F(YouLeYuanLessons, TheFirstCakeRollIsTaughtFromTheMachineToItsPlate) {
    Play(1353);
    VisitorOrders();
    ASSERT_EQ(Shown(), 1353001);
    auto& cake = *Find("cake").Get<youleyuan::MakeDanGaoS4>();
    engine::Object& oven = cake.machine->object();
    EXPECT_EQ(ShownTarget(), &oven);
    Tap(oven);
    Wait(3.2);
    ASSERT_EQ(Shown(), 1353002);
    EXPECT_EQ(ShownTarget(), &oven) << "the baked batch is tapped out";
    Tap(oven);
    Frame();
    ASSERT_EQ(Shown(), 1353003);
    EXPECT_EQ(ShownTarget(), &Find("sources/cream"));
    Tap(Find("sources/cream"));
    Wait(3.2);
    ASSERT_EQ(Shown(), 1353004);
    EXPECT_EQ(ShownTarget(), &Find("sources/plates"));
    Tap(Find("sources/plates"));
    Wait(0.3);
    ASSERT_EQ(Shown(), 1353005);
    ASSERT_FALSE(cake.Plates().empty());
    EXPECT_EQ(ShownTarget(), &cake.Plates().front()->object()) << "the roll on its plate";
    Tap(cake.Plates().front()->object());
    Frame();
    for (int id : {1353001, 1353002, 1353003, 1353004, 1353005}) EXPECT_TRUE(Done(id)) << id;
}

TEST_F(YouLeYuanLessons, TheFirstBalloonPointsAtThePumpWithItsTip) {
    Play(1355);
    VisitorOrders();
    ASSERT_EQ(Shown(), 1355001);
    EXPECT_EQ(ShownTarget(), &Find("sources/balloon_1"));
    Tap(Find("sources/balloon_1"));
    Frame();
    ASSERT_EQ(Shown(), 1355002);
    auto& pump = Find("balloons/pump");
    EXPECT_EQ(ShownTarget(), &pump);
    ExpectTipPointsAtTarget();
}

// Each tap of the lesson chooses what the next step points at: the first
// kind, the second tied to it, then the pump. Nothing is saved before the
// last step ends.
TEST_F(YouLeYuanLessons, TheMixedBalloonIsTiedFromBothKindsBeforeThePump) {
    Play(1385);
    VisitorOrders();
    ASSERT_EQ(Shown(), 1385001);
    EXPECT_EQ(ShownTarget(), &Find("sources/balloon_1"));
    Tap(Find("sources/balloon_1"));
    Frame();
    ASSERT_EQ(Shown(), 1385002);
    EXPECT_EQ(ShownTarget(), &Find("sources/balloon_2"));
    EXPECT_FALSE(Done(1385001));
    Tap(Find("sources/balloon_2"));
    Frame();
    ASSERT_EQ(Shown(), 1385003);
    auto& pump = Find("balloons/pump");
    EXPECT_EQ(ShownTarget(), &pump);
    EXPECT_EQ(Find("balloons").Get<youleyuan::MakeQiQiu>()->curType, youleyuan::QiQiuType::TypeMix);
    ExpectTipPointsAtTarget();
    EXPECT_FALSE(Done(1385002));
    Tap(pump);
    Frame();
    for (int id : {1385001, 1385002, 1385003}) EXPECT_TRUE(Done(id)) << id;
}

}  // namespace
