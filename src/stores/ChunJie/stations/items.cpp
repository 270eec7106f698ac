#include "stores/ChunJie/stations/items.h"

namespace chunjie {
namespace {

using kit::ValueKind;

[[maybe_unused]] const bool registered = [] {
    kit::RegisterUpgradeItems({{"Pen_Cai", kPenCai},
                               {"Pen_Cai_Guo", kPenCaiGuo},
                               {"Nian_Gao_Guo", kNianGaoGuo},
                               {"Nian_Gao_1", kNianGao1},
                               {"Nian_Gao_2", kNianGao2},
                               {"Chun_Jie_Chao_Cai_Guo", kChaoCaiGuo},
                               {"Chun_Jie_Chao_Cai_Pan", kChaoCaiPan},
                               {"Chun_Jie_Chao_Cai_1", kChaoCai1},
                               {"Chun_Jie_Chao_Cai_2", kChaoCai2},
                               {"Chun_Jie_Chao_Cai_3", kChaoCai3},
                               {"La_Rou", kLaRou},
                               {"La_Rou_Cai_Ban", kLaRouCaiBan},
                               {"La_Rou_Pan", kLaRouPan},
                               {"Kao_Ji_Guo", kKaoJiGuo},
                               {"Kao_Ji", kKaoJi}});
    for (const auto& price : {kPenCaiPrice, kNianGao1Price, kNianGao2Price, kChaoCai1Price, kChaoCai2Price,
                              kChaoCai3Price, kLaRouPrice, kKaoJiPrice})
        kit::RegisterGradeValues(ValueKind::Price, price);
    for (const auto& time : {kPenCaiSeconds, kNianGaoSeconds, kChaoCaiSeconds, kChopSeconds, kRoastSeconds})
        kit::RegisterGradeValues(ValueKind::CookSeconds, time);
    for (const auto& count : {kNianGaoPans, kChaoCaiWoks, kChaoCaiPlates, kLaRouPlates})
        kit::RegisterGradeValues(ValueKind::Count, count);
    for (const auto& speed : {kPenCaiSpeed, kNianGaoSpeed, kChopSpeed})
        kit::RegisterGradeValues(ValueKind::Speed, speed);
    return true;
}();

}  // namespace
}  // namespace chunjie
