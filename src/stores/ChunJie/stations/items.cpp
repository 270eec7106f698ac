/*
 * Registers the fair's upgrade items by name, together with their prices, times, counts and
 * speeds, while the program's static objects are being set up.
 */
#include "stores/ChunJie/stations/items.h"

namespace chunjie {
namespace {

// Nothing reads the constant; it exists so that its initialiser makes the call. A new item or
// graded value in the header reaches this table only when it is added here too. The basin pot and
// the roaster have no entry under counts.
[[maybe_unused]] const bool registered = kit::RegisterStoreValues(
    {.items = {{"Pen_Cai", kPenCai},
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
               {"Kao_Ji", kKaoJi}},
     .prices = {kPenCaiPrice, kNianGao1Price, kNianGao2Price, kChaoCai1Price, kChaoCai2Price, kChaoCai3Price,
                kLaRouPrice, kKaoJiPrice},
     .cookSeconds = {kPenCaiSeconds, kNianGaoSeconds, kChaoCaiSeconds, kChopSeconds, kRoastSeconds},
     .counts = {kNianGaoPans, kChaoCaiWoks, kChaoCaiPlates, kLaRouPlates},
     .speeds = {kPenCaiSpeed, kNianGaoSpeed, kChopSpeed}});

}  // namespace
}  // namespace chunjie
