// The spring-festival fair's recipe, in order: burnt food thrown away, ready
// dishes served, done cookers emptied onto free plates and dishes nobody can
// take binned, then the sauces and side dishes a plate still lacks, and last
// new cooking. The basin pot is filled whenever it is empty (before the
// other stalls' chores while a basin order waits) and opened as soon as it is
// done (an open pot never burns); rice cakes, stir-fries and chickens are
// started for the orders waiting that nothing on the counter answers yet; the
// board chops whenever a plate of it is empty.

#include "cooker_moves.h"
#include "recipe.h"

#include "stores/ChunJie/stations/chao_cai.h"
#include "stores/ChunJie/stations/items.h"
#include "stores/ChunJie/stations/kao_ji.h"
#include "stores/ChunJie/stations/la_rou.h"
#include "stores/ChunJie/stations/nian_gao.h"
#include "stores/ChunJie/stations/pen_cai.h"

#include "gameplay/running/game_logic.h"

#include <algorithm>
#include <map>

namespace playtest {
namespace {

using chunjie::MakePenCaiStep;
using kit::CommonMakeState;

// Ahead: cooking for orders still to come, once what waits now is under way.
enum class Phase { Burnt, Serve, Clear, Options, Start, Ahead };
constexpr Phase kPhases[] = {Phase::Burnt,   Phase::Serve, Phase::Clear,
                             Phase::Options, Phase::Start, Phase::Ahead};

template <class Need>
bool AnyWaiting(engine::Object& panel) {
    auto needs = Active<Need>(panel);
    return std::any_of(needs.begin(), needs.end(), [](Need* need) { return Waiting(*need); });
}

// Takes one entry equal to `have` out of `open`; false when there is none.
template <class Config>
bool Take(std::vector<Config>& open, const Config& have) {
    auto match = std::find(open.begin(), open.end(), have);
    if (match == open.end()) return false;
    open.erase(match);
    return true;
}

// The kinds of a dish ("36") the level's orders ask for, the most asked first.
std::vector<int> UsualKinds(std::string_view dish) {
    auto* level = gameplay::GameLogic::CurrentLevel();
    std::map<int, int> asked;
    if (level) {
        std::string code = std::string(dish) + "*";
        for (const std::string& order : level->GetNormalCustomerOrders())
            for (size_t at = order.find(code); at != std::string::npos; at = order.find(code, at + 1))
                if (at + code.size() < order.size()) ++asked[order[at + code.size()] - '0'];
    }
    std::vector<int> kinds;
    kinds.reserve(asked.size());
    for (auto& [kind, count] : asked) kinds.push_back(kind);
    std::sort(kinds.begin(), kinds.end(),
              [&](int a, int b) { return asked[a] != asked[b] ? asked[a] > asked[b] : a < b; });
    return kinds;
}

// The most asked kind that nothing on the counter holds or cooks yet, or 0.
int MissingKind(std::string_view dish, const std::map<int, int>& onCounter) {
    for (int kind : UsualKinds(dish))
        if (!onCounter.contains(kind) || onCounter.at(kind) <= 0) return kind;
    return 0;
}

// Cookers at work or done, by kind, and whether one is free.
std::pair<std::map<int, int>, bool> Cooking(kit::Station& station) {
    std::map<int, int> busy;
    bool free = false;
    for (kit::Cooker* cooker : station.Cookers()) {
        if (cooker->curState == CommonMakeState::Reset)
            free = free || cooker->isCanFill;
        else
            ++busy[cooker->kind];
    }
    return {busy, free};
}

template <class Plate>
size_t EmptyPlates(const std::vector<Plate*>& plates) {
    return size_t(std::count_if(plates.begin(), plates.end(), [](Plate* p) { return !p->HasFood(); }));
}

class ChunJieRecipe : public Recipe {
public:
    std::vector<gamecore::UpgradeItem> Items() const override {
        using namespace chunjie;
        return {kPenCai,     kPenCaiGuo,   kNianGaoGuo, kNianGao1, kNianGao2,
                kChaoCaiGuo, kChaoCaiPan,  kChaoCai1,   kChaoCai2, kChaoCai3,
                kLaRou,      kLaRouCaiBan, kLaRouPan,   kKaoJiGuo, kKaoJi};
    }

