#pragma once
// The Shandong stall's upgrade items, and the prices, times, counts and
// speeds that grow with them. Each value is written here once; the stations
// and the upgrade panel both read it.

#include "gameplay/kit/grades.h"

namespace shandong {

using gamecore::UpgradeItem;

inline constexpr UpgradeItem kZiBoBingGuo{1511};
inline constexpr UpgradeItem kZiBoBing{1512};
inline constexpr UpgradeItem kZiBoBingJiang{1513};
inline constexpr UpgradeItem kZiBoBingChuan1{1514};
inline constexpr UpgradeItem kZiBoBingChuan2{1515};
inline constexpr UpgradeItem kZiBoBingP1{1516};
inline constexpr UpgradeItem kYangTangGuo{1521};
inline constexpr UpgradeItem kYangTangPan{1522};
inline constexpr UpgradeItem kYangTangRou{1523};
inline constexpr UpgradeItem kYangTangP1{1524};
inline constexpr UpgradeItem kYangTangP2{1525};
inline constexpr UpgradeItem kPaJiGuo{1531};
inline constexpr UpgradeItem kPaJi{1532};
inline constexpr UpgradeItem kCaiJianBingGuo{1541};
inline constexpr UpgradeItem kCaiJianBing{1542};

// Prices: a wrap adds up its pancake, sauce, each skewer by its kind and the
// topping; a soup its meat and toppings.
inline constexpr kit::GradeValues kWrapBingPrice{kZiBoBing, {1, 3, 5}};
inline constexpr kit::GradeValues kWrapJiangPrice{kZiBoBingJiang, {1, 3, 5}};
inline constexpr kit::GradeValues kChuan1Price{kZiBoBingChuan1, {2, 5, 8}};
inline constexpr kit::GradeValues kChuan2Price{kZiBoBingChuan2, {2, 5, 8}};
inline constexpr kit::GradeValues kWrapP1Price{kZiBoBingP1, {1, 3, 5}};
inline constexpr kit::GradeValues kSoupPrice{kYangTangRou, {4, 8, 12}};
inline constexpr kit::GradeValues kSoupP1Price{kYangTangP1, {1, 3, 5}};
inline constexpr kit::GradeValues kSoupP2Price{kYangTangP2, {1, 3, 5}};
inline constexpr kit::GradeValues kChickenPrice{kPaJi, {4, 8, 12}};
inline constexpr kit::GradeValues kPancakePrice{kCaiJianBing, {2, 5, 8}};

// Cook times by the grade of the cooker's item. The braising pot braises
// for what is left of the chicken's time once it has been put in.
inline constexpr kit::GradeValues kGrillSeconds{kZiBoBingGuo, {6, 4, 2}};
inline constexpr kit::GradeValues kSoupPotSeconds{kYangTangGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kChopSeconds{kYangTangPan, {7, 5, 3}};
inline constexpr kit::GradeValues kFrySeconds{kPaJiGuo, {6, 4, 2}};
inline constexpr kit::GradeValues kBraiseSeconds{kPaJiGuo, {5.45f, 3.611f, 1.725f}};
inline constexpr kit::GradeValues kGriddleSeconds{kCaiJianBingGuo, {6, 4, 2}};

// How fast the soup pots, the chopping knife, the chicken's cookers and the
// griddle move; the chicken's and the griddle's waits shorten with it.
inline constexpr kit::GradeValues kSoupPotSpeed{kYangTangGuo, {1, 1.414f, 2}};
inline constexpr kit::GradeValues kChopSpeed{kYangTangPan, {2, 4, 6}};
inline constexpr kit::GradeValues kChickenSpeed{kPaJiGuo, {1, 1.414f, 2}};
inline constexpr kit::GradeValues kGriddleSpeed{kCaiJianBingGuo, {1, 1.414f, 2}};
// The knife sounds once a cut; fast enough, the cuts run into one loop.
inline constexpr kit::GradeValues kChopSoundSeconds{kYangTangPan, {0.833f, 0.555f, 0.37f}};

// How many grills, soup pots, bowls, chicken plates and pancake plates stand.
inline constexpr kit::GradeValues kGrillCount{kZiBoBingGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kSoupPotCount{kYangTangGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kBowlCount{kYangTangPan, {1, 2, 3}};
inline constexpr kit::GradeValues kChickenPlateCount{kPaJiGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kPancakePlateCount{kCaiJianBingGuo, {1, 2, 3}};

// Done food waits this long before it burns; the pancake's first sheet
// gives the vegetables and the covering sheet this long together.
inline constexpr float kBurnSeconds = 9;
// The instant-cook prop's wait, after any lead-in.
inline constexpr float kInstantSeconds = 0.2f;

}  // namespace shandong
