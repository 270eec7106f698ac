// The stall's lessons on the real kitchen and tutorial layer: the first rice
// ball of 1651 from the dough pot to the customer, rolled by hand with the
// hand showing how; and the first fruit bowl of 1653, whose second fruit is
// asked for only once the board has cut the first, so that it really gets
// cut and its box is full when the lesson points at it.

#include "stores/guided_kitchen.h"

#include "stores/ShuiGuo/stations/nuo_mi_zi.h"
#include "stores/ShuiGuo/stations/shui_guo_lao.h"

namespace {

using shuiguo::NuoMiZiMakeState;

class ShuiGuoLessons : public test::GuidedKitchen {
protected:
    ShuiGuoLessons() { store = "ShuiGuo"; }
    shuiguo::MakeNuoMiZi& Board() { return *Find("rice").Get<shuiguo::MakeNuoMiZi>(); }
    shuiguo::MakeShuiGuoLao& Bowls() { return *Find("bowls").Get<shuiguo::MakeShuiGuoLao>(); }
    shuiguo::SrcShuiGuoLao& FruitBox(int fruit) {
        return *Find("bowls/box_" + std::to_string(fruit)).Get<shuiguo::SrcShuiGuoLao>();
    }
    // Plays on until `step` shows, for at most ten seconds.
    void WaitFor(int step) {
        for (int frame = 0; frame < 600 && Shown() != step; ++frame) Frame();
        ASSERT_EQ(Shown(), step);
    }
    void RollBackAndForth() {
        engine::Object& ball = *Board().dragArea->dragItemRect;
        for (int i = 0; i < 12 && Board().curState == NuoMiZiMakeState::Rolling; ++i) {
            glm::vec2 at = ScreenOf(ball);
            Down(at);
            Frame();
            MoveTo(at + glm::vec2(i % 2 ? -50.0f : 50.0f, 0));
            Frame();
            Up(at + glm::vec2(i % 2 ? -50.0f : 50.0f, 0));
            Frame();
        }
    }
};

TEST_F(ShuiGuoLessons, TheFirstRiceBallIsTaughtFromThePotToTheCustomer) {
    Play(1651);
    VisitorOrders();
    ASSERT_EQ(Shown(), 1651001);
    EXPECT_EQ(ShownTarget(), &Board().mianGuo->object());
    Tap(Board().mianGuo->object());
    Wait(3.2);
    ASSERT_EQ(Shown(), 1651002) << "the lesson's batch takes three seconds";
    Tap(Board().mianGuo->object());
    Frame();
    ASSERT_EQ(Shown(), 1651003);
    EXPECT_EQ(ShownTarget(), &Find("rice/stock"));
    Tap(Find("rice/stock"));
    Frame();
    ASSERT_EQ(Shown(), 1651004);
    EXPECT_EQ(ShownTarget(), &Find("sources/ball_1"));
    Tap(Find("sources/ball_1"));
    Frame();
    EXPECT_TRUE(Board().nuoMiZiGuide->IsShowing()) << "the hand shows how to roll";
    RollBackAndForth();
    EXPECT_FALSE(Board().nuoMiZiGuide->IsShowing());
    Wait(0.5);
    ASSERT_EQ(Shown(), 1651006) << "the ball has landed in its box";
    auto* ball = Find("rice/box").GetInChildren<shuiguo::DoneNuoMiZi>();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ShownTarget(), &ball->tapItem->object());
    EXPECT_FALSE(Done(1651001)) << "no step is saved before the lesson ends";
    Tap(ball->tapItem->object());
    Frame();
    for (int id : {1651001, 1651002, 1651003, 1651004, 1651006}) EXPECT_TRUE(Done(id)) << id;
}

TEST_F(ShuiGuoLessons, TheSecondFruitOfTheFirstBowlIsCutOnceTheBoardIsFree) {
    Play(1653);
    VisitorOrders();
    ASSERT_EQ(Shown(), 1653001);
    EXPECT_EQ(ShownTarget(), &Find("sources/raw_1"));
    Tap(Find("sources/raw_1"));
    Frame();
    EXPECT_EQ(Shown(), 0) << "nothing is asked while the board cuts the first fruit";
    Wait(6.2);
    ASSERT_EQ(Shown(), 1653002) << "the second fruit once the board is free";
    EXPECT_EQ(FruitBox(1).curCanUseCount, 3);
    Tap(Find("sources/raw_2"));
    Frame();
    EXPECT_TRUE(Bowls().caiBan->isInMake) << "the second fruit is really being cut";
    ASSERT_EQ(Shown(), 1653003);
    Tap(Bowls().p1Guo->object());
    WaitFor(1653004);
    Tap(Bowls().p1Guo->object());
    Frame();
    ASSERT_EQ(Shown(), 1653005);
    Tap(Find("bowls/ice_box"));
    Frame();
    ASSERT_EQ(Shown(), 1653006);
    Tap(Find("bowls/box_1"));
    Frame();
    for (int frame = 0; frame < 600 && Bowls().caiBan->isInMake; ++frame, Frame())
        ASSERT_EQ(Shown(), 0) << "the second fruit is not asked for while its box is still being filled";
    ASSERT_EQ(Shown(), 1653007);
    EXPECT_EQ(FruitBox(2).curCanUseCount, 3) << "the box the lesson points at is full";
    Tap(Find("bowls/box_2"));
    Frame();
    ASSERT_EQ(Shown(), 1653008);
    EXPECT_EQ(Bowls().doneItemRoot->instance()->Get<shuiguo::DoneShuiGuoLao>()->Types(),
              (std::vector<int>{1, 2}));
}

}  // namespace
