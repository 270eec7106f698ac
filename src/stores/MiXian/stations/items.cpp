/*
 * Registers the stall's upgrade items by name, together with its grade-based values sorted by use,
 * while static objects are initialised.
 */
#include "stores/MiXian/stations/items.h"

namespace mixian {
namespace {

// The bool is there to make the call run. Values are grouped by what they mean, so bowl and plate
// counts go under plates, apart from the cooker and output counts. An entry added to the header is
// not picked up by itself; it has to be listed here too. kBurnSeconds is a plain float without
// grades and is not listed.
[[maybe_unused]] const bool registered =
    kit::RegisterStoreValues({.items = {{"Mi_Xian_Guo", kMiXianGuo},
                                        {"Mi_Xian_Wan", kMiXianWan},
                                        {"Mi_Xian_Jiao_Tou", kMiXianJiaoTou},
                                        {"Mi_Xian_Qing_Cai", kMiXianQingCai},
                                        {"Mi_Xian_Ji_Dan", kMiXianJiDan},
                                        {"Zhou", kZhou},
                                        {"Zhou_Guo", kZhouGuo},
                                        {"Jian_Jiao", kJianJiao},
                                        {"Jian_Jiao_Jiang", kJianJiaoJiang},
                                        {"Jian_Jiao_Guo", kJianJiaoGuo},
                                        {"Jian_Jiao_Pan", kJianJiaoPan},
                                        {"Ba_Ba", kBaBa},
                                        {"Ba_Ba_Guo", kBaBaGuo}},
                              .prices = {kNoodlePrice, kGreensPrice, kEggPrice, kPorridgePrice,
                                         kDumplingPrice, kSaucePrice, kCakePrice},
                              .cookSeconds = {kNoodleSeconds, kPorridgeSeconds, kFrySeconds, kSteamSeconds},
                              .counts = {kCookerCount, kPorridgeCount, kPanCount, kCakeCount},
                              .speeds = {kStrainerSpeed},
                              .plates = {kBowlCount, kPlateCount}});

}  // namespace
}  // namespace mixian
