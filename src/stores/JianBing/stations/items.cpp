#include "stores/JianBing/stations/items.h"

namespace jianbing {
namespace {

using kit::ValueKind;

[[maybe_unused]] const bool registered = [] {
    kit::RegisterUpgradeItems({{"You_Tiao", kYouTiao},
                               {"Sheng_Cai", kShengCai},
                               {"Xiao_Cong", kXiaoCong},
                               {"Jian_Bing_Guo", kJianBingGuo},
                               {"Jian_Bing_Dan", kJianBingDan},
                               {"Dou_Jiang", kDouJiang},
                               {"Dou_Jiang_Ji", kDouJiangJi},
                               {"Yu_Mi", kYuMi},
                               {"Yu_Mi_Guo", kYuMiGuo},
                               {"Bao_Zi", kBaoZi},
                               {"Bao_Zi_Long", kBaoZiLong}});
    for (const auto& price : {kPancakePrice, kYouTiaoPrice, kShengCaiPrice, kXiaoCongPrice, kBaoZiPrice,
                              kYuMiPrice, kDouJiangPrice})
        kit::RegisterGradeValues(ValueKind::Price, price);
    for (const auto& time : {kSteamSeconds, kBoilSeconds, kFillSeconds})
        kit::RegisterGradeValues(ValueKind::CookSeconds, time);
    for (const auto& count : {kSteamerCount, kCornPotCount, kSoyMachineCount})
        kit::RegisterGradeValues(ValueKind::Count, count);
    kit::RegisterGradeValues(ValueKind::Speed, kGriddleSpeed);
    return true;
}();

}  // namespace
}  // namespace jianbing
