// The hotpot-bowl stall's recipe, in order: burnt food thrown away, ready
// dishes served, done food moved on and dishes nobody can take binned, then
// the sauce a tofu plate lacks, and last new cooking. A pot never burns, so
// the pots cook ahead every portion the waiting bowls and the next customer
// to sit down still lack; a done portion goes into the bowl only while the
// bowl can still grow into one of the waiting orders, or, while no bowl is
// waiting, into the next customer's. Tofu and bases burn, so
// they start for the orders no plate is meant for yet and one more; an egg
// starts for each base. The soda machine runs whenever all of its places are
// empty.

#include "plate_rows.h"

#include "stores/MaLaTang/stations/da_bing.h"
#include "stores/MaLaTang/stations/ice_soda.h"
#include "stores/MaLaTang/stations/items.h"
#include "stores/MaLaTang/stations/kao_dou_fu.h"
#include "stores/MaLaTang/stations/ma_la_tang.h"

#include <algorithm>
#include <map>

namespace playtest {
namespace {

using malatang::MaLaTangType;

// Tofu and bases start one ahead of the orders where burnt food may be
// thrown away: done food waits nine seconds before it burns, and a customer
// comes every few.
size_t Ahead() { return Binnable() ? 1 : 0; }
using Portions = std::map<MaLaTangType, int>;

Portions Count(const std::vector<MaLaTangType>& types) {
    Portions count;
    for (MaLaTangType type : types) ++count[type];
    return count;
}

// Whether every portion of `have` is also in `want`, as often.
bool Within(const Portions& have, const Portions& want) {
    return std::all_of(have.begin(), have.end(), [&](auto& kind) {
        auto it = want.find(kind.first);
        return it != want.end() && it->second >= kind.second;
    });
}

// The dishes the next customer to sit down will order: one walking in, else
// the next in line.
std::vector<gamecore::FoodConfig> NextOrder() {
    auto coming = ComingOrders(1);
    return coming.empty() ? std::vector<gamecore::FoodConfig>{} : coming.front();
}

template <class Need>
size_t WaitingCount(engine::Object& panel) {
    auto needs = Active<Need>(panel);
    return size_t(std::count_if(needs.begin(), needs.end(), [](Need* need) { return Waiting(*need); }));
}

size_t CountIf(const std::vector<kit::Cooker*>& cookers, bool (*test)(const kit::Cooker&)) {
    return size_t(std::count_if(cookers.begin(), cookers.end(), [&](kit::Cooker* c) { return test(*c); }));
}
bool Cooking(const kit::Cooker& c) { return c.curState != kit::CommonMakeState::Reset; }

// Done food (a base or an egg) taken out onto a plate that takes it.
template <class Plate, class Takes>
std::optional<Move> LiftOnto(const std::vector<kit::Cooker*>& cookers, const std::vector<Plate*>& plates,
                             Takes takes) {
    if (std::none_of(plates.begin(), plates.end(), takes)) return std::nullopt;
    for (kit::Cooker* cooker : cookers)
        if (cooker->curState == kit::CommonMakeState::Done && cooker->tapArea)
            return Move{&cooker->tapArea->object()};
    return std::nullopt;
}

class MaLaTangRecipe : public Recipe {
public:
    std::vector<gamecore::UpgradeItem> Items() const override {
        using namespace malatang;
        return {kMaLaTangGuo,  kMaLaTang1,     kMaLaTang2, kMaLaTang3,   kMaLaTang4,
                kMaLaTangMian, kIceSodaGuo,    kIceSoda,   kKaoDouFuGuo, kKaoDouFuPan,
                kKaoDouFu,     kKaoDouFuJiang, kDaBingGuo, kDaBingDan};
    }

