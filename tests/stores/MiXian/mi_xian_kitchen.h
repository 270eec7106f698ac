#pragma once
// The rice-noodle stall's kitchen on the shared kitchen fixture, with the
// stations found by their place on the counter.

#include "stores/kitchen_fixture.h"

#include "stores/MiXian/stations/ba_ba.h"
#include "stores/MiXian/stations/jian_jiao.h"
#include "stores/MiXian/stations/mi_xian.h"
#include "stores/MiXian/stations/zhou.h"

namespace test {

class MiXianKitchen : public KitchenFixture {
protected:
    MiXianKitchen() { store = "MiXian"; }

    mixian::MakeMiXian& Noodles() { return *Find("noodles").Get<mixian::MakeMiXian>(); }
    mixian::MakeJianJiao& Dumplings() { return *Find("dumplings").Get<mixian::MakeJianJiao>(); }
    mixian::MakeZhou& Porridge() { return *Find("porridge").Get<mixian::MakeZhou>(); }
    mixian::MakeBaBa& Cakes() { return *Find("cakes").Get<mixian::MakeBaBa>(); }
};

}  // namespace test
