// What the stalls cost against what the stalls before them pay. A stall's
// price with the stars is three quarters of what the money levels of the
// main-line stall before it ask for three stars, rounded down to 500 coins,
// and without the stars three times that; the stars asked are two and a half
// a level of that stall. A secret stall costs what the main-line stall after
// whose last level it appears would, with the stars.

#include "map_fixture.h"

#include "meta/map/map_tables.h"

#include "gamecore/level/level_factory.h"
#include "gamecore/level/stores.h"

#include <stdexcept>
#include <string>

namespace {

using namespace meta::map;
using gamecore::StoreNumber;
using test::MapScreens;

// The coins the money levels of the store ask for three stars, added up.
int ThreeStarMoney(const gamecore::StoreLevels& store) {
    auto table = gamecore::LevelFactory::TableOf(store);
    EXPECT_TRUE(table) << store.key;
    int coins = 0;
    if (table)
        for (const gamecore::LevelRow& row : table->rows)
            if (row.fields.countConditionType == gamecore::LevelConditionType::Money)
                coins += row.fields.star3Count;
    return coins;
}

int PriceAfter(const gamecore::StoreLevels& store) { return ThreeStarMoney(store) * 3 / 4 / 500 * 500; }

const gamecore::StoreLevels& Levels(StoreNumber store) {
    for (const gamecore::StoreLevels& levels : gamecore::AllStores())
        if (levels.number == store) return levels;
    throw std::invalid_argument("no store " + std::to_string(store.value));
}

TEST_F(MapScreens, EachStallCostsWhatTheStallBeforeItPays) {
    for (const UnlockOffer& offer : UnlockOffers()) {
        const gamecore::StoreLevels& before = Levels(StoreNumber(offer.starsOf));
        SCOPED_TRACE(before.key);
        int ordinary = before.lastOrdinary().value - before.first.value + 1;
        EXPECT_EQ(offer.stars, ordinary * 5 / 2);
        EXPECT_EQ(offer.coinsWithStars, PriceAfter(before));
        EXPECT_EQ(offer.coinsAlone, 3 * offer.coinsWithStars);
        EXPECT_GT(offer.coinsWithStars, 0);
    }
    int secret = 0;
    for (const gamecore::StoreLevels& store : gamecore::AllStores()) {
        const HiddenOffer* offer = FindHiddenOffer(store.number);
        if (!offer) continue;
        ++secret;
        const gamecore::StoreLevels* before = gamecore::StoreOfLevel(HiddenAppearLevel(store.number));
        ASSERT_TRUE(before) << store.key;
        EXPECT_EQ(offer->coins, PriceAfter(*before)) << store.key;
    }
    EXPECT_EQ(secret, 5);
}

}  // namespace
