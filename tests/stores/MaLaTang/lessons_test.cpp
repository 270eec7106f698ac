// The stall's lessons on the real kitchen and tutorial layer: the first
// hotpot bowl of two portions in level 1001, the soda of 1003, which is
// tried only at the level's first order and holds the customers' patience,
// the tofu of 1006, which holds the grill from burning, the noodles of 1010,
// which only a noodle pot leads on, and the pancake of 1015, whose egg takes
// no touch until a base is plated.

#include "stores/guided_kitchen.h"

#include "engine/ui/graphic.h"

#include "stores/MaLaTang/stations/da_bing.h"
#include "stores/MaLaTang/stations/ice_soda.h"
#include "stores/MaLaTang/stations/kao_dou_fu.h"
#include "stores/MaLaTang/stations/ma_la_tang.h"

namespace {

using kit::CommonMakeState;

class MaLaTangLessons : public test::GuidedKitchen {
protected:
    MaLaTangLessons() { store = "MaLaTang"; }
    malatang::MakeMaLaTang& Hotpot() { return *Find("hotpot").Get<malatang::MakeMaLaTang>(); }
    malatang::MakeIceSoda& Soda() { return *Find("soda").Get<malatang::MakeIceSoda>(); }
    void CustomerOrders() {
        gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Customer_Dian_Can);
        Frame();
    }
};

TEST_F(MaLaTangLessons, TheFirstBowlIsTaughtFromTwoSourcesToTheBowlHoldingBoth) {
    Play(1001);
    VisitorOrders();
    ASSERT_EQ(Shown(), 1001001);
    EXPECT_EQ(ShownTarget(), &Find("sources/kelp"));
    Tap(Find("sources/kelp"));
    ASSERT_EQ(Shown(), 1001002);
    EXPECT_EQ(ShownTarget(), &Find("sources/meatball"));
    Tap(Find("sources/meatball"));
    Wait(7.2);
    auto pots = Hotpot().Cookers();
    ASSERT_EQ(Shown(), 1001003);
    EXPECT_EQ(ShownTarget(), &pots.at(0)->tapArea->object());
    Tap(pots.at(0)->tapArea->object());
    Frame();
    EXPECT_EQ(Shown(), 0) << "one portion in the bowl, and the second done pot raises no step again";
    ASSERT_EQ(pots.at(1)->curState, CommonMakeState::Done);
    Tap(pots.at(1)->tapArea->object());
    ASSERT_EQ(Shown(), 1001004);
    EXPECT_EQ(ShownTarget(), &Hotpot().Bowl()->object());
    EXPECT_FALSE(Done(1001001)) << "no step is saved before the lesson ends";
}

TEST_F(MaLaTangLessons, TheSodaLessonComesAtTheFirstOrderOnlyAndHoldsThePatience) {
    Play(1003);
    CustomerOrders();
    ASSERT_EQ(Shown(), 1003001);
    EXPECT_TRUE(game->isCustomerTimerPaused);
    EXPECT_EQ(ShownTarget(), &Soda().tapArea->object());
    Tap(Soda().tapArea->object());
    Wait(7.3);
    ASSERT_EQ(Shown(), 1003002);
    EXPECT_TRUE(game->isCustomerTimerPaused);

    Play(1003);  // the machine made its batch before the first order came: no lesson this time
    Tap(Soda().tapArea->object());
    CustomerOrders();
    EXPECT_EQ(Shown(), 0);
    Wait(7.3);
    EXPECT_EQ(Shown(), 1003002) << "each cup placed still shows the serving step";
}

TEST_F(MaLaTangLessons, ThePancakeEggTakesNoTouchUntilTheFirstBaseIsOnABoard) {
    Play(1015);
    VisitorOrders();
    auto& pancake = *Find("pancake").Get<malatang::MakeDaBing>();
    auto touchable = [&] { return Find("sources/egg").Get<engine::Graphic>()->raycastTarget; };
    ASSERT_EQ(Shown(), 1015001);
    EXPECT_EQ(ShownTarget(), &Find("sources/dough"));
    EXPECT_FALSE(touchable()) << "the egg cannot come before its base";
    Tap(Find("sources/dough"));
    Wait(7.2);
    kit::Cooker& griddle = *pancake.Cookers().at(0);
    ASSERT_EQ(Shown(), 1015002);
    EXPECT_EQ(ShownTarget(), &griddle.tapArea->object());
    Wait(10);
    EXPECT_EQ(griddle.curState, CommonMakeState::Done) << "the lesson holds the burn";
    Tap(griddle.tapArea->object());
    Frame();
    ASSERT_EQ(Shown(), 1015003);
    EXPECT_EQ(ShownTarget(), &Find("sources/egg"));
    EXPECT_TRUE(touchable());
}

TEST_F(MaLaTangLessons, TheTofuLessonHoldsTheGrillFromBurningOnToTheSaucedPlate) {
    Play(1006);
    VisitorOrders();
    auto& tofu = *Find("tofu").Get<malatang::MakeKaoDouFu>();
    ASSERT_EQ(Shown(), 1006001);
    EXPECT_EQ(ShownTarget(), &Find("sources/tofu"));
    Tap(Find("sources/tofu"));
    Wait(7.2);
    kit::Cooker& grill = *tofu.Cookers().at(0);
    ASSERT_EQ(Shown(), 1006002);
    EXPECT_EQ(ShownTarget(), &grill.tapArea->object());
    Wait(12);
    EXPECT_EQ(grill.curState, CommonMakeState::Done) << "the lesson holds the burn";
    Tap(grill.tapArea->object());
    Frame();
    ASSERT_EQ(Shown(), 1006003);
    EXPECT_EQ(ShownTarget(), &Find("sources/sauce"));
    Tap(Find("sources/sauce"));
    ASSERT_EQ(Shown(), 1006004);
    ASSERT_FALSE(tofu.Plates().empty());
    EXPECT_EQ(ShownTarget(), &tofu.Plates().at(0)->object()) << "the sauced plate is served";
    EXPECT_FALSE(Done(1006001));
}

TEST_F(MaLaTangLessons, TheNoodleLessonGoesOnFromANoodlePotOnly) {
    // Each look at the step on show lets a second pass; the kelp goes in a
    // second before the visitor orders, so its pot is done two seconds before
    // the noodles' pot.
    Play(1010);
    Tap(Find("sources/kelp"));
    Wait(1);
    VisitorOrders();
    ASSERT_EQ(Shown(), 1010001);
    EXPECT_EQ(ShownTarget(), &Find("sources/noodles"));
    Tap(Find("sources/noodles"));
    EXPECT_EQ(Shown(), 0);
    Wait(4);
    auto pots = Hotpot().Cookers();
    ASSERT_GE(pots.size(), 2u);
    ASSERT_EQ(pots.at(0)->curState, CommonMakeState::Done);
    ASSERT_EQ(pots.at(1)->curState, CommonMakeState::Making);
    EXPECT_EQ(Shown(), 0) << "a finished kelp pot raises no step";
    Wait(1);  // the noodles are done, and their step has stood long enough to take a touch
    ASSERT_EQ(Shown(), 1010002);
    EXPECT_EQ(ShownTarget(), &pots.at(1)->tapArea->object());
    Tap(pots.at(1)->tapArea->object());
    ASSERT_EQ(Shown(), 1010003);
    EXPECT_EQ(ShownTarget(), &Hotpot().NoodleBowl()->object());
}

}  // namespace
