#pragma once
// The coffee stall's upgrade items, and the prices, times and counts that
// grow with them. Each value is written here once; the stations and the
// upgrade panel both read it.

#include "gameplay/kit/grades.h"

namespace kafei {

using gamecore::UpgradeItem;

inline constexpr UpgradeItem kKaFei12Ji{1211};
inline constexpr UpgradeItem kKaFei12T1{1212};
inline constexpr UpgradeItem kKaFei12T2{1213};
inline constexpr UpgradeItem kKaFei12NiuNai{1214};
inline constexpr UpgradeItem kKaFei12NingMeng{1215};
inline constexpr UpgradeItem kKaFei12P1{1216};
inline constexpr UpgradeItem kPaoFuJi{1221};
inline constexpr UpgradeItem kPaoFuT1{1222};
inline constexpr UpgradeItem kPaoFuT2{1223};
inline constexpr UpgradeItem kPaoFuP1{1224};
inline constexpr UpgradeItem kPaoFuP2{1225};
inline constexpr UpgradeItem kZhouBianT1{1231};
inline constexpr UpgradeItem kZhouBianT2{1232};
inline constexpr UpgradeItem kZhouBianP1{1233};
inline constexpr UpgradeItem kZhouBianP2{1234};

// Prices, by the grade of each part's item: a coffee is its cup, its kind
// and its topping; a cream puff its filling and toppings; a merchandise cup
// its cup and its one topping.
inline constexpr kit::GradeValues kCup1Price{kKaFei12T1, {4, 7, 10}};
inline constexpr kit::GradeValues kCup2Price{kKaFei12T2, {4, 7, 10}};
inline constexpr kit::GradeValues kMilkPrice{kKaFei12NiuNai, {2, 5, 8}};
inline constexpr kit::GradeValues kLemonPrice{kKaFei12NingMeng, {2, 5, 8}};
inline constexpr kit::GradeValues kCoffeeToppingPrice{kKaFei12P1, {2, 5, 8}};
inline constexpr kit::GradeValues kCustardPrice{kPaoFuT1, {2, 5, 8}};
inline constexpr kit::GradeValues kChocolatePrice{kPaoFuT2, {2, 5, 8}};
inline constexpr kit::GradeValues kPuffTopping1Price{kPaoFuP1, {2, 5, 8}};
inline constexpr kit::GradeValues kPuffTopping2Price{kPaoFuP2, {2, 5, 8}};
inline constexpr kit::GradeValues kMugT1Price{kZhouBianT1, {2, 5, 8}};
inline constexpr kit::GradeValues kMugT2Price{kZhouBianT2, {2, 5, 8}};
inline constexpr kit::GradeValues kMugTopping1Price{kZhouBianP1, {1, 3, 5}};
inline constexpr kit::GradeValues kMugTopping2Price{kZhouBianP2, {1, 3, 5}};

// Brewing and baking, by the grade of the drip pot and the puff machine.
inline constexpr kit::GradeValues kBrewSeconds{kKaFei12Ji, {7, 5, 3}};
inline constexpr kit::GradeValues kBakeSeconds{kPaoFuJi, {7, 5, 3}};
// The machine's clips and its fills run faster at higher grades.
inline constexpr kit::GradeValues kPuffSpeed{kPaoFuJi, {1, 1.4f, 2.33f}};
// How many coffee servings a brew fills, shells a bake makes, and puffs
// each filling's shelf holds.
inline constexpr kit::GradeValues kServingCount{kKaFei12Ji, {1, 2, 3}};
inline constexpr kit::GradeValues kShellCount{kPaoFuJi, {4, 6, 8}};
inline constexpr kit::GradeValues kShelfSlotCount{kPaoFuJi, {1, 2, 3}};

// Brewed coffee and baked shells wait this long before they burn.
inline constexpr float kBurnSeconds = 9;
// The instant-cook prop still takes this long.
inline constexpr float kInstantSeconds = 0.2f;
// A fill takes this long at speed 1, and two shells.
inline constexpr float kFillSeconds = 0.335f;
inline constexpr int kShellsPerPuff = 2;

}  // namespace kafei
