#pragma once
// The meat-bun stall's upgrade items, and the prices, times, counts and
// speeds that grow with them. Each value is written here once; the stations
// and the upgrade panel both read it.

#include "gameplay/kit/grades.h"

namespace roujiamo {

using gamecore::UpgradeItem;

inline constexpr UpgradeItem kMoMoGuo{311};
inline constexpr UpgradeItem kMoMoPan{312};
inline constexpr UpgradeItem kMoMoRouXian{313};
inline constexpr UpgradeItem kMoMoDianCai{314};
inline constexpr UpgradeItem kMoMoRouXianCaiBan{315};
inline constexpr UpgradeItem kYinLiao{321};
inline constexpr UpgradeItem kYinLiaoJi{322};
inline constexpr UpgradeItem kChaoFan{331};
inline constexpr UpgradeItem kChaoFanGuo{332};
inline constexpr UpgradeItem kChaoFanPan{333};
inline constexpr UpgradeItem kChaoFanJiTui{334};
inline constexpr UpgradeItem kChaoFanCai{335};
inline constexpr UpgradeItem kKaoChang{341};
inline constexpr UpgradeItem kKaoChangJi{342};

// Prices, by the grade of the dish's item.
inline constexpr kit::GradeValues kBunPrice{kMoMoRouXian, {12, 18, 26}};
inline constexpr kit::GradeValues kGarnishPrice{kMoMoDianCai, {4, 8, 15}};
inline constexpr kit::GradeValues kDrinkPrice{kYinLiao, {3, 6, 12}};
inline constexpr kit::GradeValues kRicePrice{kChaoFan, {6, 12, 20}};
inline constexpr kit::GradeValues kChickenLegPrice{kChaoFanJiTui, {4, 8, 15}};
inline constexpr kit::GradeValues kGreensPrice{kChaoFanCai, {3, 6, 12}};
inline constexpr kit::GradeValues kSausagePrice{kKaoChang, {5, 10, 20}};

// Cook times, by the grade of the cooker.
inline constexpr kit::GradeValues kBunSeconds{kMoMoGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kFillSeconds{kYinLiaoJi, {7, 5, 3}};
inline constexpr kit::GradeValues kRiceSeconds{kChaoFanGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kSausageSeconds{kKaoChangJi, {7, 5, 3}};
// How fast the griddle fries and the knife chops.
inline constexpr kit::GradeValues kGriddleSpeed{kMoMoGuo, {1, 1.5f, 3}};
inline constexpr kit::GradeValues kKnifeSpeed{kMoMoRouXianCaiBan, {1, 1.5f, 3}};
// How many cookers, plates, machines and places stand.
inline constexpr kit::GradeValues kGriddleCount{kMoMoGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kBunPlateCount{kMoMoPan, {1, 2, 3}};
inline constexpr kit::GradeValues kDispenserCount{kYinLiaoJi, {1, 2, 3}};
inline constexpr kit::GradeValues kWokCount{kChaoFanGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kRicePlateCount{kChaoFanPan, {1, 2, 3}};
inline constexpr kit::GradeValues kSausageCount{kKaoChangJi, {1, 2, 3}};

// Food waits this long on the griddle or in the wok before it burns.
inline constexpr float kBurnSeconds = 9;

}  // namespace roujiamo
