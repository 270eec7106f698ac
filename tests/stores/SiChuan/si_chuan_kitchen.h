#pragma once
// The Sichuan stall's kitchen on the shared kitchen fixture, with its four
// stations found by their place on the counter.

#include "stores/kitchen_fixture.h"

#include "stores/SiChuan/stations/bing_fen.h"
#include "stores/SiChuan/stations/dan_hong_gao.h"
#include "stores/SiChuan/stations/dan_juan.h"
#include "stores/SiChuan/stations/dou_hua.h"
#include "stores/SiChuan/stations/items.h"

namespace test {

// Every dish, filling and topping stands, and no rule forbids burning or the bin.
inline constexpr int kWholeSiChuanStall = 1437;

class SiChuanKitchen : public KitchenFixture {
protected:
    SiChuanKitchen() { store = "SiChuan"; }
    sichuan::MakeDanHongGao& WheelCakes() { return *Find("wheel_cakes").Get<sichuan::MakeDanHongGao>(); }
    sichuan::MakeDouHua& Tofu() { return *Find("tofu").Get<sichuan::MakeDouHua>(); }
    sichuan::MakeBingFen& Jelly() { return *Find("jelly").Get<sichuan::MakeBingFen>(); }
    sichuan::MakeDanJuan& EggRolls() { return *Find("egg_rolls").Get<sichuan::MakeDanJuan>(); }

    sichuan::MakeDanHongGaoItem& Pan(size_t i) {
        return *Find("wheel_cakes/pan_" + std::to_string(i) + "/pan").Get<sichuan::MakeDanHongGaoItem>();
    }
    sichuan::ContainerDoneDanHongGao& Basket() {
        return *Find("wheel_cakes/basket").Get<sichuan::ContainerDoneDanHongGao>();
    }
    sichuan::DouHuaMachine& Pot() { return *Tofu().douHuaMachine; }
    sichuan::GuoKuiMachine& Oven() { return *Tofu().guoKuiMachine; }
    sichuan::SrcDoneDanJuan& Stock() { return *Find("egg_rolls/stock").Get<sichuan::SrcDoneDanJuan>(); }
    sichuan::MakeDanJuanItem& EggPan(size_t i) {
        return *Find("egg_rolls/pan_" + std::to_string(i) + "/pan").Get<sichuan::MakeDanJuanItem>();
    }

    void TapSource(std::string_view name) { Tap(Find("sources/" + std::string(name))); }
    void TapFilling(int type) { TapSource("filling_" + std::to_string(type)); }
};

}  // namespace test
