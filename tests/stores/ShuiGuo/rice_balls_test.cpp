// The rice-ball station on the real kitchen: the dough stock is topped up by
// a batch and refuses one when full, the board takes a sheet and then a
// fruit and nothing out of turn, and the box of four: a ball that finds it
// full waits on the board and moves in as soon as a slot frees; a ball on
// its way out of the box (its tap off) is left alone by a second tap and by
// the auto-serve.

#include "stores/ShuiGuo/shui_guo_kitchen.h"

namespace {

using kit::CommonMakeState;
using shuiguo::NuoMiZiMakeState;
namespace GameEvent = gamecore::GameEvent;

class ShuiGuoRiceBalls : public test::ShuiGuoKitchen {
protected:
    // Rolls `count` balls of `fruit`, cooking dough as the stock runs out.
    void MakeBalls(int count, int fruit = 1) {
        for (int i = 0; i < count; ++i) {
            if (Stock().curCanUseCount == 0) CookDough();
            LayBall(fruit);
            RollBall(40);
            Wait(0.5);
        }
    }
};

TEST_F(ShuiGuoRiceBalls, ABatchTopsTheStockUpAndAFullStockRefusesIt) {
    grades = {{shuiguo::kNuoMiZiGuo.value, 3}};
    Open(test::kWholeStall);
    CookDough();
    EXPECT_EQ(Stock().curCanUseCount, 4) << "a batch fills the stock at the pot's grade";
    Wait(0.3);
    Tap(Board().mianGuo->object());
    Wait(3.2);
    ASSERT_EQ(Board().mianGuo->curState, CommonMakeState::Done);
    Tap(Board().mianGuo->object());
    Wait(0.3);
    EXPECT_EQ(Board().mianGuo->curState, CommonMakeState::Done) << "a full stock refuses the batch";
    EXPECT_TRUE(Board().mianGuo->daoJiShi->IsCounting()) << "which can still burn";
    for (int sheet = 0; sheet < 3; ++sheet) {
        LayBall(1);
        RollBall(40);
    }
    ASSERT_EQ(Stock().curCanUseCount, 1);
    Tap(Board().mianGuo->object());
    Frame();
    EXPECT_EQ(Stock().curCanUseCount, 4) << "topped up to four, not five";
    EXPECT_EQ(Board().mianGuo->curState, CommonMakeState::Reset);
}

TEST_F(ShuiGuoRiceBalls, TheBoardTakesASheetThenAFruitAndNothingOutOfTurn) {
    Open(test::kWholeStall);
    CookDough();
    Tap(Find("sources/ball_2"));
    EXPECT_EQ(Board().curState, NuoMiZiMakeState::Wait_Bing) << "no fruit before a sheet";
    Tap(Stock().object());
    ASSERT_EQ(Board().curState, NuoMiZiMakeState::Wait_Fruit);
    EXPECT_EQ(Stock().curCanUseCount, 1);
    Tap(Stock().object());
    EXPECT_EQ(Stock().curCanUseCount, 1) << "one sheet at a time; the stock keeps the other";
    Tap(Find("sources/ball_2"));
    ASSERT_EQ(Board().curState, NuoMiZiMakeState::Rolling);
    Tap(Find("sources/ball_3"));
    EXPECT_EQ(Board().curType, 2) << "the fruit stays as it was";
    RollBall(40);
    ASSERT_EQ(BallsInBox().size(), 1u);
    EXPECT_EQ(BallsInBox()[0]->GetConfig().type, 2);
}

TEST_F(ShuiGuoRiceBalls, ABallWaitsOnTheBoardWhileTheBoxIsFullAndMovesInWhenASlotFrees) {
    Open(test::kWholeStall);
    auto& binned = Hear(GameEvent::Request_Abandon_Food);
    MakeBalls(5, 4);
    ASSERT_EQ(BallsInBox().size(), 4u);
    EXPECT_EQ(Board().curState, NuoMiZiMakeState::Done) << "the fifth ball waits on the board";
    EXPECT_TRUE(kit::Shown(Board().tempDoneItem));
    Tap(Board().tapArea->object());
    EXPECT_EQ(Board().curState, NuoMiZiMakeState::Done) << "a tap on the board finds the box still full";

    shuiguo::DoneNuoMiZi* first = BallsInBox()[0];
    DoubleTap(first->tapItem->object());
    Wait(0.6);
    EXPECT_EQ(binned.size(), 1u) << "a double tap throws a ball away";
    EXPECT_EQ(Board().curState, NuoMiZiMakeState::Wait_Bing) << "and the waiting ball takes its slot";
    EXPECT_EQ(BallsInBox().size(), 4u);
}

TEST_F(ShuiGuoRiceBalls, ABallOnItsWayIsLeftAloneBySecondTapsAndTheAutoServe) {
    Open(test::kWholeStall);
    engine::Object& wanted = Order("need_nuo_mi_zi");
    auto* need = wanted.Get<shuiguo::NeedNuoMiZi>();
    need->InitUI(level->ParseFoodConfig("1*3").config.get());
    Frame();
    MakeBalls(1, 3);
    ASSERT_EQ(BallsInBox().size(), 1u);
    shuiguo::DoneNuoMiZi* ball = BallsInBox()[0];
    ball->SetCanTap(false);  // as it is while it flies to a customer or the bin
    ball->OnTap();
    Frame();
    EXPECT_FALSE(need->isReceived || need->flyingFood()) << "a ball whose tap is off cannot be served again";
    ball->SetCanTap(true);
    ball->OnTap();
    Frame();
    EXPECT_TRUE(need->isReceived || need->flyingFood()) << "while a ball that can be tapped is served";
}

}  // namespace
