/*
 * Hands the shop's upgrade items and grade tables to the kit during static initialisation, before
 * any station here is started by the game.
 */
#include "stores/DanGao/stations/items.h"

namespace dangao {
namespace {

[[maybe_unused]] const bool registered = kit::RegisterStoreValues(
    {.items = {{"Mian_Bao", kMianBao},
               {"Mian_Bao_Pan", kMianBaoPan},
               {"Mian_Bao_Guo", kMianBaoGuo},
               {"Mian_Bao_Jian_Dan", kMianBaoJianDan},
               {"Mian_Bao_Pei_Gen", kMianBaoPeiGen},
               {"Ka_Fei", kKaFei},
               {"Ka_Fei_Ji", kKaFeiJi},
               {"Dan_Gao_Guo", kDanGaoGuo},
               {"Dan_Gao_Pan", kDanGaoPan},
               {"Dan_Gao", kDanGao},
               {"Dan_Gao_Nai_You", kDanGaoNaiYou},
               {"Dan_Gao_Shui_Guo", kDanGaoShuiGuo},
               {"Sha_La", kShaLa},
               {"Sha_La_Ji", kShaLaJi}},
     .prices = {kBreadPrice, kEggPrice, kBaconPrice, kCoffeePrice, kCakePrice, kCreamPrice, kFruitPrice,
                kSaladPrice},
     .cookSeconds = {kFrySeconds, kBakeSeconds, kCoffeeSeconds, kSaladSeconds},
     .counts = {kGriddleCount, kBreadPlateCount, kOvenCount, kCakePlateCount, kCoffeeCount, kSaladCount},
     .speeds = {kOvenSpeed}});

}  // namespace
}  // namespace dangao
