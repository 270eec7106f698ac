#pragma once
// The cold-noodle stall's kitchen on the shared kitchen fixture, with the
// stations found by their place on the counter, and the griddle's road from
// a tap on the sheets to a sheet waiting for its toppings.

#include "stores/kitchen_fixture.h"

#include "stores/LengMian/stations/leng_mian.h"
#include "stores/LengMian/stations/suan_mei_tang.h"
#include "stores/LengMian/stations/tu_dou.h"
#include "stores/LengMian/stations/zao_gao.h"

namespace test {

class LengMianKitchen : public KitchenFixture {
protected:
    using Step = lengmian::MakeLengMianStep;

    LengMianKitchen() { store = "LengMian"; }
    lengmian::MakeLengMian& Noodles() { return *Find("noodles").Get<lengmian::MakeLengMian>(); }
    lengmian::MakeTuDou& Potatoes() { return *Find("potatoes").Get<lengmian::MakeTuDou>(); }
    lengmian::MakeSuanMeiTang& Drinks() { return *Find("drinks").Get<lengmian::MakeSuanMeiTang>(); }
    lengmian::MakeZaoGao& Cakes() { return *Find("cakes").Get<lengmian::MakeZaoGao>(); }
    lengmian::MakeLengMianItem& Griddle(size_t i = 0) { return *Noodles().Griddles().at(i); }

    // At grade 1 a sheet reaches its toppings 0.5 + 1.775 s after the tap, and the tap lands a frame late.
    static constexpr double kToToppings = 2.4;
    // The second topping settles in 0.5 s, and the roll takes 2.2 s more.
    static constexpr double kToDone = 2.8;

    // A tap on the sheets, and the first griddle waits for onion and sausage.
    void SheetWaiting() {
        Tap(Find("sources/sheets"));
        Wait(kToToppings);
        ASSERT_EQ(Griddle().curStep, Step::Wait_Pei_Liao);
    }
    // How many cups stand in drink machine `i`.
    size_t InMachine(size_t i) { return Drinks().Cookers().at(i)->contentRoot->childCount(); }
    void AddOnion() { Tap(Find("sources/onion")); }
    void AddSausage() { Tap(Find("sources/sausage")); }
};

}  // namespace test
