// Every station of the stall through its bad moments, as one table: food
// left in a cooker burns and is thrown into the bin by a double tap; a revive
// brings burnt food back as done food with a fresh countdown; and when the
// story visitor has had its meal every station is empty again, with no
// burnt food, smoke, ring or flash left behind. Porridge and cakes never burn.

#include "stores/MiXian/mi_xian_kitchen.h"

#include "stores/cooker_checks.h"

namespace {

struct MiXianCase {
    const char* name;
    const char* source;  // what starts cooking
    double cookSeconds;  // from the tap to done food, at grade 1
    bool burns;
};

const MiXianCase kMiXianCases[] = {
    {"noodles", "sources/noodles", 7.73, true},
    {"dumplings", "sources/dumplings", 7.5, true},
    {"porridge", "porridge", 7.5, false},
    {"cakes", "cakes/machine", 7.0, false},
};

class Cookers : public test::CookerChecks<test::MiXianKitchen> {
protected:
    // What the station holds for the customers: bowls, plates or waiting dishes.
    size_t DishesOut(std::string_view station) {
        if (station == "noodles") return WithFood(Noodles().Plates());
        if (station == "dumplings") return WithFood(Dumplings().Plates());
        return Standing(Find(station).Get<kit::BatchStation>()->itemRoots);
    }
};

TEST_F(Cookers, BurnBinReviveAndTheVisitorsMealOnEveryStation) {
    for (const MiXianCase& c : kMiXianCases) {
        SCOPED_TRACE(c.name);
        Reopen(224);  // every station stands, and burning breaks no rule
        Tap(Find(c.source));
        Wait(c.cookSeconds + 0.2);
        kit::Cooker* cooker = FirstCooker(c.name);
        if (!c.burns) {
            NeverBurnsAndTheMealClears([&] { return DishesOut(c.name); });
            continue;
        }
        ASSERT_NE(cooker, nullptr);
        ASSERT_NO_FATAL_FAILURE(BurnReviveAndBin(*cooker, 9));

        // Burnt again, then the visitor is served: nothing of it is left.
        Tap(Find(c.source));
        Wait(c.cookSeconds + 9.4);
        TheMealTakesTheBurntFood(*cooker, [&] { return DishesOut(c.name); });
    }
}

TEST_F(Cookers, TheInstantCookFlashGoesWithTheReset) {
    playerdata::UserDataMgr::Instance().isInstantMake = true;
    Open(224);
    for (const char* station : {"noodles", "dumplings"}) {
        SCOPED_TRACE(station);
        ASSERT_NO_FATAL_FAILURE(
            InstantFlashGoesWithTheReset(*FirstCooker(station), std::string("sources/") + station));
    }
}

}  // namespace
