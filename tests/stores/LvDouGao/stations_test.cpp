// Every cooker of the tea stall through its bad moments, as one table: beans
// left in the pot, a sheet left on its griddle, tea left in its pot and
// batter left in the steamer burn, wait burnt through a single tap, come
// back with a revive and go to the bin on a double tap. When the story
// visitor has had its meal every cooker is empty again, with no burnt food,
// smoke or ring left behind, and the tray and plates are bare.

#include "stores/LvDouGao/lv_dou_gao_kitchen.h"

#include "stores/cooker_checks.h"

namespace {

namespace GameEvent = gamecore::GameEvent;
using State = kit::CommonMakeState;

struct LvDouGaoCase {
    const char* name;
    const char* station;
    const char* source;
    double cookSeconds;  // from the tap to done food, at grade 1
};

const LvDouGaoCase kLvDouGaoCases[] = {
    {"bean pot", "cakes", "sources/beans", 7.1},
    {"roll griddle", "rolls", "sources/roll", 7.1},
    {"teapot", "tea", "sources/tea_t1", 7.1},
    {"batter steamer", "sliced", "sources/batter", 4.3},
};

class LvDouGaoStations : public test::CookerChecks<test::LvDouGaoKitchen> {
protected:
    void Start(const LvDouGaoCase& c) {
        Tap(Find(c.source));
        Wait(c.cookSeconds);
    }
    // Dishes of the station waiting for the customers, and cakes on the tray.
    size_t Waiting(std::string_view station) {
        if (station == "cakes") return Tray().canUseCount() + (CakePlate() && CakePlate()->HasFood());
        if (station == "rolls") return WithFood(Rolls().Plates());
        if (station == "tea") return WithFood(Tea().Plates());
        return WithFood(Sliced().Plates());
    }
};

TEST_F(LvDouGaoStations, BurnBinReviveAndTheVisitorsMealOnEveryCooker) {
    for (const LvDouGaoCase& c : kLvDouGaoCases) {
        SCOPED_TRACE(c.name);
        Reopen(kLvDouGaoWholeStall);
        Start(c);
        kit::Cooker* cooker = FirstCooker(c.station);
        ASSERT_NE(cooker, nullptr);
        ASSERT_NO_FATAL_FAILURE(BurnReviveAndBin(*cooker, 9));
        Start(c);
        Wait(9.4);
        TheMealTakesTheBurntFood(*cooker, [&] { return Waiting(c.station); });
    }
}

TEST_F(LvDouGaoStations, TheInstantCookFlashGoesWithTheReset) {
    playerdata::UserDataMgr::Instance().isInstantMake = true;
    Open(kLvDouGaoWholeStall);
    for (const LvDouGaoCase& c : kLvDouGaoCases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(InstantFlashGoesWithTheReset(*FirstCooker(c.station), c.source, 0.25));
    }
}

// The visitor's meal takes everything in hand: the cooking batch, the cakes
// on the tray, the cake on the plate and a sheet half rolled; no hook is
// called for the roll it interrupted.
TEST_F(LvDouGaoStations, TheVisitorsMealEmptiesTheTrayThePlatesAndACookingBatch) {
    Open(kLvDouGaoWholeStall);
    CookBeansIntoTheTray();
    ASSERT_EQ(Tray().canUseCount(), 2u);
    Tap(Tray().object());
    Frame();
    ASSERT_TRUE(CakePlate()->HasFood());
    Tap(Find("sources/roll"));
    Wait(7.1);
    Tap(Rolls().Cookers()[0]->tapArea->object());
    Frame();
    Tap(Find("sources/dousha"));
    Frame();
    lvdougao::DoneLvDaGun* rolling = Rolls().Plates().at(0);
    ASSERT_TRUE(rolling->isAddedDouSha);
    Tap(Find("sources/beans"));
    Frame();
    ASSERT_EQ(BeanPot().curState, State::Making);

    Send(GameEvent::NPC_All_Food_Received);
    Frame();
    EXPECT_EQ(Tray().canUseCount(), 0u) << "every tray place is empty";
    ASSERT_NE(CakePlate(), nullptr) << "a fresh plate stands";
    EXPECT_FALSE(CakePlate()->HasFood());
    EXPECT_EQ(BeanPot().curState, State::Reset);
    EXPECT_FALSE(rolling->HasFood());
    EXPECT_FALSE(rolling->isAddedDouSha);
    Wait(2);
    EXPECT_FALSE(kit::Shown(rolling->lvDaGun)) << "the interrupted roll never finishes";
}

}  // namespace
