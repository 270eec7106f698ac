/*
 * Hands the stall's upgrade items and their grade tables to the kit as a side effect of
 * initialising one constant, so no other code has to call anything here.
 */
#include "stores/ShanDong/stations/items.h"

namespace shandong {
namespace {

// An item or table added to items.h reaches the kit's registry only once it is listed here too.
// The braising time, the knife's speed and the knife's sound interval are not in the list; the
// stations read those straight from items.h.
[[maybe_unused]] const bool registered = kit::RegisterStoreValues(
    {.items = {{"Zi_Bo_Bing_Guo", kZiBoBingGuo},
               {"Zi_Bo_Bing", kZiBoBing},
               {"Zi_Bo_Bing_Jiang", kZiBoBingJiang},
               {"Zi_Bo_Bing_Chuan_1", kZiBoBingChuan1},
               {"Zi_Bo_Bing_Chuan_2", kZiBoBingChuan2},
               {"Zi_Bo_Bing_P1", kZiBoBingP1},
               {"Yang_Tang_Guo", kYangTangGuo},
               {"Yang_Tang_Pan", kYangTangPan},
               {"Yang_Tang_Rou", kYangTangRou},
               {"Yang_Tang_P1", kYangTangP1},
               {"Yang_Tang_P2", kYangTangP2},
               {"Pa_Ji_Guo", kPaJiGuo},
               {"Pa_Ji", kPaJi},
               {"Cai_Jian_Bing_Guo", kCaiJianBingGuo},
               {"Cai_Jian_Bing", kCaiJianBing}},
     .prices = {kWrapBingPrice, kWrapJiangPrice, kChuan1Price, kChuan2Price, kWrapP1Price, kSoupPrice,
                kSoupP1Price, kSoupP2Price, kChickenPrice, kPancakePrice},
     .cookSeconds = {kGrillSeconds, kSoupPotSeconds, kChopSeconds, kFrySeconds, kGriddleSeconds},
     .counts = {kGrillCount, kSoupPotCount, kBowlCount, kChickenPlateCount, kPancakePlateCount},
     .speeds = {kSoupPotSpeed, kChickenSpeed, kGriddleSpeed}});

}  // namespace
}  // namespace shandong
