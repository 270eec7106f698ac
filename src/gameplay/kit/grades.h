#pragma once
// Upgrade grades as the kitchen sees them. Player data installs the reader of
// the grades bought; until it does, and for an item never upgraded, every
// item is at grade 1. Each store names its items here once, so templates can
// write "Jian_Bing_Guo" and the per-grade values of an item (a price, a cook
// time) are written once and read by both the station and the upgrade panel.

#include "gamecore/level/level_numbers.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kit {

using gamecore::UpgradeItem;

// The grade of an item, 1 to 3 (an item never upgraded is 1).
int Grade(UpgradeItem item);
// The grade an item's pictures and clips are named by, 1 to 3: a grade past
// the last looks as the last, as it prices. GradeDigit is the digit those
// names end in ("lv2_standby").
int PictureGrade(UpgradeItem item);
std::string GradeDigit(UpgradeItem item);
void InstallGradeReader(std::function<int(UpgradeItem)> reader);

// Item names, registered by each store at start-up.
bool RegisterUpgradeItems(const std::vector<std::pair<std::string, UpgradeItem>>& items);
std::optional<UpgradeItem> UpgradeItemNamed(std::string_view name);

// A value per grade of one item: entry g - 1 for grade g, the last entry for
// any grade beyond the list (so grade 4 prices as grade 3).
struct GradeValues {
    UpgradeItem item{};
    std::array<float, 3> values{};

    float At(int grade) const { return values[size_t(std::clamp(grade, 1, 3) - 1)]; }
    float Now() const { return At(Grade(item)); }
};

// What a value of an item measures, for the upgrade panel: a dish's price, a
// cooker's seconds, how many cookers stand, how fast a station works, how many
// plates or bowls stand.
enum class ValueKind { Price, CookSeconds, Count, Speed, PlateCount };

// Declares an item's per-grade values once; the panel lists them by item.
bool RegisterGradeValues(ValueKind kind, GradeValues values);
std::optional<GradeValues> GradeValuesOf(ValueKind kind, UpgradeItem item);
// How many cookers or plates the item stands now: its registered count, else its grade.
int SlotCount(UpgradeItem item);

// A store's items by name and every value that grows with them, as its
// items.cpp registers them once at start-up.
struct StoreValues {
    std::vector<std::pair<std::string, UpgradeItem>> items;
    std::vector<GradeValues> prices, cookSeconds, counts, speeds;
    std::vector<GradeValues> plates = {};  // counts of plates and bowls, which the panel shows apart
};
bool RegisterStoreValues(const StoreValues& values);

}  // namespace kit
