/*
 * Holds three process-wide tables: the grade reader, the items by name and the per-grade values by
 * kind and item. Stores fill the last two through the Register functions, and lookups return
 * nullopt for what was never registered. Grades are read through the installed reader on each call
 * and not cached, so a raised grade counts at the next query.
 */
#include "gameplay/kit/grades.h"

#include <algorithm>
#include <map>

namespace kit {
namespace {

// Like the two maps below, built on first call, so a registration run from another file's static
// initialiser finds it ready.
std::function<int(UpgradeItem)>& Reader() {
    static std::function<int(UpgradeItem)> reader;
    return reader;
}

// The transparent comparator lets a string_view be looked up without building a string.
std::map<std::string, UpgradeItem, std::less<>>& Names() {
    static std::map<std::string, UpgradeItem, std::less<>> names;
    return names;
}

std::map<std::pair<ValueKind, int>, GradeValues>& Values() {
    static std::map<std::pair<ValueKind, int>, GradeValues> values;
    return values;
}

}  // namespace

int Grade(UpgradeItem item) {
    if (item.value == 0 || !Reader()) return 1;
    return std::max(1, Reader()(item));
}

int PictureGrade(UpgradeItem item) { return std::clamp(Grade(item), 1, 3); }

std::string GradeDigit(UpgradeItem item) { return std::to_string(PictureGrade(item)); }

void InstallGradeReader(std::function<int(UpgradeItem)> reader) { Reader() = std::move(reader); }

bool RegisterUpgradeItems(const std::vector<std::pair<std::string, UpgradeItem>>& items) {
    // A name registered twice keeps the later item.
    for (auto& [name, item] : items) Names()[name] = item;
    return true;
}

std::optional<UpgradeItem> UpgradeItemNamed(std::string_view name) {
    auto it = Names().find(name);
    if (it == Names().end()) return std::nullopt;
    return it->second;
}

bool RegisterGradeValues(ValueKind kind, GradeValues values) {
    // The kind is part of the key, so one item can carry a price and a count side by side.
    Values()[{kind, values.item.value}] = values;
    return true;
}

std::optional<GradeValues> GradeValuesOf(ValueKind kind, UpgradeItem item) {
    auto it = Values().find({kind, item.value});
    if (it == Values().end()) return std::nullopt;
    return it->second;
}

bool RegisterStoreValues(const StoreValues& values) {
    RegisterUpgradeItems(values.items);
    for (auto [kind, list] :
         {std::pair{ValueKind::Price, &values.prices}, std::pair{ValueKind::CookSeconds, &values.cookSeconds},
          std::pair{ValueKind::Count, &values.counts}, std::pair{ValueKind::Speed, &values.speeds},
          std::pair{ValueKind::PlateCount, &values.plates}})
        for (const GradeValues& value : *list) RegisterGradeValues(kind, value);
    return true;
}

// Cooker counts win over plate counts. With counts of 1, 2 and 4, grade 3 gives 4; with neither
// list registered, grade 3 gives 3.
int SlotCount(UpgradeItem item) {
    auto counts = GradeValuesOf(ValueKind::Count, item);
    if (!counts) counts = GradeValuesOf(ValueKind::PlateCount, item);
    return counts ? int(counts->Now()) : Grade(item);
}

}  // namespace kit
