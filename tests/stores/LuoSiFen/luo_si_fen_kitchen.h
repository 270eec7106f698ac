#pragma once
// The snail-noodle stall's kitchen on the shared kitchen fixture, with the
// stations found by their place on the counter.

#include "stores/kitchen_fixture.h"

#include "gameplay/kit/done_base.h"
#include "gameplay/kit/tap_item.h"

#include "stores/LuoSiFen/stations/fen_jiao.h"
#include "stores/LuoSiFen/stations/guo_cha.h"
#include "stores/LuoSiFen/stations/luo_si_fen.h"
#include "stores/LuoSiFen/stations/xia_bing.h"

namespace test {

// A level with every station and topping and no rule that burning breaks.
inline constexpr int kSnailStallInFull = 1134;

class LuoSiFenKitchen : public KitchenFixture {
protected:
    LuoSiFenKitchen() { store = "LuoSiFen"; }
    luosifen::MakeLuoSiFen& Noodles() { return *Find("noodles").Get<luosifen::MakeLuoSiFen>(); }
    luosifen::MakeXiaBing& Cakes() { return *Find("cakes").Get<luosifen::MakeXiaBing>(); }
    luosifen::MakeFenJiao& Dumplings() { return *Find("dumplings").Get<luosifen::MakeFenJiao>(); }
    luosifen::MakeGuoCha& Tea() { return *Find("tea").Get<luosifen::MakeGuoCha>(); }
    luosifen::SrcXiaBingP1& Tray() { return *Find("cakes/tray").Get<luosifen::SrcXiaBingP1>(); }
    luosifen::MakeLuoSiTangItem& BrothPot() {
        return *static_cast<luosifen::MakeLuoSiTangItem*>(Noodles().Cookers().at(0));
    }
    kit::Cooker& NoodlePot() { return *Noodles().NoodlePots().at(0); }
    kit::Cooker& Pan() { return *Cakes().Cookers().at(0); }
    // The finished teas standing in the shown cup places, in slot order.
    std::vector<luosifen::DoneGuoCha*> Teas() {
        std::vector<luosifen::DoneGuoCha*> teas;
        for (auto& slot : Tea().itemRoots)
            if (slot->activeSelf())
                if (auto* tea = slot->GetInChildren<luosifen::DoneGuoCha>();
                    tea && !tea->object().destroying())
                    teas.push_back(tea);
        return teas;
    }
    std::vector<luosifen::DoneFenJiao*> DumplingPlates() {
        std::vector<luosifen::DoneFenJiao*> plates;
        for (auto& place : Dumplings().itemRoots)
            if (place->activeSelf())
                if (auto* plate = place->GetInChildren<luosifen::DoneFenJiao>();
                    plate && !plate->object().destroying())
                    plates.push_back(plate);
        return plates;
    }
    // Snails fried and stewed into broth in the first broth pot, at the pot's grade 1.
    void MakeBroth() {
        Tap(Find("sources/snails"));
        Wait(3.5);
        Tap(Find("sources/stock"));
        Wait(2.8);
    }
    // Where a finger serves or throws away a dish.
    static engine::Object& TapOn(kit::DoneBase& food) {
        return food.tapItem ? food.tapItem->object() : food.object();
    }
    static std::vector<size_t> ShownIndices(const std::vector<engine::Ref<engine::Object>>& places) {
        std::vector<size_t> shown;
        for (size_t i = 0; i < places.size(); ++i)
            if (places[i]->activeSelf()) shown.push_back(i);
        return shown;
    }
};

}  // namespace test
