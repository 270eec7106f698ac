#pragma once
// The mung-bean cake stall's upgrade items, and the prices, times and counts
// that grow with them. Each value is written here once; the stations and the
// upgrade panel both read it.

#include "gameplay/kit/grades.h"

namespace lvdougao {

using gamecore::UpgradeItem;

inline constexpr UpgradeItem kLvDouGaoGuo{1711};
inline constexpr UpgradeItem kLvDouGaoShape1{1712};
inline constexpr UpgradeItem kLvDouGaoShape2{1713};
inline constexpr UpgradeItem kLvDouGaoP1{1714};
inline constexpr UpgradeItem kLvDaGunGuo{1721};
inline constexpr UpgradeItem kLvDaGunPan{1722};
inline constexpr UpgradeItem kLvDaGunDouSha{1723};
inline constexpr UpgradeItem kLvDaGunP1{1724};
inline constexpr UpgradeItem kLvDaGunP2{1725};
inline constexpr UpgradeItem kZhuChaGuo{1731};
inline constexpr UpgradeItem kZhuChaT1{1732};
inline constexpr UpgradeItem kZhuChaT2{1733};
inline constexpr UpgradeItem kTaoPianGuo{1741};
inline constexpr UpgradeItem kTaoPianChe{1742};
inline constexpr UpgradeItem kTaoPianSrc{1743};

// Prices, by the grade of the dish's item, its shape or its topping.
inline constexpr kit::GradeValues kShape1Price{kLvDouGaoShape1, {5, 8, 11}};
inline constexpr kit::GradeValues kShape2Price{kLvDouGaoShape2, {5, 8, 11}};
inline constexpr kit::GradeValues kCakeP1Price{kLvDouGaoP1, {3, 6, 9}};
inline constexpr kit::GradeValues kRollPrice{kLvDaGunDouSha, {3, 5, 7}};
inline constexpr kit::GradeValues kRollP1Price{kLvDaGunP1, {1, 3, 5}};
inline constexpr kit::GradeValues kRollP2Price{kLvDaGunP2, {1, 3, 5}};
inline constexpr kit::GradeValues kTeaT1Price{kZhuChaT1, {4, 8, 12}};
inline constexpr kit::GradeValues kTeaT2Price{kZhuChaT2, {4, 8, 12}};
inline constexpr kit::GradeValues kSlicedPrice{kTaoPianSrc, {4, 8, 12}};

// Cook times, by the grade of the cooker or machine.
inline constexpr kit::GradeValues kBeanSeconds{kLvDouGaoGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kRollSeconds{kLvDaGunGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kTeaSeconds{kZhuChaGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kBatterSeconds{kTaoPianGuo, {4, 3, 2}};
inline constexpr kit::GradeValues kSliceSeconds{kTaoPianChe, {3, 2, 1}};

// How fast a sheet rolls and the cart slices, and how often its knife chops.
inline constexpr kit::GradeValues kRollSpeed{kLvDaGunGuo, {1.29f, 1.6f, 2.1f}};
inline constexpr kit::GradeValues kCartSpeed{kTaoPianChe, {1, 1.414f, 2}};
inline constexpr kit::GradeValues kChopSeconds{kTaoPianChe, {1.16f, 0.82f, 0.58f}};

// How many tray places, cookers, plates and portions stand.
inline constexpr kit::GradeValues kTrayPlaces{kLvDouGaoGuo, {2, 3, 4}};
inline constexpr kit::GradeValues kRollCookers{kLvDaGunGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kRollPlates{kLvDaGunPan, {1, 2, 3}};
inline constexpr kit::GradeValues kTeaPots{kZhuChaGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kBatterPortions{kTaoPianGuo, {1, 2, 3}};

// Food left done waits this long before it burns.
inline constexpr float kBurnSeconds = 9;
// A sheet with paste rolls for this long at speed 1.
inline constexpr float kRollingSeconds = 1.4f;

}  // namespace lvdougao
