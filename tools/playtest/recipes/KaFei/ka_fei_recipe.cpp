// The coffee stall's recipe. Burnt coffee or shells go first; then what is
// ready is served; then each station moves its one plate towards the first
// waiting order it can still become, throwing it away when it can become
// none. The kettle brews whenever a serving is empty, so no brew burns; the
// puff machine bakes whenever it is empty and fills the puffs the orders
// lack, then any shelf with room, since a puff on its shelf never spoils.
// Cups to take home are made only for orders the rack cannot serve, those
// of the customers walking in and the next to come included; the coffee
// plate, with nobody waiting for coffee, makes theirs too.

#include "plate_rows.h"

#include "stores/KaFei/stations/items.h"
#include "stores/KaFei/stations/ka_fei_12.h"
#include "stores/KaFei/stations/pao_fu.h"
#include "stores/KaFei/stations/zhou_bian.h"

#include "engine/scene/shown.h"

#include <algorithm>

namespace playtest {
namespace {

using kafei::KaFei12Config;
using kafei::KaFei12Type;
using kafei::PaoFuConfig;
using kafei::ZhouBianConfig;

// The first order of `open` that a plate can still become, by `within`.
template <class Config, class Within>
std::optional<Config> Target(const std::vector<Config>& open, Within within) {
    for (const Config& want : open)
        if (within(want)) return want;
    return std::nullopt;
}

// A source held as its component, tapped when shown.
template <class Source>
std::optional<Move> ShownSource(const engine::Ref<Source>& source) {
    return source ? Shown(engine::Ref<engine::Object>(&source->object())) : std::nullopt;
}

template <class Config>
void Drop(std::vector<Config>& open, const Config& served) {
    if (auto it = std::find(open.begin(), open.end(), served); it != open.end()) open.erase(it);
}

class KaFeiRecipe : public Recipe {
public:
    std::vector<gamecore::UpgradeItem> Items() const override {
        using namespace kafei;
        return {kKaFei12Ji, kKaFei12T1,  kKaFei12T2,  kKaFei12NiuNai, kKaFei12NingMeng,
                kKaFei12P1, kPaoFuJi,    kPaoFuT1,    kPaoFuT2,       kPaoFuP1,
                kPaoFuP2,   kZhouBianT1, kZhouBianT2, kZhouBianP1,    kZhouBianP2};
    }

    std::optional<Move> Next(engine::Object& panel) override {
        const auto* game = gameplay::GameLogic::current();
        if (!game || !game->isCanCooking()) return std::nullopt;
        static constexpr Phase kOwnPhases[] = {Phase::Burnt, Phase::Serve, Phase::Start};
        return ByPhase<kafei::NeedKaFei12, kafei::NeedPaoFu, kafei::NeedZhouBian>(panel, kOwnPhases,
                                                                                  Phase::Start, AtStation);
    }

private:
    // The move of the coffee (0), puff (1) or take-home cup (2) station in a phase.
    static std::optional<Move> AtStation(engine::Object& panel, size_t which, Phase phase) {
        switch (which) {
            case 0: return AtAnyOf<kafei::MakeKaFei12>(panel, phase, Coffee);
            case 1: return AtAnyOf<kafei::MakePaoFu>(panel, phase, Puffs);
            default: return AtAnyOf<kafei::MakeZhouBian>(panel, phase, Mugs);
        }
    }

