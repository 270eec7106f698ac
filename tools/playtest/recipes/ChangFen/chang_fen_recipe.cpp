// The rice-roll stall's recipe, in order: burnt food thrown away, ready
// dishes served, done food lifted and dishes nobody can take binned, then the
// filling, toppings and baskets a dish still lacks, and last new cooking. A
// roll gets the toppings its plate's order wants; the dim-sum tray works
// towards one order at a time, the one whose baskets it already holds, and the
// baskets steam what the orders lack and then two of every kind ahead (they
// never burn, so they may wait). The wok and the wonton pot keep their plates
// and bowls full, and the pot gets its noodles only when a bowl is free.
// Spare plates roll for the customers walking in and the next to come; the
// tray works for the most pressing order, and, with none waiting, for one
// walking in.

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
        for (Phase phase : kPhases) {
            for (auto* station : Active<changfen::MakeChangFen>(panel))
                if (auto move = Rolls(panel, *station, phase)) return move;
            for (auto* station : Active<changfen::MakeZaoCha>(panel))
                if (auto move = DimSum(panel, *station, phase)) return move;
            for (auto* station : Active<changfen::MakeNiuHe>(panel))
                if (auto move = Plain<changfen::NeedNiuHe>(panel, *station, station->Plates(),
                                                           station->srcNiuHe, {}, phase))
                    return move;
            for (auto* station : Active<changfen::MakeYunTun>(panel)) {
                auto bowls = station->Plates();
                bool freeBowl = WithFood(bowls) < int(bowls.size());
                if (auto move =
                        Plain<changfen::NeedYunTun>(panel, *station, bowls, station->srcYunTun,
                                                    freeBowl ? station->srcYunTunMian : nullptr, phase))
                    return move;
            }
        }
        return std::nullopt;
    }

private:
    static std::optional<Move> Rolls(engine::Object& panel, changfen::MakeChangFen& station, Phase phase) {
        auto plates = station.Plates();
        auto open = Wanted<changfen::NeedChangFen, ChangFenConfig>(panel);
        // Spare plates make the rolls of the customers on their way in.
        auto expected = phase == Phase::Serve ? std::vector<ChangFenConfig>{}
                                              : Expected<ChangFenConfig>(gamecore::FoodType::ChangFen);
        auto assigned = AssignAhead(plates, open, expected, Within);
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
            if (auto move = Feed(station, {{"xianLiao", station.srcXianLiao}})) return move;
            std::vector<changfen::DoneChangFen*> withRoll;
            for (auto* plate : plates)
                if (plate->HasFood()) withRoll.push_back(plate);
            if (ToppingHelps(withRoll, assigned, open, &ChangFenConfig::haveP1, Within))
                if (auto move = Shown(station.srcP1)) return move;
            if (ToppingHelps(withRoll, assigned, open, &ChangFenConfig::haveP2, Within))
                if (auto move = Shown(station.srcP2)) return move;
            return std::nullopt;
        }
        return PlateRow(station, plates, assigned, station.srcMian, phase);
    }

    static std::optional<Move> DimSum(engine::Object& panel, changfen::MakeZaoCha& station, Phase phase) {
        changfen::DoneZaoCha* tray = station.Tray();
        auto open = WantedMostPressingFirst<changfen::NeedZaoCha, ZaoChaConfig>(panel);
        // With nobody waiting for dim sum, the tray works towards a customer's on the way in,
        // where a tray that went another way can still be binned.
        if (phase != Phase::Serve && open.empty() && Binnable())
            open = Expected<ZaoChaConfig>(gamecore::FoodType::ZaoCha, 0);
        ZaoChaConfig have = tray ? tray->GetConfig() : ZaoChaConfig{};
        // The order the tray works towards: one it holds exactly, else the first it can still become.
        std::optional<ZaoChaConfig> want;
        for (bool exact : {true, false})
            for (auto& order : open)
                if (!want && (exact ? order.Compare(have) : Missing(have, order).has_value())) want = order;
        std::vector<changfen::MakeZaoChaItem*> baskets;
        for (kit::Cooker* cooker : station.Cookers())
            if (auto* basket = dynamic_cast<changfen::MakeZaoChaItem*>(cooker)) baskets.push_back(basket);
        switch (phase) {
            case Phase::Serve:
                if (tray && want && !have.types.empty() && want->Compare(have) && tray->CanTap())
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
                // What every waiting order lacks, less the tray and the baskets steaming or done.
                std::map<ZaoChaType, int> lack;
                for (auto& order : open)
                    for (ZaoChaType type : order.types) ++lack[type];
                if (want)
                    for (ZaoChaType type : have.types) --lack[type];
                bool free = false;
                for (auto* basket : baskets) {
                    if (basket->curState != kit::CommonMakeState::Reset)
                        --lack[basket->curType()];
                    else
                        free = free || basket->isCanFill;
                }
                if (!free) return std::nullopt;
                const engine::Ref<engine::Object>* sources[] = {&station.src1, &station.src2, &station.src3,
                                                                &station.src4};
                // The tray's own order first, then the rest.
                if (want)
                    if (auto missing = Missing(have, *want))
                        for (auto [type, count] : *missing)
                            if (count > 0 && lack[type] > 0)
                                if (auto move = Shown(*sources[int(type) - 1])) return move;
                for (auto [type, count] : lack)
                    if (count > 0 && type != ZaoChaType::None)
                        if (auto move = Shown(*sources[int(type) - 1])) return move;
                // Baskets never burn: with a basket to spare, every kind is steamed ahead, two of each.
                if (std::count_if(baskets.begin(), baskets.end(), [](auto* b) { return b->isCanFill; }) < 2)
                    return std::nullopt;
                int scarcest = 0;
                for (int kind = 1; kind <= 4; ++kind)
                    if (Shown(*sources[kind - 1]) &&
                        (!scarcest || lack[ZaoChaType(kind)] > lack[ZaoChaType(scarcest)]))
                        scarcest = kind;
                if (scarcest && lack[ZaoChaType(scarcest)] > -2) return Shown(*sources[scarcest - 1]);
                return std::nullopt;
            }
            default: return std::nullopt;
        }
    }

    // A dish without options, cooked for every empty plate at once: served to
    // any waiting order, and started whenever a plate is empty, since it
    // never burns there.
    template <class Need, class Plate>
    static std::optional<Move> Plain(engine::Object& panel, kit::Station& station,
                                     const std::vector<Plate*>& plates,
                                     const engine::Ref<engine::Object>& source,
                                     const engine::Ref<engine::Object>& second, Phase phase) {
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
                if (second) return Feed(station, {{"mian", second}});
                return std::nullopt;
            case Phase::Start: {
                auto [busy, free] = Busy(station);
                if (free && WithFood(plates) < int(plates.size())) return Shown(source);
                return std::nullopt;
            }
        }
        return std::nullopt;
    }
};

PLAYTEST_RECIPE(ChangFenRecipe, "ChangFen");

}  // namespace
}  // namespace playtest
