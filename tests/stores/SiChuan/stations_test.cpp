// Every station of the Sichuan stall through its bad moments, as one table:
// tofu pudding left in its pot and egg sheets left on their griddle burn,
// wait burnt through a single tap, come back with a revive and go to the bin
// on a double tap; the wheel-cake ring runs from the baked batter through the
// filling; the oven and the jelly never burn. When the story visitor has had
// its meal every station is empty again, with no burnt food, smoke or ring
// left behind, the pudding pot included.

#include "stores/SiChuan/si_chuan_kitchen.h"

#include "stores/cooker_checks.h"

namespace {

namespace GameEvent = gamecore::GameEvent;
using PanState = sichuan::DanHongGaoMakeState;

struct SiChuanCase {
    const char* name;
    const char* cooker;  // the cooker the table looks at
    const char* source;  // what starts it
    double cookSeconds;  // from the tap to done food, at grade 1
};

const SiChuanCase kCases[] = {
    {"tofu pudding", "tofu/pot/machine", "tofu/pot/machine", 7.5},
    {"egg rolls", "egg_rolls/pan_0/pan", "sources/egg_batter", 6.5},
};

class SiChuanStations : public test::CookerChecks<test::SiChuanKitchen> {
protected:
    size_t PuddingOut() { return WithFood(Tofu().Plates()); }
};

TEST_F(SiChuanStations, BurnBinReviveAndTheVisitorsMealOnTheCookers) {
    for (const SiChuanCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Reopen(test::kWholeSiChuanStall);
        Tap(Find(c.source));
        Wait(c.cookSeconds);
        auto* cooker = Find(c.cooker).Get<kit::Cooker>();
        ASSERT_NE(cooker, nullptr);
        ASSERT_NO_FATAL_FAILURE(BurnReviveAndBin(*cooker, sichuan::kBurnSeconds));
        Tap(Find(c.source));
        Wait(c.cookSeconds + sichuan::kBurnSeconds + 0.4);
        ASSERT_EQ(cooker->curState, kit::CommonMakeState::Hu);
        engine::Ref<engine::Object> shownBurnt(burnt.back());
        ASSERT_TRUE(shownBurnt && shownBurnt->activeInHierarchy());
        TheMealTakesTheBurntFood(
            *cooker, [&] { return c.cooker == kCases[0].cooker ? PuddingOut() : Stock().canUseCount(); });
    }
}

// The pot that burnt and was reset shows no burnt pudding while it stands idle,
// and the next burn shows it again.
TEST_F(SiChuanStations, AnIdlePuddingPotShowsNoBurntPudding) {
    Open(test::kWholeSiChuanStall);
    sichuan::DouHuaMachine& pot = Pot();
    Tap(pot.tapArea->object());
    Wait(7.5 + sichuan::kBurnSeconds + 0.3);
    ASSERT_EQ(pot.curState, kit::CommonMakeState::Hu);
    engine::Ref<engine::Object> first(burnt.back());
    Send(GameEvent::NPC_All_Food_Received);
    Frame();
    EXPECT_EQ(pot.curState, kit::CommonMakeState::Reset);
    EXPECT_TRUE(!first || first->destroying() || !first->activeInHierarchy())
        << "no burnt pudding on the idle pot";
    EXPECT_TRUE(pot.smokeStandby->activeSelf()) << "the idle pot steams";

    Tap(pot.tapArea->object());
    Wait(7.5 + sichuan::kBurnSeconds + 0.3);
    ASSERT_EQ(pot.curState, kit::CommonMakeState::Hu);
    ASSERT_EQ(burnt.size(), 2u);
    EXPECT_TRUE(burnt.back()->activeInHierarchy()) << "the next burn shows it again";
}

// The wheel-cake ring starts as the batter bakes and a filling does not
// restart it; a revive returns each pan to the step it burnt in.
TEST_F(SiChuanStations, TheWheelCakeRingRunsThroughTheFillingAndARevivePutsEachPanBack) {
    grades[sichuan::kDanHongGaoGuo.value] = 2;
    Open(test::kWholeSiChuanStall);
    TapSource("batter");
    Frame();
    TapSource("batter");
    Wait(5.2);
    ASSERT_EQ(Pan(0).State(), PanState::Wait_Type);
    EXPECT_TRUE(Pan(0).daoJiShi->IsCounting());
    Wait(10);
    TapFilling(2);
    ASSERT_EQ(Pan(0).State(), PanState::Done);
    Wait(1.6);
    EXPECT_EQ(Pan(0).State(), PanState::Done);
    Wait(0.6);
    EXPECT_EQ(Pan(0).State(), PanState::Hu) << "filled 10 s after baking, it burns 2 s later";
    EXPECT_EQ(Pan(1).State(), PanState::Hu) << "the pan still waiting for a filling burns too";
    EXPECT_FALSE(Pan(0).tempTypesRoot->object().activeSelf()) << "the burnt cake hides its filling";
    Tap(Pan(0).tapArea->object());
    EXPECT_EQ(Pan(0).State(), PanState::Hu) << "a single tap does nothing to a burnt cake";

    Send(GameEvent::Revive_No_Abandon);
    EXPECT_EQ(Pan(0).State(), PanState::Done);
    EXPECT_EQ(Pan(0).tempTypesRoot->type, 2) << "back with its filling";
    EXPECT_TRUE(Pan(0).tempTypesRoot->object().activeSelf());
    EXPECT_EQ(Pan(1).State(), PanState::Wait_Type);
    EXPECT_FALSE(Pan(1).tempTypesRoot->object().activeSelf()) << "back without one";
    EXPECT_TRUE(Pan(0).daoJiShi->IsCounting());
    EXPECT_TRUE(Pan(1).daoJiShi->IsCounting());

    Wait(12.2);
    ASSERT_EQ(Pan(1).State(), PanState::Hu) << "with a fresh 12 s";
    DoubleTap(Pan(1).tapArea->object());
    EXPECT_EQ(Pan(1).State(), PanState::Reset);
    EXPECT_EQ(binned.size(), 1u);

    Send(GameEvent::NPC_All_Food_Received);
    Frame();
    for (size_t i : {0u, 1u}) {
        EXPECT_EQ(Pan(i).State(), PanState::Reset);
        EXPECT_FALSE(Pan(i).daoJiShi->object().activeSelf());
        EXPECT_FALSE(Pan(i).smokeHu->activeSelf());
        EXPECT_FALSE(Pan(i).tempTypesRoot->object().activeSelf());
    }
}

TEST_F(SiChuanStations, TheOvenAndTheJellyNeverBurn) {
    Open(test::kWholeSiChuanStall);
    Tap(Oven().tapArea->object());
    TapSource("jelly");
    Wait(7.5);
    ASSERT_EQ(Oven().curState, kit::CommonMakeState::Done);
    NeverBurnsAndTheMealClears(
        [&] { return WithFood(kit::WaitingPlates<sichuan::DoneBingFen>(Jelly().doneItemRoots)); });
    EXPECT_EQ(Oven().curState, kit::CommonMakeState::Reset) << "the meal empties the oven";
    EXPECT_FALSE(Oven().shuListRoot->activeSelf());
}

}  // namespace
