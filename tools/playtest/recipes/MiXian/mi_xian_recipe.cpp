// The rice-noodle stall's recipe, in order: burnt food thrown away, ready
// dishes served, done cookers emptied and dishes nobody can take binned,
// then the options a dish still lacks, and last new cooking. Each bowl or
// plate with food is given to a waiting order whose options include what it
// already holds. Noodles and dumplings cook ahead, plain, as long as a bowl or
// plate is free to take them before they burn, with topping poured ahead for
// noodles on their way; the porridge pot and the cake steamer run whenever a
// place of theirs is empty. Plain dishes wait for an order; one with options
// that nobody wants is binned where the level allows it.

#include "recipe.h"

#include "stores/MiXian/stations/ba_ba.h"
#include "stores/MiXian/stations/items.h"
#include "stores/MiXian/stations/jian_jiao.h"
#include "stores/MiXian/stations/mi_xian.h"
#include "stores/MiXian/stations/zhou.h"

#include "gameplay/running/game_logic.h"

#include <algorithm>

namespace playtest {
namespace {

using kit::CommonMakeState;
using mixian::JianJiaoConfig;
using mixian::MiXianConfig;

bool Within(const MiXianConfig& have, const MiXianConfig& want) {
    return (!have.haveCai || want.haveCai) && (!have.haveDan || want.haveDan);
}
bool Within(const JianJiaoConfig& have, const JianJiaoConfig& want) {
    return !have.haveJiang || want.haveJiang;
}

std::optional<Move> Shown(const engine::Ref<engine::Object>& object) {
    if (object && object->activeInHierarchy()) return Move{object.get()};
    return std::nullopt;
}

// The options the waiting orders of a dish ask for, one entry a dish.
template <class Need, class Config>
std::vector<Config> Wanted(engine::Object& panel) {
    std::vector<Config> open;
    for (Need* need : Active<Need>(panel))
        if (Waiting(*need)) open.push_back(need->GetConfig());
    return open;
}

// Pairs each plate holding food with an order it can still become, the
// exact ones first; the plates left over cannot be used.
template <class Plate, class Config>
std::vector<std::pair<Plate*, std::optional<Config>>> Assign(const std::vector<Plate*>& plates,
                                                             std::vector<Config> open) {
    std::vector<std::pair<Plate*, std::optional<Config>>> out;
    for (Plate* plate : plates) {
        if (!plate->HasFood()) continue;
        out.emplace_back(plate, std::nullopt);
    }
    for (bool exact : {true, false}) {
        for (auto& [plate, want] : out) {
            if (want) continue;
            Config have = plate->GetConfig();
            auto match = std::find_if(open.begin(), open.end(),
                                      [&](const Config& c) { return exact ? c == have : Within(have, c); });
            if (match == open.end()) continue;
            want = *match;
            open.erase(match);
        }
    }
    return out;
}

// What the bot does first: burnt food out, ready dishes served, cookers
// emptied and unusable dishes binned, options added, and only then new
// cooking started.
enum class Phase { Burnt, Serve, Clear, Options, Start };
constexpr Phase kPhases[] = {Phase::Burnt, Phase::Serve, Phase::Clear, Phase::Options, Phase::Start};

std::optional<Move> Burnt(kit::Station& station) {
    for (kit::Cooker* cooker : station.Cookers())
        if (cooker->curState == CommonMakeState::Hu && cooker->tapArea)
            return Move{&cooker->tapArea->object(), true};
    return std::nullopt;
}

// A done cooker is emptied onto a plate when one can take its food.
std::optional<Move> Lift(kit::Station& station, bool room) {
    if (!room) return std::nullopt;
    for (kit::Cooker* cooker : station.Cookers())
        if (cooker->curState == CommonMakeState::Done && cooker->tapArea)
            return Move{&cooker->tapArea->object()};
    return std::nullopt;
}

// A dish that no waiting order takes goes to the bin only when it carries an
// option (a plain one suits any later order) and the level allows throwing away.
bool Binnable(bool hasOption) {
    const auto* level = gameplay::GameLogic::CurrentLevel();
    return hasOption && level && !level->noAbandon;
}

// How many of the station's cookers are cooking or done, and whether one is free.
std::pair<size_t, bool> Busy(kit::Station& station) {
    size_t busy = 0;
    bool free = false;
    for (kit::Cooker* cooker : station.Cookers()) {
        if (cooker->curState == CommonMakeState::Reset)
            free = free || cooker->isCanFill;
        else
            ++busy;
    }
    return {busy, free};
}

// What the bowls or plates of a station and their cookers ask for in the
// phases they share: burnt food out, a whole dish served to its order, a dish
// nobody can take binned, done food lifted onto a free plate, and new food
// started while a plate is free for it. The rest is the dish's own.
template <class Plate, class Config>
std::optional<Move> PlateRow(kit::Station& station, const std::vector<Plate*>& plates,
                             const std::vector<std::pair<Plate*, std::optional<Config>>>& assigned,
                             const engine::Ref<engine::Object>& source, Phase phase) {
    switch (phase) {
        case Phase::Burnt: return Burnt(station);
        case Phase::Serve:
            for (auto& [plate, want] : assigned)
                if (want && plate->IsWhole() && plate->GetConfig() == *want) return Move{TapTarget(*plate)};
            return std::nullopt;
        case Phase::Clear: {
            for (auto& [plate, want] : assigned)
                if (!want && Binnable(plate->GetConfig() != Config{})) return Move{TapTarget(*plate), true};
            bool room =
                std::any_of(plates.begin(), plates.end(), [](auto* plate) { return !plate->HasFood(); });
            return Lift(station, room);
        }
        case Phase::Start: {
            auto [busy, free] = Busy(station);
            if (free && busy + assigned.size() < plates.size()) return Shown(source);
            return std::nullopt;
        }
        default: return std::nullopt;
    }
}

class MiXianRecipe : public Recipe {
public:
    std::vector<gameplay::UpgradeItem> Items() const override {
        using namespace mixian;
        return {kMiXianGuo, kMiXianWan,     kMiXianJiaoTou, kMiXianQingCai, kMiXianJiDan, kZhou,   kZhouGuo,
                kJianJiao,  kJianJiaoJiang, kJianJiaoGuo,   kJianJiaoPan,   kBaBa,        kBaBaGuo};
    }

