// The snail-noodle stall's recipe, in order: burnt food thrown away, ready
// dishes served, done pots and pans emptied and dishes nobody can take
// binned, then the toppings a dish still lacks, and last new cooking. The
// bowls and cake plates are kept full, since a bowl or a plate never burns;
// a pot or pan starts only while what it makes has a bowl or plate to go to.
// Dumplings and teas wait where they are made: a topping goes on while more
// orders want it than topped ones stand, and a surplus topped one is binned.

#include "plate_rows.h"

#include "stores/LuoSiFen/stations/fen_jiao.h"
#include "stores/LuoSiFen/stations/guo_cha.h"
#include "stores/LuoSiFen/stations/items.h"
#include "stores/LuoSiFen/stations/luo_si_fen.h"
#include "stores/LuoSiFen/stations/xia_bing.h"

#include <algorithm>

namespace playtest {
namespace {

using luosifen::FenJiaoConfig;
using luosifen::LuoSiFenConfig;

// Whether what a bowl or plate holds can still grow into `want`: every topping it holds is wanted.
bool Within(const LuoSiFenConfig& have, const LuoSiFenConfig& want) {
    // A topping already on the dish rules out orders that do not want it, while one still missing
    // rules out nothing. Holding P1 fits an order for P1 and P2; holding P2 does not fit an order
    // for P1 alone. A fit is therefore not yet a match, and serving compares the configs for
    // equality as well.
    return (!have.haveP1 || want.haveP1) && (!have.haveP2 || want.haveP2);
}

// Counts the cookers in use that also pass `counts`. A cooker in any state but Reset is in use, so
// finished food still sitting in a pot keeps its claim on a bowl. `counts` is a plain function
// pointer, so only a lambda without captures can be passed.
size_t BusyCount(const std::vector<kit::Cooker*>& cookers, bool (*counts)(kit::Cooker&)) {
    return std::count_if(cookers.begin(), cookers.end(), [&](kit::Cooker* cooker) {
        return cooker->curState != kit::CommonMakeState::Reset && counts(*cooker);
    });
}

// Reset alone is not enough: the cooker must also have `isCanFill` set. With no cookers at all the
// answer is false, so nothing is started.
bool AnyFree(const std::vector<kit::Cooker*>& cookers) {
    return std::any_of(cookers.begin(), cookers.end(), [](kit::Cooker* cooker) {
        return cooker->curState == kit::CommonMakeState::Reset && cooker->isCanFill;
    });
}

// The other half of the stock sum: parts already on plates, added to those BusyCount finds in the
// cookers, are compared with the number of plates before a new start.
template <class Plate>
size_t Holding(const std::vector<Plate*>& plates, std::string_view part) {
    return std::count_if(plates.begin(), plates.end(), [&](Plate* plate) { return plate->Holds(part); });
}

// Holds no state of its own: each call to Next reads the stations and orders afresh and gives at
// most one move, so no plan is carried from one tap to the next.
class LuoSiFenRecipe : public Recipe {
public:
    std::vector<gamecore::UpgradeItem> Items() const override {
        using namespace luosifen;
        return {kLuoSiFenGuo, kLuoSiFenPan, kLuoSiFen,   kLuoSiFenP1, kFenJiaoGuo,
                kFenJiao,     kXiaBingGuo,  kXiaBingPan, kXiaBing,    kGuoChaGuo,
                kGuoCha,      kLuoSiFenP2,  kXiaBingP1,  kGuoChaP1,   kXiaBingP2};
    }

