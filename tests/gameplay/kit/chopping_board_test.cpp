// A chopping board's cut lasts its time, or the instant-cook prop's, and
// hands on what it cut once, the board free again only after. A reset, the
// end of the game or the board going away drops a cut under way: nothing is
// handed on and no chop is left ringing.

#include "gameplay/kit/chopping_board.h"

#include "gameplay/kit/running_level.h"
#include "stores/kitchen_sounds.h"

#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"

#include <gtest/gtest.h>

namespace {

// Chops close enough to run as one loop, which a board that lets its last
// single chop ring out must still stop.
class TestBoard : public kit::ChoppingBoard {
    COMPONENT(TestBoard, kit::ChoppingBoard)

public:
    TestBoard() : ChoppingBoard(kit::ChopSound(kit::ChopSound::Cuts::OnlyTheLoop)) {}

    void Cut() { StartCut(); }

    int handedOn = 0;
    bool busyWhenHandedOn = false;
    bool freeWhenFree = false;

protected:
    kit::CutPlan Plan() const override {
        return {.clip = "cutting", .seconds = 3, .instantSeconds = 0.2f, .chopInterval = 0.37f};
    }
    void ShowCutting(const kit::CutPlan&) override {}
    void ShowStandby() override {}
    void OnCut() override {
        ++handedOn;
        busyWhenHandedOn = isInMake;
    }
    void OnFree() override { freeWhenFree = !isInMake; }
};
DEFINE_COMPONENT(TestBoard);

class ChoppingBoardTest : public test::RunningLevel {
protected:
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.01) world.Step(0.01);
    }
    TestBoard& NewBoard() {
        auto& board = world.CreateObject("board").Add<TestBoard>();
        world.Step(0);
        return board;
    }
    int Chops() const { return sounds.Ringing("qie_cai"); }

    test::KitchenSounds sounds{world};
};

TEST_F(ChoppingBoardTest, ACutLastsItsTimeOrThePropsAndHandsOnOnce) {
    TestBoard& board = NewBoard();
    board.Cut();
    Run(2.9);
    EXPECT_EQ(board.handedOn, 0);
    EXPECT_TRUE(board.isInMake);
    EXPECT_EQ(Chops(), 1);
    Run(0.2);
    EXPECT_EQ(board.handedOn, 1);
    EXPECT_TRUE(board.busyWhenHandedOn) << "no second cut may start while the first hands on";
    EXPECT_TRUE(board.freeWhenFree);
    EXPECT_FALSE(board.isInMake);
    EXPECT_EQ(Chops(), 0) << "the loop stops with the cut";

    game->isInstantMake = true;
    board.Cut();
    Run(0.25);
    EXPECT_EQ(board.handedOn, 2) << "under the prop a cut takes its 0.2 s";
}

TEST_F(ChoppingBoardTest, ACutDroppedMidwayHandsOnNothingAndLeavesNoChopRinging) {
    struct Case {
        const char* drop;
        void (*Drop)(TestBoard&);
    };
    for (const Case& c : {
             Case{"a reset", [](TestBoard& board) { board.ResetState(); }},
             Case{"the game's end",
                  [](TestBoard&) {
                      gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Game_End);
                  }},
             Case{"the board going", [](TestBoard& board) { board.world().Destroy(board.object()); }},
         }) {
        SCOPED_TRACE(c.drop);
        TestBoard& board = NewBoard();
        engine::Ref<TestBoard> alive(&board);
        board.Cut();
        Run(1);
        ASSERT_EQ(Chops(), 1);
        c.Drop(board);
        Run(3);
        EXPECT_EQ(Chops(), 0);
        if (!alive) continue;
        EXPECT_EQ(board.handedOn, 0);
        EXPECT_FALSE(board.isInMake) << "the board takes the next cut";
        world.Destroy(board.object());
        world.Step(0);
    }
}

}  // namespace
