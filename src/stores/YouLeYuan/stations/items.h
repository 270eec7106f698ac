#pragma once
// The funfair stall's upgrade items, and the prices, times and counts that
// grow with them. Each value is written here once; the stations and the
// upgrade panel both read it.

#include "gameplay/kit/grades.h"

namespace youleyuan {

using gamecore::UpgradeItem;

inline constexpr UpgradeItem kBaoMiHuaJi{1361};
inline constexpr UpgradeItem kBaoMiHuaBei1{1362};
inline constexpr UpgradeItem kBaoMiHuaBei2{1363};
inline constexpr UpgradeItem kBaoMiHuaSrc{1364};
inline constexpr UpgradeItem kDanGaoS4Ji{1371};
inline constexpr UpgradeItem kDanGaoS4Roll{1372};
inline constexpr UpgradeItem kDanGaoS4Pan{1373};
inline constexpr UpgradeItem kDanGaoS4NaiYou{1374};
inline constexpr UpgradeItem kDanGaoS4P1{1375};
inline constexpr UpgradeItem kDanGaoS4P2{1376};
inline constexpr UpgradeItem kQiQiu1{1381};
inline constexpr UpgradeItem kQiQiu2{1382};
inline constexpr UpgradeItem kYinLiaoS4Ji{1391};
inline constexpr UpgradeItem kYinLiaoS4T1{1392};
inline constexpr UpgradeItem kYinLiaoS4T2{1393};

// Prices, by the grade of the cup, the dish or its topping. A popcorn is its
// cup and its corn; a cake roll its sponge, its cream and its topping; the
// mixed balloon both balloons.
inline constexpr kit::GradeValues kSmallCupPrice{kBaoMiHuaBei1, {2, 5, 8}};
inline constexpr kit::GradeValues kLargeCupPrice{kBaoMiHuaBei2, {2, 5, 8}};
inline constexpr kit::GradeValues kPopcornPrice{kBaoMiHuaSrc, {4, 8, 12}};
inline constexpr kit::GradeValues kCakePrice{kDanGaoS4Pan, {5, 6, 7}};
inline constexpr kit::GradeValues kCreamPrice{kDanGaoS4NaiYou, {1, 3, 5}};
inline constexpr kit::GradeValues kP1Price{kDanGaoS4P1, {2, 5, 8}};
inline constexpr kit::GradeValues kP2Price{kDanGaoS4P2, {2, 5, 8}};
inline constexpr kit::GradeValues kBalloon1Price{kQiQiu1, {3, 6, 12}};
inline constexpr kit::GradeValues kBalloon2Price{kQiQiu2, {3, 6, 12}};
inline constexpr kit::GradeValues kDrinkT1Price{kYinLiaoS4T1, {5, 8, 11}};
inline constexpr kit::GradeValues kDrinkT2Price{kYinLiaoS4T2, {5, 8, 11}};

// How fast the pots, the cake machine and the rolling boards work: every
// wait of theirs is divided by it.
inline constexpr kit::GradeValues kPotSpeed{kBaoMiHuaJi, {1, 1.414f, 2}};
inline constexpr kit::GradeValues kOvenSpeed{kDanGaoS4Ji, {1, 1.414f, 2}};
inline constexpr kit::GradeValues kRollSpeed{kDanGaoS4Roll, {1, 1.414f, 2}};
// Cook times, by the grade of the machine or board.
inline constexpr kit::GradeValues kBakeSeconds{kDanGaoS4Ji, {3, 2.122f, 1.5f}};
inline constexpr kit::GradeValues kRollSeconds{kDanGaoS4Roll, {3, 2.122f, 1.5f}};
inline constexpr kit::GradeValues kDrinkSeconds{kYinLiaoS4Ji, {7, 5, 3}};
// How many pots, cakes a batch, rolling boards and drink machines there are.
inline constexpr kit::GradeValues kPotCount{kBaoMiHuaJi, {1, 2, 3}};
inline constexpr kit::GradeValues kCakesPerBatch{kDanGaoS4Ji, {1, 2, 3}};
inline constexpr kit::GradeValues kBoardCount{kDanGaoS4Roll, {1, 2, 3}};
inline constexpr kit::GradeValues kDrinkMachineCount{kYinLiaoS4Ji, {1, 2, 3}};

// Melted sugar and a baked batch wait this long before they burn; a creamed
// roll waits for its serving plate a little less.
inline constexpr float kBurnSeconds = 9;
inline constexpr float kRollBurnSeconds = 6;
// The popcorn pots hiss softly: their sugar sounds play at this volume.
inline constexpr float kSugarVolume = 0.38f;

}  // namespace youleyuan
