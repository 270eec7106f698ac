// The rice-roll stall's recipe, in order: burnt food thrown away, ready
// dishes served, the toppings a waiting customer's roll lacks, done food
// lifted and dishes nobody can take binned, then the filling, toppings and
// baskets a dish still lacks, and last new cooking, first for the customers
// waiting and then for those walking in and the next to come. A roll gets the
// toppings its plate's order wants, the most pressing order first. The
// dim-sum tray works for the most pressing waiting order it can still become,
// unless it already is another waiting order and the baskets done cannot
// finish the first; with none waiting, for one walking in. The baskets steam
// what the tray's order lacks, then the other orders in turn, and then two of
// every kind ahead (they never burn, so they may wait). The wok and the
// wonton pot keep their plates and bowls full, and the pot gets its noodles
// only when a bowl is free.

#include "plate_rows.h"

#include "stores/ChangFen/stations/chang_fen.h"
#include "stores/ChangFen/stations/items.h"
#include "stores/ChangFen/stations/niu_he.h"
#include "stores/ChangFen/stations/yun_tun.h"
#include "stores/ChangFen/stations/zao_cha.h"

#include <algorithm>
#include <map>

namespace playtest {
namespace {

using changfen::ChangFenConfig;
using changfen::ZaoChaConfig;
using changfen::ZaoChaType;

bool Within(const ChangFenConfig& have, const ChangFenConfig& want) {
    return (!have.haveP1 || want.haveP1) && (!have.haveP2 || want.haveP2);
}

// How many baskets of each kind `want` holds beyond `have`; none when `have`
// holds a kind `want` lacks.
std::optional<std::map<ZaoChaType, int>> Missing(const ZaoChaConfig& have, const ZaoChaConfig& want) {
    std::map<ZaoChaType, int> missing;
    for (ZaoChaType type : want.types) ++missing[type];
    for (ZaoChaType type : have.types)
        if (--missing[type] < 0) return std::nullopt;
    return missing;
}

template <class Need>
int WaitingCount(engine::Object& panel) {
    auto needs = Active<Need>(panel);
    return int(std::count_if(needs.begin(), needs.end(), [](Need* need) { return Waiting(*need); }));
}

template <class Plate>
int WithFood(const std::vector<Plate*>& plates) {
    return int(std::count_if(plates.begin(), plates.end(), [](Plate* plate) { return plate->HasFood(); }));
}

// The phases, with the toppings and new cooking for the orders waiting at the
// counter first, at every station, and only then those for the customers on
// their way in: the toppings a waiting roll lacks even before the other
// stations' done food is lifted.
struct Pass {
    Phase phase;
    bool ahead;
};
constexpr Pass kPasses[] = {{Phase::Burnt, true}, {Phase::Serve, true},   {Phase::Options, false},
                            {Phase::Clear, true}, {Phase::Options, true}, {Phase::Start, false},
                            {Phase::Start, true}};

class ChangFenRecipe : public Recipe {
public:
    std::vector<gamecore::UpgradeItem> Items() const override {
        using namespace changfen;
        return {kChangFenGuo, kChangFenPan, kChangFenXianLiao, kChangFenP1, kChangFenP2,
                kZaoChaGuo,   kZaoCha1,     kZaoCha2,          kZaoCha3,    kZaoCha4,
                kNiuHeGuo,    kNiuHeSrc,    kYunTunGuo,        kYunTun,     kYunTunMian};
    }

