// Unlocking a store when the game dies or the disk fails mid-purchase: each
// way of unlocking stores its price and the store together, or neither.

#include "map_fixture.h"

#include "meta/map/map_tables.h"
#include "meta/map/unlock_store_panel.h"

#include "engine/scene/log.h"
#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"

#include <ostream>

namespace {

using namespace meta::map;
using gamecore::LevelNumber;
using gamecore::StoreNumber;

enum class Offer { WithStars, WithoutStars, Festival, Secret };

struct UnlockWay {
    const char* name;
    Offer offer;
    const char* stall;
    int store;
    int firstLevel;
};
void PrintTo(const UnlockWay& way, std::ostream* out) { *out << way.name; }

const UnlockWay kWays[] = {
    {"StarsWon", Offer::WithStars, "MiXian", 201, 201},
    {"DearOfferWithoutStars", Offer::WithoutStars, "MiXian", 201, 201},
    {"FestivalStore", Offer::Festival, "ChunJie", 302, 351},
    {"SecretStore", Offer::Secret, "TangHua", 402, 451},
};

// What the way's offer asks, from the map's tables.
int Price(const UnlockWay& way) {
    StoreNumber store(way.store);
    switch (way.offer) {
        case Offer::WithStars: return FindUnlockOffer(store)->coinsWithStars;
        case Offer::WithoutStars: return FindUnlockOffer(store)->coinsAlone;
        case Offer::Festival: return UnlockFestivalStorePanel::kPrice;
        case Offer::Secret: return FindHiddenOffer(store)->coins;
    }
    return 0;
}

class StoreUnlockInterrupted : public test::MapScreens, public ::testing::WithParamInterface<UnlockWay> {
protected:
    const UnlockWay& way = GetParam();
    const int price = Price(way);
    const int coins = price + 100;  // what the player holds

    // The player one tap from the unlock: the store's turn has come and the coins are there.
    void Prepare() {
        GiveKitchen(way.stall);
        switch (way.offer) {
            case Offer::WithStars: Pass(101, 124); break;
            case Offer::WithoutStars: Pass(101, 124, 1); break;
            case Offer::Festival:
                shell::ServerConfig.newYearOpen = true;
                clock->InitWithServerTime(1803744000 - 86400);  // a day before the festival ends
                Pass(101, 336, 1);
                break;
            case Offer::Secret: Pass(101, 436); break;
        }
        data.SetUserCoin(coins);
    }

    // The map with the stall's offer open, as a tap on the stall opens it.
    meta::map::MainPanel& OpenOffer() {
        meta::map::MainPanel& map = Map();
        if (way.offer == Offer::Secret) Settle(3.5);  // the secret stall's reveal plays first
        Tap(way.offer == Offer::Secret ? Stall<MapHideStoreBtn>(map, way.stall).tapArea
                                       : StallBtn(map).tapArea);
        EXPECT_TRUE(Top<UnlockPanelBase>()) << "no offer opened";
        Settle(0.6);
        return map;
    }

    // The tap that pays, on the offer the way takes.
    void TapUnlock() {
        switch (way.offer) {
            case Offer::WithStars: TapOn(&UnlockStorePanel::unlockBtn1); break;
            case Offer::WithoutStars: TapOn(&UnlockStorePanel::unlockBtn2); break;
            case Offer::Festival: TapOn(&UnlockFestivalStorePanel::unlockBtn); break;
            case Offer::Secret: TapOn(&UnlockHiddenStorePanel::unlockBtn); break;
        }
    }
    template <class Panel>
    void TapOn(engine::Ref<engine::Button> Panel::* button) {
        Panel* panel = Top<Panel>();
        ASSERT_TRUE(panel) << "no offer open";
        // NOLINTNEXTLINE(clang-analyzer-core.NonNullParamChecker): panel is asserted above; the checker reads the member pointer as null
        Tap(panel->*button);
    }
    void CloseOffer() {
        if (UnlockPanelBase* offer = Top<UnlockPanelBase>()) offer->Dispose(false);
    }

    MapStoreBtn& StallBtn(meta::map::MainPanel& map) {
        if (way.offer == Offer::Festival) return Stall<MapFestivalBtn>(map, way.stall);
        return Stall(map, way.stall);
    }
    engine::Object* Padlock(meta::map::MainPanel& map) {
        if (way.offer == Offer::Secret) return Stall<MapHideStoreBtn>(map, way.stall).lockAnim.get();
        return StallBtn(map).lockAnim.get();
    }

