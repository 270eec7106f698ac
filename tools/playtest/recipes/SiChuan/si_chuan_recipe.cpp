// The Sichuan stall's recipe, in order: burnt food thrown away, ready dishes
// served, done food moved on (cakes to the basket, pudding onto empty bowls,
// rolls into the stock and from there onto the plate) and dishes nobody can
// take binned, then the fillings and toppings that the orders want, and last
// new cooking, the dish of the customer with the least patience left first.
// What keeps waits ahead of the orders: pudding, always topped in this
// stall's orders, jelly, flatbread, egg rolls, and in the basket the wheel
// cakes the next customers to sit down will want (with none coming, one of
// each filling on show). The fillings go on in the order they are wanted, the
// most pressing orders first. Flatbread goes on the plates for them too while
// every pudding ordered has one, and those plates stay until they come.

#include "plate_rows.h"

#include "stores/SiChuan/stations/bing_fen.h"
#include "stores/SiChuan/stations/dan_hong_gao.h"
#include "stores/SiChuan/stations/dan_juan.h"
#include "stores/SiChuan/stations/dou_hua.h"
#include "stores/SiChuan/stations/items.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace playtest {
namespace {

using sichuan::DouHuaConfig;
using sichuan::ToppingConfig;

bool DouHuaWithin(const DouHuaConfig& have, const DouHuaConfig& want) {
    return (!have.haveP1 || want.haveP1) && (!have.haveP2 || want.haveP2);
}
bool ToppingWithin(const ToppingConfig& have, const ToppingConfig& want) {
    return !have.haveP1 || want.haveP1;
}

std::optional<Move> Tap(const engine::Ref<kit::TapItem>& area, bool twice = false) {
    if (!area || !area->object().activeInHierarchy()) return std::nullopt;
    return Move{&area->object(), twice};
}

class SiChuanRecipe : public Recipe {
public:
    std::vector<gamecore::UpgradeItem> Items() const override {
        using namespace sichuan;
        return {kDanHongGaoGuo, kDanHongGao1, kDanHongGao2, kDanHongGao3, kDanHongGao4,
                kDanHongGao5,   kDouHuaGuo,   kDouHuaPan,   kDouHuaP1,    kDouHuaP2Guo,
                kDouHuaP2,      kBingFenWan,  kBingFenP1,   kDanJuanGuo,  kDanJuanP1};
    }

    std::optional<Move> Next(engine::Object& panel) override {
        const auto* game = gameplay::GameLogic::current();
        if (!game || !game->isCanCooking()) return std::nullopt;
        // The egg rolls first: three rolls a plate make them the slowest dish.
        return ByPhase<sichuan::NeedDanJuan, sichuan::NeedDanHongGao, sichuan::NeedDouHua,
                       sichuan::NeedBingFen>(panel, kPhases, Phase::Start, AtStation);
    }

private:
    // The move of the egg-roll (0), wheel-cake (1), pudding (2) or jelly (3) station in a phase.
    static std::optional<Move> AtStation(engine::Object& panel, size_t which, Phase phase) {
        switch (which) {
            case 0: return AtAnyOf<sichuan::MakeDanJuan>(panel, phase, EggRolls);
            case 1: return AtAnyOf<sichuan::MakeDanHongGao>(panel, phase, WheelCakes);
            case 2: return AtAnyOf<sichuan::MakeDouHua>(panel, phase, TofuPudding);
            default: return AtAnyOf<sichuan::MakeBingFen>(panel, phase, IceJelly);
        }
    }

