// Every station of the fair through its bad moments, as one table: food left
// in the basin pot, a wok or a roaster burns after six seconds and is thrown
// into the bin by a double tap; a revive brings it back as done food with a
// fresh countdown; and when the story visitor has had its meal every station
// is empty again, with no burnt food, smoke, ring or flash left behind.
// Rice cakes and cured meat never burn.

#include "stores/ChunJie/chun_jie_kitchen.h"

#include "stores/cooker_checks.h"

namespace {

struct ChunJieCase {
    const char* name;
    const char* source;  // what starts cooking
    double cookSeconds;  // from the last tap to done food, at grade 1
    int taps;            // how many taps it takes
    bool burns;
};

// A level with every station and source, and no rule against burning.
constexpr int kEveryStation = 380;

const ChunJieCase kChunJieCases[] = {
    {"pen_cai", "sources/pen_cai", 8.0, 3, true}, {"chao_cai", "sources/chao_cai_1", 7.0, 1, true},
    {"kao_ji", "sources/kao_ji", 7.0, 1, true},   {"nian_gao", "sources/nian_gao_1", 7.0, 1, false},
    {"la_rou", "la_rou", 7.2, 1, false},
};

class FairCookers : public test::CookerChecks<test::ChunJieKitchen> {
protected:
    // Dishes the station holds for the customers.
    size_t DishesOut(std::string_view station) {
        if (station == "chao_cai") return WithFood(StirFry().Plates());
        if (station == "kao_ji") return WithFood(Chickens().Plates());
        if (station == "la_rou") return WithFood(Board().Plates());
        if (station == "nian_gao") {
            size_t n = 0;
            for (kit::Cooker* pan : RiceCakes().Cookers()) n += pan->curState == State::Done;
            return n;
        }
        return 0;
    }
};

TEST_F(FairCookers, BurnBinReviveAndTheVisitorsMealOnEveryStation) {
    for (const ChunJieCase& c : kChunJieCases) {
        SCOPED_TRACE(c.name);
        Reopen(kEveryStation);
        TapTimes(c.source, c.taps);
        Wait(c.cookSeconds);
        if (!c.burns) {
            EXPECT_GE(DishesOut(c.name), 1u) << "the food is ready";
            Wait(20);
            EXPECT_TRUE(burnt.empty()) << "it never burns";
            Send(gamecore::GameEvent::NPC_All_Food_Received);
            Frame();
            EXPECT_EQ(DishesOut(c.name), 0u) << "the visitor's meal clears it";
            continue;
        }
        kit::Cooker* cooker = FirstCooker(c.name);
        ASSERT_NE(cooker, nullptr);
        ASSERT_NO_FATAL_FAILURE(BurnReviveAndBin(*cooker, 6));

        // Burnt again, then the visitor is served: nothing of it is left.
        Wait(0.5);
        TapTimes(c.source, c.taps);
        Wait(c.cookSeconds + 6.4);
        ASSERT_EQ(cooker->curState, State::Hu);
        engine::Ref<engine::Object> second(burnt.back());
        Send(gamecore::GameEvent::NPC_All_Food_Received);
        Wait(0.3);
        ExpectEmptyAndReady(*cooker);
        EXPECT_TRUE(!second || second->destroying() || !second->activeInHierarchy())
            << "the burnt food is gone with the reset";
    }
}

TEST_F(FairCookers, TheInstantCookFlashGoesWithTheReset) {
    playerdata::UserDataMgr::Instance().isInstantMake = true;
    Open(kEveryStation);
    for (const char* station : {"chao_cai", "kao_ji"}) {
        SCOPED_TRACE(station);
        ASSERT_NO_FATAL_FAILURE(InstantFlashGoesWithTheReset(
            *FirstCooker(station),
            std::string("sources/") + station + (std::string(station) == "chao_cai" ? "_1" : ""), 0.2));
    }
}

}  // namespace
