#pragma once
// The grill stall's kitchen on the shared kitchen fixture, with the stations
// found by their place on the counter and the naan pit's trays by their place.

#include "stores/kitchen_fixture.h"

#include "stores/XinJiang/stations/chao_mian.h"
#include "stores/XinJiang/stations/items.h"
#include "stores/XinJiang/stations/jiang_nai_cha.h"
#include "stores/XinJiang/stations/kao_bao_zi.h"
#include "stores/XinJiang/stations/kao_bao_zi_pan.h"
#include "stores/XinJiang/stations/kao_chuan.h"
#include "stores/XinJiang/stations/wan_zi_tang.h"

#include "framework/assets/external_prefab.h"

namespace test {

class XinJiangKitchen : public KitchenFixture {
protected:
    XinJiangKitchen() { store = "XinJiang"; }
    xinjiang::MakeKaoBaoZi& Pit() { return *Find("naan").Get<xinjiang::MakeKaoBaoZi>(); }
    xinjiang::MakeJiangNaiCha& Tea() { return *Find("tea").Get<xinjiang::MakeJiangNaiCha>(); }
    xinjiang::MakeChaoMian& Noodles() { return *Find("noodles").Get<xinjiang::MakeChaoMian>(); }
    xinjiang::MakeKaoChuan& Skewers() { return *Find("skewers").Get<xinjiang::MakeKaoChuan>(); }
    xinjiang::MakeWanZiTang& Soup() { return *Find("soup").Get<xinjiang::MakeWanZiTang>(); }

    // The tray standing in place `i` (0 to 2), or none.
    xinjiang::DoneKaoBaoZi* Tray(size_t i) {
        framework::ExternalPrefab* place = Pit().doneItemsRoot.at(i).get();
        engine::Object* tray = place->object().activeSelf() ? place->instance() : nullptr;
        return tray && !tray->destroying() ? tray->GetInChildren<xinjiang::DoneKaoBaoZi>(true) : nullptr;
    }
    // Taps on the dough until every group is filled, then waits for the bake.
    void FillAndBake() {
        for (int i = 0; i < xinjiang::kGroupCount; ++i) {
            Tap(Find("sources/dough"));
            Frame();
        }
        Wait(0.5 + Pit().cookTime + 0.3);
    }
    void TapPit() { Tap(Pit().tapArea->object()); }
    int Groups(xinjiang::KaoBaoZiGroupState state) { return Pit().CheckGroupsStateCount(state); }
};

}  // namespace test
