/*
 * Hands the stall's upgrade items, prices, cook times, counts and speeds to the kit's store values
 * during static initialisation, so no station has to make the call.
 */
#include "stores/RouJiaMo/stations/items.h"

namespace roujiamo {
namespace {

// The constant exists only for its initialiser and nothing reads it, hence maybe_unused. A changed
// number in the header reaches this list by itself, but a new item or table must be added here
// too.
[[maybe_unused]] const bool registered = kit::RegisterStoreValues(
    {.items = {{"Mo_Mo_Guo", kMoMoGuo},
               {"Mo_Mo_Pan", kMoMoPan},
               {"Mo_Mo_Rou_Xian", kMoMoRouXian},
               {"Mo_Mo_Dian_Cai", kMoMoDianCai},
               {"Mo_Mo_Rou_Xian_Cai_Ban", kMoMoRouXianCaiBan},
               {"Yin_Liao", kYinLiao},
               {"Yin_Liao_Ji", kYinLiaoJi},
               {"Chao_Fan", kChaoFan},
               {"Chao_Fan_Guo", kChaoFanGuo},
               {"Chao_Fan_Pan", kChaoFanPan},
               {"Chao_Fan_Ji_Tui", kChaoFanJiTui},
               {"Chao_Fan_Cai", kChaoFanCai},
               {"Kao_Chang", kKaoChang},
               {"Kao_Chang_Ji", kKaoChangJi}},
     .prices = {kBunPrice, kGarnishPrice, kDrinkPrice, kRicePrice, kChickenLegPrice, kGreensPrice,
                kSausagePrice},
     .cookSeconds = {kBunSeconds, kFillSeconds, kRiceSeconds, kSausageSeconds},
     .counts = {kGriddleCount, kBunPlateCount, kDispenserCount, kWokCount, kRicePlateCount, kSausageCount},
     .speeds = {kGriddleSpeed, kKnifeSpeed}});

}  // namespace
}  // namespace roujiamo
