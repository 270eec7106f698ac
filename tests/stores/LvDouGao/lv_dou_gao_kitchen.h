#pragma once
// The tea stall's kitchen on the shared kitchen fixture, with the stations
// found by their place on the counter and their plates by their holders.

#include "stores/kitchen_fixture.h"

#include "stores/LvDouGao/stations/items.h"
#include "stores/LvDouGao/stations/lv_da_gun.h"
#include "stores/LvDouGao/stations/lv_dou_gao.h"
#include "stores/LvDouGao/stations/tao_pian.h"
#include "stores/LvDouGao/stations/zhu_cha.h"

#include "framework/assets/external_prefab.h"

namespace test {

class LvDouGaoKitchen : public KitchenFixture {
protected:
    // A level where every dish and option stands, and neither burning nor the
    // bin breaks a rule.
    static constexpr int kLvDouGaoWholeStall = 1741;

    LvDouGaoKitchen() { store = "LvDouGao"; }

    // A level on a kitchen of its own: the one before leaves with its handlers.
    void OpenFresh(int levelNumber) {
        if (kitchen) world.DestroyNow(*kitchen);
        Open(levelNumber);
    }

    lvdougao::MakeLvDouGao& Cakes() { return *Find("cakes").Get<lvdougao::MakeLvDouGao>(); }
    lvdougao::MakeLvDaGun& Rolls() { return *Find("rolls").Get<lvdougao::MakeLvDaGun>(); }
    lvdougao::MakeZhuCha& Tea() { return *Find("tea").Get<lvdougao::MakeZhuCha>(); }
    lvdougao::MakeTaoPian& Sliced() { return *Find("sliced").Get<lvdougao::MakeTaoPian>(); }
    lvdougao::LvDouGaoGuo& BeanPot() { return *Cakes().guo(); }
    lvdougao::SrcLvDouGao& Tray() { return *Cakes().srcLvDouGao; }
    lvdougao::TaoPianMiHuGuo& BatterPot() {
        return *Find("sliced/pot_place/pot").Get<lvdougao::TaoPianMiHuGuo>();
    }
    lvdougao::TaoPianChe& Cart() { return *Find("sliced/cart").Get<lvdougao::TaoPianChe>(); }

    // The plate in holder `i` of a station's plate list, or none.
    template <class Plate>
    static Plate* PlateIn(const kit::PlateHolders& holders, size_t i) {
        framework::ExternalPrefab* holder = holders.at(i).get();
        engine::Object* plate = holder->object().activeSelf() ? holder->instance() : nullptr;
        return plate && !plate->destroying() ? plate->GetInChildren<Plate>(true) : nullptr;
    }
    lvdougao::DoneLvDouGao* CakePlate() { return Cakes().Plate(); }
    lvdougao::DoneLvDaGun* RollPlate(size_t i) {
        return PlateIn<lvdougao::DoneLvDaGun>(Rolls().doneItemsRoot, i);
    }

    // A batch of beans from the tap to the tray, at the pot's grade.
    void CookBeansIntoTheTray() {
        Tap(Find("sources/beans"));
        Wait(BeanPot().cookTime + 0.2);
        Tap(BeanPot().tapArea->object());
        Frame();
    }
    // A cake from the tray onto the plate, topped and stamped as asked (topping
    // 0: none), waited until it can be served.
    void MakeCake(int topping, int shape) {
        Tap(Tray().object());
        Frame();
        if (topping) Tap(Find(topping == 1 ? "sources/cake_t1" : "sources/cake_t2"));
        Tap(Find(shape == 1 ? "sources/s1" : "sources/s2"));
        Wait(0.5);
    }
};

}  // namespace test