    std::optional<Move> Next(engine::Object& panel) override {
        const auto* game = gameplay::GameLogic::current();
        if (!game || !game->isCanCooking()) return std::nullopt;
        for (auto [phase, ahead] : kPasses) {
            for (auto* station : Active<changfen::MakeChangFen>(panel))
                if (auto move = Rolls(panel, *station, phase, ahead)) return move;
            for (auto* station : Active<changfen::MakeZaoCha>(panel))
                if (auto move = DimSum(panel, *station, phase, ahead)) return move;
            for (auto* station : Active<changfen::MakeNiuHe>(panel))
                if (auto move = Plain<changfen::NeedNiuHe>(panel, *station, station->Plates(),
                                                           station->srcNiuHe, {}, phase, ahead))
                    return move;
            for (auto* station : Active<changfen::MakeYunTun>(panel)) {
                auto bowls = station->Plates();
                bool freeBowl = WithFood(bowls) < int(bowls.size());
                if (auto move = Plain<changfen::NeedYunTun>(panel, *station, bowls, station->srcYunTun,
                                                            freeBowl ? station->srcYunTunMian : nullptr,
                                                            phase, ahead))
                    return move;
            }
        }
        return std::nullopt;
    }

private:
    static std::optional<Move> Rolls(engine::Object& panel, changfen::MakeChangFen& station, Phase phase,
                                     bool ahead) {
        auto plates = station.Plates();
        auto open = WantedMostPressingFirst<changfen::NeedChangFen, ChangFenConfig>(panel);
        // Spare plates make the rolls of the customers on their way in.
        auto expected = phase == Phase::Serve ? std::vector<ChangFenConfig>{}
                                              : Expected<ChangFenConfig>(gamecore::FoodType::ChangFen);
        auto assigned = InTurn(plates, open, expected);
        auto waiting = open;
        if (phase == Phase::Start && !ahead) {
            // A new roll for a waiting order that no plate and no drawer is on the way to.
            auto forWaiting = Assign(plates, waiting, Within);
            auto plated =
                std::count_if(forWaiting.begin(), forWaiting.end(), [](auto& a) { return a.second; });
            auto [busy, free] = Busy(station);
            if (free && busy + size_t(plated) < waiting.size() && busy + assigned.size() < plates.size())
                return Shown(station.srcMian);
            return std::nullopt;
        }
        open = Joined(open, expected);
        if (phase == Phase::Clear) {
            for (auto& [plate, want] : assigned)
                if (!want && Binnable(plate->GetConfig() != ChangFenConfig{}))
                    return Move{TapTarget(*plate), true};
            // A plate whose roll is still on its way is taken already, and so is the drawer it slides from.
            if (std::none_of(plates.begin(), plates.end(), [](auto* plate) { return plate->isCanFill; }))
                return std::nullopt;
            for (kit::Cooker* cooker : station.Cookers())
                if (auto* drawer = dynamic_cast<changfen::MakeChangFenItem*>(cooker);
                    drawer && drawer->curStep() == changfen::MakeChangFenStep::Done && drawer->tapArea)
                    return Move{&drawer->tapArea->object()};
            return std::nullopt;
        }
        if (phase == Phase::Options) {
            std::vector<changfen::DoneChangFen*> withRoll;
            for (auto* plate : plates)
                if (plate->HasFood()) withRoll.push_back(plate);
            if (!ahead) {
                auto forWaiting = Assign(plates, waiting, Within);
                if (ToppingHelps(withRoll, forWaiting, waiting, &ChangFenConfig::haveP1, Within))
                    if (auto move = Shown(station.srcP1)) return move;
                if (ToppingHelps(withRoll, forWaiting, waiting, &ChangFenConfig::haveP2, Within))
                    return Shown(station.srcP2);
                return std::nullopt;
            }
            if (auto move = Feed(station, {{"xianLiao", station.srcXianLiao}})) return move;
            if (ToppingHelps(withRoll, assigned, open, &ChangFenConfig::haveP1, Within))
                if (auto move = Shown(station.srcP1)) return move;
            if (ToppingHelps(withRoll, assigned, open, &ChangFenConfig::haveP2, Within))
                if (auto move = Shown(station.srcP2)) return move;
            return std::nullopt;
        }
        return PlateRow(station, plates, assigned, station.srcMian, phase);
    }

