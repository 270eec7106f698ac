/*
 * Hands the store's upgrade names, prices, times, counts and speeds to the kit during static
 * initialisation. The numbers themselves stay in items.h, so a change of value is made there and
 * not here.
 */
#include "stores/TangHua/stations/items.h"

namespace tanghua {
namespace {

// An upgrade item added to items.h must be listed here as well to be registered, and so must its
// value tables. The six shape prices are listed one by one, so a seventh shape would need its own
// entry.
[[maybe_unused]] const bool registered = kit::RegisterStoreValues(
    {.items = {{"Tang_Hua_1", kTangHua1},
               {"Tang_Hua_2", kTangHua2},
               {"Tang_Hua_3", kTangHua3},
               {"Tang_Hua_4", kTangHua4},
               {"Tang_Hua_5", kTangHua5},
               {"Tang_Hua_6", kTangHua6},
               {"Tang_Hu_Lu_Guo", kTangHuLuGuo},
               {"Tang_Hu_Lu_Pan", kTangHuLuPan},
               {"Tang_Hu_Lu_Shan_Zha", kTangHuLuShanZha},
               {"Tang_Hu_Lu_Shui_Guo", kTangHuLuShuiGuo},
               {"Mian_Hua_Tang_Guo", kMianHuaTangGuo},
               {"Mian_Hua_Tang_Tang", kMianHuaTangTang},
               {"Mian_Hua_Tang_Pei_Liao", kMianHuaTangPeiLiao},
               {"Mian_Hua_Tang_Bao_Zhuang", kMianHuaTangBaoZhuang}},
     .prices = {kShapePrices[0], kShapePrices[1], kShapePrices[2], kShapePrices[3], kShapePrices[4],
                kShapePrices[5], kHawsPrice, kFruitPrice, kFlossPrice, kToppingPrice, kWrappingPrice},
     .cookSeconds = {kPotSeconds, kFlossSeconds},
     .counts = {kPotCount, kSkewerCount, kFlossCount},
     .speeds = {kPotSpeed}});

}  // namespace
}  // namespace tanghua