    std::optional<Move> Next(engine::Object& panel) override {
        const auto* game = gameplay::GameLogic::current();
        if (!game || !game->isCanCooking()) return std::nullopt;
        for (Phase phase : kPhases) {
            for (auto* pot : Active<chunjie::MakePenCai>(panel))
                if (auto move = Basin(panel, *pot, phase)) return move;
            for (auto* station : Active<chunjie::MakeKaoJi>(panel))
                if (auto move = Chicken(panel, *station, phase)) return move;
            for (auto* station : Active<chunjie::MakeChunJieChaoCai>(panel))
                if (auto move = StirFry(panel, *station, phase)) return move;
            for (auto* station : Active<chunjie::MakeNianGao>(panel))
                if (auto move = RiceCakes(panel, *station, phase)) return move;
            for (auto* board : Active<chunjie::MakeLaRou>(panel))
                if (auto move = CuredMeat(panel, *board, phase)) return move;
        }
        return std::nullopt;
    }

private:
    static std::optional<Move> Basin(engine::Object& panel, chunjie::MakePenCai& pot, Phase phase) {
        if (!pot.tapArea) return std::nullopt;
        MakePenCaiStep step = pot.curStep();
        switch (phase) {
            case Phase::Burnt:
                if (step == MakePenCaiStep::Hu && Binnable()) return Move{&pot.tapArea->object(), true};
                return std::nullopt;
            case Phase::Serve:
                // An order waiting on an empty pot gets its batch before other stalls' chores.
                if (step <= MakePenCaiStep::Wait_Src_3)
                    return AnyWaiting<chunjie::NeedPenCai>(panel) ? Shown(pot.srcPenCai) : std::nullopt;
                if (step != MakePenCaiStep::Keep_3 && step != MakePenCaiStep::Keep_2 &&
                    step != MakePenCaiStep::Keep_1)
                    return std::nullopt;
                if (!AnyWaiting<chunjie::NeedPenCai>(panel)) return std::nullopt;
                return Move{&pot.tapArea->object()};
            case Phase::Clear:
                if (step == MakePenCaiStep::Done) return Move{&pot.tapArea->object()};
                return std::nullopt;
            case Phase::Start:
                if (step <= MakePenCaiStep::Wait_Src_3) return Shown(pot.srcPenCai);
                return std::nullopt;
            default: return std::nullopt;
        }
    }

    static std::optional<Move> RiceCakes(engine::Object& panel, chunjie::MakeNianGao& station, Phase phase) {
        auto open = Wanted<chunjie::NeedNianGao>(panel);
        std::vector<chunjie::DoneNianGao*> cakes;
        for (kit::Cooker* pan : station.Cookers())
            if (auto* cake = pan->curState == CommonMakeState::Done && pan->contentRoot
                                 ? pan->contentRoot->GetInChildren<chunjie::DoneNianGao>()
                                 : nullptr;
                cake && cake->CanTap())
                cakes.push_back(cake);
        if (phase == Phase::Serve) {
            for (auto* cake : cakes)
                if (Take(open, cake->GetConfig())) return Move{TapTarget(*cake)};
            return std::nullopt;
        }
        if (phase != Phase::Start && phase != Phase::Ahead && phase != Phase::Clear) return std::nullopt;
        auto [busy, free] = Cooking(station);
        // What the waiting orders still lack once every pan's cake is counted.
        std::map<int, int> lacking;
        for (auto& want : open) ++lacking[want.type];
        for (auto& [kind, count] : busy) lacking[kind] -= count;
        if (phase == Phase::Clear) {
            // All pans full and an order waits for what none holds: the unwanted cake goes.
            bool need =
                std::any_of(lacking.begin(), lacking.end(), [](auto& entry) { return entry.second > 0; });
            if (free || !need || !Binnable()) return std::nullopt;
            for (auto* cake : cakes)
                if (lacking[cake->curType] < 0) return Move{TapTarget(*cake), true};
            return std::nullopt;
        }
        if (!free) return std::nullopt;
        if (phase == Phase::Start) {
            if (lacking[1] > 0) return Shown(station.srcNianGao1);
            if (lacking[2] > 0) return Shown(station.srcNianGao2);
            return std::nullopt;
        }
        // Cakes never burn: the usual kind is steamed ahead while a second steamer stays free.
        size_t freePans = 0;
        for (kit::Cooker* pan : station.Cookers()) freePans += pan->curState == CommonMakeState::Reset;
        std::map<int, int> onCounter = busy;
        int usual = MissingKind("36", onCounter);
        if (freePans >= 2 && usual) return Shown(usual == 2 ? station.srcNianGao2 : station.srcNianGao1);
        return std::nullopt;
    }

