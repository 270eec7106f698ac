// The Yunnan stall's recipe, in order: burnt food thrown away, whole dishes
// served, dishes nobody can take binned and done food moved on, toppings where
// the plate they land on wants them, and last new cooking. Bowls of noodles
// are filled with noodles and the topping ahead, since neither spoils; a soup
// is started only for an order no bowl or pot already covers. The knife keeps
// the pineapple stock full, and a pineapple goes into a steamer only for a
// rice an order still needs.

#include "plate_rows.h"

#include "stores/YunNan/stations/bo_luo_fan.h"
#include "stores/YunNan/stations/guo_qiao_mi_xian.h"
#include "stores/YunNan/stations/items.h"
#include "stores/YunNan/stations/kao_yu.h"
#include "stores/YunNan/stations/qi_guo_ji.h"

#include <algorithm>

namespace playtest {
namespace {

using yunnan::ToppingConfig;

bool ToppingWithin(const ToppingConfig& have, const ToppingConfig& want) {
    return !have.haveP1 || want.haveP1;
}

// Takes one of `kind` out of `wanted`; false when none was there.
bool TakeOne(std::vector<int>& wanted, int kind) {
    auto it = std::find(wanted.begin(), wanted.end(), kind);
    if (it == wanted.end()) return false;
    wanted.erase(it);
    return true;
}

// The first kind on offer that nothing made or making holds yet: what goes
// ahead onto a free plate while no order waits, one of each kind.
std::optional<int> KindAhead(const std::vector<std::pair<int, bool>>& offered, const std::vector<int>& held) {
    for (auto [kind, shown] : offered)
        if (shown && std::find(held.begin(), held.end(), kind) == held.end()) return kind;
    return std::nullopt;
}

bool IsShown(const engine::Ref<engine::Object>& source) { return source && source->activeInHierarchy(); }

class YunNanRecipe : public Recipe {
public:
    std::vector<gamecore::UpgradeItem> Items() const override {
        using namespace yunnan;
        return {kMiXianGuo,   kMiXianTang1, kMiXianP1,   kBoLuoFanGuo, kBoLuoWaDao,
                kBoLuoFan1,   kQiGuoJiGuo,  kQiGuoJiJun, kKaoYuGuo,    kKaoYu,
                kMiXianTang2, kBoLuoFan2,   kQiGuoJiP1,  kKaoYuP1,     kBoLuoFan3};
    }

    std::optional<Move> Next(engine::Object& panel) override {
        const auto* game = gameplay::GameLogic::current();
        if (!game || !game->isCanCooking()) return std::nullopt;
        for (Phase phase : kPhases) {
            // New cooking goes round the stations in turn: with the instant-cook
            // prop the first ones always have more to start, and the last
            // station's orders would wait for ever.
            size_t first = phase == Phase::Start ? nextToStart_ : 0;
            for (size_t i = 0; i < kStations; ++i) {
                size_t which = (first + i) % kStations;
                if (auto move = AtStation(panel, which, phase)) {
                    if (phase == Phase::Start) nextToStart_ = (which + 1) % kStations;
                    return move;
                }
            }
        }
        return std::nullopt;
    }

private:
    static constexpr size_t kStations = 4;
    size_t nextToStart_ = 0;

    // The move that station `which` (in counter order) wants in `phase`.
    static std::optional<Move> AtStation(engine::Object& panel, size_t which, Phase phase) {
        switch (which) {
            case 0:
                for (auto* station : Active<yunnan::MakeGuoQiaoMiXian>(panel))
                    if (auto move = Noodles(panel, *station, phase)) return move;
                return std::nullopt;
            case 1:
                for (auto* station : Active<yunnan::MakeBoLuoFan>(panel))
                    if (auto move = Rice(panel, *station, phase)) return move;
                return std::nullopt;
            case 2:
                for (auto* station : Active<yunnan::MakeQiGuoJi>(panel))
                    if (auto move = Chicken(panel, *station, phase)) return move;
                return std::nullopt;
            default:
                for (auto* station : Active<yunnan::MakeKaoYu>(panel))
                    if (auto move = Fish(panel, *station, phase)) return move;
                return std::nullopt;
        }
    }

