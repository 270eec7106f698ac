#pragma once
// The grill stall's upgrade items, and the prices, times and counts that grow
// with them. Each value is written here once; the stations and the upgrade
// panel both read it. Item numbers follow the stations: the pit's items are
// 911 to 914, the milk tea's 921 and 922, the noodles' 931 to 935, the
// skewers' 941 and 942 and the soup's 951 and 952.

#include "gameplay/kit/grades.h"

namespace xinjiang {

using gamecore::UpgradeItem;

inline constexpr UpgradeItem kKaoBaoZiGuo{911};
inline constexpr UpgradeItem kKaoBaoZiPan{912};
inline constexpr UpgradeItem kKaoBaoZiCai{913};
inline constexpr UpgradeItem kKaoBaoZiRou{914};
inline constexpr UpgradeItem kJiangNaiCha{921};
inline constexpr UpgradeItem kJiangNaiChaJi{922};
inline constexpr UpgradeItem kChaoMianGuo{931};
inline constexpr UpgradeItem kChaoMianPan{932};
inline constexpr UpgradeItem kChaoMian{933};
inline constexpr UpgradeItem kChaoMianCai{934};
inline constexpr UpgradeItem kChaoMianRou{935};
inline constexpr UpgradeItem kKaoChuan{941};
inline constexpr UpgradeItem kKaoChuanJia{942};
inline constexpr UpgradeItem kWanZiTangGuo{951};
inline constexpr UpgradeItem kWanZiTang{952};

// Prices, by the grade of the part's item. A tray of buns costs 6 at every
// grade and its toppings add theirs (vegetables and meat at grade 3: 30); a
// bowl of soup with chilli costs 2 more at every grade.
inline constexpr int kTrayPrice = 6;
inline constexpr kit::GradeValues kTrayCaiPrice{kKaoBaoZiCai, {3, 6, 12}};
inline constexpr kit::GradeValues kTrayRouPrice{kKaoBaoZiRou, {3, 6, 12}};
inline constexpr kit::GradeValues kMilkTeaPrice{kJiangNaiCha, {3, 6, 12}};
inline constexpr kit::GradeValues kNoodlePrice{kChaoMian, {3, 6, 12}};
inline constexpr kit::GradeValues kNoodleCaiPrice{kChaoMianCai, {2, 5, 10}};
inline constexpr kit::GradeValues kNoodleRouPrice{kChaoMianRou, {3, 6, 12}};
inline constexpr kit::GradeValues kSkewerPrice{kKaoChuan, {3, 6, 12}};
inline constexpr kit::GradeValues kSoupPrice{kWanZiTang, {4, 8, 16}};
inline constexpr int kChilliPrice = 2;

// Cook times, by the grade of the pit, dispenser, wok, grill rack or pot.
inline constexpr kit::GradeValues kBakeSeconds{kKaoBaoZiGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kPourSeconds{kJiangNaiChaJi, {7, 5, 3}};
inline constexpr kit::GradeValues kFrySeconds{kChaoMianGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kGrillSeconds{kKaoChuanJia, {7, 5, 3}};
inline constexpr kit::GradeValues kSoupSeconds{kWanZiTangGuo, {7, 5, 3}};

// The milk-tea cup's look, and how fast the pourer moves, by their grades.
inline constexpr kit::GradeValues kCupGrade{kJiangNaiCha, {1, 2, 3}};
inline constexpr kit::GradeValues kPourerSpeed{kJiangNaiChaJi, {1, 1.4f, 2.33f}};

// The grade digit in the names of the noodles', skewers' and soup machine's clips.
inline constexpr kit::GradeValues kNoodleGrade{kChaoMian, {1, 2, 3}};
inline constexpr kit::GradeValues kSkewerGrade{kKaoChuan, {1, 2, 3}};
inline constexpr kit::GradeValues kPotGrade{kWanZiTangGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kSoupGrade{kWanZiTang, {1, 2, 3}};

// How many buns a group holds, and how many trays, dispensers, woks, noodle
// plates, grill places and bowls stand.
inline constexpr kit::GradeValues kBunsPerGroup{kKaoBaoZiGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kTrayCount{kKaoBaoZiPan, {1, 2, 3}};
inline constexpr kit::GradeValues kDispenserCount{kJiangNaiChaJi, {1, 2, 3}};
inline constexpr kit::GradeValues kWokCount{kChaoMianGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kNoodlePlateCount{kChaoMianPan, {1, 2, 3}};
inline constexpr kit::GradeValues kGrillCount{kKaoChuanJia, {1, 2, 3}};
inline constexpr kit::GradeValues kBowlCount{kWanZiTangGuo, {1, 2, 3}};

// The pit's six groups, each of up to three buns, fill trays of six.
inline constexpr int kGroupCount = 6;
inline constexpr int kTraySlots = 6;
// Baked buns, noodles and skewers wait this long before they burn.
inline constexpr float kBurnSeconds = 9;
// With the instant-cook prop the pit, wok and grill are done after this long.
inline constexpr float kInstantSeconds = 0.2f;

}  // namespace xinjiang
