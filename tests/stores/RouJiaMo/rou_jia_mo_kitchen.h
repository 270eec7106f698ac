#pragma once
// The meat-bun stall's kitchen on the shared kitchen fixture, with the
// stations found by their place on the counter.

#include "stores/kitchen_fixture.h"

#include "stores/RouJiaMo/stations/cai_ban.h"
#include "stores/RouJiaMo/stations/chao_fan.h"
#include "stores/RouJiaMo/stations/kao_chang.h"
#include "stores/RouJiaMo/stations/rou_jia_mo.h"
#include "stores/RouJiaMo/stations/yin_liao.h"

namespace test {

class RouJiaMoKitchen : public KitchenFixture {
protected:
    RouJiaMoKitchen() { store = "RouJiaMo"; }

    roujiamo::MakeRouJiaMo& Buns() { return *Find("buns").Get<roujiamo::MakeRouJiaMo>(); }
    roujiamo::MakeChaoFan& Rice() { return *Find("rice").Get<roujiamo::MakeChaoFan>(); }
    roujiamo::MakeYinLiao& Drinks() { return *Find("drinks").Get<roujiamo::MakeYinLiao>(); }
    roujiamo::MakeKaoChang& Sausages() { return *Find("sausages").Get<roujiamo::MakeKaoChang>(); }
    roujiamo::RouXianCaiBan& Board() { return *Find("sources/board").Get<roujiamo::RouXianCaiBan>(); }
    roujiamo::SrcMoMoRouXian& Stock() { return *Find("sources/stock").Get<roujiamo::SrcMoMoRouXian>(); }
};

}  // namespace test
