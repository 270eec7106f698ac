/*
 * Hands the stall's upgrade items, under their text names, and its grade-dependent values to the
 * kit in one call at program start.
 */
#include "stores/YouLeYuan/stations/items.h"

namespace youleyuan {
namespace {

// The constant exists only for its initializer, which runs the call during static initialization;
// nothing reads it. A value added to items.h is not registered until it is listed here too, in the
// group for its sort. The two burn times and the sugar volume are plain floats without grades and
// stay out.
[[maybe_unused]] const bool registered = kit::RegisterStoreValues(
    {.items = {{"Bao_Mi_Hua_Ji", kBaoMiHuaJi},
               {"Bao_Mi_Hua_Bei_1", kBaoMiHuaBei1},
               {"Bao_Mi_Hua_Bei_2", kBaoMiHuaBei2},
               {"Bao_Mi_Hua_Src", kBaoMiHuaSrc},
               {"Dan_Gao_S4_Ji", kDanGaoS4Ji},
               {"Dan_Gao_S4_Roll", kDanGaoS4Roll},
               {"Dan_Gao_S4_Pan", kDanGaoS4Pan},
               {"Dan_Gao_S4_Nai_You", kDanGaoS4NaiYou},
               {"Dan_Gao_S4_P1", kDanGaoS4P1},
               {"Dan_Gao_S4_P2", kDanGaoS4P2},
               {"Qi_Qiu_1", kQiQiu1},
               {"Qi_Qiu_2", kQiQiu2},
               {"Yin_Liao_S4_Ji", kYinLiaoS4Ji},
               {"Yin_Liao_S4_T1", kYinLiaoS4T1},
               {"Yin_Liao_S4_T2", kYinLiaoS4T2}},
     .prices = {kSmallCupPrice, kLargeCupPrice, kPopcornPrice, kCakePrice, kCreamPrice, kP1Price, kP2Price,
                kBalloon1Price, kBalloon2Price, kDrinkT1Price, kDrinkT2Price},
     .cookSeconds = {kBakeSeconds, kRollSeconds, kDrinkSeconds},
     .counts = {kPotCount, kCakesPerBatch, kBoardCount, kDrinkMachineCount},
     .speeds = {kPotSpeed, kOvenSpeed, kRollSpeed}});

}  // namespace
}  // namespace youleyuan
