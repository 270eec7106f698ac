#pragma once
// The hotpot stall's kitchen on the shared kitchen fixture, with the stations
// found by their place on the counter.

#include "stores/kitchen_fixture.h"

#include "stores/HuoGuo/stations/bao_zai_fan.h"
#include "stores/HuoGuo/stations/bo_zai_gao.h"
#include "stores/HuoGuo/stations/huo_guo.h"
#include "stores/HuoGuo/stations/soda.h"

namespace test {

class HuoGuoKitchen : public KitchenFixture {
protected:
    HuoGuoKitchen() { store = "HuoGuo"; }
    huoguo::MakeHuoGuo& Hotpots() { return *Find("hotpots").Get<huoguo::MakeHuoGuo>(); }
    huoguo::MakeBaoZaiFan& Claypots() { return *Find("claypots").Get<huoguo::MakeBaoZaiFan>(); }
    huoguo::MakeSoda& Soda() { return *Find("soda").Get<huoguo::MakeSoda>(); }
    huoguo::MakeBoZaiGao& BowlCakes() { return *Find("bowl_cakes").Get<huoguo::MakeBoZaiGao>(); }
    huoguo::MakeBaoZaiFanItem& Claypot(size_t i = 0) {
        return *dynamic_cast<huoguo::MakeBaoZaiFanItem*>(Claypots().Cookers().at(i));
    }
    // The pot waiting in place `i` of the shown places.
    huoguo::DoneHuoGuo& Pot(size_t i = 0) { return *Hotpots().Pots().at(i); }

    size_t CakesStanding() {
        size_t n = 0;
        for (const auto& place : BowlCakes().itemRoots) n += place->childCount();
        return n;
    }

    // A hotpot from its soup base to the moment it waits for its stove.
    void CookHotpot(double seconds = 6.2) {
        Tap(Find("sources/soup_base"));
        Tap(Find("sources/hotpot_veg"));
        Wait(seconds + 0.1);
    }
    void CookRice(double seconds = 3.34) {
        Tap(Find("sources/rice"));
        Wait(seconds + 0.1);
    }
};

}  // namespace test
