// Every station of the stall through its bad moments, as one table: a cooked
// hotpot left without its stove, and claypot rice left without its toppings
// or on its pot, burn and go to the bin by a double tap; a revive brings them
// back to the step they burnt in with a fresh countdown; and when the story
// visitor has had its meal every station is empty again. Soda and bowl cakes
// never burn.

#include "stores/HuoGuo/huo_guo_kitchen.h"

#include "stores/HuoGuo/stations/items.h"

#include "stores/cooker_checks.h"
#include "stores/kitchen_sounds.h"

#include "gameplay/kit/cooker.h"

namespace {

using huoguo::DoneHuoGuoStep;
using huoguo::MakeBaoZaiFanStep;

enum class Start;

class HotpotStations : public test::CookerChecks<test::HuoGuoKitchen> {
protected:
    void Begin(Start start);
    // Every dish the stations hold for the customers, and every pot or claypot not empty.
    size_t Busy() {
        size_t n = Standing(BowlCakes().itemRoots) + InMachines(Soda()) + WithFood(Claypots().Plates());
        for (auto* pot : Hotpots().Pots()) n += pot->curStep != DoneHuoGuoStep::Wait_Guo_Di;
        for (auto* cooker : Claypots().Cookers()) n += cooker->curState != State::Reset;
        return n;
    }
};

// How each station burns, comes back and is thrown away; the soda and the
// bowl cakes wait unburnt for the visitor's meal.
enum class Start { Hotpot, RiceWaiting, RiceFinished, Soda, BowlCakes };
struct BurnCase {
    const char* name;
    Start start;         // up to the moment the burn countdown runs
    double burnSeconds;  // 0: it never burns
};

void HotpotStations::Begin(Start start) {
    switch (start) {
        case Start::Hotpot: return CookHotpot();
        case Start::RiceWaiting: return CookRice();
        case Start::RiceFinished:
            CookRice();
            Tap(Find("sources/meat"));
            Tap(Find("sources/greens"));
            return Wait(0.5 + 0.4 + 0.34 + 2.6 + 0.1);
        case Start::Soda: Send(gamecore::GameEvent::Rush_Time_Started); return Wait(7.3);
        case Start::BowlCakes: Tap(Find("bowl_cakes/machine")); return Wait(7.3);
    }
}

TEST_F(HotpotStations, BurnBinReviveAndTheVisitorsMealOnEveryStation) {
    const BurnCase cases[] = {
        {"hotpot waiting for its stove", Start::Hotpot, 5},
        {"rice waiting for its toppings", Start::RiceWaiting, 9},
        {"finished rice left on its pot", Start::RiceFinished, 9},
        {"soda", Start::Soda, 0},
        {"bowl cakes", Start::BowlCakes, 0},
    };
    for (const BurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reopen(628);  // every dish and option, and burning or the bin breaks no rule
        Begin(c.start);
        if (c.burnSeconds == 0) {
            NeverBurnsAndTheMealClears([&] { return Busy(); });
            continue;
        }
        bool hotpot = c.start == Start::Hotpot;
        auto isBurnt = [&] {
            return hotpot ? Pot().curStep == DoneHuoGuoStep::Hu
                          : Claypot().curStep() == MakeBaoZaiFanStep::Hu;
        };
        auto ring = [&]() -> kit::DaoJiShi& { return hotpot ? *Pot().daoJiShi : *Claypot().daoJiShi; };
        engine::Object& area = hotpot ? Pot().guoTapItem->object() : Claypot().tapArea->object();
        auto before = hotpot ? int(Pot().curStep) : int(Claypot().curStep());
        ASSERT_TRUE(ring().IsCounting());
        Wait(c.burnSeconds + 0.2);
        ASSERT_TRUE(isBurnt()) << "burns after " << c.burnSeconds << " seconds";
        ASSERT_EQ(burnt.size(), 1u);
        Tap(area);
        EXPECT_TRUE(isBurnt()) << "a single tap does nothing to burnt food";

        Send(gamecore::GameEvent::Revive_No_Kao_Hu);
        EXPECT_EQ(hotpot ? int(Pot().curStep) : int(Claypot().curStep()), before)
            << "back to the step it burnt in";
        EXPECT_TRUE(ring().IsCounting()) << "with a full countdown";
        Wait(c.burnSeconds + 0.2);
        ASSERT_TRUE(isBurnt());

        Frame(0.3);
        DoubleTap(area);
        Frame();
        ASSERT_EQ(binned.size(), 1u) << "the burnt food goes to the bin";
        if (hotpot) {
            ASSERT_EQ(Hotpots().Pots().size(), 1u) << "a fresh pot stands in its place";
            EXPECT_EQ(Pot().curStep, DoneHuoGuoStep::Wait_Guo_Di);
        } else {
            EXPECT_EQ(Claypot().curStep(), MakeBaoZaiFanStep::Wait_Mi);
        }

        // Half made everywhere, then the visitor is served: every pot empty, no ring or smoke.
        CookHotpot(3);
        CookRice();
        Tap(Find("sources/meat"));
        Send(gamecore::GameEvent::NPC_All_Food_Received);
        Frame();
        EXPECT_EQ(Busy(), 0u);
        EXPECT_FALSE(Pot().daoJiShi->object().activeSelf());
        EXPECT_FALSE(kit::Shown(Claypot().rouSheng));
        ExpectEmptyAndReady(Claypot());
    }
}

TEST_F(HotpotStations, ARevivedClaypotShowsTheToppingItHasAndTakesOnlyTheOther) {
    Open(628);
    CookRice();
    Tap(Find("sources/meat"));
    Wait(9.2);
    ASSERT_EQ(Claypot().curStep(), MakeBaoZaiFanStep::Hu);
    EXPECT_FALSE(kit::Shown(Claypot().rouSheng));
    Send(gamecore::GameEvent::Revive_No_Abandon);
    EXPECT_EQ(Claypot().curStep(), MakeBaoZaiFanStep::Wait_Pei_Liao);
    EXPECT_TRUE(kit::Shown(Claypot().rouSheng)) << "the meat already in shows";
    EXPECT_TRUE(kit::Shown(Claypot().fanShu1));
    Tap(Find("sources/meat"));
    EXPECT_FALSE(kit::Shown(Claypot().caiSheng)) << "a second meat is refused";
    Tap(Find("sources/greens"));
    Wait(0.6);
    EXPECT_EQ(Claypot().curStep(), MakeBaoZaiFanStep::Zheng_Cai)
        << "the greens it lacked go in and it steams";
}

TEST_F(HotpotStations, RiceWithBothToppingsInNeverBurnsWhileItWaitsToSteam) {
    Open(628);
    CookRice();
    Wait(8.7);
    Tap(Find("sources/greens"));
    Tap(Find("sources/meat"));
    EXPECT_FALSE(Claypot().daoJiShi->IsCounting()) << "the second topping stops the countdown";
    Wait(0.6);
    EXPECT_TRUE(burnt.empty());
    EXPECT_EQ(Claypot().curStep(), MakeBaoZaiFanStep::Zheng_Cai);
    Wait(0.4 + 0.34 + 2.6);
    EXPECT_EQ(Claypot().curStep(), MakeBaoZaiFanStep::Done);
    EXPECT_TRUE(Claypot().daoJiShi->IsCounting()) << "finished rice waits a fresh countdown";
}

TEST_F(HotpotStations, TheBowlCakeBatchSilencesOnlyItsOwnSteam) {
    test::KitchenSounds sounds(world);
    Open(628);
    Tap(Find("sources/rice"));
    Tap(Find("bowl_cakes/machine"));
    Wait(0.5);
    EXPECT_EQ(sounds.Ringing("zheng_working"), 2);
    Wait(7);
    EXPECT_EQ(Standing(BowlCakes().itemRoots), 1u);
    EXPECT_EQ(sounds.Ringing("zheng_working"), 1) << "the claypot still steams";
    Send(gamecore::GameEvent::NPC_All_Food_Received);
    Frame();
    EXPECT_EQ(sounds.Ringing("zheng_working"), 0);
}

TEST_F(HotpotStations, TheGradesOpenTheirPlacesFromTheMiddleOrTheFirst) {
    struct Case {
        int grade;
        std::vector<bool> pots, claypots, dispensers;
    };
    for (const Case& c : {Case{1, {false, true, false}, {false, true, false}, {true, false, false}},
                          Case{3, {true, true, true}, {true, true, true}, {true, true, true}}}) {
        SCOPED_TRACE(c.grade);
        for (int item : {611, 621, 622, 631, 641}) grades[item] = c.grade;
        Reopen(628);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(Hotpots().doneItemsRoot[i]->object().activeSelf(), c.pots[i]) << i;
            EXPECT_EQ(Claypots().makeItemsRoot[i]->activeSelf(), c.claypots[i]) << i;
            EXPECT_EQ(Soda().itemRoots[i]->activeSelf(), c.dispensers[i]) << i;
            EXPECT_EQ(Find("hotpots/lock_" + std::to_string(i)).activeSelf(), !c.pots[i]) << i;
        }
    }
}

}  // namespace
