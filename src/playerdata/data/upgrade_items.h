#pragma once
// The 350 upgrade items of the kitchens. An item's number is its store's
// level block, a dish digit and an item digit (114 is the JianBing griddle);
// its name forms the keys under which its grade and opened flag are stored,
// so names are kept exactly, misspellings included.

#include "gamecore/level/level_numbers.h"

#include <span>
#include <string_view>

namespace playerdata {

struct UpgradeItemInfo {
    int number;
    std::string_view name;   // "Jian_Bing_Guo"
    std::string_view store;  // the owning store's key, "JianBing"
};

// Every item in ascending order of its number.
std::span<const UpgradeItemInfo> AllUpgradeItems();
// The item of that number, or null (also for the empty item 0).
const UpgradeItemInfo* FindUpgradeItem(gamecore::UpgradeItem item);
const UpgradeItemInfo* FindUpgradeItem(std::string_view name);

// Grades run from 1 (as bought) to 5 and only rise; stations read 1 to 3.
enum class UpgradeItemGrade : int { Grade1 = 1, Grade2, Grade3, Grade4, Grade5 };
inline constexpr int kFirstUpgradeGrade = int(UpgradeItemGrade::Grade1);
inline constexpr int kLastUpgradeGrade = int(UpgradeItemGrade::Grade5);

}  // namespace playerdata
