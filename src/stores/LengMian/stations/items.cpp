/*
 * Hands the stall's upgrade items, under their string names, and their grade-driven values to the
 * shared kit in one call, sorted into prices, cooking times, counts and speeds.
 */
#include "stores/LengMian/stations/items.h"

namespace lengmian {
namespace {

// The constant exists only so that its initializer runs at program start, hence maybe_unused. One
// item may drive several values: the second grade of kTuDouGuo gives 5 frying seconds and 2
// fryers.
[[maybe_unused]] const bool registered = kit::RegisterStoreValues(
    {.items = {{"Leng_Mian_Yang_Cong", kLengMianYangCong},
               {"Leng_Mian_Chang", kLengMianChang},
               {"Leng_Mian_Guo", kLengMianGuo},
               {"Leng_Mian_Pan", kLengMianPan},
               {"Leng_Mian_Qing_Cai", kLengMianQingCai},
               {"Leng_Mian_Fan_Qie", kLengMianFanQie},
               {"Suan_Mei_Tang", kSuanMeiTang},
               {"Suan_Mei_Tang_Ji", kSuanMeiTangJi},
               {"Tu_Dou", kTuDou},
               {"Tu_Dou_Guo", kTuDouGuo},
               {"Tu_Dou_Wan", kTuDouWan},
               {"Tu_Dou_Cong", kTuDouCong},
               {"Tu_Dou_La_Jiao", kTuDouLaJiao},
               {"Zao_Gao", kZaoGao},
               {"Zao_Gao_Ji", kZaoGaoJi}},
     .prices = {kNoodlePrice, kSausagePrice, kGreensPrice, kTomatoPrice, kDrinkPrice, kPotatoPrice,
                kScallionPrice, kChiliPrice, kCakePrice},
     .cookSeconds = {kFrySeconds, kPourSeconds, kSteamSeconds},
     .counts = {kGriddleCount, kNoodlePlateCount, kDrinkCount, kFryerCount, kBowlCount, kCakeCount},
     .speeds = {kGriddleSpeed, kDrinkSpeed}});

}  // namespace
}  // namespace lengmian
