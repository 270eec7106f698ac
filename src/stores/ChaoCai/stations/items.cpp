/*
 * Hands the stall's upgrade items and grade tables to the kit when the program starts, so that
 * they can be looked up outside the stations. The values themselves stay in items.h.
 */
#include "stores/ChaoCai/stations/items.h"

namespace chaocai {
namespace {

// Only the initializer's side effect matters: the registration runs during static initialization
// and nothing reads the flag. The tables are constexpr, so they are ready by then. An item or
// grade table added to items.h has to be listed here too. The rice price, burn time, instant time
// and portion count are left out because they are plain numbers with no grades.
[[maybe_unused]] const bool registered =
    kit::RegisterStoreValues({.items = {{"Chao_Cai_Guo", kChaoCaiGuo},
                                        {"Chao_Cai_Qing", kChaoCaiQing},
                                        {"Chao_Cai_Dou_Fu", kChaoCaiDouFu},
                                        {"Chao_Cai_Yu", kChaoCaiYu},
                                        {"Chao_Cai_Pai_Gu", kChaoCaiPaiGu},
                                        {"Cheng_Zhi_Ji", kChengZhiJi},
                                        {"Cheng_Zhi", kChengZhi},
                                        {"Cheng_Zhi_Nai_Gai", kChengZhiNaiGai},
                                        {"Chao_Shou_Guo", kChaoShouGuo},
                                        {"Chao_Shou_Pan", kChaoShouPan},
                                        {"Chao_Shou", kChaoShou},
                                        {"Chao_Shou_You", kChaoShouYou},
                                        {"Chao_Shou_Cai", kChaoShouCai},
                                        {"Zheng_Dan_Ji", kZhengDanJi},
                                        {"Zheng_Dan", kZhengDan}},
                              .prices = {kCeleryPrice, kTofuPrice, kFishPrice, kRibsPrice, kJuicePrice,
                                         kCreamPrice, kWontonPrice, kChiliOilPrice, kGreensPrice, kEggPrice},
                              .cookSeconds = {kWokSeconds, kJuiceSeconds, kPotSeconds, kSteamSeconds},
                              .counts = {kWokCount, kDispenserCount, kPotCount, kBowlCount, kEggPlaceCount},
                              .speeds = {kPotSpeed}});

}  // namespace
}  // namespace chaocai
