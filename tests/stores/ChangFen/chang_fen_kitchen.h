/*
 * Gives the tests of one store typed access to its four stations and their cookers, so that they
 * need not repeat paths and casts. The station getters look the object up by name on each call,
 * and the cooker getters go through them. Two helpers turn a row of objects into the indices of
 * those that show.
 */
#pragma once
// The rice-roll stall's kitchen on the shared kitchen fixture, with the
// stations found by their place on the counter.

#include "stores/kitchen_fixture.h"

#include "stores/ChangFen/stations/chang_fen.h"
#include "stores/ChangFen/stations/niu_he.h"
#include "stores/ChangFen/stations/yun_tun.h"
#include "stores/ChangFen/stations/zao_cha.h"

namespace test {

class ChangFenKitchen : public KitchenFixture {
protected:
    ChangFenKitchen() { store = "ChangFen"; }
    changfen::MakeChangFen& Rolls() { return *Find("rolls").Get<changfen::MakeChangFen>(); }
    changfen::MakeZaoCha& DimSum() { return *Find("dim_sum").Get<changfen::MakeZaoCha>(); }
    changfen::MakeNiuHe& Noodles() { return *Find("beef_noodles").Get<changfen::MakeNiuHe>(); }
    changfen::MakeYunTun& Wontons() { return *Find("wontons").Get<changfen::MakeYunTun>(); }

    changfen::MakeChangFenItem& Drawer(size_t i = 0) {
        return *dynamic_cast<changfen::MakeChangFenItem*>(Rolls().Cookers().at(i));
    }
    changfen::MakeZaoChaItem& Basket(size_t i) {
        return *dynamic_cast<changfen::MakeZaoChaItem*>(DimSum().Cookers().at(i));
    }
    kit::Cooker& Wok() { return *Noodles().Cookers().at(0); }
    changfen::MakeYunTunItem& Pot() {
        return *dynamic_cast<changfen::MakeYunTunItem*>(Wontons().Cookers().at(0));
    }
    changfen::DoneZaoCha& Tray() { return *DimSum().Tray(); }

    // A roll steamed in the first drawer at grade 1: batter, filling, 0.3 + 6.5 s.
    void SteamARoll() {
        Tap(Find("sources/batter"));
        Tap(Find("sources/filling"));
        // The steaming takes 6.8 s in all, so this wait leaves 0.1 s to spare.
        Wait(6.9);
    }

    // Null and hidden places are skipped but keep their number: shown, null, shown gives 0 and 2.
    static std::vector<size_t> ShownIndices(const std::vector<engine::Ref<engine::Object>>& places) {
        std::vector<size_t> shown;
        for (size_t i = 0; i < places.size(); ++i)
            if (places[i] && places[i]->activeSelf()) shown.push_back(i);
        return shown;
    }
    // Works on arrays as well as containers through std::size. Holders are dereferenced here, so
    // unlike the places above they must not be null.
    template <class Holders>
    static std::vector<size_t> ShownHolders(const Holders& holders) {
        std::vector<engine::Ref<engine::Object>> objects;
        objects.reserve(std::size(holders));
        for (auto& holder : holders) objects.emplace_back(&holder->object());
        return ShownIndices(objects);
    }
};

}  // namespace test
