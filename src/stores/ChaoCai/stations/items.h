#pragma once
// The stir-fry stall's upgrade items, and the prices, times and counts that
// grow with them. Each value is written here once; the stations and the
// upgrade panel both read it.

#include "gameplay/kit/grades.h"

namespace chaocai {

using gamecore::UpgradeItem;

inline constexpr UpgradeItem kChaoCaiGuo{811};
inline constexpr UpgradeItem kChaoCaiQing{812};
inline constexpr UpgradeItem kChaoCaiDouFu{813};
inline constexpr UpgradeItem kChaoCaiYu{814};
inline constexpr UpgradeItem kChaoCaiPaiGu{815};
inline constexpr UpgradeItem kChengZhiJi{821};
inline constexpr UpgradeItem kChengZhi{822};
inline constexpr UpgradeItem kChengZhiNaiGai{823};
inline constexpr UpgradeItem kChaoShouGuo{831};
inline constexpr UpgradeItem kChaoShouPan{832};
inline constexpr UpgradeItem kChaoShou{833};
inline constexpr UpgradeItem kChaoShouYou{834};
inline constexpr UpgradeItem kChaoShouCai{835};
inline constexpr UpgradeItem kZhengDanJi{841};
inline constexpr UpgradeItem kZhengDan{842};

// Prices, by the grade of the part's item. A stir-fry is its rice and its
// portions; a juice and a wonton bowl grow with their own item, and their
// toppings add theirs.
inline constexpr int kRicePrice = 3;
inline constexpr kit::GradeValues kCeleryPrice{kChaoCaiQing, {2, 5, 10}};
inline constexpr kit::GradeValues kTofuPrice{kChaoCaiDouFu, {2, 5, 10}};
inline constexpr kit::GradeValues kFishPrice{kChaoCaiYu, {2, 5, 10}};
inline constexpr kit::GradeValues kRibsPrice{kChaoCaiPaiGu, {2, 5, 10}};
inline constexpr kit::GradeValues kJuicePrice{kChengZhi, {3, 6, 12}};
inline constexpr kit::GradeValues kCreamPrice{kChengZhiNaiGai, {2, 5, 10}};
inline constexpr kit::GradeValues kWontonPrice{kChaoShou, {3, 6, 12}};
inline constexpr kit::GradeValues kChiliOilPrice{kChaoShouYou, {2, 5, 10}};
inline constexpr kit::GradeValues kGreensPrice{kChaoShouCai, {2, 5, 10}};
inline constexpr kit::GradeValues kEggPrice{kZhengDan, {4, 8, 16}};

// Cook times, by the grade of the wok, dispenser, pot or steamer.
inline constexpr kit::GradeValues kWokSeconds{kChaoCaiGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kJuiceSeconds{kChengZhiJi, {7, 5, 3}};
inline constexpr kit::GradeValues kPotSeconds{kChaoShouGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kSteamSeconds{kZhengDanJi, {7, 5, 3}};
// The pot's boiling clip runs faster at higher grades.
inline constexpr kit::GradeValues kPotSpeed{kChaoShouGuo, {1, 1.5f, 2.25f}};
// How many woks, dispensers, pots, bowls and egg places stand.
inline constexpr kit::GradeValues kWokCount{kChaoCaiGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kDispenserCount{kChengZhiJi, {1, 2, 3}};
inline constexpr kit::GradeValues kPotCount{kChaoShouGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kBowlCount{kChaoShouPan, {1, 2, 3}};
inline constexpr kit::GradeValues kEggPlaceCount{kZhengDanJi, {1, 2, 3}};

// Woks and pots wait this long before their food burns.
inline constexpr float kBurnSeconds = 6;
// A dispenser and a pot take this long even with the instant-cook prop.
inline constexpr float kInstantSeconds = 0.2f;
// A wok's batch makes this many portions.
inline constexpr int kPortionsPerBatch = 3;

}  // namespace chaocai