    std::optional<Move> Next(engine::Object& panel) override {
        const auto* game = gameplay::GameLogic::current();
        if (!game || !game->isCanCooking()) return std::nullopt;
        for (Phase phase : kPhases) {
            for (auto* station : Active<malatang::MakeMaLaTang>(panel))
                if (auto move = Hotpot(panel, *station, phase)) return move;
            for (auto* station : Active<malatang::MakeKaoDouFu>(panel))
                if (auto move = Tofu(panel, *station, phase)) return move;
            for (auto* station : Active<malatang::MakeDaBing>(panel))
                if (auto move = Pancakes(panel, *station, phase)) return move;
            for (auto* machine : Active<malatang::MakeIceSoda>(panel))
                if (auto move = BatchRow<malatang::NeedIceSoda, malatang::DoneIceSoda>(
                        panel, *machine, machine->tapArea, phase))
                    return move;
        }
        return std::nullopt;
    }

private:
    static std::optional<Move> Hotpot(engine::Object& panel, malatang::MakeMaLaTang& station, Phase phase) {
        std::vector<Portions> orders;
        for (auto* need : Active<malatang::NeedMaLaTang>(panel))
            if (Waiting(*need)) orders.push_back(Count(need->GetConfig().types));
        size_t noodleOrders = WaitingCount<malatang::NeedMaLaTangMian>(panel);
        malatang::DoneMaLaTang* bowl = station.Bowl();
        malatang::DoneMaLaTangMian* noodles = station.NoodleBowl();
        Portions inBowl = bowl ? Count(bowl->GetConfig().types) : Portions{};
        // With no bowl waiting, the bowl is filled for the next customer to sit down,
        // where a bowl that then fits nobody may be thrown away.
        std::vector<Portions> next;
        for (auto& dish : Binnable() ? NextOrder() : std::vector<gamecore::FoodConfig>{})
            if (dish.type == gamecore::FoodType::MaLaTang)
                next.push_back(Count(malatang::MaLaTangConfig::From(dish.config.get()).types));
        const std::vector<Portions>& filling = orders.empty() ? next : orders;
        auto fitsAny = [&](const std::vector<Portions>& wants, const Portions& have) {
            return std::any_of(wants.begin(), wants.end(), [&](auto& want) { return Within(have, want); });
        };
        auto fits = [&](const Portions& have) { return fitsAny(filling, have); };
        std::vector<malatang::MakeMaLaTangItem*> pots;
        for (kit::Cooker* cooker : station.Cookers())
            if (auto* pot = dynamic_cast<malatang::MakeMaLaTangItem*>(cooker)) pots.push_back(pot);

        switch (phase) {
            case Phase::Serve:
                if (bowl && bowl->HasFood())
                    for (auto& want : orders)
                        if (want == inBowl) return Move{TapTarget(*bowl)};
                if (noodles && noodles->HasFood() && noodleOrders > 0) return Move{TapTarget(*noodles)};
                return std::nullopt;
            case Phase::Clear:
                if (bowl && bowl->HasFood() && !fitsAny(orders, inBowl) && !fitsAny(next, inBowl) &&
                    Binnable())
                    return Move{TapTarget(*bowl), true};
                return std::nullopt;
            case Phase::Options:
                // A done portion goes in while the bowl can still become a waiting order.
                for (auto* pot : pots) {
                    if (pot->curState != kit::CommonMakeState::Done || !pot->tapArea) continue;
                    if (pot->IsInMakeMian() ? noodles && !noodles->HasFood() : [&] {
                            Portions with = inBowl;
                            ++with[pot->curType];
                            return bowl && fits(with);
                        }())
                        return Move{&pot->tapArea->object()};
                }
                return std::nullopt;
            case Phase::Start: {
                if (std::none_of(pots.begin(), pots.end(), [](auto* pot) { return pot->isCanFill; }))
                    return std::nullopt;
                // What the waiting orders and the next one lack, less what the bowls and the pots hold.
                Portions lack;
                for (auto& want : orders)
                    for (auto& [kind, count] : want) lack[kind] += count;
                lack[MaLaTangType::Mian] += int(noodleOrders);
                for (auto& dish : NextOrder()) {
                    if (dish.type == gamecore::FoodType::MaLaTangMian) ++lack[MaLaTangType::Mian];
                    if (dish.type != gamecore::FoodType::MaLaTang) continue;
                    for (MaLaTangType kind : malatang::MaLaTangConfig::From(dish.config.get()).types)
                        ++lack[kind];
                }
                for (auto& [kind, count] : inBowl) lack[kind] -= count;
                if (noodles && noodles->HasFood()) --lack[MaLaTangType::Mian];
                for (auto* pot : pots)
                    if (pot->curState != kit::CommonMakeState::Reset) --lack[pot->curType];
                const std::pair<MaLaTangType, const engine::Ref<engine::Object>*> sources[] = {
                    {MaLaTangType::Type1, &station.src1},
                    {MaLaTangType::Type2, &station.src2},
                    {MaLaTangType::Type3, &station.src3},
                    {MaLaTangType::Type4, &station.src4},
                    {MaLaTangType::Mian, &station.srcMian}};
                for (auto& [kind, source] : sources)
                    if (lack[kind] > 0)
                        if (auto move = Shown(*source)) return move;
                return std::nullopt;
            }
            default: return std::nullopt;
        }
    }

