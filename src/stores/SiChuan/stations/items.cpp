/*
 * Registers the stall's upgrade items under their text names, together with the graded prices,
 * cook times, counts and speeds from items.h, in one call made while the program's static objects
 * are set up.
 */
#include "stores/SiChuan/stations/items.h"

namespace sichuan {
namespace {

// The variable exists only so that its initializer makes the call, and maybe_unused keeps the
// compiler quiet about it. A graded value added to items.h has to be listed here as well to be
// registered; the plain prices are fixed numbers without a grade and stay out.
[[maybe_unused]] const bool registered = kit::RegisterStoreValues(
    {.items = {{"Dan_Hong_Gao_Guo", kDanHongGaoGuo},
               {"Dan_Hong_Gao_1", kDanHongGao1},
               {"Dan_Hong_Gao_2", kDanHongGao2},
               {"Dan_Hong_Gao_3", kDanHongGao3},
               {"Dan_Hong_Gao_4", kDanHongGao4},
               {"Dan_Hong_Gao_5", kDanHongGao5},
               {"Dou_Hua_Guo", kDouHuaGuo},
               {"Dou_Hua_Pan", kDouHuaPan},
               {"Dou_Hua_P1", kDouHuaP1},
               {"Dou_Hua_P2_Guo", kDouHuaP2Guo},
               {"Dou_Hua_P2", kDouHuaP2},
               {"Bing_Fen_Wan", kBingFenWan},
               {"Bing_Fen_P1", kBingFenP1},
               {"Dan_Juan_Guo", kDanJuanGuo},
               {"Dan_Juan_P1", kDanJuanP1}},
     .prices = {kFilling1Price, kFilling2Price, kFilling3Price, kFilling4Price, kFilling5Price,
                kDouHuaToppedPrice, kFlatbreadPrice, kBingFenToppedPrice, kDanJuanToppedPrice},
     .cookSeconds = {kWheelCakeSeconds, kDouHuaSeconds, kFlatbreadSeconds, kEggRollSeconds},
     .counts = {kWheelCakePans, kDouHuaPortions, kDouHuaPlates, kFlatbreadPieces, kBingFenBowls},
     .speeds = {kWheelCakeSpeed, kDouHuaSpeed, kFlatbreadSpeed, kEggRollSpeed}});

}  // namespace
}  // namespace sichuan
