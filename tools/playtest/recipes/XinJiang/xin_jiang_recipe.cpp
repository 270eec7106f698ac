// The grill stall's recipe, in order: a burnt pit emptied and burnt food
// thrown away, ready dishes served, the baked groups lifted onto trays, done
// noodles and skewers moved onto free plates and dishes nobody can take
// binned, then the toppings where the first tray, plate or bowl they would
// land on wants them, and last new cooking, the dish of the customer with
// the least patience left first. The pit is filled as soon as its whole
// batch will have trays to land on: empty ones and those a seated customer
// or the next two to sit down are about to take, so no baked bun waits in
// the pit to burn. Milk tea fills itself; the soup machine runs whenever a
// bowl is empty. Naan, noodles and soup go to the most pressing orders first.

#include "plate_rows.h"

#include "stores/XinJiang/stations/chao_mian.h"
#include "stores/XinJiang/stations/items.h"
#include "stores/XinJiang/stations/jiang_nai_cha.h"
#include "stores/XinJiang/stations/kao_bao_zi.h"
#include "stores/XinJiang/stations/kao_bao_zi_pan.h"
#include "stores/XinJiang/stations/kao_chuan.h"
#include "stores/XinJiang/stations/wan_zi_tang.h"

#include <algorithm>

namespace playtest {
namespace {

using xinjiang::ToppingsConfig;
using xinjiang::WanZiTangConfig;

bool ToppingsWithin(const ToppingsConfig& have, const ToppingsConfig& want) {
    return (!have.haveCai || want.haveCai) && (!have.haveRou || want.haveRou);
}
bool ChilliWithin(const WanZiTangConfig& have, const WanZiTangConfig& want) {
    return !have.haveLaJiao || want.haveLaJiao;
}

// A tray or bowl seen as a plate with food, for pairing it with the orders:
// a tray once it is back from the pit, a bowl once it holds soup.
template <class Food>
struct Dish {
    Food* food;
    bool HasFood() const { return true; }
    auto GetConfig() const { return food->GetConfig(); }
};

template <class Food>
std::vector<Dish<Food>> AsDishes(const std::vector<Food*>& foods) {
    std::vector<Dish<Food>> dishes;
    dishes.reserve(foods.size());
    for (Food* food : foods) dishes.push_back({food});
    return dishes;
}

class XinJiangRecipe : public Recipe {
public:
    std::vector<gamecore::UpgradeItem> Items() const override {
        using namespace xinjiang;
        return {kKaoBaoZiGuo,   kKaoBaoZiPan, kKaoBaoZiCai, kKaoBaoZiRou,  kJiangNaiCha,
                kJiangNaiChaJi, kChaoMianGuo, kChaoMianPan, kChaoMian,     kChaoMianCai,
                kChaoMianRou,   kKaoChuan,    kKaoChuanJia, kWanZiTangGuo, kWanZiTang};
    }

    std::optional<Move> Next(engine::Object& panel) override {
        const auto* game = gameplay::GameLogic::current();
        if (!game || !game->isCanCooking()) return std::nullopt;
        return ByPhase<xinjiang::NeedKaoBaoZi, xinjiang::NeedJiangNaiCha, xinjiang::NeedChaoMian,
                       xinjiang::NeedKaoChuan, xinjiang::NeedWanZiTang>(panel, kPhases, Phase::Start,
                                                                        AtStation);
    }

private:
    // The move of the naan pit (0), milk tea (1), noodles (2), skewers (3) or soup (4) in a phase.
    static std::optional<Move> AtStation(engine::Object& panel, size_t which, Phase phase) {
        switch (which) {
            case 0: return AtAnyOf<xinjiang::MakeKaoBaoZi>(panel, phase, Naan);
            case 1:
                if (phase != Phase::Serve) return std::nullopt;
                return ServeWaiting<xinjiang::NeedJiangNaiCha, xinjiang::DoneJiangNaiCha>(panel);
            case 2: return AtAnyOf<xinjiang::MakeChaoMian>(panel, phase, Noodles);
            case 3: return AtAnyOf<xinjiang::MakeKaoChuan>(panel, phase, Skewers);
            default: return AtAnyOf<xinjiang::MakeWanZiTang>(panel, phase, Soup);
        }
    }

