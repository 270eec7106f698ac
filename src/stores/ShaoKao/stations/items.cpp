/*
 * Hands the stall's upgrade items, under the names listed here, and its tables of prices, cook
 * times, counts and speeds to the kit in one call.
 */
#include "stores/ShaoKao/stations/items.h"

namespace shaokao {
namespace {

// The variable exists so that the call runs during static initialisation. kRackCount stays out of
// the counts because it shares kKaoJia with kGrillCount, whose 2, 4 and 6 places are the ones
// listed for that item.
[[maybe_unused]] const bool registered = kit::RegisterStoreValues(
    {.items = {{"Kao_La_Jiao", kKaoLaJiao},
               {"Kao_Yu_Mi", kKaoYuMi},
               {"Kao_Dou_Jin", kKaoDouJin},
               {"Kao_Ji_Rou", kKaoJiRou},
               {"Kao_Xia", kKaoXia},
               {"Kao_Jia", kKaoJia},
               {"Mao_Dou", kMaoDou},
               {"Mao_Dou_Ji", kMaoDouJi},
               {"Tie_Ban_You_Yu", kTieBanYouYu},
               {"Tie_Ban_Sheng_Hao", kTieBanShengHao},
               {"Tie_Ban_Niu_Pai", kTieBanNiuPai},
               {"Tie_Ban", kTieBan},
               {"Tie_Ban_Pan", kTieBanPan},
               {"Pi_Jiu", kPiJiu},
               {"Pi_Jiu_Ji", kPiJiuJi}},
     .prices = {kDouJinPrice, kYuMiPrice, kLaJiaoPrice, kJiRouPrice, kXiaPrice, kYouYuPrice, kNiuPaiPrice,
                kShengHaoPrice, kPiJiuPrice, kMaoDouPrice},
     .cookSeconds = {kGrillSeconds, kTieBanSeconds, kPiJiuSeconds, kMaoDouSeconds},
     .counts = {kGrillCount, kTieBanCount, kTieBanPanCount, kPiJiuCount, kMaoDouCount},
     .speeds = {kGrillSpeed, kMaoDouPutSpeed}});

}  // namespace
}  // namespace shaokao
