/*
 * Joins a fixed table of save-key parts per store with the level blocks gamecore keeps, both
 * looked up by store number. The lookups walk their list from the front and answer null when no
 * entry matches; StoreName turns that null into digits instead.
 */
#include "playerdata/data/store_keys.h"

#include <algorithm>
#include <iterator>

namespace playerdata {
namespace {

// The index, suffix and word become part of stored keys, so editing one cuts players off from what
// they saved: 402 keeps its endless record under "S1" and, with index 0, has no player-given name.
constexpr StoreKeys kStores[] = {
    {101, 1, "1", "Jian_Bing", false},    {201, 2, "2", "Mi_Xian", false},
    {301, 3, "3", "Rou_Jia_Mo", false},   {302, 0, "N", "Chun_Jie", false},
    {401, 4, "4", "Dan_Gao", false},      {402, 0, "S1", "Tang_Hua", true},
    {501, 5, "5", "Leng_Mian", false},    {601, 6, "6", "Huo_Guo", false},
    {701, 7, "7", "Dan_Zai", false},      {702, 0, "S2", "Shao_Kao", true},
    {801, 8, "8", "Chao_Cai", false},     {802, 0, "N2", "N2", false},
    {901, 9, "9", "Xin_Jiang", false},    {1001, 10, "10", "Ma_La_Tang", false},
    {1002, 0, "S3", "Xue_Gao", true},     {1101, 11, "11", "Luo_Si_Fen", false},
    {1201, 12, "12", "Ka_Fei", false},    {1301, 13, "13", "Chang_Fen", false},
    {1302, 0, "S4", "You_Le_Yuan", true}, {1401, 14, "14", "Si_Chuan", false},
    {1501, 15, "15", "Shan_Dong", false}, {1601, 16, "16", "Yun_Nan", false},
    {1602, 0, "S5", "Shui_Guo", true},    {1701, 17, "17", "Lv_Dou_Gao", false},
};

}  // namespace

std::span<const StoreKeys> AllStoreKeys() { return kStores; }

const StoreKeys* FindStoreKeys(gamecore::StoreNumber store) {
    auto it = std::find_if(std::begin(kStores), std::end(kStores),
                           [&](const StoreKeys& each) { return each.number == store.value; });
    return it != std::end(kStores) ? &*it : nullptr;
}

const gamecore::StoreLevels* StoreLevelsOf(gamecore::StoreNumber store) {
    for (const gamecore::StoreLevels& each : gamecore::AllStores())
        if (each.number == store) return &each;
    return nullptr;
}

std::string StoreName(gamecore::StoreNumber store) {
    const gamecore::StoreLevels* levels = StoreLevelsOf(store);
    // The key is gamecore's, not recommendWord: 101 gives "JianBing" here but "Jian_Bing" in the
    // table.
    return levels ? std::string(levels->key) : std::to_string(store.value);
}

}  // namespace playerdata
