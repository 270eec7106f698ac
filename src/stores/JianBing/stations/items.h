#pragma once
// The pancake stall's upgrade items, and the prices and cook times that grow
// with them. Each value is written here once; the stations and the upgrade
// panel both read it.

#include "gameplay/kit/grades.h"

namespace jianbing {

using gamecore::UpgradeItem;

inline constexpr UpgradeItem kYouTiao{111};
inline constexpr UpgradeItem kShengCai{112};
inline constexpr UpgradeItem kXiaoCong{113};
inline constexpr UpgradeItem kJianBingGuo{114};
inline constexpr UpgradeItem kJianBingDan{115};
inline constexpr UpgradeItem kDouJiang{121};
inline constexpr UpgradeItem kDouJiangJi{122};
inline constexpr UpgradeItem kYuMi{131};
inline constexpr UpgradeItem kYuMiGuo{132};
inline constexpr UpgradeItem kBaoZi{141};
inline constexpr UpgradeItem kBaoZiLong{142};

// Prices, by the grade of the dish's item.
inline constexpr kit::GradeValues kPancakePrice{kJianBingDan, {9, 12, 18}};
inline constexpr kit::GradeValues kYouTiaoPrice{kYouTiao, {3, 6, 12}};
inline constexpr kit::GradeValues kShengCaiPrice{kShengCai, {3, 6, 12}};
inline constexpr kit::GradeValues kXiaoCongPrice{kXiaoCong, {3, 6, 12}};
inline constexpr kit::GradeValues kBaoZiPrice{kBaoZi, {4, 8, 15}};
inline constexpr kit::GradeValues kYuMiPrice{kYuMi, {4, 8, 15}};
inline constexpr kit::GradeValues kDouJiangPrice{kDouJiang, {3, 6, 10}};

// Cook times, by the grade of the cooker.
inline constexpr kit::GradeValues kSteamSeconds{kBaoZiLong, {7, 5, 3}};
inline constexpr kit::GradeValues kBoilSeconds{kYuMiGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kFillSeconds{kDouJiangJi, {7, 5, 3}};
// How fast a full cup's lid goes on.
inline constexpr kit::GradeValues kCupLidSpeed{kDouJiangJi, {1, 1.5f, 2}};
// How many steamers, corn pots and soy milk machines stand, by their grade.
inline constexpr kit::GradeValues kSteamerCount{kBaoZiLong, {1, 2, 3}};
inline constexpr kit::GradeValues kCornPotCount{kYuMiGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kSoyMachineCount{kDouJiangJi, {1, 2, 3}};
// How much faster the griddle's animations run.
inline constexpr kit::GradeValues kGriddleSpeed{kJianBingGuo, {1, 1.5f, 2.8f}};

}  // namespace jianbing
