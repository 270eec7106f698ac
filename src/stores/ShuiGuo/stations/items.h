#pragma once
// The fruit stall's upgrade items, and the prices, times and counts that
// grow with them. Each value is written here once; the stations and the
// upgrade panel both read it.

#include "gameplay/kit/grades.h"

#include <array>

namespace shuiguo {

using gamecore::UpgradeItem;

inline constexpr UpgradeItem kNuoMiZiGuo{1661};
inline constexpr UpgradeItem kNuoMiZiT1{1662};
inline constexpr UpgradeItem kNuoMiZiT2{1663};
inline constexpr UpgradeItem kNuoMiZiT3{1664};
inline constexpr UpgradeItem kNuoMiZiT4{1665};
inline constexpr UpgradeItem kShuiGuoLaoCaiBan{1671};
inline constexpr UpgradeItem kShuiGuoLaoGuo{1672};
inline constexpr UpgradeItem kShuiGuoLaoT1{1673};
inline constexpr UpgradeItem kShuiGuoLaoT2{1674};
inline constexpr UpgradeItem kShuiGuoLaoT3{1675};
inline constexpr UpgradeItem kShuiGuoLaoT4{1676};
inline constexpr UpgradeItem kPenQuanGuo{1681};
inline constexpr UpgradeItem kPenQuanTang{1682};
inline constexpr UpgradeItem kYinLiaoS5Ji{1691};
inline constexpr UpgradeItem kYinLiaoS5{1692};

// Rice balls: the dough pot's cook time and how many sheets a batch makes;
// a ball's price by the item of its fruit.
inline constexpr kit::GradeValues kDoughSeconds{kNuoMiZiGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kDoughSheets{kNuoMiZiGuo, {2, 3, 4}};
inline constexpr std::array<kit::GradeValues, 4> kBallPrices{{
    {kNuoMiZiT1, {8, 12, 20}},
    {kNuoMiZiT2, {8, 12, 20}},
    {kNuoMiZiT3, {8, 12, 20}},
    {kNuoMiZiT4, {8, 12, 20}},
}};

// Fruit bowls: the board's cutting time and chopping pace, the ice pot's
// time and clip speed; a bowl costs its base and each fruit by its item.
inline constexpr kit::GradeValues kCutSeconds{kShuiGuoLaoCaiBan, {6, 4, 2}};
inline constexpr kit::GradeValues kCutClipSpeed{kShuiGuoLaoCaiBan, {2, 4, 6}};
inline constexpr kit::GradeValues kChopInterval{kShuiGuoLaoCaiBan, {0.833f, 0.555f, 0.37f}};
inline constexpr kit::GradeValues kIceSeconds{kShuiGuoLaoGuo, {6, 4, 2}};
inline constexpr kit::GradeValues kIceClipSpeed{kShuiGuoLaoGuo, {1, 1.414f, 2}};
inline constexpr int kBowlBasePrice = 4;
inline constexpr std::array<kit::GradeValues, 4> kBowlFruitPrices{{
    {kShuiGuoLaoT1, {2, 5, 8}},
    {kShuiGuoLaoT2, {2, 5, 8}},
    {kShuiGuoLaoT3, {2, 5, 8}},
    {kShuiGuoLaoT4, {2, 5, 8}},
}};
// A cut fills a fruit box with this many servings, a batch of ice the ice box.
inline constexpr int kBoxServings = 3;

// The syrup fountain: servings a melt gives, the melting and rolling times;
// a plate's base price by the syrup, plus each fruit.
inline constexpr kit::GradeValues kSyrupServings{kPenQuanGuo, {3, 4, 5}};
inline constexpr kit::GradeValues kMeltSeconds{kPenQuanGuo, {3, 2, 1}};
inline constexpr kit::GradeValues kRollSeconds{kPenQuanGuo, {1, 0.5f, 0.2f}};
inline constexpr kit::GradeValues kFountainPrice{kPenQuanTang, {3, 6, 9}};
inline constexpr int kFountainFruitPrice = 3;

// Fruit drinks: how many machines stand and how long one pours; the price,
// and what the topping adds.
inline constexpr kit::GradeValues kDrinkMachines{kYinLiaoS5Ji, {1, 2, 3}};
inline constexpr kit::GradeValues kDrinkSeconds{kYinLiaoS5Ji, {7, 5, 3}};
inline constexpr kit::GradeValues kDrinkPrice{kYinLiaoS5, {2, 5, 8}};
inline constexpr int kDrinkToppingPrice = 2;

// Food left done (the dough, the ice) or a fountain left empty burns after this long.
inline constexpr float kBurnSeconds = 9;

}  // namespace shuiguo
