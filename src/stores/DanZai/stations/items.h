#pragma once
// The dessert stall's upgrade items, and the prices, times and counts that
// grow with them. Each value is written here once; the stations and the
// upgrade panel both read it. Item numbers follow the stations, not the dish
// numbers: the milk tea's items are 741 and 742, the waffle's 721 to 724.

#include "gameplay/kit/grades.h"

namespace danzai {

using gamecore::UpgradeItem;

inline constexpr UpgradeItem kZzbGuo{711};
inline constexpr UpgradeItem kZzbJia{712};
inline constexpr UpgradeItem kZzbQiaoKeLiBao{713};
inline constexpr UpgradeItem kZzbNaiYouBao{714};
inline constexpr UpgradeItem kZzbQuQi{715};
inline constexpr UpgradeItem kZzbTianTianQuan{716};
inline constexpr UpgradeItem kDanZaiGuo{721};
inline constexpr UpgradeItem kDanZaiPan{722};
inline constexpr UpgradeItem kDanZaiBingQiLin{723};
inline constexpr UpgradeItem kDanZaiShuiGuo{724};
inline constexpr UpgradeItem kCaiBan{731};
inline constexpr UpgradeItem kDouDou{732};
inline constexpr UpgradeItem kZhenZhu{733};
inline constexpr UpgradeItem kNaiChaJi{741};
inline constexpr UpgradeItem kNaiCha{742};

// Prices, by the grade of the part's item. A dirty bun is only its parts; a
// waffle and a grass jelly keep their price at every grade, and their
// toppings add theirs (a waffle with ice cream costs 9, 12 or 18 in all).
inline constexpr kit::GradeValues kChocolateBunPrice{kZzbQiaoKeLiBao, {3, 6, 12}};
inline constexpr kit::GradeValues kCreamBunPrice{kZzbNaiYouBao, {3, 6, 12}};
inline constexpr kit::GradeValues kCookiePrice{kZzbQuQi, {2, 5, 10}};
inline constexpr kit::GradeValues kDoughnutPrice{kZzbTianTianQuan, {2, 5, 10}};
inline constexpr int kWafflePrice = 6;
inline constexpr kit::GradeValues kIceCreamPrice{kDanZaiBingQiLin, {3, 6, 12}};
inline constexpr kit::GradeValues kFruitPrice{kDanZaiShuiGuo, {3, 6, 12}};
inline constexpr int kJellyPrice = 5;
inline constexpr kit::GradeValues kBeansPrice{kDouDou, {2, 5, 10}};
inline constexpr kit::GradeValues kPearlsPrice{kZhenZhu, {2, 5, 10}};
inline constexpr kit::GradeValues kMilkTeaPrice{kNaiCha, {4, 8, 16}};

// Cook times, by the grade of the cooker, oven, board or machine.
inline constexpr kit::GradeValues kBunSeconds{kZzbGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kWaffleSeconds{kDanZaiGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kCutSeconds{kCaiBan, {7, 5, 3}};
inline constexpr kit::GradeValues kTeaSeconds{kNaiChaJi, {7, 5, 3}};
// How many bun cookers, rack places, ovens, waffle plates, cups and machines stand.
inline constexpr kit::GradeValues kBunCookerCount{kZzbGuo, {2, 3, 4}};
inline constexpr kit::GradeValues kRackCount{kZzbJia, {2, 3, 4}};
inline constexpr kit::GradeValues kOvenCount{kDanZaiGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kWafflePlateCount{kDanZaiPan, {1, 2, 3}};
inline constexpr kit::GradeValues kJellyCupCount{kCaiBan, {1, 2, 3}};
inline constexpr kit::GradeValues kTeaMachineCount{kNaiChaJi, {1, 2, 3}};

// Buns and waffles wait this long before they burn.
inline constexpr float kBurnSeconds = 9;
// With the instant-cook prop a bun is done and a cup full after this long.
inline constexpr float kInstantSeconds = 0.2f;

}  // namespace danzai
