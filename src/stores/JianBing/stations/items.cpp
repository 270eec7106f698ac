/*
 * Hands the stall's upgrade items and its price, time, count and speed tables to the kit during
 * static initialization, without any call from the stations.
 */
#include "stores/JianBing/stations/items.h"

namespace jianbing {
namespace {

// Nothing reads this constant; it exists so that its initializer runs the registration, hence
// maybe_unused. Each string is tied to an item constant: "Dou_Jiang_Ji" stands for item 122, the
// same one whose grade picks the entry in kFillSeconds and kSoyMachineCount.
[[maybe_unused]] const bool registered =
    kit::RegisterStoreValues({.items = {{"You_Tiao", kYouTiao},
                                        {"Sheng_Cai", kShengCai},
                                        {"Xiao_Cong", kXiaoCong},
                                        {"Jian_Bing_Guo", kJianBingGuo},
                                        {"Jian_Bing_Dan", kJianBingDan},
                                        {"Dou_Jiang", kDouJiang},
                                        {"Dou_Jiang_Ji", kDouJiangJi},
                                        {"Yu_Mi", kYuMi},
                                        {"Yu_Mi_Guo", kYuMiGuo},
                                        {"Bao_Zi", kBaoZi},
                                        {"Bao_Zi_Long", kBaoZiLong}},
                              .prices = {kPancakePrice, kYouTiaoPrice, kShengCaiPrice, kXiaoCongPrice,
                                         kBaoZiPrice, kYuMiPrice, kDouJiangPrice},
                              .cookSeconds = {kSteamSeconds, kBoilSeconds, kFillSeconds},
                              .counts = {kSteamerCount, kCornPotCount, kSoyMachineCount},
                              .speeds = {kGriddleSpeed}});

}  // namespace
}  // namespace jianbing
