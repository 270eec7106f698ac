#pragma once
// The rice-noodle stall's upgrade items, and the prices, times and counts
// that grow with them. Each value is written here once; the stations and the
// upgrade panel both read it.

#include "gameplay/kit/grades.h"

namespace mixian {

using gamecore::UpgradeItem;

inline constexpr UpgradeItem kMiXianGuo{211};
inline constexpr UpgradeItem kMiXianWan{212};
inline constexpr UpgradeItem kMiXianJiaoTou{213};
inline constexpr UpgradeItem kMiXianQingCai{214};
inline constexpr UpgradeItem kMiXianJiDan{215};
inline constexpr UpgradeItem kZhou{221};
inline constexpr UpgradeItem kZhouGuo{222};
inline constexpr UpgradeItem kJianJiao{231};
inline constexpr UpgradeItem kJianJiaoJiang{232};
inline constexpr UpgradeItem kJianJiaoGuo{233};
inline constexpr UpgradeItem kJianJiaoPan{234};
inline constexpr UpgradeItem kBaBa{241};
inline constexpr UpgradeItem kBaBaGuo{242};

// Prices, by the grade of the dish's item.
inline constexpr kit::GradeValues kNoodlePrice{kMiXianJiaoTou, {12, 18, 26}};
inline constexpr kit::GradeValues kGreensPrice{kMiXianQingCai, {3, 6, 10}};
inline constexpr kit::GradeValues kEggPrice{kMiXianJiDan, {4, 8, 15}};
inline constexpr kit::GradeValues kPorridgePrice{kZhou, {3, 6, 12}};
inline constexpr kit::GradeValues kDumplingPrice{kJianJiao, {5, 10, 20}};
inline constexpr kit::GradeValues kSaucePrice{kJianJiaoJiang, {3, 6, 12}};
inline constexpr kit::GradeValues kCakePrice{kBaBa, {5, 10, 20}};

// Cook times, by the grade of the cooker.
inline constexpr kit::GradeValues kNoodleSeconds{kMiXianGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kPorridgeSeconds{kZhouGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kFrySeconds{kJianJiaoGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kSteamSeconds{kBaBaGuo, {7, 5, 3}};
// How fast the strainer dips and lifts.
inline constexpr kit::GradeValues kStrainerSpeed{kMiXianGuo, {1, 1.5f, 2}};
// How many cookers, bowls, plates and output places stand.
inline constexpr kit::GradeValues kCookerCount{kMiXianGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kBowlCount{kMiXianWan, {1, 2, 3}};
inline constexpr kit::GradeValues kPorridgeCount{kZhouGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kPanCount{kJianJiaoGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kPlateCount{kJianJiaoPan, {1, 2, 3}};
inline constexpr kit::GradeValues kCakeCount{kBaBaGuo, {1, 2, 3}};

// Food waits this long in its cooker before it burns.
inline constexpr float kBurnSeconds = 9;

}  // namespace mixian