    static std::optional<Move> Coffee(engine::Object& panel, kafei::MakeKaFei12& station, Phase phase) {
        kafei::KaFei12LvHu* pot = station.lvHu.get();
        kafei::SrcKaFei12* servings = pot ? pot->srcKaFei.get() : nullptr;
        kafei::DoneKaFei12* plate = station.Plate();
        if (!pot || !servings) return std::nullopt;
        if (phase == Phase::Burnt) return Burnt(station);
        auto open = Wanted<kafei::NeedKaFei12>(panel);
        // With nobody waiting for coffee, the plate makes that of a customer on the way in.
        if (phase != Phase::Serve && open.empty())
            open = Expected<KaFei12Config>(gamecore::FoodType::KaFei12);
        bool cup1 = plate && kit::Shown(plate->bei1Root), cup2 = plate && kit::Shown(plate->bei2Root);
        KaFei12Config have = plate ? plate->GetConfig() : KaFei12Config{};
        auto within = [&](const KaFei12Config& want) {
            if ((cup1 && !want.isT1) || (cup2 && want.isT1) || (have.haveP1 && !want.haveP1)) return false;
            return have.type == KaFei12Type::None || have.type == want.type ||
                   (have.type == KaFei12Type::Mei_Shi && want.type != KaFei12Type::None);
        };
        auto want = Target(open, within);
        if (phase == Phase::Serve) {
            if (plate && plate->HasFood() && want && have == *want) return Move{TapTarget(*plate)};
            if (plate && !want && !open.empty() && plate->CanThrow() && Binnable())
                return Move{TapTarget(*plate), true};
            return std::nullopt;
        }
        // The kettle: on whenever a serving is empty, off once brewed while one is.
        kafei::KaFei12ShuiHu* kettle = station.shuiHu.get();
        bool room = servings->CheckHavePos();
        bool idle =
            pot->curState == kit::CommonMakeState::Reset || pot->curState == kit::CommonMakeState::Done;
        if (kettle && !kettle->isInMoving && room && idle && kettle->tapArea)
            return Move{&kettle->tapArea->object()};
        if (!plate || !want) return std::nullopt;
        if (!cup1 && !cup2) return ShownSource(want->isT1 ? servings->srcBei1 : servings->srcBei2);
        if (have.type == KaFei12Type::None) {
            auto& list = servings->canUseList;
            bool full =
                std::any_of(list.begin(), list.end(), [](auto& serving) { return kit::Shown(serving); });
            return full ? std::optional<Move>{Move{&servings->object()}} : std::nullopt;
        }
        if (have.type == KaFei12Type::Mei_Shi && want->type == KaFei12Type::Niu_Nai)
            return Shown(station.srcNiuNai);
        if (have.type == KaFei12Type::Mei_Shi && want->type == KaFei12Type::Ning_Meng)
            return Shown(station.srcNingMeng);
        if (want->haveP1 && !have.haveP1) return ShownSource(station.srcP1);
        return std::nullopt;
    }

    static std::optional<Move> Puffs(engine::Object& panel, kafei::MakePaoFu& station, Phase phase) {
        kafei::PaoFuMachine* machine = station.machine.get();
        if (!machine) return std::nullopt;
        if (phase == Phase::Burnt) return Burnt(station);
        auto plates = kit::WaitingPlates<kafei::DonePaoFu>(station.doneRoot);
        kafei::DonePaoFu* plate = plates.empty() ? nullptr : plates.front();
        auto open = Wanted<kafei::NeedPaoFu>(panel);
        PaoFuConfig have = plate ? plate->GetConfig() : PaoFuConfig{};
        // A topping may land on a plate before its puff: the plate holds a
        // dish, and can be served, only once the puff is on.
        bool puff = plate && plate->IsWhole();
        auto within = [&](const PaoFuConfig& want) {
            return (!puff || have.isT1 == want.isT1) && (!have.haveP1 || want.haveP1) &&
                   (!have.haveP2 || want.haveP2);
        };
        auto want = Target(open, within);
        if (phase == Phase::Serve) {
            if (puff && want && have == *want) return Move{TapTarget(*plate)};
            if (plate && !want && !open.empty() && plate->CanThrow() && Binnable())
                return Move{TapTarget(*plate), true};
            return std::nullopt;
        }
        auto shelved = Active<kafei::SrcShuPaoFu>(station.object());
        // A puff of the wanted filling goes onto the empty plate.
        if (plate && !puff && want)
            for (auto* each : shelved)
                if (each->isType1 == want->isT1 && each->tapArea1) return Move{&each->tapArea1->object()};
        if (plate && puff && want) {
            if (want->haveP1 && !have.haveP1) return ShownSource(station.srcP1);
            if (want->haveP2 && !have.haveP2) return ShownSource(station.srcP2);
        }
        using State = kafei::PaoFuMachineState;
        if ((machine->State() == State::Reset || machine->State() == State::Wait_Open) && machine->tapArea)
            return Move{&machine->tapArea->object()};
        if (machine->State() != State::Done || machine->canUseCountInMachie <= 0) return std::nullopt;
        // The filling the orders lack most, then any shelf with room.
        auto lack = [&](bool t1) {
            long wanted = std::count_if(open.begin(), open.end(), [&](auto& c) { return c.isT1 == t1; });
            long made =
                std::count_if(shelved.begin(), shelved.end(), [&](auto* s) { return s->isType1 == t1; });
            return wanted - made - long(puff && have.isT1 == t1);
        };
        auto free = [](auto& slots) {
            return std::any_of(slots.begin(), slots.end(),
                               [](auto& s) { return kit::Shown(s) && s->childCount() == 0; });
        };
        bool t1First = lack(true) >= lack(false);
        for (bool t1 : {t1First, !t1First}) {
            auto& source = t1 ? machine->srcT1 : machine->srcT2;
            if (source && !source->isInFill && free(t1 ? machine->srcShuT1Root : machine->srcShuT2Root))
                if (auto move = ShownSource(source)) return move;
        }
        return std::nullopt;
    }

