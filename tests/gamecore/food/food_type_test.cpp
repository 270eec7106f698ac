/*
 * Looks up dishes picked from across the number range and checks both the bundle and the resource
 * name that each gives, then does the same for numbers that stand for no dish.
 */
#include "gamecore/food/food_type.h"

#include <gtest/gtest.h>

namespace {

using gamecore::FoodType;
using gamecore::FoodTypeHelper;

TEST(FoodTypeHelper, NamesADishsBundleAndResource) {
    struct Case {
        int number;
        const char* bundle;
        const char* resource;
    };
    // Dishes 11, 12 and 14 share one bundle but differ in resource, so the bundle alone does not
    // tell a dish.
    const Case cases[] = {
        {11, "prefab/game/jian_bing", "jian_bing"},   {12, "prefab/game/jian_bing", "dou_jiang"},
        {14, "prefab/game/jian_bing", "bao_zi"},      {37, "prefab/game/chun_jie", "chun_jie_chao_cai"},
        {71, "prefab/game/dan_zai", "zzb"},           {103, "prefab/game/ma_la_tang", "ice_soda"},
        {121, "prefab/game/ka_fei", "ka_fei_12"},     {137, "prefab/game/you_le_yuan", "dan_gao_s4"},
        {169, "prefab/game/shui_guo", "yin_liao_s5"}, {174, "prefab/game/lv_dou_gao", "tao_pian"},
    };
    for (auto& c : cases) {
        auto type = static_cast<FoodType>(c.number);
        EXPECT_EQ(FoodTypeHelper::GetBundleName(type), c.bundle) << c.number;
        EXPECT_EQ(FoodTypeHelper::GetResName(type), c.resource) << c.number;
    }
}

TEST(FoodTypeHelper, FreeAndOutOfRangeNumbersHaveNoNames) {
    // 10 and 175 lie just outside the lowest and highest dish above; -11 would pass for dish 11 if
    // the sign were lost.
    for (int number : {0, 10, 15, 85, 135, 175, -11, 1000}) {
        EXPECT_EQ(FoodTypeHelper::GetBundleName(static_cast<FoodType>(number)), "") << number;
        EXPECT_EQ(FoodTypeHelper::GetResName(static_cast<FoodType>(number)), "") << number;
    }
}

}  // namespace
