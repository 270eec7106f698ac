#pragma once
// The Sichuan snack stall's upgrade items, and the prices, times and counts
// that grow with them. Each value is written here once; the stations and the
// upgrade panel both read it.

#include "gameplay/kit/grades.h"

namespace sichuan {

using gamecore::UpgradeItem;

inline constexpr UpgradeItem kDanHongGaoGuo{1411};
inline constexpr UpgradeItem kDanHongGao1{1412};
inline constexpr UpgradeItem kDanHongGao2{1413};
inline constexpr UpgradeItem kDanHongGao3{1414};
inline constexpr UpgradeItem kDanHongGao4{1415};
inline constexpr UpgradeItem kDanHongGao5{1416};
inline constexpr UpgradeItem kDouHuaGuo{1421};
inline constexpr UpgradeItem kDouHuaPan{1422};
inline constexpr UpgradeItem kDouHuaP1{1423};
inline constexpr UpgradeItem kDouHuaP2Guo{1424};
inline constexpr UpgradeItem kDouHuaP2{1425};
inline constexpr UpgradeItem kBingFenWan{1431};
inline constexpr UpgradeItem kBingFenP1{1432};
inline constexpr UpgradeItem kDanJuanGuo{1441};
inline constexpr UpgradeItem kDanJuanP1{1442};

// A wheel cake's price, by its filling's grade.
inline constexpr kit::GradeValues kFilling1Price{kDanHongGao1, {4, 8, 16}};
inline constexpr kit::GradeValues kFilling2Price{kDanHongGao2, {4, 8, 16}};
inline constexpr kit::GradeValues kFilling3Price{kDanHongGao3, {5, 10, 20}};
inline constexpr kit::GradeValues kFilling4Price{kDanHongGao4, {5, 10, 20}};
inline constexpr kit::GradeValues kFilling5Price{kDanHongGao5, {6, 12, 24}};
// Tofu pudding pays 6 plain, this with its topping, and the flatbread's on top.
inline constexpr int kPlainDouHuaPrice = 6;
inline constexpr kit::GradeValues kDouHuaToppedPrice{kDouHuaP1, {8, 11, 14}};
inline constexpr kit::GradeValues kFlatbreadPrice{kDouHuaP2, {3, 6, 12}};
// Ice jelly pays 3 plain, egg rolls 8, and this with their topping.
inline constexpr int kPlainBingFenPrice = 3;
inline constexpr kit::GradeValues kBingFenToppedPrice{kBingFenP1, {4, 6, 8}};
inline constexpr int kPlainDanJuanPrice = 8;
inline constexpr kit::GradeValues kDanJuanToppedPrice{kDanJuanP1, {10, 13, 16}};

// Cook times, by the grade of the pan, machine or oven.
inline constexpr kit::GradeValues kWheelCakeSeconds{kDanHongGaoGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kDouHuaSeconds{kDouHuaGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kFlatbreadSeconds{kDouHuaP2Guo, {7, 5, 3}};
inline constexpr kit::GradeValues kEggRollSeconds{kDanJuanGuo, {6, 4, 2}};
// How fast the cooking plays.
inline constexpr kit::GradeValues kWheelCakeSpeed{kDanHongGaoGuo, {1, 1.414f, 2}};
inline constexpr kit::GradeValues kDouHuaSpeed{kDouHuaGuo, {1, 1.414f, 2}};
inline constexpr kit::GradeValues kFlatbreadSpeed{kDouHuaP2Guo, {1, 1.414f, 2}};
inline constexpr kit::GradeValues kEggRollSpeed{kDanJuanGuo, {1, 1.414f, 2}};
// How many pans (and basket places), pudding portions a batch, plates,
// flatbread pieces a bake and jelly bowls stand.
inline constexpr kit::GradeValues kWheelCakePans{kDanHongGaoGuo, {2, 4, 6}};
inline constexpr kit::GradeValues kDouHuaPortions{kDouHuaGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kDouHuaPlates{kDouHuaPan, {1, 2, 3}};
inline constexpr kit::GradeValues kFlatbreadPieces{kDouHuaP2Guo, {2, 4, 6}};
inline constexpr kit::GradeValues kBingFenBowls{kBingFenWan, {1, 2, 3}};

// Cooked batter waits this long for its filling and its trip to the basket
// together; pudding and egg rolls this long in their machine or pan.
inline constexpr float kWheelCakeBurnSeconds = 12;
inline constexpr float kBurnSeconds = 9;
// A plate of egg rolls takes this many from the stock.
inline constexpr int kRollsPerPlate = 3;

}  // namespace sichuan
