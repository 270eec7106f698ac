#pragma once
// The barbecue stall's kitchen on the shared kitchen fixture, with the
// stations found by their place on the counter.

#include "stores/kitchen_fixture.h"

#include "stores/ShaoKao/stations/mao_dou.h"
#include "stores/ShaoKao/stations/pi_jiu.h"
#include "stores/ShaoKao/stations/shao_kao.h"
#include "stores/ShaoKao/stations/tie_ban_shao.h"

namespace test {

class ShaoKaoKitchen : public KitchenFixture {
protected:
    ShaoKaoKitchen() { store = "ShaoKao"; }
    shaokao::MakeShaoKao& Grill() { return *Find("grill").Get<shaokao::MakeShaoKao>(); }
    shaokao::MakeShaoKaoItem& Place(size_t i = 0) {
        return *dynamic_cast<shaokao::MakeShaoKaoItem*>(Grill().Cookers().at(i));
    }
    shaokao::ContainerDoneShaoKao& Rack() { return *Find("rack").Get<shaokao::ContainerDoneShaoKao>(); }
    shaokao::MakeTieBanShao& IronPlate() { return *Find("tieban").Get<shaokao::MakeTieBanShao>(); }
    shaokao::MakePiJiu& Beer() { return *Find("beer").Get<shaokao::MakePiJiu>(); }
    shaokao::MakeMaoDou& Edamame() { return *Find("maodou").Get<shaokao::MakeMaoDou>(); }
};

}  // namespace test
