#pragma once
// The hotpot-bowl stall's kitchen on the shared kitchen fixture, with the
// stations found by their place on the counter.

#include "stores/kitchen_fixture.h"

#include "stores/MaLaTang/stations/da_bing.h"
#include "stores/MaLaTang/stations/ice_soda.h"
#include "stores/MaLaTang/stations/kao_dou_fu.h"
#include "stores/MaLaTang/stations/ma_la_tang.h"

namespace test {

class MaLaTangKitchen : public KitchenFixture {
protected:
    MaLaTangKitchen() { store = "MaLaTang"; }
    malatang::MakeMaLaTang& Hotpot() { return *Find("hotpot").Get<malatang::MakeMaLaTang>(); }
    malatang::MakeKaoDouFu& Tofu() { return *Find("tofu").Get<malatang::MakeKaoDouFu>(); }
    malatang::MakeDaBing& Pancake() { return *Find("pancake").Get<malatang::MakeDaBing>(); }
    malatang::MakeIceSoda& Soda() { return *Find("soda").Get<malatang::MakeIceSoda>(); }
};

}  // namespace test
