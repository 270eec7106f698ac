/*
 * Holds the fixed table of stores and answers lookups on it by level number, key or store number.
 * The lookups walk the table from the top and hand out pointers into it, which stay valid for the
 * whole run. Level titles are worked out from the row that StoreOfLevel finds, and a store's own
 * index is cut from the title of its first level.
 */
#include "gamecore/level/stores.h"

#include <fmt/format.h>

namespace gamecore {
namespace {

// The ranges must not overlap, since the first row that matches wins. A title head has to end in
// "-", because GetGameTypeIndexStr cuts the title there.
constexpr StoreLevels kStores[] = {
    {"JianBing", StoreNumber{101}, LevelNumber{101}, LevelNumber{125}, ""},
    {"MiXian", StoreNumber{201}, LevelNumber{201}, LevelNumber{233}, ""},
    {"RouJiaMo", StoreNumber{301}, LevelNumber{301}, LevelNumber{337}, ""},
    {"ChunJie", StoreNumber{302}, LevelNumber{351}, LevelNumber{387}, "N1-"},
    {"DanGao", StoreNumber{401}, LevelNumber{401}, LevelNumber{437}, ""},
    {"TangHua", StoreNumber{402}, LevelNumber{451}, LevelNumber{491}, "S1-"},
    {"LengMian", StoreNumber{501}, LevelNumber{501}, LevelNumber{541}, ""},
    {"HuoGuo", StoreNumber{601}, LevelNumber{601}, LevelNumber{641}, ""},
    {"DanZai", StoreNumber{701}, LevelNumber{701}, LevelNumber{746}, ""},
    {"ShaoKao", StoreNumber{702}, LevelNumber{751}, LevelNumber{796}, "S2-"},
    {"ChaoCai", StoreNumber{801}, LevelNumber{801}, LevelNumber{846}, ""},
    {"N2", StoreNumber{802}, LevelNumber{851}, LevelNumber{887}, "N2-"},
    {"XinJiang", StoreNumber{901}, LevelNumber{901}, LevelNumber{946}, ""},
    {"MaLaTang", StoreNumber{1001}, LevelNumber{1001}, LevelNumber{1046}, ""},
    {"XueGao", StoreNumber{1002}, LevelNumber{1051}, LevelNumber{1096}, "S3-"},
    {"LuoSiFen", StoreNumber{1101}, LevelNumber{1101}, LevelNumber{1146}, ""},
    {"KaFei", StoreNumber{1201}, LevelNumber{1201}, LevelNumber{1246}, ""},
    {"ChangFen", StoreNumber{1301}, LevelNumber{1301}, LevelNumber{1346}, ""},
    {"YouLeYuan", StoreNumber{1302}, LevelNumber{1351}, LevelNumber{1396}, "S4-"},
    {"SiChuan", StoreNumber{1401}, LevelNumber{1401}, LevelNumber{1446}, ""},
    {"ShanDong", StoreNumber{1501}, LevelNumber{1501}, LevelNumber{1546}, ""},
    {"YunNan", StoreNumber{1601}, LevelNumber{1601}, LevelNumber{1646}, ""},
    {"ShuiGuo", StoreNumber{1602}, LevelNumber{1651}, LevelNumber{1696}, "S5-"},
    {"LvDouGao", StoreNumber{1701}, LevelNumber{1701}, LevelNumber{1746}, ""},
};

}  // namespace

std::span<const StoreLevels> AllStores() { return kStores; }

// Both ends count as inside. Numbers in the gaps, such as 126 to 200, belong to no store and give
// null.
const StoreLevels* StoreOfLevel(LevelNumber level) {
    for (auto& store : kStores) {
        if (level >= store.first && level <= store.last) return &store;
    }
    return nullptr;
}

const StoreLevels* StoreByKey(std::string_view key) {
    for (auto& store : kStores) {
        if (store.key == key) return &store;
    }
    return nullptr;
}

int GetLevelName(LevelNumber level) {
    auto* store = StoreOfLevel(level);
    // Counts from the store's first level: 387 in ChunJie gives 387 - 350 = 37, where the
    // remainder below would give 87.
    if (store && !store->titleHead.empty()) return level.value - (store->first.value - 1);
    return level.value % 100;
}

std::string GetLevelTitle(LevelNumber level) {
    auto* store = StoreOfLevel(level);
    if (store && !store->titleHead.empty()) return fmt::format("{}{}", store->titleHead, GetLevelName(level));
    // Also serves a number that no store owns: 150 becomes "1-50".
    return fmt::format("{}-{}", level.value / 100, level.value % 100);
}

std::string GetGameTypeIndexStr(StoreNumber store) {
    for (auto& s : kStores) {
        if (s.number != store) continue;
        std::string title = GetLevelTitle(s.first);
        // "S4-1" is cut to "S4", and "10-1" to "10".
        return title.substr(0, title.find('-'));
    }
    return {};
}

}  // namespace gamecore
