/*
 * Hands the stall's item names and its tables of prices, times, counts and speeds to the kit once,
 * during static initialisation.
 */
#include "stores/ShuiGuo/stations/items.h"

namespace shuiguo {
namespace {

// The constant exists to make the call run at load; nothing here reads it, hence maybe_unused. The
// tables it passes are constexpr, so they hold their values whatever order static objects are
// built in. Each price entry names one fruit's table, so a fifth fruit would need its own line
// here.
[[maybe_unused]] const bool registered = kit::RegisterStoreValues(
    {.items = {{"Nuo_Mi_Zi_Guo", kNuoMiZiGuo},
               {"Nuo_Mi_Zi_T1", kNuoMiZiT1},
               {"Nuo_Mi_Zi_T2", kNuoMiZiT2},
               {"Nuo_Mi_Zi_T3", kNuoMiZiT3},
               {"Nuo_Mi_Zi_T4", kNuoMiZiT4},
               {"Shui_Guo_Lao_Cai_Ban", kShuiGuoLaoCaiBan},
               {"Shui_Guo_Lao_Guo", kShuiGuoLaoGuo},
               {"Shui_Guo_Lao_T1", kShuiGuoLaoT1},
               {"Shui_Guo_Lao_T2", kShuiGuoLaoT2},
               {"Shui_Guo_Lao_T3", kShuiGuoLaoT3},
               {"Shui_Guo_Lao_T4", kShuiGuoLaoT4},
               {"Pen_Quan_Guo", kPenQuanGuo},
               {"Pen_Quan_Tang", kPenQuanTang},
               {"Yin_Liao_S5_Ji", kYinLiaoS5Ji},
               {"Yin_Liao_S5", kYinLiaoS5}},
     .prices = {kBallPrices[0], kBallPrices[1], kBallPrices[2], kBallPrices[3], kBowlFruitPrices[0],
                kBowlFruitPrices[1], kBowlFruitPrices[2], kBowlFruitPrices[3], kFountainPrice, kDrinkPrice},
     .cookSeconds = {kDoughSeconds, kCutSeconds, kIceSeconds, kMeltSeconds, kDrinkSeconds},
     .counts = {kDoughSheets, kSyrupServings, kDrinkMachines},
     .speeds = {kCutClipSpeed, kIceClipSpeed}});

}  // namespace
}  // namespace shuiguo
