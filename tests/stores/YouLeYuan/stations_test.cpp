// Every station of the funfair stall through its bad moments, as one table:
// melted sugar waiting for its corn, a baked batch left in the cake machine
// and a creamed roll waiting for its serving plate burn, wait burnt through a
// single tap, come back with a revive and go to the bin on a double tap;
// balloons and drinks never burn. When the story visitor has had its meal
// every station is empty again, with no burnt food, smoke, ring or cream
// left out of place.

#include "stores/YouLeYuan/you_le_yuan_kitchen.h"

#include "stores/cooker_checks.h"

namespace {

namespace GameEvent = gamecore::GameEvent;
using youleyuan::DoneDanGaoS4Step;
using PotStep = youleyuan::MakeBaoMiHuaItem::MakeBaoMiHuaStep;
using youleyuan::MakeQiQiuState;

enum class Kind { Pot, Oven, Board, NeverBurns };

struct YouLeYuanCase {
    const char* name;
    Kind kind;
    double burnSeconds;
};

const YouLeYuanCase kCases[] = {
    {"melted sugar", Kind::Pot, 9},
    {"a baked batch", Kind::Oven, 9},
    {"a creamed roll", Kind::Board, 6},
    {"balloons and drinks", Kind::NeverBurns, 0},
};

class YouLeYuanStations : public test::CookerChecks<test::YouLeYuanKitchen> {
protected:
    // The pot's sugar burns while it waits for corn, not once it is popcorn.
    void PotBurnReviveAndBin() {
        youleyuan::MakeBaoMiHuaItem& pot = Pot();
        MeltSugar(2);
        ASSERT_EQ(pot.curStep(), PotStep::Wait_Yu_Mi);
        ASSERT_TRUE(pot.daoJiShi->IsCounting());
        Wait(9.2);
        ASSERT_EQ(pot.curState, State::Hu) << "melted sugar burns after nine seconds";
        EXPECT_EQ(pot.curStep(), PotStep::Hu);
        ASSERT_EQ(burnt.size(), 1u);
        Tap(pot.tapArea->object());
        EXPECT_EQ(pot.curState, State::Hu) << "a single tap does nothing to burnt sugar";

        Send(GameEvent::Revive_No_Kao_Hu);
        EXPECT_EQ(pot.curStep(), PotStep::Wait_Yu_Mi)
            << "a revive brings the sugar back to wait for its corn";
        EXPECT_EQ(pot.curType(), youleyuan::BaoMiHuaType::T2);
        EXPECT_TRUE(pot.daoJiShi->IsCounting());
        Wait(9.2);
        ASSERT_EQ(pot.curState, State::Hu) << "with a fresh countdown";
        Wait(0.3);
        DoubleTap(pot.tapArea->object());
        EXPECT_EQ(pot.curState, State::Reset);
        ASSERT_EQ(binned.size(), 1u) << "the burnt sugar goes to the bin";

        MeltSugar();
        PopCorn();
        ASSERT_EQ(pot.curState, State::Done);
        EXPECT_FALSE(pot.daoJiShi->object().activeSelf()) << "popcorn waits without a ring";
        Wait(20);
        EXPECT_EQ(pot.curState, State::Done) << "and never burns";
        Send(GameEvent::NPC_All_Food_Received);
        Frame();
        ExpectEmptyAndReady(pot);
    }

    // The board is a plate, not a cooker: its roll burns waiting for the plate.
    void BoardBurnReviveAndBin() {
        RollACake();
        youleyuan::DoneDanGaoS4* board = Board();
        ASSERT_NE(board, nullptr);
        ASSERT_EQ(board->curStep, DoneDanGaoS4Step::Wait_Pan);
        ASSERT_TRUE(board->daoJiShi->IsCounting());
        Wait(6.2);
        ASSERT_EQ(board->curStep, DoneDanGaoS4Step::Hu) << "the roll burns six seconds after it was rolled";
        ASSERT_EQ(burnt.size(), 1u);
        Tap(Find("sources/plates"));
        EXPECT_EQ(board->curStep, DoneDanGaoS4Step::Hu) << "a burnt roll takes no plate";
        Send(GameEvent::Revive_No_Kao_Hu);
        EXPECT_EQ(board->curStep, DoneDanGaoS4Step::Wait_Pan);
        EXPECT_TRUE(board->daoJiShi->IsCounting());
        EXPECT_FALSE(kit::Shown(board->kaoHu));
        Wait(6.2);
        ASSERT_EQ(board->curStep, DoneDanGaoS4Step::Hu) << "with a fresh countdown";
        Wait(0.3);
        engine::Ref<engine::Object> thrown(&board->object());
        DoubleTap(board->tapItem->object());
        Frame();
        ASSERT_EQ(binned.size(), 1u) << "the burnt roll goes to the bin";
        EXPECT_EQ(binned[0], thrown.get());
        Wait(0.2);
        ASSERT_NE(Board(), nullptr);
        EXPECT_EQ(Board()->curStep, DoneDanGaoS4Step::Wait_Dan_Gao) << "a fresh board stands in its place";

        // A topped roll on its plate, then the visitor's meal: the next plain
        // roll shows its cream again.
        RollACake();
        board = Board();
        Tap(Find("sources/plates"));
        Wait(0.3);
        ASSERT_EQ(board->curStep, DoneDanGaoS4Step::Done);
        Tap(Find("sources/p1"));
        ASSERT_TRUE(board->GetConfig().haveP1);
        EXPECT_FALSE(kit::Shown(board->naiYou)) << "the topping takes the cream's place";
        Send(GameEvent::NPC_All_Food_Received);
        Frame();
        EXPECT_EQ(board->curStep, DoneDanGaoS4Step::Wait_Dan_Gao);
        EXPECT_FALSE(board->GetConfig().haveP1);
        EXPECT_TRUE(kit::Shown(board->naiYou)) << "the cream is back for the next roll";
        EXPECT_FALSE(kit::Shown(board->p1));
        EXPECT_FALSE(board->daoJiShi->object().activeSelf());
    }

