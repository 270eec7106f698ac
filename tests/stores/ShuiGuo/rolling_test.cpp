// Rolling a rice ball by drag on the real board: the ball follows the finger
// in the board's own units at every window size, only the distance it really
// moves counts, a pause lays it to rest (and calls up the hand once per
// player), and the one-pixel drag threshold of a roll never outlives it.

#include "stores/ShuiGuo/shui_guo_kitchen.h"

#include "engine/ui/canvas_scaler.h"

namespace {

using shuiguo::NuoMiZiMakeState;
namespace GameEvent = gamecore::GameEvent;

class ShuiGuoRolling : public test::ShuiGuoKitchen {
protected:
    // A window `scale` times the design size, its canvas scaled to fit.
    void UseWindowScale(float scale) {
        // At scale 2 the window is 2668 by 1500.
        engine::Input().screenSize = glm::ivec2(glm::vec2(1334, 750) * scale);
        // The canvas outlives a single call, so a second scale reuses the scaler added by the
        // first.
        if (!canvasObject->Get<engine::CanvasScaler>()) canvasObject->Add<engine::CanvasScaler>();
        Frame();
    }
    // Cooks first, so it works from an empty stock. The ASSERT returns from this helper alone, not
    // from the test that called it.
    void ReadyBall(int fruit = 1) {
        CookDough();
        LayBall(fruit);
        ASSERT_EQ(Board().curState, NuoMiZiMakeState::Rolling);
    }
    glm::vec2 BallOnScreen() { return ScreenOf(*Roll().dragItemRect); }
};

TEST_F(ShuiGuoRolling, TheBallFollowsTheFingerInBoardUnitsAtEveryWindowSize) {
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        UseWindowScale(scale);
        // The second size starts on a fresh kitchen; a ball left in the box by the first would
        // upset the count of one at the end of the pass.
        if (kitchen) world.DestroyNow(*kitchen);
        Open(test::kWholeStall);
        ReadyBall();
        glm::vec2 from = BallOnScreen();
        // The finger stays down, so the ball can be compared with the place where the finger is
        // now. At scale 2 the stroke is (60, 24) pixels.
        Drag(glm::vec2(30, 12) * scale, 6, false);
        EXPECT_NEAR(glm::distance(BallOnScreen(), from + glm::vec2(30, 12) * scale), 0, 1.5f * scale)
            << "the ball stays under the finger";
        float board = Roll().dragItemParentRect->transform().lossyScale().x;
        // The window scale is left out of the expected length: the root of 900 + 144 is about
        // 32.3, divided by the board's own scale.
        EXPECT_NEAR(Roll().curMoveDistance, glm::length(glm::vec2(30, 12)) / board, 1)
            << "the same stroke counts the same at any window size";
        // Lifts exactly where the drag stopped, which adds no distance, and frees the finger
        // before RollBall presses again.
        Up(from + glm::vec2(30, 12) * scale);
        Frame();
        RollBall(40);
        EXPECT_EQ(Board().curState, NuoMiZiMakeState::Wait_Bing) << "a finished ball goes to the box";
        EXPECT_EQ(BallsInBox().size(), 1u);
    }
}

TEST_F(ShuiGuoRolling, OnlyRealMovementCountsAndAnyDirectionFinishes) {
    Open(test::kWholeStall);
    ReadyBall();
    Drag({0, 400}, 10);
    float upToTheEdge = Roll().curMoveDistance;
    EXPECT_GT(upToTheEdge, 0);
    EXPECT_LT(upToTheEdge, 60) << "once the ball meets the edge the finger moves it no further";
    // Drag presses on the ball where it now lies, at the edge, so this whole stroke pushes
    // outwards.
    Drag({0, 200}, 5);
    EXPECT_NEAR(Roll().curMoveDistance, upToTheEdge, 0.01) << "pushing into the edge adds nothing";
    // The first stroke goes down, away from the edge the ball rests against. Twenty is only a cap;
    // the loop stops when the ball is done.
    for (int i = 0; i < 20 && Board().curState == NuoMiZiMakeState::Rolling; ++i)
        Drag({0, i % 2 ? 40.0f : -40.0f});
    EXPECT_EQ(BallsInBox().size(), 1u) << "up and down alone roll the ball";
    EXPECT_EQ(BallsInBox()[0]->GetConfig().type, 1);
}

