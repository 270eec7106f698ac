#pragma once
// The cold-noodle stall's upgrade items, and the prices, times, counts and
// speeds that grow with them. Each value is written here once; the stations
// and the upgrade panel both read it.

#include "gameplay/kit/grades.h"

namespace lengmian {

using gamecore::UpgradeItem;

inline constexpr UpgradeItem kLengMianYangCong{511};
inline constexpr UpgradeItem kLengMianChang{512};
inline constexpr UpgradeItem kLengMianGuo{513};
inline constexpr UpgradeItem kLengMianPan{514};
inline constexpr UpgradeItem kLengMianQingCai{515};
inline constexpr UpgradeItem kLengMianFanQie{516};
inline constexpr UpgradeItem kSuanMeiTang{521};
inline constexpr UpgradeItem kSuanMeiTangJi{522};
inline constexpr UpgradeItem kTuDou{531};
inline constexpr UpgradeItem kTuDouGuo{532};
inline constexpr UpgradeItem kTuDouWan{533};
inline constexpr UpgradeItem kTuDouCong{534};
inline constexpr UpgradeItem kTuDouLaJiao{535};
inline constexpr UpgradeItem kZaoGao{541};
inline constexpr UpgradeItem kZaoGaoJi{542};

// Prices. The noodles' base follows the onion, and the sausage adds its share.
inline constexpr kit::GradeValues kNoodlePrice{kLengMianYangCong, {6, 9, 14}};
inline constexpr kit::GradeValues kSausagePrice{kLengMianChang, {2, 5, 10}};
inline constexpr kit::GradeValues kGreensPrice{kLengMianQingCai, {2, 5, 10}};
inline constexpr kit::GradeValues kTomatoPrice{kLengMianFanQie, {2, 5, 10}};
inline constexpr kit::GradeValues kDrinkPrice{kSuanMeiTang, {3, 6, 12}};
inline constexpr kit::GradeValues kPotatoPrice{kTuDou, {5, 10, 20}};
inline constexpr kit::GradeValues kScallionPrice{kTuDouCong, {3, 6, 12}};
inline constexpr kit::GradeValues kChiliPrice{kTuDouLaJiao, {3, 6, 12}};
inline constexpr kit::GradeValues kCakePrice{kZaoGao, {5, 10, 16}};

// Times: the fryer's, the drink's pour (its lead-in and finish follow the
// machine's speed) and the cake steamer's.
inline constexpr kit::GradeValues kFrySeconds{kTuDouGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kPourSeconds{kSuanMeiTangJi, {6.35f, 4.35f, 2.35f}};
inline constexpr kit::GradeValues kSteamSeconds{kZaoGaoJi, {7, 5, 3}};

// How fast the griddle and the drink machine work: every wait is divided by it.
inline constexpr kit::GradeValues kGriddleSpeed{kLengMianGuo, {1, 1.45f, 2}};
inline constexpr kit::GradeValues kDrinkSpeed{kSuanMeiTangJi, {1, 1.4f, 2.33f}};

// How many cookers, plates, machines and trays stand.
inline constexpr kit::GradeValues kGriddleCount{kLengMianGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kNoodlePlateCount{kLengMianPan, {1, 2, 3}};
inline constexpr kit::GradeValues kDrinkCount{kSuanMeiTangJi, {1, 2, 3}};
inline constexpr kit::GradeValues kFryerCount{kTuDouGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kBowlCount{kTuDouWan, {1, 2, 3}};
inline constexpr kit::GradeValues kCakeCount{kZaoGaoJi, {1, 2, 3}};

// Noodles and potatoes wait this long before they burn.
inline constexpr float kBurnSeconds = 9;

}  // namespace lengmian
