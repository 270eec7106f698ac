#pragma once
// The ice-lolly stall's upgrade items, and the prices, times and counts that
// grow with them. Each value is written here once; the stations and the
// upgrade panel both read it.

#include "gameplay/kit/grades.h"

namespace xuegao {

using gamecore::UpgradeItem;

inline constexpr UpgradeItem kXueGaoGuo{1061};
inline constexpr UpgradeItem kXueGaoPan{1062};
inline constexpr UpgradeItem kXueGao{1063};
inline constexpr UpgradeItem kXueGaoP1{1064};
inline constexpr UpgradeItem kXueGaoP2{1065};
inline constexpr UpgradeItem kXueGaoBingGui{1066};
inline constexpr UpgradeItem kShuangPiNaiGuo{1071};
inline constexpr UpgradeItem kShuangPiNai{1072};
inline constexpr UpgradeItem kShuangPiNaiP1{1073};
inline constexpr UpgradeItem kBaoBingGuo{1081};
inline constexpr UpgradeItem kBaoBingP1{1082};
inline constexpr UpgradeItem kBaoBingP2{1083};
inline constexpr UpgradeItem kTianTongGuo{1091};
inline constexpr UpgradeItem kTianTong{1092};
inline constexpr UpgradeItem kTianTongP1{1093};

// Prices, by the grade of the part's item. A lolly dipped in a colour adds
// that colour's price; the milk and the drink add their topping's.
inline constexpr kit::GradeValues kLollyPrice{kXueGao, {4, 8, 12}};
inline constexpr kit::GradeValues kColor1Price{kXueGaoP1, {2, 5, 8}};
inline constexpr kit::GradeValues kColor2Price{kXueGaoP2, {3, 6, 9}};
inline constexpr kit::GradeValues kMilkPrice{kShuangPiNai, {3, 6, 9}};
inline constexpr kit::GradeValues kMilkToppingPrice{kShuangPiNaiP1, {2, 5, 8}};
inline constexpr kit::GradeValues kDrinkPrice{kTianTong, {3, 6, 9}};
inline constexpr kit::GradeValues kDrinkToppingPrice{kTianTongP1, {2, 5, 8}};
// Plain shaved ice costs the same at every grade; P1 sets the price it
// becomes, P2 adds its own.
inline constexpr int kIcePrice = 6;
inline constexpr kit::GradeValues kIceP1Price{kBaoBingP1, {8, 11, 14}};
inline constexpr kit::GradeValues kIceP2Price{kBaoBingP2, {3, 6, 9}};

// Freezing, steaming, shaving and filling times by the grade of the mould,
// the steamer, the shaver and the dispenser.
inline constexpr kit::GradeValues kFreezeSeconds{kXueGaoGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kMilkSeconds{kShuangPiNaiGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kIceSeconds{kBaoBingGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kDrinkSeconds{kTianTongGuo, {7, 5, 3}};
// How fast the dipping arm, the steamer and the shaver work.
inline constexpr kit::GradeValues kArmSpeed{kXueGaoPan, {1, 2, 4}};
inline constexpr kit::GradeValues kMilkSpeed{kShuangPiNaiGuo, {1, 1.5f, 2.25f}};
inline constexpr kit::GradeValues kIceSpeed{kBaoBingGuo, {1, 1.5f, 2.25f}};
// How many lollies a mould makes, and how many dipping stations, freezer
// slots, milk plates, shavers and dispensers stand.
inline constexpr kit::GradeValues kLolliesPerBatch{kXueGaoGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kDipStationCount{kXueGaoPan, {1, 2, 3}};
inline constexpr kit::GradeValues kFreezerSlots{kXueGaoBingGui, {1, 2, 3}};
inline constexpr kit::GradeValues kMilkPlateCount{kShuangPiNaiGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kShaverCount{kBaoBingGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kDispenserCount{kTianTongGuo, {1, 2, 3}};

// Lollies and shaved ice melt this long after they are ready.
inline constexpr float kMeltSeconds = 9;
// With the instant-cook prop a batch or a fill takes this long.
inline constexpr float kInstantSeconds = 0.2f;

}  // namespace xuegao
