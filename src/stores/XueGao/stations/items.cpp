/*
 * Hands the stall's upgrade items and their grade tables to the kit's registry while static
 * objects are initialised, so nothing has to call into it.
 */
#include "stores/XueGao/stations/items.h"

namespace xuegao {
namespace {

// The bool exists only for the call in its initialiser, and nothing reads it. Each item is paired
// with its name as text. An item or grade table added to items.h does not reach the registry by
// itself; it has to be listed here too.
[[maybe_unused]] const bool registered = kit::RegisterStoreValues(
    {.items = {{"Xue_Gao_Guo", kXueGaoGuo},
               {"Xue_Gao_Pan", kXueGaoPan},
               {"Xue_Gao", kXueGao},
               {"Xue_Gao_P1", kXueGaoP1},
               {"Xue_Gao_P2", kXueGaoP2},
               {"Xue_Gao_Bing_Gui", kXueGaoBingGui},
               {"Shuang_Pi_Nai_Guo", kShuangPiNaiGuo},
               {"Shuang_Pi_Nai", kShuangPiNai},
               {"Shuang_Pi_Nai_P1", kShuangPiNaiP1},
               {"Bao_Bing_Guo", kBaoBingGuo},
               {"Bao_Bing_P1", kBaoBingP1},
               {"Bao_Bing_P2", kBaoBingP2},
               {"Tian_Tong_Guo", kTianTongGuo},
               {"Tian_Tong", kTianTong},
               {"Tian_Tong_P1", kTianTongP1}},
     .prices = {kLollyPrice, kColor1Price, kColor2Price, kMilkPrice, kMilkToppingPrice, kDrinkPrice,
                kDrinkToppingPrice, kIceP1Price, kIceP2Price},
     .cookSeconds = {kFreezeSeconds, kMilkSeconds, kIceSeconds, kDrinkSeconds},
     .counts = {kLolliesPerBatch, kDipStationCount, kFreezerSlots, kMilkPlateCount, kShaverCount,
                kDispenserCount},
     .speeds = {kArmSpeed, kMilkSpeed, kIceSpeed}});

}  // namespace
}  // namespace xuegao
