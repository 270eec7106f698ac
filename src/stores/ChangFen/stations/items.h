#pragma once
// The rice-roll stall's upgrade items, and the prices, times, counts and
// speeds that grow with them. Each value is written here once; the stations
// and the upgrade panel both read it.

#include "gameplay/kit/grades.h"

namespace changfen {

using gamecore::UpgradeItem;

inline constexpr UpgradeItem kChangFenGuo{1311};
inline constexpr UpgradeItem kChangFenPan{1312};
inline constexpr UpgradeItem kChangFenXianLiao{1313};
inline constexpr UpgradeItem kChangFenP1{1314};
inline constexpr UpgradeItem kChangFenP2{1315};
inline constexpr UpgradeItem kZaoChaGuo{1321};
inline constexpr UpgradeItem kZaoCha1{1322};
inline constexpr UpgradeItem kZaoCha2{1323};
inline constexpr UpgradeItem kZaoCha3{1324};
inline constexpr UpgradeItem kZaoCha4{1325};
inline constexpr UpgradeItem kNiuHeGuo{1331};
inline constexpr UpgradeItem kNiuHeSrc{1332};
inline constexpr UpgradeItem kYunTunGuo{1341};
inline constexpr UpgradeItem kYunTun{1342};
inline constexpr UpgradeItem kYunTunMian{1343};

// Prices, by the grade of the part's item. A rice roll is its filling and
// its toppings; dim sum is the sum of its baskets; wonton noodles are the
// wontons and the noodles.
inline constexpr kit::GradeValues kRollPrice{kChangFenXianLiao, {4, 7, 10}};
inline constexpr kit::GradeValues kP1Price{kChangFenP1, {1, 3, 5}};
inline constexpr kit::GradeValues kP2Price{kChangFenP2, {2, 5, 8}};
inline constexpr kit::GradeValues kDimSumPrices[] = {
    {kZaoCha1, {2, 5, 8}}, {kZaoCha2, {2, 5, 8}}, {kZaoCha3, {3, 6, 9}}, {kZaoCha4, {3, 6, 9}}};
inline constexpr kit::GradeValues kBeefNoodlePrice{kNiuHeSrc, {4, 7, 10}};
inline constexpr kit::GradeValues kWontonPrice{kYunTun, {2, 5, 8}};
inline constexpr kit::GradeValues kNoodlePrice{kYunTunMian, {2, 4, 6}};

// Cook times, by the grade of the steamer, wok or pot; the wonton pot's is
// each of its two halves.
inline constexpr kit::GradeValues kRollSeconds{kChangFenGuo, {6.5f, 4.5f, 2.5f}};
inline constexpr kit::GradeValues kDimSumSeconds{kZaoChaGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kWokSeconds{kNiuHeGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kHalfBoilSeconds{kYunTunGuo, {3.5f, 2.5f, 1.5f}};
// A steamer drawer of a higher grade slides its roll out faster.
inline constexpr kit::GradeValues kDrawerSpeed{kChangFenGuo, {1, 1.414f, 2}};
// How many drawers, rice-roll plates, baskets, noodle plates and bowls stand.
inline constexpr kit::GradeValues kDrawerCount{kChangFenGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kRollPlateCount{kChangFenPan, {1, 2, 3}};
inline constexpr kit::GradeValues kBasketCount{kZaoChaGuo, {4, 6, 8}};
inline constexpr kit::GradeValues kNoodlePlateCount{kNiuHeGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kBowlCount{kYunTunGuo, {1, 2, 3}};

// Food waiting in a drawer, the wok or the pot burns after this long.
inline constexpr float kBurnSeconds = 9;

}  // namespace changfen
