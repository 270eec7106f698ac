/*
 * Turns a lantern type into the grade of that type's upgrade item, and hands the stall's items,
 * prices, cook times, counts and speeds to the shared kit while the program starts.
 */
#include "stores/N2/stations/items.h"

namespace n2 {
namespace {

// Types count from 1 and the array from 0, so type 2 reads items[1]. Type 0, the state before a
// lantern is taken, and numbers past 3 give grade 1 without touching the array.
int GradeOfType(const std::array<UpgradeItem, 3>& items, int type) {
    return type >= 1 && type <= 3 ? kit::Grade(items[size_t(type - 1)]) : 1;
}

// The flag exists so that its initialiser runs the registration. The tables it reads are
// constexpr, so they are ready whatever order the program's static objects start in.
[[maybe_unused]] const bool registered = kit::RegisterStoreValues(
    {.items = {{"Hua_Deng_T1", kHuaDengT1},
               {"Hua_Deng_T2", kHuaDengT2},
               {"Hua_Deng_T3", kHuaDengT3},
               {"Tang_Yuan_Guo", kTangYuanGuo},
               {"Tang_Yuan_Pan", kTangYuanPan},
               {"Tang_Yuan", kTangYuan},
               {"Tang_Yuan_P1", kTangYuanP1},
               {"Tang_Yuan_P2", kTangYuanP2},
               {"Zha_Tang_Yuan_Guo", kZhaTangYuanGuo},
               {"Zha_Tang_Yuan_Pan", kZhaTangYuanPan},
               {"Zha_Tang_Yuan", kZhaTangYuan},
               {"Zha_Tang_Yuan_P1", kZhaTangYuanP1},
               {"He_Deng_T1", kHeDengT1},
               {"He_Deng_T2", kHeDengT2},
               {"He_Deng_T3", kHeDengT3}},
     .prices = {kHuaDengPrices[0], kHuaDengPrices[1], kHuaDengPrices[2], kTangYuanPrice, kTangYuanP1Price,
                kTangYuanP2Price, kZhaTangYuanPrice, kZhaTangYuanP1Price, kHeDengPrices[0], kHeDengPrices[1],
                kHeDengPrices[2]},
     .cookSeconds = {kPotSeconds, kPanSeconds},
     .counts = {kPotCount, kBowlCount, kPanCount, kPlateCount},
     .speeds = {kPotSpeed, kPanSpeed}});

}  // namespace

int N2Util::GetHuaDengGrade(int type) { return GradeOfType(kHuaDengItems, type); }
int N2Util::GetHeDengGrade(int type) { return GradeOfType(kHeDengItems, type); }

}  // namespace n2