    static std::optional<Move> Naan(engine::Object& panel, xinjiang::MakeKaoBaoZi& pit, Phase phase) {
        using State = xinjiang::DoneKaoBaoZiState;
        using Pit = xinjiang::MakeKaoBaoZiState;
        auto trays = pit.Trays();
        std::vector<xinjiang::DoneKaoBaoZi*> ready;
        for (auto* tray : trays)
            if (tray->curState == State::Wait_Pei_Cai && tray->CanTap()) ready.push_back(tray);
        auto dishes = AsDishes(ready);
        auto open = WantedMostPressingFirst<xinjiang::NeedKaoBaoZi, ToppingsConfig>(panel);
        auto assigned = Assign(Pointers(dishes), open, ToppingsWithin);
        engine::Object* tapArea = pit.tapArea ? &pit.tapArea->object() : nullptr;
        switch (phase) {
            case Phase::Burnt:
                if (pit.curState() == Pit::Hu && tapArea && Binnable()) return Move{tapArea, true};
                return std::nullopt;
            case Phase::Serve:
                for (auto& [dish, want] : assigned)
                    if (want && dish->GetConfig() == *want) return Move{TapTarget(*dish->food)};
                return std::nullopt;
            case Phase::Clear: {
                bool room =
                    std::any_of(trays.begin(), trays.end(), [](auto* t) { return t->canFillBaoZiCount > 0; });
                bool baked = pit.CheckGroupsStateCount(xinjiang::KaoBaoZiGroupState::Done) > 0;
                // Baked naan with no tray to land on burns in the pit: a plain
                // tray nobody waits for goes first, as it would with a topping.
                bool stuck = pit.curState() == Pit::Done && baked && !room;
                for (auto& [dish, want] : assigned)
                    if (!want && Binnable(stuck || dish->GetConfig() != ToppingsConfig{}))
                        return Move{TapTarget(*dish->food), true};
                if (pit.curState() == Pit::Done && baked && room && tapArea) return Move{tapArea};
                return std::nullopt;
            }
            case Phase::Options:
                if (ToppingFits(assigned, open, &ToppingsConfig::haveCai, ToppingsWithin))
                    if (auto move = Shown(pit.srcCai)) return move;
                if (ToppingFits(assigned, open, &ToppingsConfig::haveRou, ToppingsWithin))
                    if (auto move = Shown(pit.srcRou)) return move;
                return std::nullopt;
            case Phase::Start: {
                if (pit.curState() != Pit::Wait_Fill) return std::nullopt;
                if (pit.CheckGroupsStateCount(xinjiang::KaoBaoZiGroupState::Wait_Fill) == 0)
                    return std::nullopt;
                // A tray is room for the new batch when it is empty or its
                // naan goes to a seated customer or one of the next two to sit
                // down before the batch is baked and the pit starts to burn
                // (at the usual pace of customers, about two come in that
                // while); a customer further off may come too late.
                auto coming = Coming<ToppingsConfig>(gamecore::FoodType::KaoBaoZi, 2);
                int room = 0;
                for (auto* tray : trays) {
                    if (tray->curState == State::Reset || tray->curState == State::Moving_Out) {
                        ++room;
                        continue;
                    }
                    auto mine = std::find_if(assigned.begin(), assigned.end(),
                                             [tray](auto& pair) { return pair.first->food == tray; });
                    if (mine == assigned.end()) continue;
                    if (mine->second) {
                        ++room;
                        continue;
                    }
                    auto later = std::find_if(coming.begin(), coming.end(), [&](auto& want) {
                        return ToppingsWithin(mine->first->GetConfig(), want);
                    });
                    if (later == coming.end()) continue;
                    coming.erase(later);
                    ++room;
                }
                int batch = xinjiang::kGroupCount * int(xinjiang::kBunsPerGroup.Now());
                if (room * xinjiang::kTraySlots < batch) return std::nullopt;
                return Shown(pit.srcKaoBaoZi);
            }
        }
        return std::nullopt;
    }

