#pragma once
// The Shandong stall's kitchen on the shared kitchen fixture, with its
// stations found by their place on the counter.

#include "stores/kitchen_fixture.h"

#include "stores/ShanDong/stations/cai_jian_bing.h"
#include "stores/ShanDong/stations/items.h"
#include "stores/ShanDong/stations/pa_ji.h"
#include "stores/ShanDong/stations/yang_tang.h"
#include "stores/ShanDong/stations/zi_bo_bing.h"

namespace test {

class ShanDongKitchen : public KitchenFixture {
protected:
    ShanDongKitchen() { store = "ShanDong"; }
    shandong::MakeZiBoBing& Wraps() { return *Find("wrap").Get<shandong::MakeZiBoBing>(); }
    shandong::MakeYangTang& Soup() { return *Find("soup").Get<shandong::MakeYangTang>(); }
    shandong::MakePaJi& Chicken() { return *Find("chicken").Get<shandong::MakePaJi>(); }
    shandong::MakeCaiJianBing& Pancakes() { return *Find("pancake").Get<shandong::MakeCaiJianBing>(); }
    shandong::CaiJianBingGuo& Griddle() { return *Pancakes().Griddle(); }
    shandong::PaJiZhaGuo& Fryer() { return *Chicken().zhaGuo; }
    shandong::PaJiLuGuo& BraisingPot() { return *Chicken().luGuo; }
    shandong::SrcDoneZiBoChuan& Stock(int kind) {
        return *Find(kind == 2 ? "wrap/stock_2" : "wrap/stock_1").Get<shandong::SrcDoneZiBoChuan>();
    }
    kit::Cooker& Grill(size_t i) { return *Wraps().Cookers().at(i); }

    // The pancake made up to its covering sheet.
    void SheetVegetablesAndCover() {
        Tap(Find("sources/sheet"));
        Tap(Find("sources/veg"));
        Tap(Find("sources/sheet"));
    }
    // A raw chicken fried, lifted out and handed over to the braising pot.
    void FryAndHandOver(double frySeconds) {
        Tap(Find("sources/chicken"));
        Wait(frySeconds + 0.1);
        Tap(Fryer().tapArea->object());
        Wait(0.667 / shandong::kChickenSpeed.Now() + 0.2 + 0.1);
    }
};

}  // namespace test