    static std::optional<Move> Noodles(engine::Object& panel, yunnan::MakeGuoQiaoMiXian& station,
                                       Phase phase) {
        auto bowls = station.Plates();
        std::vector<int> wanted;
        for (const auto& config : Wanted<yunnan::NeedGuoQiaoMiXian>(panel))
            wanted.push_back(int(config.type));
        // The orders that the soups in bowls take, the whole bowls first.
        std::vector<std::pair<yunnan::DoneGuoQiaoMiXian*, bool>> souped;  // bowl, meant for an order
        for (bool whole : {true, false})
            for (auto* bowl : bowls) {
                int soup = int(bowl->GetConfig().type);
                if (soup != 0 && bowl->IsWhole() == whole) souped.emplace_back(bowl, TakeOne(wanted, soup));
            }
        auto lacking = [&](std::string_view part) {
            return std::count_if(bowls.begin(), bowls.end(), [&](auto* bowl) { return !bowl->Holds(part); });
        };
        auto* pot = station.miXianGuo.get();
        switch (phase) {
            case Phase::Burnt: return Burnt(station);
            case Phase::Serve:
                for (auto& [bowl, meant] : souped)
                    if (meant && bowl->IsWhole()) return Move{TapTarget(*bowl)};
                return std::nullopt;
            case Phase::Clear: {
                bool soupless = std::any_of(bowls.begin(), bowls.end(), [](auto* bowl) {
                    return bowl->GetConfig().type == yunnan::GuoQiaoMiXianType::None;
                });
                // A soup made ahead waits for its order; it goes to the bin only
                // when every bowl has a soup and an order wants another.
                std::vector<int> unmet = wanted;
                for (kit::Cooker* cooker : station.Cookers())
                    if (cooker->curState != CommonMakeState::Reset) TakeOne(unmet, cooker->kind);
                if (!soupless && !unmet.empty())
                    for (auto& [bowl, meant] : souped)
                        if (!meant && Binnable()) return Move{TapTarget(*bowl), true};
                if (auto move = Lift(station, soupless)) return move;
                if (pot && pot->curState == CommonMakeState::Done && lacking("mixian") > 0 && pot->tapArea)
                    return Move{&pot->tapArea->object()};
                return std::nullopt;
            }
            case Phase::Options:
                if (lacking("p1") > 0) return Shown(station.srcP1);
                return std::nullopt;
            case Phase::Start: {
                if (pot && pot->curState == CommonMakeState::Reset && lacking("mixian") > 0 && pot->tapArea)
                    return Move{&pot->tapArea->object()};
                // Soups cooking or done in their pots are meant for orders too.
                size_t soupless = size_t(std::count_if(bowls.begin(), bowls.end(), [](auto* bowl) {
                    return bowl->GetConfig().type == yunnan::GuoQiaoMiXianType::None;
                }));
                auto [busy, free] = Busy(station);
                std::vector<int> held;
                held.reserve(souped.size());
                for (auto& [bowl, meant] : souped) held.push_back(int(bowl->GetConfig().type));
                for (kit::Cooker* cooker : station.Cookers())
                    if (cooker->curState != CommonMakeState::Reset) {
                        held.push_back(cooker->kind);
                        TakeOne(wanted, cooker->kind);
                    }
                if (!free || busy >= soupless) return std::nullopt;
                if (wanted.empty())
                    if (auto kind =
                            KindAhead({{1, IsShown(station.srcT1)}, {2, IsShown(station.srcT2)}}, held))
                        wanted.push_back(*kind);
                if (wanted.empty()) return std::nullopt;
                return Shown(wanted.front() == int(yunnan::GuoQiaoMiXianType::T2) ? station.srcT2
                                                                                  : station.srcT1);
            }
        }
        return std::nullopt;
    }