    void NeverBurnsAndTheMealClears() {
        BlowUp(1);
        ASSERT_EQ(BalloonsInSlots(), 1u);
        Tap(Find("sources/balloon_2"));
        Tap(Balloons().tapArea->object());
        ASSERT_EQ(Balloons().curState, MakeQiQiuState::Roll_1);
        Send(GameEvent::Rush_Time_Started);
        Wait(7.4);
        ASSERT_NE(Cup(), nullptr) << "the drink machine filled a cup";
        Tap(Find("sources/drink_t1"));
        Wait(20);
        EXPECT_TRUE(burnt.empty()) << "nothing burns";
        Send(GameEvent::NPC_All_Food_Received);
        Frame();
        EXPECT_EQ(BalloonsInSlots(), 0u) << "the visitor's meal clears the posts";
        EXPECT_EQ(Balloons().curState, MakeQiQiuState::Pre_Roll);
        EXPECT_EQ(Balloons().curType, youleyuan::QiQiuType::None);
        EXPECT_FALSE(Balloons().rollTarget->object().activeSelf()) << "and the pump";
        EXPECT_EQ(InMachines(Drinks()), 0u) << "and the drink machines";
    }
};

TEST_F(YouLeYuanStations, BurnBinReviveAndTheVisitorsMealOnEveryStation) {
    for (const YouLeYuanCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Reopen(kWholeStall);
        switch (c.kind) {
            case Kind::Pot: PotBurnReviveAndBin(); break;
            case Kind::Board: BoardBurnReviveAndBin(); break;
            case Kind::NeverBurns: NeverBurnsAndTheMealClears(); break;
            case Kind::Oven:
                Bake();
                ASSERT_NO_FATAL_FAILURE(BurnReviveAndBin(Oven(), c.burnSeconds));
                Bake();
                Wait(c.burnSeconds + 0.2);
                TheMealTakesTheBurntFood(Oven(), [&] { return WithFood(Cake().Plates()); });
                break;
        }
    }
}

// A finished pot tapped with no cup on the tray keeps its popcorn and points
// at the cups; the empty tray does not steam.
TEST_F(YouLeYuanStations, PopcornWithNoCupToGoIntoStaysAndTheTrayStaysDry) {
    Open(kWholeStall);
    MeltSugar();
    PopCorn();
    ASSERT_EQ(Pot().curState, State::Done);
    Tap(Pot().tapArea->object());
    Frame();
    EXPECT_EQ(Pot().curState, State::Done);
    EXPECT_FALSE(kit::Shown(Tray()->smoke)) << "no steam over a tray without a cup";
    Wait(0.3);
    Tap(Find("sources/cup_large"));
    Tap(Pot().tapArea->object());
    Frame();
    EXPECT_EQ(Pot().curState, State::Reset) << "with a cup the popcorn pours";
    EXPECT_TRUE(kit::Shown(Tray()->smoke));
    EXPECT_EQ(Tray()->GetConfig(), (youleyuan::BaoMiHuaConfig{false, youleyuan::BaoMiHuaType::T1}));
}

// Five quick taps on the pump, each within the double-tap window of the one
// before, still blow up and place a balloon.
TEST_F(YouLeYuanStations, FiveQuickTapsOnThePumpMakeABalloon) {
    Open(kWholeStall);
    BlowUp(2, 0.05);
    EXPECT_EQ(BalloonsInSlots(), 1u);
    EXPECT_EQ(Balloons().curState, MakeQiQiuState::Pre_Roll);
}

// A cup flavoured and thrown away before it was ever tapped alone still
// frees its machine, which fills a new cup.
TEST_F(YouLeYuanStations, ACupThrownAwayAtOnceFreesItsMachine) {
    Open(kWholeStall);
    Send(GameEvent::Rush_Time_Started);
    Wait(7.4);
    youleyuan::DoneYinLiaoS4* cup = Cup();
    ASSERT_NE(cup, nullptr);
    Tap(Find("sources/drink_t2"));
    Frame();
    DoubleTap(cup->object());
    Frame();
    EXPECT_EQ(Cup(), nullptr) << "the thrown cup left the machine";
    Wait(7.4);
    EXPECT_NE(Cup(), nullptr) << "and the machine filled another";
}

}  // namespace
