/*
 * Hands the stall's item names, prices, times and counts to the kit during static initialization,
 * through the initializer of a constant.
 */
#include "stores/DanZai/stations/items.h"

namespace danzai {
namespace {

// The constant exists for the call that fills it. The values passed are constexpr and thus ready
// before any such initializer runs. Only values that grow with a grade are listed: the fixed
// waffle and jelly prices and the burn time stay out. A new graded value has to be added here as
// well.
[[maybe_unused]] const bool registered = kit::RegisterStoreValues(
    {.items = {{"ZZB_Guo", kZzbGuo},
               {"ZZB_Jia", kZzbJia},
               {"ZZB_Qiao_Ke_Li_Bao", kZzbQiaoKeLiBao},
               {"ZZB_Nai_You_Bao", kZzbNaiYouBao},
               {"ZZB_Qu_Qi", kZzbQuQi},
               {"ZZB_Tian_Tian_Quan", kZzbTianTianQuan},
               {"Dan_Zai_Guo", kDanZaiGuo},
               {"Dan_Zai_Pan", kDanZaiPan},
               {"Dan_Zai_Bing_Qi_Lin", kDanZaiBingQiLin},
               {"Dan_Zai_Shui_Guo", kDanZaiShuiGuo},
               {"Shao_Xian_Chao_Cai_Ban", kCaiBan},
               {"Shao_Xian_Chao_Dou_Dou", kDouDou},
               {"Shao_Xian_Chao_Zhen_Zhu", kZhenZhu},
               {"Nai_Cha_Ji", kNaiChaJi},
               {"Nai_Cha", kNaiCha}},
     .prices = {kChocolateBunPrice, kCreamBunPrice, kCookiePrice, kDoughnutPrice, kIceCreamPrice, kFruitPrice,
                kBeansPrice, kPearlsPrice, kMilkTeaPrice},
     .cookSeconds = {kBunSeconds, kWaffleSeconds, kCutSeconds, kTeaSeconds},
     .counts = {kBunCookerCount, kRackCount, kOvenCount, kWafflePlateCount, kJellyCupCount, kTeaMachineCount},
     .speeds = {}});

}  // namespace
}  // namespace danzai
