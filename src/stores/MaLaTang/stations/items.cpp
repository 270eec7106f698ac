/*
 * Hands the stall's upgrade items and their graded values to the kit at program start, so that
 * they can be found without naming this stall's constants.
 */
#include "stores/MaLaTang/stations/items.h"

namespace malatang {
namespace {

// A new item or graded value in the header must be added to its list here as well. Each value
// carries the item it grows with: kPancakePrice holds kDaBingDan, so raising the egg from grade 1
// to 2 lifts the price from 10 to 14. kBurnSeconds is left out because no grade changes it.
[[maybe_unused]] const bool registered =
    kit::RegisterStoreValues({.items = {{"Ma_La_Tang_Guo", kMaLaTangGuo},
                                        {"Ma_La_Tang_Mian", kMaLaTangMian},
                                        {"Ma_La_Tang_1", kMaLaTang1},
                                        {"Ma_La_Tang_2", kMaLaTang2},
                                        {"Ma_La_Tang_3", kMaLaTang3},
                                        {"Ma_La_Tang_4", kMaLaTang4},
                                        {"Ice_Soda_Guo", kIceSodaGuo},
                                        {"Ice_Soda", kIceSoda},
                                        {"Kao_Dou_Fu_Guo", kKaoDouFuGuo},
                                        {"Kao_Dou_Fu_Pan", kKaoDouFuPan},
                                        {"Kao_Dou_Fu", kKaoDouFu},
                                        {"Kao_Dou_Fu_Jiang", kKaoDouFuJiang},
                                        {"Da_Bing_Guo", kDaBingGuo},
                                        {"Da_Bing_Dan", kDaBingDan}},
                              .prices = {kKelpPrice, kMeatballPrice, kMushroomPrice, kShrimpPrice,
                                         kNoodlePrice, kSodaPrice, kTofuPrice, kSaucePrice, kPancakePrice},
                              .cookSeconds = {kPotSeconds, kSodaSeconds, kGrillSeconds, kGriddleSeconds},
                              .counts = {kPotCount, kCupCount, kGrillCount, kTofuPlateCount},
                              .speeds = {kPotSpeed, kSodaSpeed, kGriddleSpeed}});

}  // namespace
}  // namespace malatang
