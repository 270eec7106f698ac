// Every station of the stall through its bad moments, as one table: a bun or
// rice left on the fire burns and is thrown into the bin by a double tap; a
// revive brings burnt food back as done food with a fresh countdown; and when
// the story visitor has had its meal every station is empty again, with no
// burnt food, smoke, ring or flash left behind. Drinks and sausages never
// burn; the visitor's meal clears their cups and sausages too, and the
// chopping board stops mid-chop with its stock emptied.

#include "stores/RouJiaMo/rou_jia_mo_kitchen.h"

#include "stores/cooker_checks.h"

namespace {

struct RouJiaMoCase {
    const char* name;
    const char* start;   // what starts cooking; empty: the machines fill by themselves
    double cookSeconds;  // from the start to done food, at grade 1
    bool burns;
};

const RouJiaMoCase kRouJiaMoCases[] = {
    {"buns", "sources/dough", 8.867, true},
    {"rice", "sources/rice", 7.0, true},
    {"drinks", "", 7.2, false},
    {"sausages", "sausages/machine", 7.0, false},
};

class BunStallCookers : public test::CookerChecks<test::RouJiaMoKitchen> {
protected:
    void Start(const RouJiaMoCase& c) {
        if (*c.start)
            Tap(Find(c.start));
        else
            Send(gamecore::GameEvent::Request_Make_Yin_Liao);
    }
    // What the station holds for the customers: plates with food, cups or sausages.
    size_t DishesOut(std::string_view station) {
        if (station == "buns") return WithFood(Buns().Plates());
        if (station == "rice") return WithFood(Rice().Plates());
        if (station == "drinks") return InMachines(Drinks());
        return Standing(Sausages().itemRoots);
    }
};

TEST_F(BunStallCookers, BurnBinReviveAndTheVisitorsMealOnEveryStation) {
    for (const RouJiaMoCase& c : kRouJiaMoCases) {
        SCOPED_TRACE(c.name);
        Reopen(326);  // every station stands, and burning breaks no rule
        Start(c);
        Wait(c.cookSeconds + 0.2);
        if (!c.burns) {
            NeverBurnsAndTheMealClears([&] { return DishesOut(c.name); });
            continue;
        }
        kit::Cooker* cooker = FirstCooker(c.name);
        ASSERT_NE(cooker, nullptr);
        ASSERT_NO_FATAL_FAILURE(BurnReviveAndBin(*cooker, 9, gamecore::GameEvent::Revive_No_Abandon));

        // Burnt again, then the visitor is served: nothing of it is left.
        Start(c);
        Wait(c.cookSeconds + 9.4);
        TheMealTakesTheBurntFood(*cooker, [&] { return DishesOut(c.name); });
    }
}

TEST_F(BunStallCookers, TheVisitorsMealStopsTheBoardAndEmptiesTheStock) {
    Open(326);
    Tap(Find("sources/board"));
    Wait(4);  // the first chop of a player's life fills the stock after 3.33 s
    EXPECT_EQ(Stock().canUseCount(), 3u);
    Tap(Find("sources/board"));
    Wait(1);
    ASSERT_TRUE(Board().isInMake);
    Send(gamecore::GameEvent::NPC_All_Food_Received);
    Frame();
    EXPECT_FALSE(Board().isInMake);
    EXPECT_EQ(Stock().canUseCount(), 0u);
    Wait(8);
    EXPECT_EQ(Stock().canUseCount(), 0u) << "the stopped chop fills nothing";
}

TEST_F(BunStallCookers, TheInstantCookFlashGoesWithTheReset) {
    playerdata::UserDataMgr::Instance().isInstantMake = true;
    Open(326);
    for (const char* station : {"buns", "rice"}) {
        SCOPED_TRACE(station);
        ASSERT_NO_FATAL_FAILURE(InstantFlashGoesWithTheReset(
            *FirstCooker(station),
            std::string("sources/") + (station == std::string("buns") ? "dough" : "rice")));
    }
}

}  // namespace
