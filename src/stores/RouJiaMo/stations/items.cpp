#include "stores/RouJiaMo/stations/items.h"

namespace roujiamo {
namespace {

using kit::ValueKind;

[[maybe_unused]] const bool registered = [] {
    kit::RegisterUpgradeItems({{"Mo_Mo_Guo", kMoMoGuo},
                               {"Mo_Mo_Pan", kMoMoPan},
                               {"Mo_Mo_Rou_Xian", kMoMoRouXian},
                               {"Mo_Mo_Dian_Cai", kMoMoDianCai},
                               {"Mo_Mo_Rou_Xian_Cai_Ban", kMoMoRouXianCaiBan},
                               {"Yin_Liao", kYinLiao},
                               {"Yin_Liao_Ji", kYinLiaoJi},
                               {"Chao_Fan", kChaoFan},
                               {"Chao_Fan_Guo", kChaoFanGuo},
                               {"Chao_Fan_Pan", kChaoFanPan},
                               {"Chao_Fan_Ji_Tui", kChaoFanJiTui},
                               {"Chao_Fan_Cai", kChaoFanCai},
                               {"Kao_Chang", kKaoChang},
                               {"Kao_Chang_Ji", kKaoChangJi}});
    for (const auto& price :
         {kBunPrice, kGarnishPrice, kDrinkPrice, kRicePrice, kChickenLegPrice, kGreensPrice, kSausagePrice})
        kit::RegisterGradeValues(ValueKind::Price, price);
    for (const auto& time : {kBunSeconds, kFillSeconds, kRiceSeconds, kSausageSeconds})
        kit::RegisterGradeValues(ValueKind::CookSeconds, time);
    for (const auto& count :
         {kGriddleCount, kBunPlateCount, kDispenserCount, kWokCount, kRicePlateCount, kSausageCount})
        kit::RegisterGradeValues(ValueKind::Count, count);
    for (const auto& speed : {kGriddleSpeed, kKnifeSpeed}) kit::RegisterGradeValues(ValueKind::Speed, speed);
    return true;
}();

}  // namespace
}  // namespace roujiamo