    static std::optional<Move> StirFry(engine::Object& panel, chunjie::MakeChunJieChaoCai& station,
                                       Phase phase) {
        auto open = Wanted<chunjie::NeedChunJieChaoCai>(panel);
        auto plates = station.Plates();
        if (phase == Phase::Burnt) return Burnt(station);
        std::vector<chunjie::DoneChunJieChaoCai*> unwanted;
        for (auto* plate : plates) {
            if (!plate->HasFood()) continue;
            if (Take(open, plate->GetConfig())) {
                if (phase == Phase::Serve) return Move{TapTarget(*plate)};
            } else {
                unwanted.push_back(plate);
            }
        }
        auto [busy, free] = Cooking(station);
        std::map<int, int> lacking;
        for (auto& want : open) ++lacking[want.type];
        for (auto& [kind, count] : busy) lacking[kind] -= count;
        size_t empty = EmptyPlates(plates);
        if (phase == Phase::Clear) {
            if (empty > 0) return Lift(station);
            bool need =
                std::any_of(lacking.begin(), lacking.end(), [](auto& entry) { return entry.second > 0; });
            if (need && Binnable() && !unwanted.empty()) return Move{TapTarget(*unwanted.front()), true};
            return std::nullopt;
        }
        if ((phase != Phase::Start && phase != Phase::Ahead) || !free) return std::nullopt;
        size_t cooking = 0;
        for (auto& [kind, count] : busy) cooking += size_t(count);
        if (cooking >= empty) return std::nullopt;  // done food must find a plate before it burns
        auto source = [&](int kind) {
            return kind == 1 ? station.srcChaoCai1 : kind == 2 ? station.srcChaoCai2 : station.srcChaoCai3;
        };
        if (phase == Phase::Start) {
            for (int kind = 1; kind <= 3; ++kind)
                if (lacking[kind] > 0) return Shown(source(kind));
            return std::nullopt;
        }
        // Food on a plate never burns: the usual kind is fried ahead while a second plate stays free.
        std::map<int, int> onCounter = busy;
        for (auto* plate : unwanted) ++onCounter[plate->GetConfig().type];
        if (int usual = MissingKind("37", onCounter); usual && cooking + 2 <= empty)
            return Shown(source(usual));
        return std::nullopt;
    }