    static std::optional<Move> Mugs(engine::Object& panel, kafei::MakeZhouBian& station, Phase phase) {
        if (phase == Phase::Burnt) return std::nullopt;
        auto open = Wanted<kafei::NeedZhouBian>(panel);
        auto cups = Active<kafei::DoneZhouBian>(station.object());
        // Cups in the rack serve their orders first; the plate makes the rest.
        std::vector<kafei::DoneZhouBian*> racked;
        for (auto* cup : cups) {
            if (!cup->isInContainer || !cup->CanTap()) continue;
            if (std::find(open.begin(), open.end(), cup->GetConfig()) == open.end()) {
                racked.push_back(cup);
                continue;
            }
            if (phase == Phase::Serve) return Move{TapTarget(*cup)};
            Drop(open, cup->GetConfig());
        }
        if (phase == Phase::Serve) return std::nullopt;
        // Cups keep in the rack: those of the customers on their way in are made too.
        auto later = Expected<ZhouBianConfig>(gamecore::FoodType::ZhouBian);
        for (auto* cup : racked) Drop(later, cup->GetConfig());
        open = Joined(open, later);
        auto plates = kit::WaitingPlates<kafei::DoneZhouBian>(station.doneRoot);
        kafei::DoneZhouBian* plate = plates.empty() ? nullptr : plates.front();
        if (!plate) return std::nullopt;
        bool t1 = kit::Shown(plate->t1) || kit::Shown(plate->p1t1) || kit::Shown(plate->p2t1);
        bool t2 = kit::Shown(plate->t2) || kit::Shown(plate->p1t2) || kit::Shown(plate->p2t2);
        bool topped = kit::Shown(plate->p1) || kit::Shown(plate->p2);
        if (topped) return Move{TapTarget(*plate)};
        auto want =
            Target(open, [&](const ZhouBianConfig& c) { return (!t1 || c.isT1) && (!t2 || !c.isT1); });
        if (!want)
            return (t1 || t2) && !open.empty() && Binnable()
                       ? std::optional<Move>{Move{TapTarget(*plate), true}}
                       : std::nullopt;
        if (!t1 && !t2) return Shown(want->isT1 ? station.srcT1 : station.srcT2);
        return Shown(want->isP1 ? station.srcP1 : station.srcP2);
    }
};

PLAYTEST_RECIPE(KaFeiRecipe, "KaFei");

}  // namespace
}  // namespace playtest
