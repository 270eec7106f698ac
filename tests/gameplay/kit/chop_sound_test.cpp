// A chopping board's sound: single chops on their beat, or one loop when they
// would come faster than twice a second; a stop cuts every chop still heard,
// or, for a board that lets its last chop ring out, only the loop; a board
// that stops its own routines leaves no chop to come.

#include "gameplay/kit/chop_sound.h"

#include "stores/kitchen_sounds.h"

#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace {

using Cuts = kit::ChopSound::Cuts;

class Board : public engine::Component {
    COMPONENT(Board, engine::Component)
};
DEFINE_COMPONENT(Board);

class ChopSoundTest : public ::testing::Test {
protected:
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.01) world.Step(0.01);
    }
    int Chops() const { return sounds.Ringing("qie_cai"); }

    engine::World world;
    test::KitchenSounds sounds{world};
    Board& board = world.CreateObject("board").Add<Board>();
};

TEST_F(ChopSoundTest, ChopsOnTheBeatAndAStopCutsEveryChopStillHeard) {
    kit::ChopSound chop(Cuts::EveryChop);
    chop.Start(board, 0.555f);
    world.Step(0);
    EXPECT_EQ(Chops(), 1);
    Run(1.2);
    EXPECT_EQ(Chops(), 3) << "a chop at 0, 0.555 and 1.11 s";
    chop.Stop(board);
    world.Step(0);
    EXPECT_EQ(Chops(), 0);
    Run(1);
    EXPECT_EQ(Chops(), 0) << "no chop comes after the stop";
}

TEST_F(ChopSoundTest, FastChopsAreOneLoopWhateverTheStopCuts) {
    for (Cuts cuts : {Cuts::EveryChop, Cuts::OnlyTheLoop}) {
        kit::ChopSound chop(cuts);
        chop.Start(board, 0.37f);
        Run(1);
        EXPECT_EQ(Chops(), 1);
        chop.Start(board, 0.37f);
        Run(0.1);
        EXPECT_EQ(Chops(), 1) << "a new start replaces the loop";
        chop.Stop(board);
        world.Step(0);
        EXPECT_EQ(Chops(), 0);
    }
}

TEST_F(ChopSoundTest, ABoardThatLetsItsLastChopRingOutCutsOnlyTheLoop) {
    kit::ChopSound chop(Cuts::OnlyTheLoop);
    chop.Start(board, 0.833f);
    Run(1);
    ASSERT_EQ(Chops(), 2);
    chop.Stop(board);
    world.Step(0);
    EXPECT_EQ(Chops(), 2) << "the single chops ring out";
    Run(1);
    EXPECT_EQ(Chops(), 2) << "but none comes after the stop";
}

TEST_F(ChopSoundTest, ABoardStoppingItsOwnRoutinesLeavesOnlyTheSoundToStop) {
    kit::ChopSound chop(Cuts::EveryChop);
    chop.Start(board, 0.555f);
    Run(0.1);
    board.StopAllRoutines();
    chop.Stop(board);
    world.Step(0);
    EXPECT_EQ(Chops(), 0);
    chop.Start(board, 0.555f);
    world.Step(0);
    EXPECT_EQ(Chops(), 1) << "it chops again from its first chop";
}

}  // namespace