    static std::optional<Move> Tofu(engine::Object& panel, malatang::MakeKaoDouFu& station, Phase phase) {
        auto plates = station.Plates();
        size_t orders = WaitingCount<malatang::NeedKaoDouFu>(panel);
        auto withTofu = [](malatang::DoneKaoDouFu* p) { return p->HasFood(); };
        switch (phase) {
            case Phase::Burnt: return Burnt(station);
            case Phase::Serve:
                if (orders == 0) return std::nullopt;
                for (auto* plate : plates)
                    if (plate->IsWhole()) return Move{TapTarget(*plate)};
                return std::nullopt;
            case Phase::Clear:
                return Lift(station,
                            std::any_of(plates.begin(), plates.end(), [&](auto* p) { return !withTofu(p); }));
            case Phase::Options:
                for (auto* plate : plates)
                    if (plate->HasFood() && !plate->IsWhole()) return Shown(station.srcJiang);
                return std::nullopt;
            case Phase::Start: {
                auto [busy, free] = Busy(station);
                size_t ready = size_t(std::count_if(plates.begin(), plates.end(), withTofu));
                if (free && busy + ready < std::min(orders + Ahead(), plates.size()))
                    return Shown(station.srcDouFu);
                return std::nullopt;
            }
            default: return std::nullopt;
        }
    }

    static std::optional<Move> Pancakes(engine::Object& panel, malatang::MakeDaBing& station, Phase phase) {
        auto plates = station.Plates();
        auto doughs = station.Cookers();
        auto eggs = station.EggCookers();
        size_t orders = WaitingCount<malatang::NeedDaBing>(panel);
        size_t bases =
            size_t(std::count_if(plates.begin(), plates.end(), [](auto* p) { return p->HasFood(); }));
        size_t bare =
            size_t(std::count_if(plates.begin(), plates.end(), [](auto* p) { return p->IsHaveBingNoDan(); }));
        switch (phase) {
            case Phase::Burnt:
                if (auto move = Burnt(station)) return move;
                for (kit::Cooker* egg : eggs)
                    if (egg->curState == kit::CommonMakeState::Hu && egg->tapArea)
                        return Move{&egg->tapArea->object(), true};
                return std::nullopt;
            case Phase::Serve:
                if (orders == 0) return std::nullopt;
                for (auto* plate : plates)
                    if (plate->IsCanSend()) return Move{TapTarget(*plate)};
                return std::nullopt;
            case Phase::Clear:
                if (auto move = LiftOnto(doughs, plates, [](auto* p) { return !p->HasFood(); })) return move;
                return LiftOnto(eggs, plates, [](auto* p) { return p->IsHaveBingNoDan(); });
            case Phase::Start: {
                size_t baking = CountIf(doughs, Cooking), frying = CountIf(eggs, Cooking);
                bool eggFree = std::any_of(eggs.begin(), eggs.end(), [](auto* c) { return c->isCanFill; });
                if (eggFree && frying < bare + baking)
                    if (auto move = Shown(station.srcDan)) return move;
                auto [busy, free] = Busy(station);
                if (free && baking + bases < std::min(orders + Ahead(), plates.size()))
                    return Shown(station.srcMian);
                return std::nullopt;
            }
            default: return std::nullopt;
        }
    }
};

PLAYTEST_RECIPE(MaLaTangRecipe, "MaLaTang");

}  // namespace
}  // namespace playtest
