#pragma once
// The barbecue stall's upgrade items, and the prices, times and counts that
// grow with them. Each value is written here once; the stations and the
// upgrade panel both read it.

#include "gameplay/kit/grades.h"

namespace shaokao {

using gamecore::UpgradeItem;

inline constexpr UpgradeItem kKaoLaJiao{751};
inline constexpr UpgradeItem kKaoYuMi{752};
inline constexpr UpgradeItem kKaoDouJin{753};
inline constexpr UpgradeItem kKaoJiRou{754};
inline constexpr UpgradeItem kKaoXia{755};
inline constexpr UpgradeItem kKaoJia{756};
inline constexpr UpgradeItem kMaoDou{761};
inline constexpr UpgradeItem kMaoDouJi{762};
inline constexpr UpgradeItem kTieBanYouYu{771};
inline constexpr UpgradeItem kTieBanShengHao{772};
inline constexpr UpgradeItem kTieBanNiuPai{773};
inline constexpr UpgradeItem kTieBan{774};
inline constexpr UpgradeItem kTieBanPan{775};
inline constexpr UpgradeItem kPiJiu{781};
inline constexpr UpgradeItem kPiJiuJi{782};

// Prices, by the grade of the dish's item: a skewer by its kind's, an
// iron-plate dish by its meat's.
inline constexpr kit::GradeValues kDouJinPrice{kKaoDouJin, {4, 8, 16}};
inline constexpr kit::GradeValues kYuMiPrice{kKaoYuMi, {4, 8, 16}};
inline constexpr kit::GradeValues kLaJiaoPrice{kKaoLaJiao, {4, 8, 16}};
inline constexpr kit::GradeValues kJiRouPrice{kKaoJiRou, {6, 12, 24}};
inline constexpr kit::GradeValues kXiaPrice{kKaoXia, {6, 12, 24}};
inline constexpr kit::GradeValues kYouYuPrice{kTieBanYouYu, {9, 15, 27}};
inline constexpr kit::GradeValues kNiuPaiPrice{kTieBanNiuPai, {9, 15, 27}};
inline constexpr kit::GradeValues kShengHaoPrice{kTieBanShengHao, {9, 15, 27}};
inline constexpr kit::GradeValues kPiJiuPrice{kPiJiu, {4, 8, 16}};
inline constexpr kit::GradeValues kMaoDouPrice{kMaoDou, {4, 8, 16}};

// Cook times, by the grade of the cooker or machine: a skewer spends half
// its grilling time on each side.
inline constexpr kit::GradeValues kGrillSeconds{kKaoJia, {6, 4, 2}};
inline constexpr kit::GradeValues kTieBanSeconds{kTieBan, {7, 5, 3}};
inline constexpr kit::GradeValues kPiJiuSeconds{kPiJiuJi, {7, 5, 3}};
inline constexpr kit::GradeValues kMaoDouSeconds{kMaoDouJi, {7, 5, 3}};
// How fast the skewers' grilling and the edamame machine's lid play.
inline constexpr kit::GradeValues kGrillSpeed{kKaoJia, {1, 1.414f, 2}};
inline constexpr kit::GradeValues kMaoDouPutSpeed{kMaoDouJi, {1, 1.5f, 2.25f}};
// How many grill places, rack places, iron-plate cookers of each kind,
// plates, beer taps and edamame bowls stand. The rack follows the grill's
// item too, so only the grill's count is the item's count of places.
inline constexpr kit::GradeValues kGrillCount{kKaoJia, {2, 4, 6}};
inline constexpr kit::GradeValues kRackCount{kKaoJia, {3, 4, 5}};
inline constexpr kit::GradeValues kTieBanCount{kTieBan, {1, 2, 3}};
inline constexpr kit::GradeValues kTieBanPanCount{kTieBanPan, {1, 2, 3}};
inline constexpr kit::GradeValues kPiJiuCount{kPiJiuJi, {1, 2, 3}};
inline constexpr kit::GradeValues kMaoDouCount{kMaoDouJi, {1, 2, 3}};

// Grilled and fried food waits this long before it burns.
inline constexpr float kBurnSeconds = 6;

}  // namespace shaokao
