#pragma once
// The hotpot-bowl stall's upgrade items, and the prices, times, counts and
// speeds that grow with them. Each value is written here once; the stations
// and the upgrade panel both read it.

#include "gameplay/kit/grades.h"

namespace malatang {

using gamecore::UpgradeItem;

inline constexpr UpgradeItem kMaLaTangGuo{1011};
inline constexpr UpgradeItem kMaLaTangMian{1012};
inline constexpr UpgradeItem kMaLaTang1{1013};
inline constexpr UpgradeItem kMaLaTang2{1014};
inline constexpr UpgradeItem kMaLaTang3{1015};
inline constexpr UpgradeItem kMaLaTang4{1016};
inline constexpr UpgradeItem kIceSodaGuo{1021};
inline constexpr UpgradeItem kIceSoda{1022};
inline constexpr UpgradeItem kKaoDouFuGuo{1031};
inline constexpr UpgradeItem kKaoDouFuPan{1032};
inline constexpr UpgradeItem kKaoDouFu{1033};
inline constexpr UpgradeItem kKaoDouFuJiang{1034};
inline constexpr UpgradeItem kDaBingGuo{1041};
inline constexpr UpgradeItem kDaBingDan{1042};

// Prices: a hotpot bowl's portions by the grade of each kind, the rest by
// the grade of their own item.
inline constexpr kit::GradeValues kKelpPrice{kMaLaTang1, {2, 5, 10}};
inline constexpr kit::GradeValues kMeatballPrice{kMaLaTang2, {2, 5, 10}};
inline constexpr kit::GradeValues kMushroomPrice{kMaLaTang3, {3, 6, 12}};
inline constexpr kit::GradeValues kShrimpPrice{kMaLaTang4, {3, 6, 12}};
inline constexpr kit::GradeValues kNoodlePrice{kMaLaTangMian, {4, 8, 16}};
inline constexpr kit::GradeValues kSodaPrice{kIceSoda, {3, 6, 12}};
inline constexpr kit::GradeValues kTofuPrice{kKaoDouFu, {4, 8, 16}};
inline constexpr kit::GradeValues kSaucePrice{kKaoDouFuJiang, {2, 5, 10}};
inline constexpr kit::GradeValues kPancakePrice{kDaBingDan, {10, 14, 22}};

// Cook times, by the grade of the pot, machine, grill or griddle.
inline constexpr kit::GradeValues kPotSeconds{kMaLaTangGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kSodaSeconds{kIceSodaGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kGrillSeconds{kKaoDouFuGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kGriddleSeconds{kDaBingGuo, {7, 5, 3}};
// How fast the pots, the soda machine and the griddles play and wait.
inline constexpr kit::GradeValues kPotSpeed{kMaLaTangGuo, {1, 1.4f, 2.33f}};
inline constexpr kit::GradeValues kSodaSpeed{kIceSodaGuo, {1, 1.5f, 2.25f}};
inline constexpr kit::GradeValues kGriddleSpeed{kDaBingGuo, {1, 1.4f, 2.33f}};
// How many pots, cups, grills and tofu plates stand.
inline constexpr kit::GradeValues kPotCount{kMaLaTangGuo, {4, 6, 8}};
inline constexpr kit::GradeValues kCupCount{kIceSodaGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kGrillCount{kKaoDouFuGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kTofuPlateCount{kKaoDouFuPan, {1, 2, 3}};

// Grilled tofu and pancakes wait this long before they burn; a pot never burns.
inline constexpr float kBurnSeconds = 9;

}  // namespace malatang
