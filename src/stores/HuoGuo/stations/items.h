#pragma once
// The hotpot stall's upgrade items, and the prices, times, counts and speeds
// that grow with them. Each value is written here once; the stations and the
// upgrade panel both read it.

#include "gameplay/kit/grades.h"

namespace huoguo {

using gamecore::UpgradeItem;

inline constexpr UpgradeItem kHuoGuoPan{611};
inline constexpr UpgradeItem kHuoGuoDiLiao{612};
inline constexpr UpgradeItem kHuoGuoCai{613};
inline constexpr UpgradeItem kHuoGuoYouDie{614};
inline constexpr UpgradeItem kHuoGuoMian{615};
inline constexpr UpgradeItem kBaoZaiGuo{621};
inline constexpr UpgradeItem kBaoZaiPan{622};
inline constexpr UpgradeItem kBaoZaiCai{623};
inline constexpr UpgradeItem kBaoZaiRou{624};
inline constexpr UpgradeItem kBaoZaiTang{625};
inline constexpr UpgradeItem kBaoZaiDan{626};
inline constexpr UpgradeItem kSodaJi{631};
inline constexpr UpgradeItem kSoda{632};
inline constexpr UpgradeItem kBoZaiGaoGuo{641};
inline constexpr UpgradeItem kBoZaiGao{642};

// Prices, by the grade of each part of the dish. A dish without options is
// priced by its own item, not by its machine's.
inline constexpr kit::GradeValues kSoupBasePrice{kHuoGuoDiLiao, {3, 6, 12}};
inline constexpr kit::GradeValues kHotpotVegPrice{kHuoGuoCai, {3, 6, 12}};
inline constexpr kit::GradeValues kTofuSkinPrice{kHuoGuoYouDie, {2, 5, 10}};
inline constexpr kit::GradeValues kNoodlePrice{kHuoGuoMian, {2, 5, 10}};
inline constexpr kit::GradeValues kRiceMeatPrice{kBaoZaiRou, {6, 9, 14}};
inline constexpr kit::GradeValues kRiceVegPrice{kBaoZaiCai, {2, 5, 10}};
inline constexpr kit::GradeValues kSoupPrice{kBaoZaiTang, {2, 5, 10}};
inline constexpr kit::GradeValues kEggPrice{kBaoZaiDan, {2, 5, 10}};
inline constexpr kit::GradeValues kSodaPrice{kSoda, {3, 6, 12}};
inline constexpr kit::GradeValues kBowlCakePrice{kBoZaiGao, {5, 10, 16}};

// Cook times, by the grade of the pot or machine.
inline constexpr kit::GradeValues kHotpotSeconds{kHuoGuoPan, {6, 4, 2}};
inline constexpr kit::GradeValues kSodaSeconds{kSodaJi, {7, 5, 3}};
inline constexpr kit::GradeValues kBowlCakeSeconds{kBoZaiGaoGuo, {7, 5, 3}};
// How fast the hotpots and the claypots play and wait.
inline constexpr kit::GradeValues kHotpotSpeed{kHuoGuoPan, {1, 1.414f, 2}};
inline constexpr kit::GradeValues kClaypotSpeed{kBaoZaiGuo, {1, 1.414f, 2}};
// How many pots, plates, dispensers and cake places stand.
inline constexpr kit::GradeValues kHotpotCount{kHuoGuoPan, {1, 2, 3}};
inline constexpr kit::GradeValues kClaypotCount{kBaoZaiGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kRicePlateCount{kBaoZaiPan, {1, 2, 3}};
inline constexpr kit::GradeValues kSodaCount{kSodaJi, {1, 2, 3}};
inline constexpr kit::GradeValues kBowlCakeCount{kBoZaiGaoGuo, {1, 2, 3}};

// A cooked hotpot waits this long for its stove, claypot rice for its
// toppings or its plate, before it burns.
inline constexpr float kHotpotBurnSeconds = 5;
inline constexpr float kRiceBurnSeconds = 9;

}  // namespace huoguo
