#pragma once
// The fair's upgrade items, and the prices, times and counts that grow with
// them. Each value is written here once; the stations and the upgrade panel
// both read it.

#include "gameplay/kit/grades.h"

namespace chunjie {

using gamecore::UpgradeItem;

inline constexpr UpgradeItem kPenCai{351};
inline constexpr UpgradeItem kPenCaiGuo{352};
inline constexpr UpgradeItem kNianGaoGuo{361};
inline constexpr UpgradeItem kNianGao1{362};
inline constexpr UpgradeItem kNianGao2{363};
inline constexpr UpgradeItem kChaoCaiGuo{371};
inline constexpr UpgradeItem kChaoCaiPan{372};
inline constexpr UpgradeItem kChaoCai1{373};
inline constexpr UpgradeItem kChaoCai2{374};
inline constexpr UpgradeItem kChaoCai3{375};
inline constexpr UpgradeItem kLaRou{381};
inline constexpr UpgradeItem kLaRouCaiBan{382};
inline constexpr UpgradeItem kLaRouPan{383};
inline constexpr UpgradeItem kKaoJiGuo{391};
inline constexpr UpgradeItem kKaoJi{392};

// Prices, by the grade of the dish's item.
inline constexpr kit::GradeValues kPenCaiPrice{kPenCai, {6, 12, 24}};
inline constexpr kit::GradeValues kNianGao1Price{kNianGao1, {3, 6, 12}};
inline constexpr kit::GradeValues kNianGao2Price{kNianGao2, {3, 6, 12}};
inline constexpr kit::GradeValues kChaoCai1Price{kChaoCai1, {3, 6, 12}};
inline constexpr kit::GradeValues kChaoCai2Price{kChaoCai2, {5, 10, 20}};
inline constexpr kit::GradeValues kChaoCai3Price{kChaoCai3, {5, 10, 20}};
inline constexpr kit::GradeValues kLaRouPrice{kLaRou, {5, 10, 20}};
inline constexpr kit::GradeValues kKaoJiPrice{kKaoJi, {6, 12, 24}};
// Each sauce on cured meat and the side dish with a chicken add a flat price.
inline constexpr int kSaucePrice = 2;
inline constexpr int kSideDishPrice = 2;

// Cook times, by the grade of the cooker.
inline constexpr kit::GradeValues kPenCaiSeconds{kPenCaiGuo, {7, 5, 3}};
// How fast the fire under the basin pot flickers.
inline constexpr kit::GradeValues kStoveSpeed{kPenCaiGuo, {1, 1.4f, 2.33f}};
inline constexpr kit::GradeValues kNianGaoSeconds{kNianGaoGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kChaoCaiSeconds{kChaoCaiGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kChopSeconds{kLaRouCaiBan, {7, 5, 3}};
inline constexpr kit::GradeValues kRoastSeconds{kKaoJiGuo, {7, 5, 3}};
// How fast the pot and the pans play, and the board's chopping pace.
inline constexpr kit::GradeValues kPenCaiSpeed{kPenCaiGuo, {1, 1.4f, 2.33f}};
inline constexpr kit::GradeValues kNianGaoSpeed{kNianGaoGuo, {1, 1.4f, 2.33f}};
inline constexpr kit::GradeValues kChopSpeed{kLaRouCaiBan, {2, 3, 4.5f}};
inline constexpr kit::GradeValues kChopSoundInterval{kLaRouCaiBan, {0.833f, 0.555f, 0.37f}};
// How many pans, woks and plates stand.
inline constexpr kit::GradeValues kNianGaoPans{kNianGaoGuo, {2, 3, 4}};
inline constexpr kit::GradeValues kChaoCaiWoks{kChaoCaiGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kChaoCaiPlates{kChaoCaiPan, {1, 2, 3}};
inline constexpr kit::GradeValues kLaRouPlates{kLaRouPan, {1, 2, 3}};

// Done food waits this long in the basin pot, a wok or a roaster before it burns.
inline constexpr float kBurnSeconds = 6;

}  // namespace chunjie
