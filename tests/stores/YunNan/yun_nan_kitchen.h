#pragma once
// The Yunnan stall's kitchen on the shared kitchen fixture, with the stations
// found by their place on the counter and the bowls and plates by their place.

#include "stores/kitchen_fixture.h"

#include "stores/YunNan/stations/bo_luo_fan.h"
#include "stores/YunNan/stations/guo_qiao_mi_xian.h"
#include "stores/YunNan/stations/items.h"
#include "stores/YunNan/stations/kao_yu.h"
#include "stores/YunNan/stations/qi_guo_ji.h"

namespace test {

class YunNanKitchen : public KitchenFixture {
protected:
    YunNanKitchen() { store = "YunNan"; }
    yunnan::MakeGuoQiaoMiXian& Noodles() { return *Find("noodles").Get<yunnan::MakeGuoQiaoMiXian>(); }
    yunnan::GuoQiaoMiXianGuo& NoodlePot() { return *Noodles().miXianGuo; }
    yunnan::MakeBoLuoFan& Rice() { return *Find("rice").Get<yunnan::MakeBoLuoFan>(); }
    yunnan::SrcBoLuoWan& Stock() { return *Find("rice/stock/tray").Get<yunnan::SrcBoLuoWan>(); }
    yunnan::MakeQiGuoJi& Chicken() { return *Find("chicken").Get<yunnan::MakeQiGuoJi>(); }
    yunnan::MakeKaoYu& Fish() { return *Find("fish").Get<yunnan::MakeKaoYu>(); }

    // Cooks one batch of noodles and waits for it.
    void CookNoodles() {
        Tap(NoodlePot().tapArea->object());
        Wait(kit::Grade(yunnan::kMiXianGuo) == 3 ? 3.3 : 7.3);
    }
    // Hollows pineapples until the stock is full.
    void HollowPineapples() {
        Tap(Find("rice/knife"));
        Wait(6.3);
    }
};

}  // namespace test
