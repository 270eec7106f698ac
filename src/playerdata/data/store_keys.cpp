#include "playerdata/data/store_keys.h"

#include <algorithm>
#include <iterator>

namespace playerdata {
namespace {

constexpr StoreKeys kStores[] = {
    {101, 1, "1", "Jian_Bing", "1", false},     {201, 2, "2", "Mi_Xian", "2", false},
    {301, 3, "3", "Rou_Jia_Mo", "3", false},    {302, 0, "N", "Chun_Jie", "N1", false},
    {401, 4, "4", "Dan_Gao", "4", false},       {402, 0, "S1", "Tang_Hua", "S1", true},
    {501, 5, "5", "Leng_Mian", "5", false},     {601, 6, "6", "Huo_Guo", "6", false},
    {701, 7, "7", "Dan_Zai", "7", false},       {702, 0, "S2", "Shao_Kao", "S2", true},
    {801, 8, "8", "Chao_Cai", "8", false},      {802, 0, "N2", "N2", "N2", false},
    {901, 9, "9", "Xin_Jiang", "9", false},     {1001, 10, "10", "Ma_La_Tang", "10", false},
    {1002, 0, "S3", "Xue_Gao", "S3", true},     {1101, 11, "11", "Luo_Si_Fen", "11", false},
    {1201, 12, "12", "Ka_Fei", "12", false},    {1301, 13, "13", "Chang_Fen", "13", false},
    {1302, 0, "S4", "You_Le_Yuan", "S4", true}, {1401, 14, "14", "Si_Chuan", "14", false},
    {1501, 15, "15", "Shan_Dong", "15", false}, {1601, 16, "16", "Yun_Nan", "16", false},
    {1602, 0, "S5", "Shui_Guo", "S5", true},    {1701, 17, "17", "Lv_Dou_Gao", "17", false},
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
    return levels ? std::string(levels->key) : std::to_string(store.value);
}

}  // namespace playerdata
