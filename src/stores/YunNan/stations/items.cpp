/*
 * Hands the Yunnan upgrade items and their graded values to the kit's store registry, as a side
 * effect of static initialisation.
 */
#include "stores/YunNan/stations/items.h"

namespace yunnan {
namespace {

// Nothing reads the bool; it exists so that its initialiser runs. The lists are kept by hand, so a
// new item or GradeValues in items.h has to be added here as well. Plain constants such as
// kBurnSeconds do not vary by grade and are not listed.
[[maybe_unused]] const bool registered = kit::RegisterStoreValues(
    {.items = {{"Guo_Qiao_Mi_Xian_Guo", kMiXianGuo},
               {"Guo_Qiao_Mi_Xian_Tang_1", kMiXianTang1},
               {"Guo_Qiao_Mi_Xian_Tang_2", kMiXianTang2},
               {"Guo_Qiao_Mi_Xian_P1", kMiXianP1},
               {"Bo_Luo_Fan_Guo", kBoLuoFanGuo},
               {"Bo_Luo_Wa_Dao", kBoLuoWaDao},
               {"Bo_Luo_Fan_1", kBoLuoFan1},
               {"Bo_Luo_Fan_2", kBoLuoFan2},
               {"Bo_Luo_Fan_3", kBoLuoFan3},
               {"Qi_Guo_Ji_Guo", kQiGuoJiGuo},
               {"Qi_Guo_Ji_Jun", kQiGuoJiJun},
               {"Qi_Guo_Ji_P1", kQiGuoJiP1},
               {"Kao_Yu_Guo", kKaoYuGuo},
               {"Kao_Yu", kKaoYu},
               {"Kao_Yu_P1", kKaoYuP1}},
     .prices = {kTang1Price, kTang2Price, kMiXianP1Price, kBoLuoFan1Price, kBoLuoFan2Price, kBoLuoFan3Price,
                kQiGuoJiPrice, kQiGuoJiP1Price, kKaoYuPrice, kKaoYuP1Price},
     .cookSeconds = {kMiXianSeconds, kBoLuoFanSeconds, kWaDaoSeconds, kQiGuoJiSeconds, kKaoYuSeconds},
     .counts = {kMiXianCount, kMiXianPortions, kBoLuoFanCount, kBoLuoWanCount, kQiGuoJiCount, kKaoYuCount},
     .speeds = {kMiXianSpeed, kWaDaoSpeed, kWaDaoSoundSeconds}});

}  // namespace
}  // namespace yunnan