    // Nothing of the purchase is stored and the stall stands locked, its offer open again to a tap.
    void ExpectNotBought(meta::map::MainPanel& map) {
        EXPECT_EQ(data.GetUserCoin(), coins);
        EXPECT_FALSE(data.GetStoreUnlocked(StoreNumber(way.store)));
        EXPECT_EQ(data.GetLevelState(LevelNumber(way.firstLevel)), firstLevelBefore);
        EXPECT_NE(data.GetCurInProcessStore(), StoreNumber(way.store));
        EXPECT_TRUE(Shown(Padlock(map)));
    }
    void ExpectBought() {
        EXPECT_EQ(data.GetUserCoin(), coins - price);
        EXPECT_TRUE(data.GetStoreUnlocked(StoreNumber(way.store)));
        EXPECT_EQ(data.GetLevelState(LevelNumber(way.firstLevel)), 0);  // its first level opens
    }

    // Taps the offer in a copy of the game killed when `event` fires (or, `stored`,
    // at the first write to land after it), then starts the game again on what
    // that copy stored. False when it never fired.
    bool TapKilledWhen(std::string_view event, bool stored = false) {
        meta::map::MainPanel& before = OpenOffer();
        auto tap = [&] { TapUnlock(); };
        bool killed = stored ? KilledOnceStoredAfter(event, tap) : KilledWhen(event, tap);
        CloseOffer();
        CloseMap(before);
        Relaunch(60);
        return killed;
    }

    void ExpectBoughtWholeAfterAKill(std::string_view event, bool atNextWrite);

    int firstLevelBefore = 0;
};

// Killed once the price is written and before the purchase is finished: the
// next start finds the coins and the lock as they were, and the offer works.
TEST_P(StoreUnlockInterrupted, AGameKilledMidPurchaseStoresNeitherPriceNorStore) {
    Prepare();
    firstLevelBefore = data.GetLevelState(LevelNumber(way.firstLevel));
    ASSERT_TRUE(TapKilledWhen(gamecore::GameEvent::Coin_Update_UI))
        << "the kill did not fall after the price was written";
    meta::map::MainPanel& map = Map();
    if (way.offer == Offer::Secret) Settle(3.5);
    ExpectNotBought(map);
    if (way.offer != Offer::Secret) EXPECT_EQ(StallBtn(map).lockState(), MapStoreBtn::LockState::Ready);
    CloseMap(map);
    if (HasFailure()) return;  // bought after all: there is no offer to open again

    OpenOffer();
    TapUnlock();
    ExpectBought();
    test::ExpectErrors noLevelListYet;  // the level list's pop-up is not packed on these screens' tests
    Settle(6);
}

// Killed once the purchase is stored: the next start finds the store bought
// whole, paid once and the one in progress, its padlock gone.
void StoreUnlockInterrupted::ExpectBoughtWholeAfterAKill(std::string_view event, bool atNextWrite) {
    Prepare();
    ASSERT_TRUE(TapKilledWhen(event, atNextWrite)) << "the store never opened";
    ExpectBought();
    EXPECT_EQ(data.GetCurInProcessStore(), StoreNumber(way.store));
    meta::map::MainPanel& map = Map();
    EXPECT_FALSE(Shown(Padlock(map)));
}

TEST_P(StoreUnlockInterrupted, AGameKilledTheMomentThePurchaseLandsFindsItBoughtWhole) {
    ExpectBoughtWholeAfterAKill(gamecore::GameEvent::Coin_Update_UI, true);
}

TEST_P(StoreUnlockInterrupted, AGameKilledAsTheStoreOpensFindsItBoughtWhole) {
    ExpectBoughtWholeAfterAKill(gamecore::GameEvent::Unlock_Store_Success, false);
}

// The disk fails on the way (full): neither is stored, the offer stays open,
// and a tap once the disk is back buys the store.
TEST_P(StoreUnlockInterrupted, AWriteFailingMidwayStoresNeitherAndTheOfferStaysOpen) {
    Prepare();
    firstLevelBefore = data.GetLevelState(LevelNumber(way.firstLevel));
    meta::map::MainPanel& map = OpenOffer();
    bool diskFull = true;
    auto failing = std::make_shared<gamecore::GameEventHandler>();
    failing->eventID = std::string(gamecore::GameEvent::Coin_Update_UI);
    failing->handler = [&diskFull](const gamecore::EventPayload&) {
        if (diskFull) engine::log::Error("cannot write: the disk is full");
        diskFull = false;
        return false;
    };
    gamecore::GameDriver::Instance().AddHandler(failing);
    {
        test::ExpectErrors full;
        TapUnlock();
        EXPECT_EQ(full.messages.size(), 1u);
    }
    ExpectNotBought(map);
    UnlockPanelBase* offer = Top<UnlockPanelBase>();
    ASSERT_TRUE(offer);
    EXPECT_FALSE(offer->isDisposed);

    TapUnlock();
    ExpectBought();
    test::ExpectErrors noLevelListYet;
    Settle(6);
}

INSTANTIATE_TEST_SUITE_P(EachWayOfUnlocking, StoreUnlockInterrupted, ::testing::ValuesIn(kWays),
                         [](const ::testing::TestParamInfo<UnlockWay>& info) { return info.param.name; });

}  // namespace