    static std::optional<Move> WheelCakes(engine::Object& panel, sichuan::MakeDanHongGao& station,
                                          Phase phase) {
        using State = sichuan::DanHongGaoMakeState;
        std::vector<sichuan::MakeDanHongGaoItem*> pans;
        for (kit::Cooker* cooker : station.Cookers())
            if (auto* pan = dynamic_cast<sichuan::MakeDanHongGaoItem*>(cooker)) pans.push_back(pan);
        auto* basket = panel.GetInChildren<sichuan::ContainerDoneDanHongGao>();
        // The cakes made: those in the basket, sliding into it too, and those
        // filled on their pans, but none in the air to a customer.
        std::vector<engine::Object*> served;
        for (auto* need : Active<sichuan::NeedDanHongGao>(panel))
            if (need->flyingFood()) served.push_back(need->flyingFood());
        std::vector<sichuan::DoneDanHongGao*> cakes;  // those in the basket that can be served now
        std::map<int, int> have;
        for (auto* cake : Active<sichuan::DoneDanHongGao>(panel)) {
            if (cake->CanTap()) cakes.push_back(cake);
            bool sliding = basket && basket->Holds(*cake) &&
                           std::find(served.begin(), served.end(), &cake->object()) == served.end();
            if (cake->CanTap() || sliding) ++have[cake->GetConfig().type];
        }
        // A burnt cake counts until it is thrown away, and not at all where it must stay on its pan.
        for (auto* pan : pans)
            if (pan->State() == State::Done || (pan->State() == State::Hu && pan->curType != 0 && Binnable()))
                ++have[pan->curType];
        const engine::Ref<engine::Object>* sources[] = {&station.srcT1, &station.srcT2, &station.srcT3,
                                                        &station.srcT4, &station.srcT5};
        // The fillings wanted, the most pressing first: those of the waiting
        // orders and, while that leaves a place free in the basket, those of
        // the customers next to sit down, or with none coming one cake of each
        // shown filling kept there ahead.
        std::vector<int> queue;
        for (auto& config : WantedMostPressingFirst<sichuan::NeedDanHongGao>(panel))
            queue.push_back(config.type);
        auto later = Coming<sichuan::DanHongGaoConfig>(gamecore::FoodType::DanHongGao);
        std::map<int, int> waiting, wanted;
        for (int type : queue) ++waiting[type];
        wanted = waiting;
        for (auto& config : later) ++wanted[config.type];
        // Cakes kept ahead must leave the basket room for every cake still
        // wanted: a filled pan waits for a free place and burns meanwhile.
        int made = 0, missing = 0;
        for (auto& [type, count] : have) made += count;
        for (auto& [type, count] : waiting) missing += std::max(count - have[type], 0);
        bool roomAhead = basket && made + missing + 1 < int(basket->OpenSlots());
        size_t waitingCount = queue.size();
        for (auto& config : later) queue.push_back(config.type);
        for (int type = 1; type <= 5 && later.empty(); ++type)
            if (Shown(*sources[type - 1]) && wanted[type] == 0) queue.push_back(type);
        // The fillings still lacking, in that order, after the cakes made; those
        // for later only while the basket has room for them.
        std::vector<int> lacking, lackingLater;
        std::map<int, int> spare = have;
        for (size_t i = 0; i < queue.size(); ++i) {
            if (spare[queue[i]] > 0)
                --spare[queue[i]];
            else
                (i < waitingCount || roomAhead ? lacking : lackingLater).push_back(queue[i]);
        }
        switch (phase) {
            case Phase::Burnt:
                if (!Binnable()) return std::nullopt;  // see Burnt()
                for (auto* pan : pans)
                    if (pan->State() == State::Hu)
                        if (auto move = Tap(pan->tapArea, true)) return move;
                return std::nullopt;
            case Phase::Serve:
                for (auto* cake : cakes)
                    if (waiting[cake->GetConfig().type] > 0) return Move{TapTarget(*cake)};
                return std::nullopt;
            case Phase::Clear: {
                bool room = basket && basket->OnNotifyCheckPos();
                if (!room && Binnable())
                    for (auto* cake : cakes)
                        if (wanted[cake->GetConfig().type] <= 0) return Move{TapTarget(*cake), true};
                if (room)
                    for (auto* pan : pans)
                        if (pan->State() == State::Done) return Tap(pan->tapArea);
                return std::nullopt;
            }
            case Phase::Options: {
                if (std::none_of(pans.begin(), pans.end(),
                                 [](auto* p) { return p->State() == State::Wait_Type; }))
                    return std::nullopt;
                // The filling wanted first whose source is shown.
                for (int type : lacking)
                    if (auto move = Shown(*sources[type - 1])) return move;
                // Batter nobody waits for any more still gets a filling rather than
                // burn: one that a customer on the way will want, where there is one.
                for (int type : lackingLater)
                    if (auto move = Shown(*sources[type - 1])) return move;
                return Shown(station.srcT1);
            }
            case Phase::Start: {
                int lack = int(lacking.size());
                int coming = int(std::count_if(pans.begin(), pans.end(), [](auto* p) {
                    return p->State() == State::Cooking || p->State() == State::Wait_Type;
                }));
                bool free =
                    std::any_of(pans.begin(), pans.end(), [](auto* p) { return p->State() == State::Reset; });
                if (free && coming < lack && station.srcMian)
                    return Shown(engine::Ref<engine::Object>(&station.srcMian->object()));
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    static std::optional<Move> TofuPudding(engine::Object& panel, sichuan::MakeDouHua& station, Phase phase) {
        auto plates = station.Plates();
        auto open = Wanted<sichuan::NeedDouHua, DouHuaConfig>(panel);
        auto assigned = Assign(plates, open, DouHuaWithin);
        sichuan::DouHuaMachine* pot = station.douHuaMachine.get();
        sichuan::GuoKuiMachine* oven = station.guoKuiMachine.get();
        bool ovenOpen = oven && oven->object().activeInHierarchy();
        auto withPudding = [&] {
            return size_t(
                std::count_if(plates.begin(), plates.end(), [](auto* p) { return p->Holds("douHua"); }));
        };
        switch (phase) {
            case Phase::Burnt:
                if (pot && pot->curState == kit::CommonMakeState::Hu && Binnable())
                    return Tap(pot->tapArea, true);
                return std::nullopt;
            case Phase::Serve:
                for (auto& [plate, want] : assigned)
                    if (want && plate->IsWhole() && plate->GetConfig() == *want)
                        return Move{TapTarget(*plate)};
                return std::nullopt;
            case Phase::Clear: {
                // A whole bowl with flatbread goes only when nobody waiting or on the way in
                // takes it: the flatbread went on for those on their way in.
                auto kept = AssignAhead(plates, open, Expected<DouHuaConfig>(gamecore::FoodType::DouHua),
                                        DouHuaWithin);
                for (auto& [plate, want] : kept)
                    if (!want && plate->IsWhole() && plate->Holds("p2") && Binnable())
                        return Move{TapTarget(*plate), true};
                bool room = withPudding() < plates.size();
                if (pot && pot->curState == kit::CommonMakeState::Done && room) return Tap(pot->tapArea);
                return std::nullopt;
            }
            case Phase::Options: {
                // The topping goes only on a plate with pudding: one that holds a
                // flatbread alone waits for its pudding first.
                decltype(assigned) poured;
                std::copy_if(assigned.begin(), assigned.end(), std::back_inserter(poured),
                             [](auto& entry) { return entry.first->Holds("douHua"); });
                if (ToppingFits(poured, open, &DouHuaConfig::haveP1, DouHuaWithin))
                    if (auto move = Shown(station.srcP1)) return move;
                // Every bowl waiting ahead gets the topping while no order asks for a bowl without it.
                bool plainWanted = std::any_of(open.begin(), open.end(), [](auto& c) { return !c.haveP1; });
                bool untopped = std::any_of(plates.begin(), plates.end(),
                                            [](auto* p) { return p->Holds("douHua") && !p->Holds("p1"); });
                if (!plainWanted && untopped)
                    if (auto move = Shown(station.srcP1)) return move;
                if (!ovenOpen || oven->curState != kit::CommonMakeState::Done) return std::nullopt;
                // Flatbread keeps on its plate: while every pudding waiting or on its way in
                // is ordered with one, it goes on for those on their way in too.
                auto cooking = open;
                if (std::all_of(open.begin(), open.end(), [](auto& c) { return c.haveP2; })) {
                    auto later = Expected<DouHuaConfig>(gamecore::FoodType::DouHua);
                    if (std::all_of(later.begin(), later.end(), [](auto& c) { return c.haveP2; }))
                        cooking = Joined(open, later);
                }
                size_t flatbreadsWanted =
                    size_t(std::count_if(cooking.begin(), cooking.end(), [](auto& c) { return c.haveP2; }));
                size_t flatbreadsOn = size_t(
                    std::count_if(plates.begin(), plates.end(), [](auto* p) { return p->Holds("p2"); }));
                bool plateFree =
                    std::any_of(plates.begin(), plates.end(), [](auto* p) { return !p->Holds("p2"); });
                if (flatbreadsOn < flatbreadsWanted && plateFree) return Tap(oven->tapArea);
                return std::nullopt;
            }
            case Phase::Start: {
                if (pot && pot->curState == kit::CommonMakeState::Reset && withPudding() < plates.size())
                    return Tap(pot->tapArea);
                if (ovenOpen && oven->curState == kit::CommonMakeState::Reset) return Tap(oven->tapArea);
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    static std::optional<Move> IceJelly(engine::Object& panel, sichuan::MakeBingFen& station, Phase phase) {
        auto bowls = kit::WaitingPlates<sichuan::DoneBingFen>(station.doneItemRoots);
        auto open = Wanted<sichuan::NeedBingFen, ToppingConfig>(panel);
        auto assigned = Assign(bowls, open, ToppingWithin);
        switch (phase) {
            case Phase::Serve:
                for (auto& [bowl, want] : assigned)
                    if (want && bowl->IsWhole() && bowl->GetConfig() == *want) return Move{TapTarget(*bowl)};
                return std::nullopt;
            case Phase::Clear:
                for (auto& [bowl, want] : assigned)
                    if (!want && bowl->CanThrow() && Binnable()) return Move{TapTarget(*bowl), true};
                return std::nullopt;
            case Phase::Options:
                if (ToppingFits(assigned, open, &ToppingConfig::haveP1, ToppingWithin))
                    return Shown(station.srcP1);
                return std::nullopt;
            case Phase::Start: {
                size_t filled =
                    size_t(std::count_if(bowls.begin(), bowls.end(), [](auto* b) { return b->HasFood(); }));
                if (filled < bowls.size() && station.srcBingFen)
                    return Shown(engine::Ref<engine::Object>(&station.srcBingFen->object()));
                return std::nullopt;
            }
            default: return std::nullopt;
        }
    }

    static std::optional<Move> EggRolls(engine::Object& panel, sichuan::MakeDanJuan& station, Phase phase) {
        auto plates = station.Plates();
        auto open = Wanted<sichuan::NeedDanJuan, ToppingConfig>(panel);
        auto assigned = Assign(plates, open, ToppingWithin);
        auto stocks = Active<sichuan::SrcDoneDanJuan>(station.object());
        sichuan::SrcDoneDanJuan* stock = stocks.empty() ? nullptr : stocks[0];
        size_t inStock = stock ? stock->canUseCount() : 0;
        bool plateHasRolls =
            std::any_of(plates.begin(), plates.end(), [](auto* p) { return p->Holds("danJuan"); });
        switch (phase) {
            case Phase::Burnt: return Burnt(station);
            case Phase::Serve:
                for (auto& [plate, want] : assigned)
                    if (want && plate->IsWhole() && plate->GetConfig() == *want)
                        return Move{TapTarget(*plate)};
                return std::nullopt;
            case Phase::Clear: {
                for (auto& [plate, want] : assigned)
                    if (!want && plate->CanThrow() && plate->IsWhole() && Binnable(plate->GetConfig().haveP1))
                        return Move{TapTarget(*plate), true};
                if (stock && !stock->IsFull())
                    if (auto move = Lift(station)) return move;
                if (stock && inStock >= size_t(sichuan::kRollsPerPlate) && !plateHasRolls)
                    return Move{&stock->object()};
                return std::nullopt;
            }
            case Phase::Options:
                if (ToppingFits(assigned, open, &ToppingConfig::haveP1, ToppingWithin))
                    return Shown(
                        engine::Ref<engine::Object>(station.srcP1 ? &station.srcP1->object() : nullptr));
                // A topping ordered for the plate that is still waiting for its rolls.
                if (!plates.empty() && !plates[0]->Holds("p1") && !plateHasRolls && !open.empty() &&
                    std::all_of(open.begin(), open.end(), [](auto& c) { return c.haveP1; }) && station.srcP1)
                    return Shown(engine::Ref<engine::Object>(&station.srcP1->object()));
                return std::nullopt;
            case Phase::Start: {
                auto [busy, free] = Busy(station);
                if (free && stock && busy + inStock < stock->Capacity()) return Shown(station.srcMian);
                return std::nullopt;
            }
        }
        return std::nullopt;
    }
};

PLAYTEST_RECIPE(SiChuanRecipe, "SiChuan");

}  // namespace
}  // namespace playtest
