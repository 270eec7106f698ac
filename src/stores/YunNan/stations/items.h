#pragma once
// The Yunnan kitchen's upgrade items, and the prices, times, counts and
// speeds that grow with them. Each value is written here once; the stations
// and the upgrade panel both read it.

#include "gameplay/kit/grades.h"

namespace yunnan {

using gamecore::UpgradeItem;

inline constexpr UpgradeItem kMiXianGuo{1611};
inline constexpr UpgradeItem kMiXianTang1{1612};
inline constexpr UpgradeItem kMiXianTang2{1613};
inline constexpr UpgradeItem kMiXianP1{1614};
inline constexpr UpgradeItem kBoLuoFanGuo{1621};
inline constexpr UpgradeItem kBoLuoWaDao{1622};
inline constexpr UpgradeItem kBoLuoFan1{1623};
inline constexpr UpgradeItem kBoLuoFan2{1624};
inline constexpr UpgradeItem kBoLuoFan3{1625};
inline constexpr UpgradeItem kQiGuoJiGuo{1631};
inline constexpr UpgradeItem kQiGuoJiJun{1632};
inline constexpr UpgradeItem kQiGuoJiP1{1633};
inline constexpr UpgradeItem kKaoYuGuo{1641};
inline constexpr UpgradeItem kKaoYu{1642};
inline constexpr UpgradeItem kKaoYuP1{1643};

// Prices, by the grade of each part of the dish. A bowl of noodles pays for
// its soup and its topping; pineapple rice by its kind's item.
inline constexpr kit::GradeValues kTang1Price{kMiXianTang1, {2, 5, 8}};
inline constexpr kit::GradeValues kTang2Price{kMiXianTang2, {2, 5, 8}};
inline constexpr kit::GradeValues kMiXianP1Price{kMiXianP1, {6, 9, 12}};
inline constexpr kit::GradeValues kBoLuoFan1Price{kBoLuoFan1, {6, 9, 12}};
inline constexpr kit::GradeValues kBoLuoFan2Price{kBoLuoFan2, {6, 9, 12}};
inline constexpr kit::GradeValues kBoLuoFan3Price{kBoLuoFan3, {7, 11, 15}};
inline constexpr kit::GradeValues kQiGuoJiPrice{kQiGuoJiJun, {6, 8, 10}};
inline constexpr kit::GradeValues kQiGuoJiP1Price{kQiGuoJiP1, {1, 3, 5}};
inline constexpr kit::GradeValues kKaoYuPrice{kKaoYu, {3, 6, 9}};
inline constexpr kit::GradeValues kKaoYuP1Price{kKaoYuP1, {1, 3, 5}};

// Cook times, by the grade of the pot, steamer, knife or grill.
inline constexpr kit::GradeValues kMiXianSeconds{kMiXianGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kBoLuoFanSeconds{kBoLuoFanGuo, {6, 4, 2}};
inline constexpr kit::GradeValues kWaDaoSeconds{kBoLuoWaDao, {6, 4, 2}};
inline constexpr kit::GradeValues kQiGuoJiSeconds{kQiGuoJiGuo, {6.5f, 4.5f, 2.5f}};
inline constexpr kit::GradeValues kKaoYuSeconds{kKaoYuGuo, {7, 5, 3}};
// How fast the noodle pot and the knife move, and how often the knife sounds.
inline constexpr kit::GradeValues kMiXianSpeed{kMiXianGuo, {1, 1.414f, 2}};
inline constexpr kit::GradeValues kWaDaoSpeed{kBoLuoWaDao, {1, 2, 3}};
inline constexpr kit::GradeValues kWaDaoSoundSeconds{kBoLuoWaDao, {3, 2, 2}};
// How many soup pots and bowls, steamers, pots and grills stand, how many
// portions a batch of noodles gives and how many pineapple bowls the stock holds.
inline constexpr kit::GradeValues kMiXianCount{kMiXianGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kMiXianPortions{kMiXianGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kBoLuoFanCount{kBoLuoFanGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kBoLuoWanCount{kBoLuoWaDao, {1, 2, 3}};
inline constexpr kit::GradeValues kQiGuoJiCount{kQiGuoJiGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kKaoYuCount{kKaoYuGuo, {1, 2, 3}};

// Done soup, rice, chicken and fish wait this long before they burn; the
// noodles never burn.
inline constexpr float kBurnSeconds = 9;
// A first lesson cooks its noodles and its soup this quickly.
inline constexpr float kGuideCookSeconds = 3;
// The lid goes on a steamer, or the mushrooms into a pot, before the steaming.
inline constexpr float kLeadInSeconds = 0.2f;

}  // namespace yunnan
