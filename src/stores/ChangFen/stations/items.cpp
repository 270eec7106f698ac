/*
 * Registers the stall's named upgrade items and its grade-dependent values with the kit during
 * static initialization, so no call from elsewhere has to start it.
 */
#include "stores/ChangFen/stations/items.h"

namespace changfen {
namespace {

// Nothing reads the flag; it exists so that its initializer runs. The dim-sum prices go in one by
// one, being an array in items.h, and kBurnSeconds is absent, being the same at every grade.
[[maybe_unused]] const bool registered = kit::RegisterStoreValues(
    {.items = {{"Chang_Fen_Guo", kChangFenGuo},
               {"Chang_Fen_Pan", kChangFenPan},
               {"Chang_Fen_Xian_Liao", kChangFenXianLiao},
               {"Chang_Fen_P1", kChangFenP1},
               {"Chang_Fen_P2", kChangFenP2},
               {"Zao_Cha_Guo", kZaoChaGuo},
               {"Zao_Cha_1", kZaoCha1},
               {"Zao_Cha_2", kZaoCha2},
               {"Zao_Cha_3", kZaoCha3},
               {"Zao_Cha_4", kZaoCha4},
               {"Niu_He_Guo", kNiuHeGuo},
               {"Niu_He_Src", kNiuHeSrc},
               {"Yun_Tun_Guo", kYunTunGuo},
               {"Yun_Tun", kYunTun},
               {"Yun_Tun_Mian", kYunTunMian}},
     .prices = {kRollPrice, kP1Price, kP2Price, kDimSumPrices[0], kDimSumPrices[1], kDimSumPrices[2],
                kDimSumPrices[3], kBeefNoodlePrice, kWontonPrice, kNoodlePrice},
     .cookSeconds = {kRollSeconds, kDimSumSeconds, kWokSeconds, kHalfBoilSeconds},
     .counts = {kDrawerCount, kRollPlateCount, kBasketCount, kNoodlePlateCount, kBowlCount},
     .speeds = {kDrawerSpeed}});

}  // namespace
}  // namespace changfen
