// The rice-noodle stall's recipe. Burnt food is thrown away first and ready
// food served; each bowl or plate with food is given to a waiting order whose
// options include what it already holds, and gets what that order still
// lacks. A bowl or plate that no order can take goes to the bin. Noodles and
// dumplings are started while fewer are on their way than are ordered, and
// the porridge pot and the cake steamer run a batch while their dish is
// ordered and none waits in its places.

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

// Burnt food out, and a cooker started when fewer dishes are coming than are ordered.
template <class Station>
std::optional<Move> Cookers(Station& station, size_t ordered, size_t onPlates,
                            engine::Ref<engine::Object> Station::* source) {
    size_t coming = onPlates;
    bool free = false;
    for (kit::Cooker* cooker : station.Cookers()) {
        if (cooker->curState == CommonMakeState::Hu && cooker->tapArea)
            return Move{&cooker->tapArea->object(), true};
        if (cooker->curState == CommonMakeState::Reset)
            free = free || cooker->isCanFill;
        else
            ++coming;
    }
    if (free && coming < ordered) return Shown(station.*source);
    return std::nullopt;
}

// A done cooker is emptied onto a plate when one can take its food.
template <class Station>
std::optional<Move> Lift(Station& station, bool room) {
    if (!room) return std::nullopt;
    for (kit::Cooker* cooker : station.Cookers())
        if (cooker->curState == CommonMakeState::Done && cooker->tapArea)
            return Move{&cooker->tapArea->object()};
    return std::nullopt;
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
        for (auto* station : Active<mixian::MakeMiXian>(panel))
            if (auto move = Noodles(panel, *station)) return move;
        for (auto* station : Active<mixian::MakeJianJiao>(panel))
            if (auto move = Dumplings(panel, *station)) return move;
        for (auto* pot : Active<mixian::MakeZhou>(panel))
            if (auto move = Batch<mixian::NeedZhou, mixian::DoneZhou>(panel, *pot, pot->tapArea)) return move;
        for (auto* steamer : Active<mixian::MakeBaBa>(panel))
            if (auto move = Batch<mixian::NeedBaBa, mixian::DoneBaBa>(panel, *steamer, steamer->machine))
                return move;
        return std::nullopt;
    }

private:
    static std::optional<Move> Noodles(engine::Object& panel, mixian::MakeMiXian& station) {
        auto open = Wanted<mixian::NeedMiXian, MiXianConfig>(panel);
        auto bowls = station.Bowls();
        auto assigned = Assign(bowls, open);
        for (auto& [bowl, want] : assigned) {
            if (!want) return Move{TapTarget(*bowl), true};
            if (bowl->IsWhole() && bowl->GetConfig() == *want) return Move{TapTarget(*bowl)};
        }
        // Greens and egg land on the first bowl of noodles without them.
        auto firstWithout = [&](bool MiXianConfig::* option) -> const std::optional<MiXianConfig>* {
            for (auto& [bowl, want] : assigned)
                if (!(bowl->GetConfig().*option)) return &want;
            return nullptr;
        };
        if (auto* want = firstWithout(&MiXianConfig::haveCai); want && (*want)->haveCai)
            if (auto move = Shown(station.srcCai)) return move;
        if (auto* want = firstWithout(&MiXianConfig::haveDan); want && (*want)->haveDan)
            if (auto move = Shown(station.srcDan)) return move;
        for (auto& [bowl, want] : assigned)
            if (!bowl->IsWhole()) return Shown(station.srcJiaoTou);
        bool room = std::any_of(bowls.begin(), bowls.end(), [](auto* bowl) { return !bowl->HasFood(); });
        if (auto move = Lift(station, room)) return move;
        return Cookers(station, open.size(), assigned.size(), &mixian::MakeMiXian::srcMiXian);
    }

    static std::optional<Move> Dumplings(engine::Object& panel, mixian::MakeJianJiao& station) {
        auto open = Wanted<mixian::NeedJianJiao, JianJiaoConfig>(panel);
        auto plates = station.Plates();
        auto assigned = Assign(plates, open);
        for (auto& [plate, want] : assigned) {
            if (!want) return Move{TapTarget(*plate), true};
            if (plate->GetConfig() == *want) return Move{TapTarget(*plate)};
        }
        // Sauce lands on the first plate of food without it.
        for (auto& [plate, want] : assigned) {
            if (plate->GetConfig().haveJiang) continue;
            if (want->haveJiang) return Shown(station.srcJianJiaoJiang);
            break;
        }
        bool room = std::any_of(plates.begin(), plates.end(), [](auto* plate) { return !plate->HasFood(); });
        if (auto move = Lift(station, room)) return move;
        return Cookers(station, open.size(), assigned.size(), &mixian::MakeJianJiao::srcJianJiao);
    }

    template <class Need, class Food, class Station, class Button>
    static std::optional<Move> Batch(engine::Object& panel, Station& station,
                                     const engine::Ref<Button>& button) {
        size_t wanted = 0;
        for (Need* need : Active<Need>(panel)) wanted += Waiting(*need) ? 1 : 0;
        if (wanted == 0) return std::nullopt;
        // A waiting dish is served at once, so a batch runs only when none waits.
        for (Food* food : Active<Food>(panel))
            if (food->CanTap()) return Move{TapTarget(*food)};
        if (station.isInMake || !button) return std::nullopt;
        return Move{&button->object()};
    }
};

PLAYTEST_RECIPE(MiXianRecipe, "MiXian");

}  // namespace
}  // namespace playtest