    static std::optional<Move> Rice(engine::Object& panel, yunnan::MakeBoLuoFan& station, Phase phase) {
        auto plates = station.Plates();
        std::vector<int> wanted;
        for (const auto& config : Wanted<yunnan::NeedBoLuoFan>(panel)) wanted.push_back(int(config.type));
        std::vector<std::pair<yunnan::DoneBoLuoFan*, bool>> served;
        for (auto* plate : plates)
            if (plate->HasFood()) served.emplace_back(plate, TakeOne(wanted, int(plate->GetConfig().type)));
        switch (phase) {
            case Phase::Burnt: return Burnt(station);
            case Phase::Serve:
                for (auto& [plate, meant] : served)
                    if (meant) return Move{TapTarget(*plate)};
                return std::nullopt;
            case Phase::Clear: {
                // Rice made ahead waits for its order while no order wants
                // another kind that neither a plate nor a steamer holds.
                std::vector<int> unmet = wanted;
                for (kit::Cooker* cooker : station.Cookers())
                    if (cooker->curState != CommonMakeState::Reset) TakeOne(unmet, cooker->kind);
                if (!unmet.empty())
                    for (auto& [plate, meant] : served)
                        if (!meant && Binnable()) return Move{TapTarget(*plate), true};
                bool room =
                    std::any_of(plates.begin(), plates.end(), [](auto* plate) { return !plate->HasFood(); });
                return Lift(station, room);
            }
            case Phase::Start: {
                // The knife keeps the stock full; hollowed pineapples never spoil.
                auto stocks = Active<yunnan::SrcBoLuoWan>(panel);
                yunnan::SrcBoLuoWan* stocked = stocks.empty() ? nullptr : stocks.front();
                if (stocked && !stocked->IsFull() && station.waDao && !station.waDao->isInMake &&
                    station.waDao->tapArea)
                    return Move{&station.waDao->tapArea->object()};
                std::vector<int> held;
                held.reserve(served.size());
                for (auto& [plate, meant] : served) held.push_back(int(plate->GetConfig().type));
                size_t waiting = 0, empty = 0, busy = 0;
                for (kit::Cooker* cooker : station.Cookers()) {
                    auto* steamer = dynamic_cast<yunnan::MakeBoLuoFanItem*>(cooker);
                    if (!steamer) continue;
                    if (steamer->isWaitWan())
                        ++empty;
                    else if (steamer->WaitsFor("fan"))
                        ++waiting;
                    else {
                        ++busy;
                        held.push_back(steamer->kind);
                        TakeOne(wanted, steamer->kind);
                    }
                }
                // Rice waits on its plate without burning: with one kind on offer
                // every free plate gets one ahead, with more one of each kind.
                bool oneKind = !IsShown(station.srcT2);
                size_t freePlates = size_t(
                    std::count_if(plates.begin(), plates.end(), [](auto* p) { return !p->HasFood(); }));
                if (wanted.empty() && busy + waiting < freePlates) {
                    if (oneKind)
                        wanted.push_back(1);
                    else if (auto kind = KindAhead(
                                 {{1, true}, {2, IsShown(station.srcT2)}, {3, IsShown(station.srcT3)}}, held))
                        wanted.push_back(*kind);
                }
                if (wanted.empty()) return std::nullopt;
                if (waiting > 0) {
                    int kind = wanted.front();
                    return Shown(kind == 3 ? station.srcT3 : kind == 2 ? station.srcT2 : station.srcT1);
                }
                if (empty > 0 && stocked && stocked->GetCanUseCount() > 0 && busy < freePlates)
                    return Move{&stocked->object()};
                return std::nullopt;
            }
            default: return std::nullopt;
        }
    }

    static std::optional<Move> Chicken(engine::Object& panel, yunnan::MakeQiGuoJi& station, Phase phase) {
        auto plates = station.Plates();
        auto open = Wanted<yunnan::NeedQiGuoJi>(panel);
        auto assigned = Assign(plates, open, ToppingWithin);
        if (phase == Phase::Start)
            if (auto move = Feed(station, {{"jun", station.srcJun}})) return move;
        if (auto move = PlateRow(station, plates, assigned, station.srcJi, phase)) return move;
        if (phase == Phase::Options && ToppingFits(assigned, open, &ToppingConfig::haveP1, ToppingWithin))
            return Shown(station.srcP1);
        return std::nullopt;
    }

    static std::optional<Move> Fish(engine::Object& panel, yunnan::MakeKaoYu& station, Phase phase) {
        auto plates = station.Plates();
        auto open = Wanted<yunnan::NeedKaoYu>(panel);
        auto assigned = Assign(plates, open, ToppingWithin);
        if (auto move = PlateRow(station, plates, assigned, station.srcYu, phase)) return move;
        if (phase == Phase::Options && ToppingFits(assigned, open, &ToppingConfig::haveP1, ToppingWithin))
            return Shown(station.srcP1);
        return std::nullopt;
    }
};

PLAYTEST_RECIPE(YunNanRecipe, "YunNan");

}  // namespace
}  // namespace playtest