    // Pairs the plates with the waiting orders and then, once each of them has one, with the
    // orders still to come, the first to sit first: a plain roll gets the toppings of the next
    // customer rather than waiting for a later one who wants none.
    static std::vector<std::pair<changfen::DoneChangFen*, std::optional<ChangFenConfig>>> InTurn(
        const std::vector<changfen::DoneChangFen*>& plates, std::vector<ChangFenConfig> open,
        const std::vector<ChangFenConfig>& expected) {
        auto assigned = AssignTaking(plates, open, Within);
        if (!open.empty()) return assigned;
        std::vector<changfen::DoneChangFen*> spare;
        for (auto& [plate, want] : assigned)
            if (!want) spare.push_back(plate);
        for (auto& [plate, later] : AssignComing(spare, std::vector<ChangFenConfig>{}, expected, Within))
            for (auto& [each, want] : assigned)
                if (each == plate) want = later;
        return assigned;
    }

    static std::optional<Move> DimSum(engine::Object& panel, changfen::MakeZaoCha& station, Phase phase,
                                      bool ahead) {
        changfen::DoneZaoCha* tray = station.Tray();
        auto waiting = WantedMostPressingFirst<changfen::NeedZaoCha, ZaoChaConfig>(panel);
        ZaoChaConfig have = tray ? tray->GetConfig() : ZaoChaConfig{};
        std::vector<changfen::MakeZaoChaItem*> baskets;
        for (kit::Cooker* cooker : station.Cookers())
            if (auto* basket = dynamic_cast<changfen::MakeZaoChaItem*>(cooker)) baskets.push_back(basket);
        std::map<ZaoChaType, int> ready;
        for (auto* basket : baskets)
            if (basket->curState == kit::CommonMakeState::Done) ++ready[basket->curType()];
        std::optional<ZaoChaConfig> want = TrayOrder(have, waiting, ready);
        // With nobody waiting for dim sum, the tray works towards a customer's on the way in,
        // where a tray that went another way can still be binned.
        bool forWaiting = want.has_value();
        if (!want && phase != Phase::Serve && waiting.empty() && Binnable())
            for (auto& order : Expected<ZaoChaConfig>(gamecore::FoodType::ZaoCha, 0))
                if (!want && Missing(have, order)) want = order;
        switch (phase) {
            case Phase::Serve:
                if (tray && want && !have.types.empty() && *want == have && tray->CanTap())
                    return Move{TapTarget(*tray)};
                return std::nullopt;
            case Phase::Clear: {
                if (tray && !want && !have.types.empty() && tray->CanThrow() && Binnable())
                    return Move{TapTarget(*tray), true};
                if (!tray || !want) return std::nullopt;
                auto missing = Missing(have, *want);
                if (!missing) return std::nullopt;
                for (auto* basket : baskets)
                    if (basket->curState == kit::CommonMakeState::Done && (*missing)[basket->curType()] > 0 &&
                        basket->tapArea)
                        return Move{&basket->tapArea->object()};
                return std::nullopt;
            }
            case Phase::Start: {
                if (std::none_of(baskets.begin(), baskets.end(), [](auto* b) { return b->isCanFill; }))
                    return std::nullopt;
                // The baskets steaming or done that no order has taken yet.
                std::map<ZaoChaType, int> spare;
                for (auto* basket : baskets)
                    if (basket->curState != kit::CommonMakeState::Reset) ++spare[basket->curType()];
                // The orders in the order they are served: the tray's own first, with what it lacks,
                // then the rest of those waiting, and ahead the customers on their way in.
                std::vector<std::map<ZaoChaType, int>> queue;
                if (auto lacks = want ? Missing(have, *want) : std::nullopt) queue.push_back(*lacks);
                auto add = [&](const std::vector<ZaoChaConfig>& orders, bool skipWant) {
                    for (auto& order : orders) {
                        if (skipWant && want && order == *want) {
                            skipWant = false;
                            continue;
                        }
                        auto& needs = queue.emplace_back();
                        for (ZaoChaType type : order.types) ++needs[type];
                    }
                };
                add(waiting, forWaiting);
                if (ahead) add(Expected<ZaoChaConfig>(gamecore::FoodType::ZaoCha), !forWaiting);
                const engine::Ref<engine::Object>* sources[] = {&station.src1, &station.src2, &station.src3,
                                                                &station.src4};
                for (auto& needs : queue)
                    for (auto [type, count] : needs)
                        for (int n = 0; n < count && type != ZaoChaType::None; ++n)
                            if (spare[type] > 0)
                                --spare[type];
                            else if (auto move = Shown(*sources[int(type) - 1]))
                                return move;
                if (!ahead) return std::nullopt;
                // Baskets never burn: with a basket to spare, every kind is steamed ahead, two of each.
                if (std::count_if(baskets.begin(), baskets.end(), [](auto* b) { return b->isCanFill; }) < 2)
                    return std::nullopt;
                int scarcest = 0;
                for (int kind = 1; kind <= 4; ++kind)
                    if (Shown(*sources[kind - 1]) &&
                        (!scarcest || spare[ZaoChaType(kind)] < spare[ZaoChaType(scarcest)]))
                        scarcest = kind;
                if (scarcest && spare[ZaoChaType(scarcest)] < 2) return Shown(*sources[scarcest - 1]);
                return std::nullopt;
            }
            default: return std::nullopt;
        }
    }