    static std::optional<Move> Noodles(engine::Object& panel, xinjiang::MakeChaoMian& station, Phase phase) {
        auto plates = station.Plates();
        auto open = WantedMostPressingFirst<xinjiang::NeedChaoMian, ToppingsConfig>(panel);
        auto assigned = Assign(plates, open, ToppingsWithin);
        if (auto move = PlateRow(station, plates, assigned, station.srcChaoMian, phase)) return move;
        if (phase != Phase::Options) return std::nullopt;
        if (ToppingFits(assigned, open, &ToppingsConfig::haveCai, ToppingsWithin))
            if (auto move = Shown(station.srcCai)) return move;
        if (ToppingFits(assigned, open, &ToppingsConfig::haveRou, ToppingsWithin))
            if (auto move = Shown(station.srcRou)) return move;
        return std::nullopt;
    }

    // Skewers wait on their plates without burning, so every free plate gets one ahead.
    static std::optional<Move> Skewers(engine::Object& panel, xinjiang::MakeKaoChuan& station, Phase phase) {
        auto plates = station.Plates();
        size_t full = std::count_if(plates.begin(), plates.end(), [](auto* p) { return p->HasFood(); });
        switch (phase) {
            case Phase::Burnt: return Burnt(station);
            case Phase::Serve: {
                auto needs = Active<xinjiang::NeedKaoChuan>(panel);
                if (std::none_of(needs.begin(), needs.end(), [](auto* n) { return Waiting(*n); }))
                    return std::nullopt;
                for (auto* plate : plates)
                    if (plate->HasFood() && plate->CanTap()) return Move{TapTarget(*plate)};
                return std::nullopt;
            }
            case Phase::Clear: return Lift(station, full < plates.size());
            case Phase::Start: {
                auto [busy, free] = Busy(station);
                if (free && busy + full < plates.size()) return Shown(station.srcKaoChuan);
                return std::nullopt;
            }
            default: return std::nullopt;
        }
    }

    static std::optional<Move> Soup(engine::Object& panel, xinjiang::MakeWanZiTang& station, Phase phase) {
        std::vector<xinjiang::DoneWanZiTang*> bowls;
        for (auto& place : station.itemRoots)
            if (place && place->activeSelf())
                if (auto* bowl = place->GetInChildren<xinjiang::DoneWanZiTang>(); bowl && bowl->CanTap())
                    bowls.push_back(bowl);
        auto dishes = AsDishes(bowls);
        auto open = WantedMostPressingFirst<xinjiang::NeedWanZiTang, WanZiTangConfig>(panel);
        auto assigned = Assign(Pointers(dishes), open, ChilliWithin);
        switch (phase) {
            case Phase::Serve:
                for (auto& [dish, want] : assigned)
                    if (want && dish->GetConfig() == *want) return Move{TapTarget(*dish->food)};
                return std::nullopt;
            case Phase::Clear:
                for (auto& [dish, want] : assigned)
                    if (!want && dish->GetConfig().haveLaJiao && Binnable())
                        return Move{TapTarget(*dish->food), true};
                return std::nullopt;
            case Phase::Options:
                if (ToppingFits(assigned, open, &WanZiTangConfig::haveLaJiao, ChilliWithin))
                    return Shown(station.srcLaJiao);
                return std::nullopt;
            case Phase::Start:
                return BatchRow<xinjiang::NeedWanZiTang, xinjiang::DoneWanZiTang>(panel, station,
                                                                                  station.tapArea, phase);
            default: return std::nullopt;
        }
    }
};

PLAYTEST_RECIPE(XinJiangRecipe, "XinJiang");

}  // namespace
}  // namespace playtest
