#pragma once
// The map's fixed tables: what each unlock costs, where the map scrolls to for
// each store and where the walkers start; and, from the stores' level ranges,
// which level opens each store for unlocking and when a secret store appears. A store stands on the map
// whether or not its kitchen is in the game; only a store whose level table
// is present can be bought or entered.

#include "gamecore/level/level_numbers.h"

#include <array>
#include <optional>
#include <span>
#include <string>

namespace meta::map {

using gamecore::LevelNumber;
using gamecore::StoreNumber;

// The level whose pass lets a regular store be unlocked: the last ordinary level
// of the main-line store before it (a festival store shares its neighbour's).
// None for the first store.
std::optional<LevelNumber> CanUnlockLevel(StoreNumber store);
// The level whose pass makes a secret store appear, found as for a regular
// store; any other value is taken for the first secret store.
LevelNumber HiddenAppearLevel(StoreNumber store);
// The five secret stores, which are also the five season stores.
bool IsHiddenStore(StoreNumber store);
// The two festival stores.
bool IsFestivalStore(StoreNumber store);
// The seventeen stores of the main line, which the player may name.
bool IsMainLineStore(StoreNumber store);
// The term of the store's own name: "store_name_jian_bing".
std::string StoreTerm(StoreNumber store);
// Whether the store's kitchen is in the game: its level table can be read.
bool HasKitchen(StoreNumber store);

// A main-line store's two offers: with the previous store's stars, or coins alone.
struct UnlockOffer {
    int store;
    int starsOf;  // the store whose stars count
    int stars, coinsWithStars, coinsAlone;
};
// The offer of a main-line store; null for any other.
const UnlockOffer* FindUnlockOffer(StoreNumber store);
std::span<const UnlockOffer> UnlockOffers();

// A secret store: six levels at three stars, then coins.
struct HiddenOffer {
    int store;
    std::array<int, 6> levels;
    int coins;
};
const HiddenOffer* FindHiddenOffer(StoreNumber store);

// The map content's local position that brings the store into view; the
// second x is for the tall notched screen. Null for a store not on the map.
struct MapPosition {
    int store;
    int x, xTall, y;
};
const MapPosition* FindMapPosition(StoreNumber store);

// The seven walker weights for the store in progress.
struct WalkerRow {
    std::array<int, 7> weights;
};
const WalkerRow& WalkerWeights(StoreNumber storeInProgress);

}  // namespace meta::map
