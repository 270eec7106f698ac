/*
 * Hands the stall's upgrade items and their graded values to the kit's registry, so they can be
 * found by name or by kind.
 */
#include "stores/LvDouGao/stations/items.h"

namespace lvdougao {
namespace {

// The initializer does the registering as the program starts, and nothing reads the bool. The
// values it gathers are constexpr, so they are ready whatever order the source files initialize
// in. A new item or graded value in items.h does not reach the registry until it is listed here
// too.
[[maybe_unused]] const bool registered = kit::RegisterStoreValues(
    {.items = {{"Lv_Dou_Gao_Guo", kLvDouGaoGuo},
               {"Lv_Dou_Gao_Shape1", kLvDouGaoShape1},
               {"Lv_Dou_Gao_Shape2", kLvDouGaoShape2},
               {"Lv_Dou_Gao_P1", kLvDouGaoP1},
               {"Lv_Da_Gun_Guo", kLvDaGunGuo},
               {"Lv_Da_Gun_Pan", kLvDaGunPan},
               {"Lv_Da_Gun_Dou_Sha", kLvDaGunDouSha},
               {"Lv_Da_Gun_P1", kLvDaGunP1},
               {"Lv_Da_Gun_P2", kLvDaGunP2},
               {"Zhu_Cha_Guo", kZhuChaGuo},
               {"Zhu_Cha_T1", kZhuChaT1},
               {"Zhu_Cha_T2", kZhuChaT2},
               {"Tao_Pian_Guo", kTaoPianGuo},
               {"Tao_Pian_Che", kTaoPianChe},
               {"Tao_Pian_Src", kTaoPianSrc}},
     .prices = {kShape1Price, kShape2Price, kCakeP1Price, kRollPrice, kRollP1Price, kRollP2Price, kTeaT1Price,
                kTeaT2Price, kSlicedPrice},
     .cookSeconds = {kBeanSeconds, kRollSeconds, kTeaSeconds, kBatterSeconds, kSliceSeconds},
     .counts = {kTrayPlaces, kRollCookers, kRollPlates, kTeaPots, kBatterPortions},
     .speeds = {kRollSpeed, kCartSpeed}});

}  // namespace
}  // namespace lvdougao
