/*
 * Hands the stall's item names and its grade-bound prices, times, counts and speeds to the kit
 * while static objects are initialised. A value added to the header's tables is registered only
 * once it is listed here too.
 */
#include "stores/LuoSiFen/stations/items.h"

namespace luosifen {
namespace {

// The bool is there for its initialiser, which does the registering. The dumplings' topping price
// is a plain int with no item behind it, so it is not among the prices.
[[maybe_unused]] const bool registered = kit::RegisterStoreValues(
    {.items = {{"Luo_Si_Fen_Guo", kLuoSiFenGuo},
               {"Luo_Si_Fen_Pan", kLuoSiFenPan},
               {"Luo_Si_Fen", kLuoSiFen},
               {"Luo_Si_Fen_P1", kLuoSiFenP1},
               {"Luo_Si_Fen_P2", kLuoSiFenP2},
               {"Fen_Jiao_Guo", kFenJiaoGuo},
               {"Fen_Jiao", kFenJiao},
               {"Xia_Bing_Guo", kXiaBingGuo},
               {"Xia_Bing_Pan", kXiaBingPan},
               {"Xia_Bing", kXiaBing},
               {"Xia_Bing_P1", kXiaBingP1},
               {"Xia_Bing_P2", kXiaBingP2},
               {"Guo_Cha_Guo", kGuoChaGuo},
               {"Guo_Cha", kGuoCha},
               {"Guo_Cha_P1", kGuoChaP1}},
     .prices = {kLuoSiFenPrice, kLuoSiFenP1Price, kLuoSiFenP2Price, kFenJiaoPrice, kXiaBingPrice,
                kXiaBingP1Price, kXiaBingP2Price, kGuoChaPrice, kGuoChaP1Price},
     .cookSeconds = {kNoodleSeconds, kFenJiaoSeconds, kXiaBingSeconds, kGuoChaSeconds},
     .counts = {kPotCount, kBowlCount, kFenJiaoCount, kPanCount, kXiaBingPlateCount, kGuoChaCount},
     .speeds = {kBrothSpeed, kFenJiaoSpeed, kGuoChaSpeed}});

}  // namespace
}  // namespace luosifen