    static std::optional<Move> Chicken(engine::Object& panel, chunjie::MakeKaoJi& station, Phase phase) {
        auto open = WantedMostPressingFirst<chunjie::NeedKaoJi>(panel);
        auto plates = station.Plates();
        if (phase == Phase::Burnt) return Burnt(station);
        // A plain chicken may still become one with the side dish. The most
        // pressing order takes a chicken first, though it needs the side dish
        // and one who sat down later wants it plain: the first stays in time
        // for a like, the other waits for the next chicken.
        std::vector<chunjie::KaoJiConfig> none;
        auto assigned = AssignComing(plates, none, open,
                                     [](const chunjie::KaoJiConfig& have, const chunjie::KaoJiConfig& want) {
                                         return !have.havePeiCai && want.havePeiCai;
                                     });
        switch (phase) {
            case Phase::Serve:
                for (auto& [plate, want] : assigned)
                    if (want && plate->GetConfig() == *want) return Move{TapTarget(*plate)};
                return std::nullopt;
            case Phase::Clear: {
                for (auto& [plate, want] : assigned)
                    if (!want && plate->GetConfig().havePeiCai && Binnable())
                        return Move{TapTarget(*plate), true};
                if (EmptyPlates(plates) > 0) return Lift(station);
                return std::nullopt;
            }
            case Phase::Options:
                // The side dish lands on the first plate with a chicken and none yet.
                for (auto& [plate, want] : assigned) {
                    if (plate->GetConfig().havePeiCai) continue;
                    if (want && want->havePeiCai) return Shown(station.srcPeiCai);
                    break;
                }
                return std::nullopt;
            case Phase::Start: {
                auto [busy, free] = Cooking(station);
                size_t cooking = size_t(busy[0]);
                if (free && open.size() > cooking && cooking < EmptyPlates(plates))
                    return Shown(station.srcKaoJi);
                return std::nullopt;
            }
            case Phase::Ahead: {
                // A plain chicken is roasted ahead while the other plate stays free.
                auto [busy, free] = Cooking(station);
                if (free && !UsualKinds("39").empty() && size_t(busy[0]) + 2 <= EmptyPlates(plates))
                    return Shown(station.srcKaoJi);
                return std::nullopt;
            }
            default: return std::nullopt;
        }
    }

    static std::optional<Move> CuredMeat(engine::Object& panel, chunjie::MakeLaRou& board, Phase phase) {
        auto open = Wanted<chunjie::NeedLaRou>(panel);
        auto plates = board.Plates();
        auto assigned = AssignTaking(
            plates, open, [](const chunjie::LaRouConfig& have, const chunjie::LaRouConfig& want) {
                return (!have.haveJiang1 || want.haveJiang1) && (!have.haveJiang2 || want.haveJiang2);
            });
        switch (phase) {
            case Phase::Serve:
                for (auto& [plate, want] : assigned)
                    if (want && plate->GetConfig() == *want) return Move{TapTarget(*plate)};
                return std::nullopt;
            case Phase::Clear:
                for (auto& [plate, want] : assigned)
                    if (!want && plate->GetConfig() != chunjie::LaRouConfig{} && Binnable())
                        return Move{TapTarget(*plate), true};
                return std::nullopt;
            case Phase::Options: {
                // Each sauce lands on the first plate of meat without it.
                auto first =
                    [&](bool chunjie::LaRouConfig::* sauce) -> const std::optional<chunjie::LaRouConfig>* {
                    for (auto& [plate, want] : assigned)
                        if (!(plate->GetConfig().*sauce)) return &want;
                    return nullptr;
                };
                if (auto* want = first(&chunjie::LaRouConfig::haveJiang1);
                    want && *want && (*want)->haveJiang1)
                    if (auto move = Shown(board.srcJiang1)) return move;
                if (auto* want = first(&chunjie::LaRouConfig::haveJiang2);
                    want && *want && (*want)->haveJiang2)
                    if (auto move = Shown(board.srcJiang2)) return move;
                return std::nullopt;
            }
            case Phase::Start:
            case Phase::Ahead:
                if (!board.IsCanGuide() || EmptyPlates(plates) == 0 || !board.tapArea) return std::nullopt;
                if (phase == Phase::Start && open.empty()) return std::nullopt;
                return Move{&board.tapArea->object()};
            default: return std::nullopt;
        }
    }
};

PLAYTEST_RECIPE(ChunJieRecipe, "ChunJie");

}  // namespace
}  // namespace playtest
