#pragma once
// The cake shop's upgrade items, and the prices, times and counts that grow
// with them. Each value is written here once; the stations and the upgrade
// panel both read it.

#include "gameplay/kit/grades.h"

namespace dangao {

using gamecore::UpgradeItem;

inline constexpr UpgradeItem kMianBao{411};
inline constexpr UpgradeItem kMianBaoPan{412};
inline constexpr UpgradeItem kMianBaoGuo{413};
inline constexpr UpgradeItem kMianBaoJianDan{414};
inline constexpr UpgradeItem kMianBaoPeiGen{415};
inline constexpr UpgradeItem kKaFei{421};
inline constexpr UpgradeItem kKaFeiJi{422};
inline constexpr UpgradeItem kDanGaoGuo{431};
inline constexpr UpgradeItem kDanGaoPan{432};
inline constexpr UpgradeItem kDanGao{433};
inline constexpr UpgradeItem kDanGaoNaiYou{434};
inline constexpr UpgradeItem kDanGaoShuiGuo{435};
inline constexpr UpgradeItem kShaLa{441};
inline constexpr UpgradeItem kShaLaJi{442};

// Prices, by the grade of the dish's item or topping.
inline constexpr kit::GradeValues kBreadPrice{kMianBao, {4, 8, 15}};
inline constexpr kit::GradeValues kEggPrice{kMianBaoJianDan, {4, 8, 15}};
inline constexpr kit::GradeValues kBaconPrice{kMianBaoPeiGen, {5, 10, 20}};
inline constexpr kit::GradeValues kCoffeePrice{kKaFei, {4, 8, 15}};
inline constexpr kit::GradeValues kCakePrice{kDanGao, {6, 12, 20}};
inline constexpr kit::GradeValues kCreamPrice{kDanGaoNaiYou, {3, 6, 12}};
inline constexpr kit::GradeValues kFruitPrice{kDanGaoShuiGuo, {3, 6, 12}};
inline constexpr kit::GradeValues kSaladPrice{kShaLa, {5, 10, 20}};

// Cook times, by the grade of the cooker or machine.
inline constexpr kit::GradeValues kFrySeconds{kMianBaoGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kBakeSeconds{kDanGaoGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kCoffeeSeconds{kKaFeiJi, {7, 5, 3}};
inline constexpr kit::GradeValues kSaladSeconds{kShaLaJi, {7, 5, 3}};
// How fast the oven's baking plays.
inline constexpr kit::GradeValues kOvenSpeed{kDanGaoGuo, {1, 1.5f, 3}};
// How many cookers, plates, machines and salad places stand.
inline constexpr kit::GradeValues kGriddleCount{kMianBaoGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kBreadPlateCount{kMianBaoPan, {1, 2, 3}};
inline constexpr kit::GradeValues kOvenCount{kDanGaoGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kCakePlateCount{kDanGaoPan, {1, 2, 3}};
inline constexpr kit::GradeValues kCoffeeCount{kKaFeiJi, {1, 2, 3}};
inline constexpr kit::GradeValues kSaladCount{kShaLaJi, {1, 2, 3}};

// Fried and baked food waits this long before it burns.
inline constexpr float kBurnSeconds = 9;

}  // namespace dangao