    std::optional<Move> Next(engine::Object& panel) override {
        const auto* game = gameplay::GameLogic::current();
        if (!game || !game->isCanCooking()) return std::nullopt;
        // The order of the need types must match the station numbers in AtStation, since a station
        // is known there only by its index.
        return ByPhase<luosifen::NeedLuoSiFen, luosifen::NeedXiaBing, luosifen::NeedFenJiao,
                       luosifen::NeedGuoCha>(panel, kPhases, Phase::Start, AtStation);
    }

private:
    // The move of the noodle (0), shrimp-cake (1), dumpling (2) or fruit-tea (3) station in a phase.
    static std::optional<Move> AtStation(engine::Object& panel, size_t which, Phase phase) {
        switch (which) {
            case 0: return AtAnyOf<luosifen::MakeLuoSiFen>(panel, phase, Noodles);
            case 1: return AtAnyOf<luosifen::MakeXiaBing>(panel, phase, Cakes);
            case 2:
                for (auto* steamer : Active<luosifen::MakeFenJiao>(panel)) {
                    // Dumplings with and without chili oil are served by their options below.
                    if (phase == Phase::Start)
                        if (auto move = BatchRow<luosifen::NeedFenJiao, luosifen::DoneFenJiao>(
                                panel, *steamer, steamer->tapArea, phase))
                            return move;
                    // Waits looks through the whole panel, not just this steamer; the steamer only
                    // supplies the topping source. In the Start phase it has no move, so BatchRow
                    // alone starts dumplings.
                    if (auto move =
                            Waits<luosifen::NeedFenJiao, luosifen::DoneFenJiao>(panel, steamer->srcP1, phase))
                        return move;
                }
                return std::nullopt;
            default:
                // Waits answers only Serve, Clear and Options, so nothing here starts a tea.
                for (auto* station : Active<luosifen::MakeGuoCha>(panel))
                    if (auto move =
                            Waits<luosifen::NeedGuoCha, luosifen::DoneGuoCha>(panel, station->srcP1, phase))
                        return move;
                return std::nullopt;
        }
    }

