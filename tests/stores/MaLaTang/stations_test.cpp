// Every station of the stall through its bad moments, as one table: tofu,
// pancake bases and eggs left on the fire burn and go to the bin by a double
// tap; a revive brings them back as done food with a fresh countdown; and
// when the story visitor has had its meal every station is empty again, with
// no burnt food, smoke or ring left behind. A pot and the soda never burn.
// A tap on the soda machine while it makes its batch shows the busy sign.

#include "stores/MaLaTang/ma_la_tang_kitchen.h"

#include "stores/cooker_checks.h"

namespace {

using kit::CommonMakeState;

struct MaLaTangCase {
    const char* name;
    const char* station;
    const char* source;  // what starts cooking
    bool egg;            // the pancake's egg pans rather than its griddles
    bool burns;
};

const MaLaTangCase kMaLaTangCases[] = {
    {"pot", "hotpot", "sources/kelp", false, false},   {"tofu", "tofu", "sources/tofu", false, true},
    {"base", "pancake", "sources/dough", false, true}, {"egg", "pancake", "sources/egg", true, true},
    {"soda", "soda", "soda/machine", false, false},
};

class MaLaTangStations : public test::CookerChecks<test::MaLaTangKitchen> {
protected:
    kit::Cooker* Cooker(const MaLaTangCase& c) {
        return c.egg ? Pancake().EggCookers().at(0) : FirstCooker(c.station);
    }
    // What the station holds for the customers, or in its pots.
    size_t Waiting(const MaLaTangCase& c) {
        std::string_view station = c.station;
        if (station == "soda") return Standing(Soda().itemRoots);
        if (station == "tofu") return WithFood(Tofu().Plates());
        if (station == "pancake") return WithFood(Pancake().Plates());
        size_t done = 0;
        for (kit::Cooker* pot : Hotpot().Cookers()) done += pot->curState == CommonMakeState::Done;
        return done;
    }
};

TEST_F(MaLaTangStations, BurnBinReviveAndTheVisitorsMealOnEveryStation) {
    for (const MaLaTangCase& c : kMaLaTangCases) {
        SCOPED_TRACE(c.name);
        Reopen(1016);  // every station stands, and burning breaks no rule
        Tap(Find(c.source));
        Wait(7.3);
        if (!c.burns) {
            NeverBurnsAndTheMealClears([&] { return Waiting(c); });
            continue;
        }
        kit::Cooker* cooker = Cooker(c);
        ASSERT_NE(cooker, nullptr);
        ASSERT_NO_FATAL_FAILURE(BurnReviveAndBin(*cooker, 9));

        Tap(Find(c.source));
        Wait(7.3 + 9.3);
        TheMealTakesTheBurntFood(*cooker, [&] { return Waiting(c); });
    }
}

TEST_F(MaLaTangStations, APotStaysDoneThroughTheNoBurnReviveAndItsTimeFollowsTheGrade) {
    for (auto [grade, seconds] : {std::pair{1, 7.0}, {2, 5.0}, {3, 3.0}}) {
        SCOPED_TRACE(grade);
        grades = {{1011, grade}};
        Reopen(1016);
        EXPECT_EQ(Hotpot().Cookers().size(), size_t(2 * grade + 2)) << "the last 2g + 2 places stand";
        Tap(Find("sources/kelp"));
        kit::Cooker& pot = *Hotpot().Cookers().at(0);
        Wait(seconds - 0.1);
        EXPECT_EQ(pot.curState, CommonMakeState::Making);
        Wait(0.2);
        EXPECT_EQ(pot.curState, CommonMakeState::Done);
        Send(gamecore::GameEvent::Revive_No_Kao_Hu);
        Wait(30);
        EXPECT_EQ(pot.curState, CommonMakeState::Done);
        EXPECT_TRUE(burnt.empty());
    }
}

// The machine making its batch says so; with its cups waiting a tap serves
// or shakes a cup instead, and no sign shows.
TEST_F(MaLaTangStations, ATapOnTheSodaMachineWhileItWorksShowsTheBusySign) {
    Reopen(1016);
    engine::Object& machine = Find("soda/machine");
    auto signs = [&] { return machine.Find("busy_sign") != nullptr; };
    Tap(machine);
    ASSERT_TRUE(Soda().isInMake);
    EXPECT_FALSE(signs()) << "the tap that starts the batch is taken";
    Wait(0.5);  // past the double-tap window
    Tap(machine);
    EXPECT_TRUE(signs()) << "the batch is still being made";
    Wait(7.3);
    ASSERT_FALSE(Soda().isInMake);
    ASSERT_GT(Waiting({"soda", "soda", "soda/machine", false, false}), 0u);
    EXPECT_FALSE(signs()) << "the sign goes by itself";
    Tap(machine);
    EXPECT_FALSE(signs()) << "a cup waits: the machine is not busy";
}

}  // namespace