    // The waiting order the tray works towards: the most pressing one it can still become. A tray
    // that already is another waiting order goes to that one instead, unless the baskets done
    // finish the more pressing one now.
    static std::optional<ZaoChaConfig> TrayOrder(const ZaoChaConfig& have,
                                                 const std::vector<ZaoChaConfig>& waiting,
                                                 const std::map<ZaoChaType, int>& ready) {
        auto first = std::find_if(waiting.begin(), waiting.end(),
                                  [&](auto& order) { return Missing(have, order).has_value(); });
        if (first == waiting.end()) return std::nullopt;
        if (have.types.empty() || *first == have) return *first;
        auto missing = Missing(have, *first);
        if (!missing) return std::nullopt;
        bool finishable = true;
        for (auto [type, count] : *missing) {
            auto done = ready.find(type);
            finishable = finishable && count <= (done == ready.end() ? 0 : done->second);
        }
        if (!finishable)
            if (auto exact = std::find(waiting.begin(), waiting.end(), have); exact != waiting.end())
                return *exact;
        return *first;
    }

    // A dish without options, cooked for every empty plate at once: served to
    // any waiting order, and started whenever a plate is empty, since it
    // never burns there.
    template <class Need, class Plate>
    static std::optional<Move> Plain(engine::Object& panel, kit::Station& station,
                                     const std::vector<Plate*>& plates,
                                     const engine::Ref<engine::Object>& source,
                                     const engine::Ref<engine::Object>& second, Phase phase, bool ahead) {
        int waiting = WaitingCount<Need>(panel);
        switch (phase) {
            case Phase::Burnt: return Burnt(station);
            case Phase::Serve:
                if (waiting > 0)
                    for (Plate* plate : plates)
                        if (plate->HasFood() && plate->CanTap()) return Move{TapTarget(*plate)};
                return std::nullopt;
            case Phase::Clear: return Lift(station, WithFood(plates) < int(plates.size()));
            case Phase::Options:
                if (second && ahead) return Feed(station, {{"mian", second}});
                return std::nullopt;
            case Phase::Start: {
                auto [busy, free] = Busy(station);
                int ready = WithFood(plates);
                if (free && ready < int(plates.size()) && (ahead || waiting > ready)) return Shown(source);
                return std::nullopt;
            }
        }
        return std::nullopt;
    }
};

PLAYTEST_RECIPE(ChangFenRecipe, "ChangFen");

}  // namespace
}  // namespace playtest
