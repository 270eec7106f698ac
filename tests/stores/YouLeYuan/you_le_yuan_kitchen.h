#pragma once
// The funfair stall's kitchen on the shared kitchen fixture, with the
// stations found by their place on the counter.

#include "stores/kitchen_fixture.h"

#include "stores/YouLeYuan/stations/bao_mi_hua.h"
#include "stores/YouLeYuan/stations/dan_gao_s4.h"
#include "stores/YouLeYuan/stations/items.h"
#include "stores/YouLeYuan/stations/qi_qiu.h"
#include "stores/YouLeYuan/stations/yin_liao_s4.h"

namespace test {

class YouLeYuanKitchen : public KitchenFixture {
protected:
    YouLeYuanKitchen() { store = "YouLeYuan"; }

    // Every dish and every source stands; only a customer leaving breaks a rule.
    static constexpr int kWholeStall = 1388;

    youleyuan::MakeBaoMiHua& Popcorn() { return *Find("popcorn").Get<youleyuan::MakeBaoMiHua>(); }
    youleyuan::MakeDanGaoS4& Cake() { return *Find("cake").Get<youleyuan::MakeDanGaoS4>(); }
    youleyuan::MakeQiQiu& Balloons() { return *Find("balloons").Get<youleyuan::MakeQiQiu>(); }
    youleyuan::MakeYinLiaoS4& Drinks() { return *Find("drinks").Get<youleyuan::MakeYinLiaoS4>(); }

    youleyuan::MakeBaoMiHuaItem& Pot(size_t i = 0) {
        return *Popcorn().makeItemsRoot.at(i)->GetInChildren<youleyuan::MakeBaoMiHuaItem>(true);
    }
    youleyuan::DanGaoS4Machine& Oven() { return *Cake().machine; }
    youleyuan::DoneBaoMiHua* Tray() { return Popcorn().Plate(); }
    // The first shown rolling board (the middle one at grade 1).
    youleyuan::DoneDanGaoS4* Board() {
        auto boards = Cake().Plates();
        return boards.empty() ? nullptr : boards.front();
    }
    youleyuan::DoneYinLiaoS4* Cup(size_t machine = 0) {
        auto machines = Drinks().Cookers();
        return machine < machines.size()
                   ? static_cast<youleyuan::MakeYinLiaoS4Item*>(machines[machine])->Cup()
                   : nullptr;
    }
    size_t BalloonsInSlots() {
        size_t n = 0;
        for (const auto& slot : Balloons().doneItemsRoot)
            for (auto& child : slot->children()) n += child->destroying() ? 0 : 1;
        return n;
    }

    // Sugar of `flavour` (1 to 3) into the first empty pot, melted at grade 1.
    void MeltSugar(int flavour = 1) {
        Tap(Find("sources/sugar_" + std::to_string(flavour)));
        Wait(3.4);
    }
    // Popcorn ready in the first pot that waits for corn, at grade 1.
    void PopCorn() {
        Tap(Find("sources/corn"));
        Wait(3.2);
    }
    // A baked batch in the cake machine, at grade 1.
    void Bake() {
        Tap(Oven().tapArea->object());
        Wait(3.2);
    }
    // A sponge from a baked batch onto the board, creamed and rolled, at grade 1.
    void RollACake() {
        Bake();
        Tap(Oven().tapArea->object());
        Frame();
        Tap(Find("sources/cream"));
        Wait(3.2);
    }
    // Four taps 0.3 s apart blow up a chosen balloon, and the fifth sets it on a post.
    void BlowUp(int kind = 1, double between = 0.3) {
        Tap(Find("sources/balloon_" + std::to_string(kind)));
        Frame();
        for (int i = 0; i < 5; ++i) {
            Tap(Balloons().tapArea->object());
            Frame(between);
        }
    }
};

}  // namespace test
