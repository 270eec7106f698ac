/*
 * Registers the stall's upgrade items and their graded values with the shared kit. That happens as
 * a side effect of initialising the constant below, before main runs in an ordinary static link,
 * so nothing has to call it.
 */
#include "stores/HuoGuo/stations/items.h"

namespace huoguo {
namespace {

// A graded value added to items.h must be entered here too. The two burn waits are plain floats
// with no grades, so they stay out.
[[maybe_unused]] const bool registered = kit::RegisterStoreValues(
    {.items = {{"Huo_Guo_Pan", kHuoGuoPan},
               {"Huo_Guo_Di_Liao", kHuoGuoDiLiao},
               {"Huo_Guo_Cai", kHuoGuoCai},
               {"Huo_Guo_You_Die", kHuoGuoYouDie},
               {"Huo_Guo_Mian", kHuoGuoMian},
               {"Bao_Zai_Guo", kBaoZaiGuo},
               {"Bao_Zai_Pan", kBaoZaiPan},
               {"Bao_Zai_Cai", kBaoZaiCai},
               {"Bao_Zai_Rou", kBaoZaiRou},
               {"Bao_Zai_Tang", kBaoZaiTang},
               {"Bao_Zai_Dan", kBaoZaiDan},
               {"Soda_Ji", kSodaJi},
               {"Soda", kSoda},
               {"Bo_Zai_Gao_Guo", kBoZaiGaoGuo},
               {"Bo_Zai_Gao", kBoZaiGao}},
     .prices = {kSoupBasePrice, kHotpotVegPrice, kTofuSkinPrice, kNoodlePrice, kRiceMeatPrice, kRiceVegPrice,
                kSoupPrice, kEggPrice, kSodaPrice, kBowlCakePrice},
     .cookSeconds = {kHotpotSeconds, kSodaSeconds, kBowlCakeSeconds},
     .counts = {kHotpotCount, kClaypotCount, kRicePlateCount, kSodaCount, kBowlCakeCount},
     .speeds = {kHotpotSpeed, kClaypotSpeed}});

}  // namespace
}  // namespace huoguo
