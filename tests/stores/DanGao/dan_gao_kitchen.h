#pragma once
// The cake shop's kitchen on the shared kitchen fixture, with the stations
// found by their place on the counter.

#include "stores/kitchen_fixture.h"

#include "stores/DanGao/stations/dan_gao.h"
#include "stores/DanGao/stations/ka_fei.h"
#include "stores/DanGao/stations/mian_bao.h"
#include "stores/DanGao/stations/sha_la.h"

namespace test {

class DanGaoKitchen : public KitchenFixture {
protected:
    DanGaoKitchen() { store = "DanGao"; }
    dangao::MakeMianBao& Bread() { return *Find("bread").Get<dangao::MakeMianBao>(); }
    dangao::MakeDanGao& Cakes() { return *Find("cakes").Get<dangao::MakeDanGao>(); }
    dangao::MakeKaFei& Coffee() { return *Find("coffee").Get<dangao::MakeKaFei>(); }
    dangao::MakeShaLa& Salad() { return *Find("salad").Get<dangao::MakeShaLa>(); }
    dangao::SrcMianBaoDan& EggTray() { return *Find("sources/egg_tray").Get<dangao::SrcMianBaoDan>(); }
    dangao::SrcMianBaoPeiGen& BaconTray() {
        return *Find("sources/bacon_tray").Get<dangao::SrcMianBaoPeiGen>();
    }
};

}  // namespace test