    std::optional<Move> Next(engine::Object& panel) override {
        const auto* game = gameplay::GameLogic::current();
        if (!game || !game->isCanCooking()) return std::nullopt;
        for (Phase phase : kPhases) {
            for (auto* station : Active<mixian::MakeMiXian>(panel))
                if (auto move = Noodles(panel, *station, phase)) return move;
            for (auto* station : Active<mixian::MakeJianJiao>(panel))
                if (auto move = Dumplings(panel, *station, phase)) return move;
            for (auto* pot : Active<mixian::MakeZhou>(panel))
                if (auto move = Batch<mixian::NeedZhou, mixian::DoneZhou>(panel, *pot, pot->tapArea, phase))
                    return move;
            for (auto* steamer : Active<mixian::MakeBaBa>(panel))
                if (auto move =
                        Batch<mixian::NeedBaBa, mixian::DoneBaBa>(panel, *steamer, steamer->machine, phase))
                    return move;
        }
        return std::nullopt;
    }

private:
    static std::optional<Move> Noodles(engine::Object& panel, mixian::MakeMiXian& station, Phase phase) {
        auto bowls = station.Bowls();
        auto assigned = Assign(bowls, Wanted<mixian::NeedMiXian, MiXianConfig>(panel));
        if (auto move = PlateRow(station, bowls, assigned, station.srcMiXian, phase)) return move;
        if (phase == Phase::Options) {
            // Greens and egg land on the first bowl of noodles without them.
            auto firstWithout = [&](bool MiXianConfig::* option) -> const std::optional<MiXianConfig>* {
                for (auto& [bowl, want] : assigned)
                    if (!(bowl->GetConfig().*option)) return &want;
                return nullptr;
            };
            if (auto* want = firstWithout(&MiXianConfig::haveCai); want && *want && (*want)->haveCai)
                if (auto move = Shown(station.srcCai)) return move;
            if (auto* want = firstWithout(&MiXianConfig::haveDan); want && *want && (*want)->haveDan)
                if (auto move = Shown(station.srcDan)) return move;
            for (auto& [bowl, want] : assigned)
                if (!bowl->IsWhole()) return Shown(station.srcJiaoTou);
            return std::nullopt;
        }
        if (phase != Phase::Start) return std::nullopt;
        // Topping waits in the bowls for the noodles on their way.
        size_t waitingWithTopping =
            std::count_if(bowls.begin(), bowls.end(), [](auto* b) { return b->IsHaveTangNoMian(); });
        bool empty = std::any_of(bowls.begin(), bowls.end(),
                                 [](auto* b) { return !b->HasFood() && !b->IsHaveTangNoMian(); });
        if (empty && waitingWithTopping < Busy(station).first) return Shown(station.srcJiaoTou);
        return std::nullopt;
    }

    static std::optional<Move> Dumplings(engine::Object& panel, mixian::MakeJianJiao& station, Phase phase) {
        auto plates = station.Plates();
        auto assigned = Assign(plates, Wanted<mixian::NeedJianJiao, JianJiaoConfig>(panel));
        if (auto move = PlateRow(station, plates, assigned, station.srcJianJiao, phase)) return move;
        if (phase == Phase::Options) {
            // Sauce lands on the first plate of food without it.
            for (auto& [plate, want] : assigned) {
                if (plate->GetConfig().haveJiang) continue;
                if (want && want->haveJiang) return Shown(station.srcJianJiaoJiang);
                break;
            }
            return std::nullopt;
        }
        return std::nullopt;
    }

    // Batch food never burns and is never thrown away, so the machines keep
    // their places full, and a waiting dish is served as soon as it is ordered.
    template <class Need, class Food, class Station, class Button>
    static std::optional<Move> Batch(engine::Object& panel, Station& station,
                                     const engine::Ref<Button>& button, Phase phase) {
        if (phase == Phase::Serve) {
            auto needs = Active<Need>(panel);
            if (std::none_of(needs.begin(), needs.end(), [](Need* need) { return Waiting(*need); }))
                return std::nullopt;
            for (Food* food : Active<Food>(panel))
                if (food->CanTap()) return Move{TapTarget(*food)};
            return std::nullopt;
        }
        if (phase != Phase::Start || station.isInMake || !button) return std::nullopt;
        bool empty = std::any_of(station.itemRoots.begin(), station.itemRoots.end(), [](auto& place) {
            return place && place->activeSelf() && place->childCount() == 0;
        });
        if (!empty) return std::nullopt;
        return Move{&button->object()};
    }
};

PLAYTEST_RECIPE(MiXianRecipe, "MiXian");

}  // namespace
}  // namespace playtest
