#pragma once
// The sugar-painting stall's upgrade items, and the prices, times, counts and
// speeds that grow with them. Each value is written here once; the stations
// and the upgrade panel both read it.

#include "gameplay/kit/grades.h"

namespace tanghua {

using gamecore::UpgradeItem;

// One item a shape: its grade sets the painting's picture and price.
inline constexpr UpgradeItem kTangHua1{451};
inline constexpr UpgradeItem kTangHua2{452};
inline constexpr UpgradeItem kTangHua3{453};
inline constexpr UpgradeItem kTangHua4{454};
inline constexpr UpgradeItem kTangHua5{455};
inline constexpr UpgradeItem kTangHua6{456};
inline constexpr UpgradeItem kTangHuLuGuo{461};
inline constexpr UpgradeItem kTangHuLuPan{462};
inline constexpr UpgradeItem kTangHuLuShanZha{463};
inline constexpr UpgradeItem kTangHuLuShuiGuo{464};
inline constexpr UpgradeItem kMianHuaTangGuo{471};
inline constexpr UpgradeItem kMianHuaTangTang{472};
inline constexpr UpgradeItem kMianHuaTangPeiLiao{473};
inline constexpr UpgradeItem kMianHuaTangBaoZhuang{474};

// A painting pays (shape + 4) coins a grade: a circle 5, 10, 15, an S 10, 20, 30.
inline constexpr kit::GradeValues kShapePrices[] = {{kTangHua1, {5, 10, 15}}, {kTangHua2, {6, 12, 18}},
                                                    {kTangHua3, {7, 14, 21}}, {kTangHua4, {8, 16, 24}},
                                                    {kTangHua5, {9, 18, 27}}, {kTangHua6, {10, 20, 30}}};
inline constexpr kit::GradeValues kHawsPrice{kTangHuLuShanZha, {5, 10, 15}};
inline constexpr kit::GradeValues kFruitPrice{kTangHuLuShuiGuo, {5, 10, 15}};
inline constexpr kit::GradeValues kFlossPrice{kMianHuaTangTang, {5, 10, 15}};
inline constexpr kit::GradeValues kToppingPrice{kMianHuaTangPeiLiao, {3, 6, 9}};
inline constexpr kit::GradeValues kWrappingPrice{kMianHuaTangBaoZhuang, {3, 6, 9}};

// The syrup pot boils at this speed: a batch of 6.999 s takes 5 and 3 at the
// higher grades, and a pour takes 1 s over the same speed.
inline constexpr kit::GradeValues kPotSpeed{kTangHuLuGuo, {1, 1.4f, 2.3333333f}};
inline constexpr kit::GradeValues kPotSeconds{kTangHuLuGuo, {6.999f, 4.999f, 3.0f}};
inline constexpr kit::GradeValues kFlossSeconds{kMianHuaTangGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kPotCount{kTangHuLuGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kSkewerCount{kTangHuLuPan, {1, 2, 3}};
inline constexpr kit::GradeValues kFlossCount{kMianHuaTangGuo, {1, 2, 3}};

// Done syrup waits this long before it burns.
inline constexpr float kSyrupBurnSeconds = 4.5f;

}  // namespace tanghua