TEST_F(ShuiGuoRolling, APauseLaysTheBallToRestAndTheHandShowsOncePerPlayer) {
    Open(test::kWholeStall);
    ReadyBall(2);
    shuiguo::NuoMiZiGuide& hand = *Roll().nuoMiZiGuide;
    Drag({40, 0}, 4, false);
    Wait(0.4);
    EXPECT_FALSE(kit::Shown(Roll().tempFruit)) << "a finger held still only freezes the roll";
    EXPECT_FALSE(hand.IsShowing());
    // Lifting at the ball's own place keeps the release from counting as another move.
    Up(BallOnScreen());
    Wait(0.4);
    EXPECT_TRUE(kit::Shown(Roll().tempFruit)) << "a lifted finger lays the ball to rest";
    EXPECT_NEAR(Roll().tempFruit->transform().localScale().x, 0.8f, 1e-4);
    EXPECT_NEAR(Roll().tempBottom->transform().localPosition().y,
                Roll().rollAnim->transform().localPosition().y - 30, 1e-3);
    EXPECT_TRUE(hand.IsShowing()) << "the first pause in the stall shows the hand";
    // This saved mark, not the state of the board, is what makes the hand a thing of once per
    // player.
    EXPECT_TRUE(playerdata::UserDataMgr::Instance().GetGuideIdIsDone(1651005));
    // This drag lifts at its end, so the second pause starts right away; the ball comes to rest
    // again, but without the hand.
    Drag({-40, 0});
    EXPECT_FALSE(hand.IsShowing()) << "the next drag takes it away";
    Wait(0.4);
    EXPECT_FALSE(hand.IsShowing()) << "and a second pause never shows it again";
    EXPECT_TRUE(kit::Shown(Roll().tempFruit));
}

TEST_F(ShuiGuoRolling, TheOnePixelThresholdLastsOnlyAsLongAsTheRoll) {
    // Taken before the kitchen opens, as the value each ending has to bring back.
    const float usual = DragThreshold();
    Open(test::kWholeStall);
    ReadyBall();
    EXPECT_EQ(DragThreshold(), shuiguo::NuoMiZiDragArea::kRollingThreshold);
    RollBall(40);
    EXPECT_EQ(DragThreshold(), usual) << "a finished roll gives the threshold back";

    struct Ending {
        const char* name;
        std::function<void()> cut;
    };
    for (const Ending& e : {Ending{"the visitor's meal", [&] { Send(GameEvent::NPC_All_Food_Received); }},
                            Ending{"leaving the level", [&] {
                                       // Clearing the pointer along with the kitchen lets the
                                       // check at the top of the loop see that a new one is
                                       // needed.
                                       world.DestroyNow(*kitchen);
                                       kitchen = nullptr;
                                   }}}) {
        SCOPED_TRACE(e.name);
        if (!kitchen) Open(test::kWholeStall);
        LayBall(3);
        // A sheet still in the stock is enough for LayBall; if its taps leave the board not
        // rolling, ReadyBall cooks a batch and lays the ball again.
        if (Board().curState != NuoMiZiMakeState::Rolling) ReadyBall(3);
        Drag({30, 0});
        // Proves the threshold is lowered at this moment; without it the check after the cut could
        // pass with no roll under way.
        ASSERT_EQ(DragThreshold(), shuiguo::NuoMiZiDragArea::kRollingThreshold);
        e.cut();
        Frame();
        // The threshold is read from the fixture's pointers, not from the board, so it can still
        // be checked once the kitchen is gone.
        EXPECT_EQ(DragThreshold(), usual) << "a roll cut short gives it back too";
    }
}

}  // namespace
