// Every station of the shop through its bad moments, as one table: food left
// on the griddle or in the oven burns and is thrown into the bin by a double
// tap; a revive brings it back as done food with a fresh countdown; and when
// the story visitor has had its meal every station is empty again, with no
// burnt food, smoke, ring or flash left behind. Coffee and salad never burn.

#include "stores/DanGao/dan_gao_kitchen.h"

#include "gameplay/kit/poses.h"
#include "stores/cooker_checks.h"

namespace {

struct DanGaoCase {
    const char* name;
    const char* station;
    const char* source;  // what starts cooking; empty: the machines fill by themselves
    double cookSeconds;  // from the tap to done food, at grade 1
    bool burns;
};

const DanGaoCase kDanGaoCases[] = {
    {"egg", "bread", "sources/egg", 7.27, true},      {"bacon", "bread", "sources/bacon", 7.27, true},
    {"cake", "cakes", "sources/cake", 7.13, true},    {"coffee", "coffee", "", 7.2, false},
    {"salad", "salad", "salad/machine", 7.36, false},
};

class Stations : public test::CookerChecks<test::DanGaoKitchen> {
protected:
    void Start(const DanGaoCase& c) {
        if (*c.source)
            Tap(Find(c.source));
        else
            Send(gamecore::GameEvent::Request_Make_Ka_Fei);
    }
    // What the station holds for the customers, or in its trays.
    size_t Waiting(std::string_view station) {
        if (station == "bread")
            return WithFood(Bread().Plates()) + EggTray().canUseCount() + BaconTray().canUseCount();
        if (station == "cakes") return WithFood(Cakes().Plates());
        if (station == "coffee") return InMachines(Coffee());
        return Standing(Salad().itemRoots);
    }
};

TEST_F(Stations, BurnBinReviveAndTheVisitorsMealOnEveryStation) {
    for (const DanGaoCase& c : kDanGaoCases) {
        SCOPED_TRACE(c.name);
        Reopen(424);  // every station and topping stands, and burning breaks no rule
        Start(c);
        Wait(c.cookSeconds + 0.2);
        if (!c.burns) {
            NeverBurnsAndTheMealClears([&] { return Waiting(c.station); });
            continue;
        }
        kit::Cooker* cooker = FirstCooker(c.station);
        ASSERT_NE(cooker, nullptr);
        ASSERT_NO_FATAL_FAILURE(BurnReviveAndBin(*cooker, 9));

        // Burnt again beside a served dish in the making, then the visitor is
        // served: nothing of either is left.
        Start(c);
        Tap(Find(c.station == std::string_view("bread") ? "sources/bread" : "sources/cake"));
        Wait(c.cookSeconds + 9.4);
        TheMealTakesTheBurntFood(*cooker, [&] { return Waiting(c.station); });
    }
}

TEST_F(Stations, TheInstantCookFlashGoesWithTheReset) {
    playerdata::UserDataMgr::Instance().isInstantMake = true;
    Open(424);
    for (const char* source : {"sources/egg", "sources/cake"}) {
        SCOPED_TRACE(source);
        ASSERT_NO_FATAL_FAILURE(InstantFlashGoesWithTheReset(
            *FirstCooker(source == std::string_view("sources/egg") ? "bread" : "cakes"), source));
    }
}

}  // namespace