    static std::optional<Move> Noodles(engine::Object& panel, luosifen::MakeLuoSiFen& station, Phase phase) {
        auto bowls = station.Plates();
        auto open = Wanted<luosifen::NeedLuoSiFen, LuoSiFenConfig>(panel);
        auto within = [](const LuoSiFenConfig& have, const LuoSiFenConfig& want) {
            return Within(have, want);
        };
        // Pairs each bowl with the order it is meant for. `want` is empty when no open order fits
        // the bowl, and the phases below test it before reading it.
        auto assigned = Assign(bowls, open, within);
        auto brothPots = station.Cookers();
        auto noodlePots = station.NoodlePots();
        switch (phase) {
            case Phase::Burnt:
                if (auto move = Burnt(station)) return move;
                // The noodle pots are a list apart from `Cookers()`, so they get their own search
                // for burnt food. The `true` in the move marks it as a throw into the bin.
                for (kit::Cooker* pot : noodlePots)
                    if (pot->curState == kit::CommonMakeState::Hu && pot->tapArea)
                        return Move{&pot->tapArea->object(), true};
                return std::nullopt;
            case Phase::Serve:
                // The assigned order may still want P2 that the bowl lacks, so both wholeness and
                // an equal config are required before the tap.
                for (auto& [bowl, want] : assigned)
                    if (want && bowl->IsWholeBowl() && bowl->GetConfig() == *want)
                        return Move{TapTarget(*bowl)};
                return std::nullopt;
            case Phase::Clear: {
                // Only P2 condemns a bowl without an order. One without P2 stays, because bowls
                // are filled ahead of the orders.
                for (auto& [bowl, want] : assigned)
                    if (!want && bowl->GetConfig().haveP2 && Binnable()) return Move{TapTarget(*bowl), true};
                // A done pot is tapped only while some bowl takes its part; otherwise it is passed
                // over and the search goes on, so waiting broth does not hold up finished noodles.
                auto takes = [&](std::string_view base) {
                    return std::any_of(bowls.begin(), bowls.end(),
                                       [&](auto* bowl) { return bowl->Takes(base); });
                };
                for (kit::Cooker* pot : brothPots)
                    if (pot->curState == kit::CommonMakeState::Done && pot->tapArea && takes("tang"))
                        return Move{&pot->tapArea->object()};
                for (kit::Cooker* pot : noodlePots)
                    if (pot->curState == kit::CommonMakeState::Done && pot->tapArea && takes("fen"))
                        return Move{&pot->tapArea->object()};
                return std::nullopt;
            }
            case Phase::Options: {
                // P1 goes on whole bowls without a look at the orders. The return is
                // unconditional, so P2 is not considered while a whole bowl lacks P1.
                for (auto* bowl : bowls)
                    if (bowl->IsWholeBowl() && !bowl->Holds("p1")) return Shown(station.srcP1);
                // Only whole bowls are handed on, so an unfinished bowl does not call for P2.
                std::vector<luosifen::DoneLuoSiFen*> whole;
                for (auto* bowl : bowls)
                    if (bowl->IsWholeBowl()) whole.push_back(bowl);
                if (ToppingHelps(whole, assigned, open, &LuoSiFenConfig::haveP2, within))
                    return Shown(station.srcP2);
                return std::nullopt;
            }
            case Phase::Start: {
                if (auto move = Feed(station, {{"gaoTang", station.srcTang}})) return move;
                // Every bowl gets its broth and noodles ahead: a bowl never burns.
                auto any = [](kit::Cooker&) { return true; };
                // One busy pot is counted as one bowl of broth. With three bowls, one holding
                // broth and one pot busy, 1 + 1 < 3 allows another start; a second busy pot makes
                // it 3 < 3 and stops it.
                if (AnyFree(brothPots) && BusyCount(brothPots, any) + Holding(bowls, "tang") < bowls.size())
                    if (auto move = Shown(station.srcLuoSi)) return move;
                // Noodles are counted apart from broth against the same bowls, since each bowl
                // needs both. `srcFen` is held as a component, so it is checked for null and
                // `isCanTap` here and wrapped as an object for Shown.
                bool noodlesOpen = station.srcFen && station.srcFen->isCanTap;
                if (noodlesOpen && AnyFree(noodlePots) &&
                    BusyCount(noodlePots, any) + Holding(bowls, "fen") < bowls.size())
                    return Shown(engine::Ref<engine::Object>(&station.srcFen->object()));
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    static std::optional<Move> Cakes(engine::Object& panel, luosifen::MakeXiaBing& station, Phase phase) {
        auto plates = station.Plates();
        auto open = Wanted<luosifen::NeedXiaBing, LuoSiFenConfig>(panel);
        auto within = [](const LuoSiFenConfig& have, const LuoSiFenConfig& want) {
            return Within(have, want);
        };
        auto assigned = Assign(plates, open, within);
        auto pans = station.Cookers();
        // Null when the P1 source is unset or inactive, so each use of the tray below tests it
        // first.
        auto* tray = station.srcP1 && station.srcP1->activeInHierarchy()
                         ? station.srcP1->Get<luosifen::SrcXiaBingP1>()
                         : nullptr;
        // The pans serve both cakes and P1, and this test tells which a pan is cooking. The cast
        // is unchecked: every cooker of this station must be a MakeXiaBingItem. `isP1` is its
        // exact opposite, so a busy pan counts towards one kind only.
        auto isCake = [](kit::Cooker& pan) {
            return static_cast<luosifen::MakeXiaBingItem&>(pan).isCookXiaBing();
        };
        auto isP1 = [](kit::Cooker& pan) {
            return !static_cast<luosifen::MakeXiaBingItem&>(pan).isCookXiaBing();
        };
        switch (phase) {
            case Phase::Burnt: return Burnt(station);
            case Phase::Serve:
                for (auto& [plate, want] : assigned)
                    if (want && plate->IsWhole() && plate->GetConfig() == *want)
                        return Move{TapTarget(*plate)};
                return std::nullopt;
            case Phase::Clear: {
                // A plate whose config equals the default is kept even without an order; any other
                // one that no order fits is binned.
                for (auto& [plate, want] : assigned)
                    if (!want && plate->GetConfig() != LuoSiFenConfig{} && Binnable())
                        return Move{TapTarget(*plate), true};
                bool plateFree =
                    std::any_of(plates.begin(), plates.end(), [](auto* p) { return !p->HasFood(); });
                for (kit::Cooker* pan : pans) {
                    if (pan->curState != kit::CommonMakeState::Done || !pan->tapArea) continue;
                    // A cake needs an empty plate, P1 needs room on the tray. A pan with nowhere
                    // to go is skipped, not waited for: with all plates full, a later pan of P1
                    // can still be emptied.
                    if (isCake(*pan) ? plateFree : tray && !tray->IsFull())
                        return Move{&pan->tapArea->object()};
                }
                return std::nullopt;
            }
            case Phase::Options: {
                std::vector<luosifen::DoneXiaBing*> withCake;
                for (auto* plate : plates)
                    if (plate->HasFood()) withCake.push_back(plate);
                // P1 is tapped from a slot of the tray, so it needs stock there. If there is none,
                // or no slot is returned, P2 still gets its turn.
                if (tray && tray->canUseCount() > 0 &&
                    ToppingHelps(withCake, assigned, open, &LuoSiFenConfig::haveP1, within))
                    if (engine::Object* slot = tray->GetFirstValidItem()) return Move{slot};
                if (ToppingHelps(withCake, assigned, open, &LuoSiFenConfig::haveP2, within))
                    return Shown(station.srcP2);
                return std::nullopt;
            }
            case Phase::Start: {
                if (!AnyFree(pans)) return std::nullopt;
                // Cakes have first claim on a free pan. With two plates, one holding a cake and
                // one pan cooking another, 1 + 1 < 2 fails and the free pan is left for P1.
                if (BusyCount(pans, isCake) + Holding(plates, "xiaBing") < plates.size())
                    if (auto move = Shown(station.srcXiaBing)) return move;
                // Fried P1 keeps on the tray, so it is fried ahead while the tray has room.
                if (tray && BusyCount(pans, isP1) + tray->canUseCount() < tray->Capacity())
                    return Shown(station.srcP1Sheng);
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    // Dumplings and teas wait where they are made: each is served to an order
    // with the same topping, a topping goes on while more orders want it than
    // topped ones stand, and a topped one that no order wants is binned.
    template <class Need, class Food>
    static std::optional<Move> Waits(engine::Object& panel, const engine::Ref<engine::Object>& topping,
                                     Phase phase) {
        auto foods = Active<Food>(panel);
        // Food that cannot be tapped is dropped first, so it is neither served nor counted as
        // stock in the comparisons below.
        std::erase_if(foods, [](Food* food) { return !food->CanTap(); });
        auto open = Wanted<Need, FenJiaoConfig>(panel);
        // Works on both lists: the foods are pointers asked for their config, the orders are
        // configs already.
        auto count = [](bool topped, const auto& list) {
            return std::count_if(list.begin(), list.end(), [&](const auto& item) {
                if constexpr (std::is_pointer_v<std::decay_t<decltype(item)>>)
                    return item->GetConfig().haveP1 == topped;
                else
                    return item.haveP1 == topped;
            });
        };
        switch (phase) {
            case Phase::Serve:
                for (Food* food : foods)
                    if (std::find(open.begin(), open.end(), food->GetConfig()) != open.end())
                        return Move{TapTarget(*food)};
                return std::nullopt;
            case Phase::Clear:
                // Compares totals, so just the surplus goes. Two topped against one topped order
                // gives 2 > 1 and bins one; then 1 > 1 fails and the other stays.
                if (count(true, foods) > count(true, open) && Binnable())
                    for (Food* food : foods)
                        if (food->GetConfig().haveP1) return Move{TapTarget(*food), true};
                return std::nullopt;
            case Phase::Options:
                // Needs an untopped one to put it on. With two topped orders, one topped and one
                // plain food, 2 > 1 asks for the topping; once it is on, 2 > 2 stops a second
                // helping.
                if (count(true, open) > count(true, foods) && count(false, foods) > 0) return Shown(topping);
                return std::nullopt;
            default: return std::nullopt;
        }
    }
};

PLAYTEST_RECIPE(LuoSiFenRecipe, "LuoSiFen");

}  // namespace
}  // namespace playtest
