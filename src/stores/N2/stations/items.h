#pragma once
// The lantern stall's upgrade items, and the prices, times and counts that
// grow with them. Each value is written here once; the stations and the
// upgrade panel both read it.

#include "gameplay/kit/grades.h"

#include <array>

namespace n2 {

using gamecore::UpgradeItem;

inline constexpr UpgradeItem kHuaDengT1{861};
inline constexpr UpgradeItem kHuaDengT2{862};
inline constexpr UpgradeItem kHuaDengT3{863};
inline constexpr UpgradeItem kTangYuanGuo{871};
inline constexpr UpgradeItem kTangYuanPan{872};
inline constexpr UpgradeItem kTangYuan{873};
inline constexpr UpgradeItem kTangYuanP1{874};
inline constexpr UpgradeItem kTangYuanP2{875};
inline constexpr UpgradeItem kZhaTangYuanGuo{881};
inline constexpr UpgradeItem kZhaTangYuanPan{882};
inline constexpr UpgradeItem kZhaTangYuan{883};
inline constexpr UpgradeItem kZhaTangYuanP1{884};
inline constexpr UpgradeItem kHeDengT1{891};
inline constexpr UpgradeItem kHeDengT2{892};
inline constexpr UpgradeItem kHeDengT3{893};

// Each lantern type is its own item: its pictures and its price follow it.
inline constexpr std::array kHuaDengItems{kHuaDengT1, kHuaDengT2, kHuaDengT3};
inline constexpr std::array kHeDengItems{kHeDengT1, kHeDengT2, kHeDengT3};

// Prices, by the grade of the dish's or the topping's item.
inline constexpr std::array kHuaDengPrices{kit::GradeValues{kHuaDengT1, {6, 12, 18}},
                                           kit::GradeValues{kHuaDengT2, {7, 14, 21}},
                                           kit::GradeValues{kHuaDengT3, {8, 16, 24}}};
inline constexpr std::array kHeDengPrices{kit::GradeValues{kHeDengT1, {4, 8, 12}},
                                          kit::GradeValues{kHeDengT2, {5, 10, 15}},
                                          kit::GradeValues{kHeDengT3, {6, 12, 18}}};
inline constexpr kit::GradeValues kTangYuanPrice{kTangYuan, {3, 6, 9}};
inline constexpr kit::GradeValues kTangYuanP1Price{kTangYuanP1, {2, 5, 8}};
inline constexpr kit::GradeValues kTangYuanP2Price{kTangYuanP2, {2, 5, 8}};
inline constexpr kit::GradeValues kZhaTangYuanPrice{kZhaTangYuan, {3, 6, 9}};
inline constexpr kit::GradeValues kZhaTangYuanP1Price{kZhaTangYuanP1, {2, 5, 8}};

// Boiling and frying times, by the grade of the pots and pans; their clips
// run faster with them.
inline constexpr kit::GradeValues kPotSeconds{kTangYuanGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kPanSeconds{kZhaTangYuanGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kPotSpeed{kTangYuanGuo, {1, 1.5f, 2.25f}};
inline constexpr kit::GradeValues kPanSpeed{kZhaTangYuanGuo, {1, 1.5f, 2.25f}};
// How many pots, bowls, pans and plates stand.
inline constexpr kit::GradeValues kPotCount{kTangYuanGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kBowlCount{kTangYuanPan, {1, 2, 3}};
inline constexpr kit::GradeValues kPanCount{kZhaTangYuanGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kPlateCount{kZhaTangYuanPan, {1, 2, 3}};

// Done dumplings wait this long before they burn.
inline constexpr float kBurnSeconds = 9;
// The dumplings go in for this long, and the instant-cook prop takes no more.
inline constexpr float kPutSeconds = 0.2f;

// The store's lantern grades: the grade of a lantern type's item, 1 for any
// other type.
struct N2Util {
    static int GetHuaDengGrade(int type);
    static int GetHeDengGrade(int type);
};

}  // namespace n2
