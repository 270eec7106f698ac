#pragma once
// The coffee stall's kitchen on the shared kitchen fixture, with the
// stations found by their place on the counter.

#include "stores/kitchen_fixture.h"

#include "stores/KaFei/stations/ka_fei_12.h"
#include "stores/KaFei/stations/pao_fu.h"
#include "stores/KaFei/stations/zhou_bian.h"

namespace test {

class KaFeiKitchen : public KitchenFixture {
protected:
    KaFeiKitchen() { store = "KaFei"; }
    kafei::MakeKaFei12& Coffee() { return *Find("coffee").Get<kafei::MakeKaFei12>(); }
    kafei::KaFei12LvHu& Pot() { return *Coffee().lvHu; }
    kafei::KaFei12ShuiHu& Kettle() { return *Coffee().shuiHu; }
    kafei::SrcKaFei12& Servings() { return *Pot().srcKaFei; }
    kafei::DoneKaFei12& CoffeePlate() { return *Coffee().Plate(); }
    kafei::MakePaoFu& Puffs() { return *Find("puffs").Get<kafei::MakePaoFu>(); }
    kafei::PaoFuMachine& Machine() { return *Puffs().machine; }
    kafei::DonePaoFu& PuffPlate() { return *kit::WaitingPlates<kafei::DonePaoFu>(Puffs().doneRoot).at(0); }
    kafei::MakeZhouBian& Mugs() { return *Find("mugs").Get<kafei::MakeZhouBian>(); }
    kafei::DoneZhouBian& MugPlate() {
        return *kit::WaitingPlates<kafei::DoneZhouBian>(Mugs().doneRoot).at(0);
    }
    kafei::ContainerDoneZhouBian& Rack() { return *Find("mugs/rack").Get<kafei::ContainerDoneZhouBian>(); }

    // The puffs standing on a filling's shelf.
    size_t Shelved(bool t1) {
        size_t n = 0;
        for (auto& slot : t1 ? Machine().srcShuT1Root : Machine().srcShuT2Root)
            for (auto& puff : slot->children()) n += !puff->destroying();
        return n;
    }
    size_t FullServings() {
        size_t n = 0;
        for (auto& serving : Servings().canUseList) n += serving->activeSelf();
        return n;
    }
    // The kettle is tapped onto the pot and left to brew for `seconds`.
    void Brew(double seconds) {
        Tap(Kettle().tapArea->object());
        Wait(seconds);
    }
};

}  // namespace test
