/*
 * Hands the grill stall's upgrade items, prices, cook times and counts to the kit's registry
 * during static initialization, so no station has to call anything for it.
 */
#include "stores/XinJiang/stations/items.h"

namespace xinjiang {
namespace {

// The variable is there for its initializer, which makes the call. A value added to the header is
// registered once it is listed here too; the flat prices of tray and chilli have no grades and are
// not listed.
[[maybe_unused]] const bool registered = kit::RegisterStoreValues(
    {.items = {{"Kao_Bao_Zi_Guo", kKaoBaoZiGuo},
               {"Kao_Bao_Zi_Pan", kKaoBaoZiPan},
               {"Kao_Bao_Zi_Cai", kKaoBaoZiCai},
               {"Kao_Bao_Zi_Rou", kKaoBaoZiRou},
               {"Jiang_Nai_Cha", kJiangNaiCha},
               {"Jiang_Nai_Cha_Ji", kJiangNaiChaJi},
               {"Chao_Mian_Guo", kChaoMianGuo},
               {"Chao_Mian_Pan", kChaoMianPan},
               {"Chao_Mian", kChaoMian},
               {"Chao_Mian_Cai", kChaoMianCai},
               {"Chao_Mian_Rou", kChaoMianRou},
               {"Kao_Chuan", kKaoChuan},
               {"Kao_Chuan_Jia", kKaoChuanJia},
               {"Wan_Zi_Tang_Guo", kWanZiTangGuo},
               {"Wan_Zi_Tang", kWanZiTang}},
     .prices = {kTrayCaiPrice, kTrayRouPrice, kMilkTeaPrice, kNoodlePrice, kNoodleCaiPrice, kNoodleRouPrice,
                kSkewerPrice, kSoupPrice},
     .cookSeconds = {kBakeSeconds, kPourSeconds, kFrySeconds, kGrillSeconds, kSoupSeconds},
     .counts = {kBunsPerGroup, kTrayCount, kDispenserCount, kWokCount, kNoodlePlateCount, kGrillCount,
                kBowlCount},
     .speeds = {}});

}  // namespace
}  // namespace xinjiang
