#pragma once
// The 24 stores and their levels. Each store owns one unbroken range of level
// numbers; the last level of each range is the store's endless level.

#include "gamecore/level/level_numbers.h"

#include <span>
#include <string>
#include <string_view>

namespace gamecore {

struct StoreLevels {
    std::string_view key;  // "JianBing"; its levels lie in assets/stores/<key>/levels.yaml
    StoreNumber number;
    LevelNumber first, last;     // last is the endless level
    std::string_view titleHead;  // "N1-" for the stores whose levels start at a half hundred

    // The level before the endless one, which finishes the store's ordinary levels.
    constexpr LevelNumber lastOrdinary() const { return LevelNumber{last.value - 1}; }
};

// In play order.
std::span<const StoreLevels> AllStores();
// The store that owns a level number, or null.
const StoreLevels* StoreOfLevel(LevelNumber level);
const StoreLevels* StoreByKey(std::string_view key);

// The two festival stores, ChunJie and N2, where the god of wealth visits.
constexpr bool IsFestivalStore(StoreNumber store) { return store.value == 302 || store.value == 802; }

// "1-1" for level 101, "N1-1" for 351, "10-46" for 1046.
std::string GetLevelTitle(LevelNumber level);
// The number part of the title: 1 for level 101 and for 351.
int GetLevelName(LevelNumber level);
// The part of a store's level titles before the "-": "1" for JianBing, "N1"
// for ChunJie, "S4" for YouLeYuan; empty for no store. It follows the title of
// a store's endless level.
std::string GetGameTypeIndexStr(StoreNumber store);

}  // namespace gamecore
