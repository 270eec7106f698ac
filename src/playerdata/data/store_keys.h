#pragma once
// What the player data keeps per store beside its levels: the key of the
// player-given name (17 main stores only), the key of the endless record, the
// word of the upgrade recommendation keys and the prefix shown with the
// endless level's title.

#include "gamecore/level/level_numbers.h"
#include "gamecore/level/stores.h"

#include <span>
#include <string>
#include <string_view>

namespace playerdata {

struct StoreKeys {
    int number;
    int nameIndex;                   // User_Set_Name_<index>; 0 for the festival and season stores
    std::string_view endlessSuffix;  // Endless_Level_Best_Score_<suffix>
    std::string_view recommendWord;  // Upgrade_Recommend_Item_<word>, Upgrade_Recommend_Coin_<word>
    bool hidden;                     // the five season stores

    // "1", "N1", "S4": the store's level prefix, which also follows the title
    // of its endless level on the start panel and on the result screen.
    std::string titlePrefix() const { return gamecore::GetGameTypeIndexStr(gamecore::StoreNumber{number}); }
};

// The 24 stores in ascending order of their numbers.
std::span<const StoreKeys> AllStoreKeys();
// Null for a number that is no store (also 0, the unknown store).
const StoreKeys* FindStoreKeys(gamecore::StoreNumber store);
// The store's levels, or null.
const gamecore::StoreLevels* StoreLevelsOf(gamecore::StoreNumber store);
// "JianBing" for 101; a number that is no store gives its digits.
std::string StoreName(gamecore::StoreNumber store);

}  // namespace playerdata
