#include "stores/MiXian/stations/items.h"

namespace mixian {
namespace {

using kit::ValueKind;

[[maybe_unused]] const bool registered = [] {
    kit::RegisterUpgradeItems({{"Mi_Xian_Guo", kMiXianGuo},
                               {"Mi_Xian_Wan", kMiXianWan},
                               {"Mi_Xian_Jiao_Tou", kMiXianJiaoTou},
                               {"Mi_Xian_Qing_Cai", kMiXianQingCai},
                               {"Mi_Xian_Ji_Dan", kMiXianJiDan},
                               {"Zhou", kZhou},
                               {"Zhou_Guo", kZhouGuo},
                               {"Jian_Jiao", kJianJiao},
                               {"Jian_Jiao_Jiang", kJianJiaoJiang},
                               {"Jian_Jiao_Guo", kJianJiaoGuo},
                               {"Jian_Jiao_Pan", kJianJiaoPan},
                               {"Ba_Ba", kBaBa},
                               {"Ba_Ba_Guo", kBaBaGuo}});
    for (const auto& price :
         {kNoodlePrice, kGreensPrice, kEggPrice, kPorridgePrice, kDumplingPrice, kSaucePrice, kCakePrice})
        kit::RegisterGradeValues(ValueKind::Price, price);
    for (const auto& time : {kNoodleSeconds, kPorridgeSeconds, kFrySeconds, kSteamSeconds})
        kit::RegisterGradeValues(ValueKind::CookSeconds, time);
    for (const auto& count : {kCookerCount, kBowlCount, kPorridgeCount, kPanCount, kPlateCount, kCakeCount})
        kit::RegisterGradeValues(ValueKind::Count, count);
    kit::RegisterGradeValues(ValueKind::Speed, kStrainerSpeed);
    return true;
}();

}  // namespace
}  // namespace mixian
