// The tea stall's recipe, in order: burnt food thrown away, ready dishes
// served, done food moved on and dishes nobody can take binned, the options
// a plate is meant for, and last new cooking. The one cake plate is the
// slowest place: a cake goes on it from the tray as soon as it is free, and
// its next step comes before the pot is emptied into the tray, which waits
// no longer than four cakes take. The pot starts again while the tray holds
// fewer cakes than are wanted soon; it only starts with room in the tray, so
// a done batch always finds a place. A cake is topped, stamped and given its
// extra for the first waiting order it can still become, or else for the
// next customer to sit down who orders one. The steamer keeps the cart and
// its plates busy, since sliced cake never burns. Rolls and tea keep, so they
// are also made ahead for the customers walking in and the next to come.

#include "plate_rows.h"

#include "stores/LvDouGao/stations/items.h"
#include "stores/LvDouGao/stations/lv_da_gun.h"
#include "stores/LvDouGao/stations/lv_dou_gao.h"
#include "stores/LvDouGao/stations/tao_pian.h"
#include "stores/LvDouGao/stations/zhu_cha.h"

#include "gameplay/conditions/limit_conditions.h"

#include <algorithm>

namespace playtest {
namespace {

using lvdougao::LvDaGunConfig;
using lvdougao::LvDouGaoConfig;
using lvdougao::LvDouGaoShape;
using lvdougao::LvDouGaoType;
using lvdougao::ZhuChaConfig;
using lvdougao::ZhuChaType;

// Whether the cake on the plate can still become the ordered one: a topping
// goes on only before the stamp, the extra only after.
bool CakeWithin(const LvDouGaoConfig& have, const LvDouGaoConfig& want) {
    if (have.type == LvDouGaoType::None) return true;
    if (have.shape == LvDouGaoShape::None) return have.type == LvDouGaoType::T0 || have.type == want.type;
    return have.type == want.type && have.shape == want.shape && (!have.haveP1 || want.haveP1);
}
bool RollWithin(const LvDaGunConfig& have, const LvDaGunConfig& want) {
    return (!have.haveP1 || want.haveP1) && (!have.haveP2 || want.haveP2);
}
bool TeaWithin(const ZhuChaConfig& have, const ZhuChaConfig& want) { return have == want; }

engine::Object* Source(engine::Object& panel, std::string_view name) {
    engine::Object* source = panel.Find("kitchen/sources/" + std::string(name));
    return source && source->activeInHierarchy() ? source : nullptr;
}
std::optional<Move> TapSource(engine::Object& panel, std::string_view name) {
    if (engine::Object* source = Source(panel, name)) return Move{source};
    return std::nullopt;
}

// Whether food that cooks this long is done before the level's clock runs
// out: a cooker started later only takes presses the last orders want.
bool DoneInTime(engine::Object& panel, const kit::GradeValues& cooking) {
    bool inTime = true;
    ForEachShown<gameplay::TimeLimitCondition>(panel.world(), nullptr,
                                               [&](gameplay::TimeLimitCondition& clock) {
                                                   inTime = clock.timeLeft > cooking.Now();
                                                   return false;
                                               });
    return inTime;
}

class LvDouGaoRecipe : public Recipe {
public:
    std::vector<gamecore::UpgradeItem> Items() const override {
        using namespace lvdougao;
        return {kLvDouGaoGuo, kLvDouGaoShape1, kLvDouGaoShape2, kLvDouGaoP1, kLvDaGunGuo,
                kLvDaGunPan,  kLvDaGunDouSha,  kLvDaGunP1,      kLvDaGunP2,  kZhuChaGuo,
                kZhuChaT1,    kZhuChaT2,       kTaoPianGuo,     kTaoPianChe, kTaoPianSrc};
    }

    std::optional<Move> Next(engine::Object& panel) override {
        const auto* game = gameplay::GameLogic::current();
        if (!game || !game->isCanCooking()) return std::nullopt;
        for (Phase phase : kPhases) {
            for (auto* station : Active<lvdougao::MakeLvDouGao>(panel))
                if (auto move = Cakes(panel, *station, phase)) return move;
            for (auto* station : Active<lvdougao::MakeZhuCha>(panel))
                if (auto move = Tea(panel, *station, phase)) return move;
            for (auto* station : Active<lvdougao::MakeLvDaGun>(panel))
                if (auto move = Rolls(panel, *station, phase)) return move;
            for (auto* station : Active<lvdougao::MakeTaoPian>(panel))
                if (auto move = Sliced(panel, *station, phase)) return move;
        }
        return std::nullopt;
    }

private:
    static std::optional<Move> Cakes(engine::Object& panel, lvdougao::MakeLvDouGao& station, Phase phase) {
        lvdougao::LvDouGaoGuo* pot = station.guo();
        lvdougao::SrcLvDouGao* tray = station.srcLvDouGao.get();
        lvdougao::DoneLvDouGao* plate = station.Plate();
        if (!pot || !tray) return std::nullopt;
        auto open = Wanted<lvdougao::NeedLvDouGao, LvDouGaoConfig>(panel);
        std::vector<lvdougao::DoneLvDouGao*> plates;
        if (plate && plate->CanTap()) plates.push_back(plate);
        // A cake keeps on its plate: with no order waiting for one, it is made
        // for the next customer to sit down who will order one.
        auto ahead = phase == Phase::Serve ? std::vector<LvDouGaoConfig>{}
                                           : Coming<LvDouGaoConfig>(gamecore::FoodType::LvDouGao);
        auto assigned = AssignAhead(plates, open, ahead, CakeWithin);
        std::optional<LvDouGaoConfig> want = assigned.empty() ? std::nullopt : assigned.front().second;
        switch (phase) {
            case Phase::Burnt: return Burnt(station);
            case Phase::Serve:
                if (want && plate->IsWhole() && plate->GetConfig() == *want) return Move{TapTarget(*plate)};
                return std::nullopt;
            case Phase::Clear: {
                bool topped = plate && plate->HasFood() && plate->curType != LvDouGaoType::T0;
                if (!assigned.empty() && !want && (topped || plate->curShape != LvDouGaoShape::None) &&
                    Binnable())
                    return Move{TapTarget(*plate), true};
                if (plate && plate->IsCanAddLvDouBing() && tray->CheckIsCanUse() &&
                    (!open.empty() || !ahead.empty()))
                    return Move{&tray->object()};
                // The plate's next step comes before refilling the tray while it has a cake: the
                // tray holds at most four, so a done batch waits a few seconds, well short of burning.
                if (tray->CheckIsCanUse() && NextOption(panel, plate, want)) return std::nullopt;
                return Lift(station, !tray->IsFull());
            }
            case Phase::Options: return NextOption(panel, plate, want);
            case Phase::Start: {
                if (!DoneInTime(panel, lvdougao::kBeanSeconds)) return std::nullopt;
                // A new batch while the tray cannot cover the cakes wanted soon.
                int wanted = int(open.size() + ahead.size()) - (plate && plate->HasFood() ? 1 : 0);
                int stocked = int(tray->canUseCount());
                if (pot->curState == kit::CommonMakeState::Reset && !tray->IsFull() &&
                    (stocked <= 1 || stocked < wanted))
                    return Shown(station.srcMian);
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    // The topping, the stamp or the extra that the cake on the plate lacks for `want`.
    static std::optional<Move> NextOption(engine::Object& panel, lvdougao::DoneLvDouGao* plate,
                                          const std::optional<LvDouGaoConfig>& want) {
        if (!want || !plate || !plate->HasFood()) return std::nullopt;
        LvDouGaoConfig have = plate->GetConfig();
        if (have.shape == LvDouGaoShape::None) {
            if (have.type == LvDouGaoType::T0 && want->type != LvDouGaoType::T0)
                return TapSource(panel, want->type == LvDouGaoType::T1 ? "cake_t1" : "cake_t2");
            return TapSource(panel, want->shape == LvDouGaoShape::S1 ? "s1" : "s2");
        }
        if (want->haveP1 && !have.haveP1) return TapSource(panel, "cake_p1");
        return std::nullopt;
    }

    static std::optional<Move> Rolls(engine::Object& panel, lvdougao::MakeLvDaGun& station, Phase phase) {
        auto plates = station.Plates();
        auto open = Wanted<lvdougao::NeedLvDaGun, LvDaGunConfig>(panel);
        // Rolls keep on their plates: the spare ones are rolled for the customers on their way in.
        auto expected = phase == Phase::Serve ? std::vector<LvDaGunConfig>{}
                                              : Expected<LvDaGunConfig>(gamecore::FoodType::LvDaGun);
        auto assigned = AssignAhead(plates, open, expected, RollWithin);
        open = Joined(open, expected);
        if (phase == Phase::Start && !DoneInTime(panel, lvdougao::kRollSeconds)) return std::nullopt;
        if (auto move = PlateRow(station, plates, assigned, station.srcLvDaGun, phase)) return move;
        if (phase != Phase::Options) return std::nullopt;
        if (std::any_of(plates.begin(), plates.end(), [](auto* p) { return p->IsCanAddDouSha(); }))
            if (auto move = Shown(station.srcDouSha)) return move;
        std::vector<lvdougao::DoneLvDaGun*> rolled;
        for (auto* plate : plates)
            if (plate->IsWhole()) rolled.push_back(plate);
        if (ToppingHelps(rolled, assigned, open, &LvDaGunConfig::haveP1, RollWithin))
            if (auto move = Shown(station.srcP1)) return move;
        if (ToppingHelps(rolled, assigned, open, &LvDaGunConfig::haveP2, RollWithin))
            if (auto move = Shown(station.srcP2)) return move;
        return std::nullopt;
    }

    // A pot brews the kind an order still lacks, while a cup is free for it.
    static std::optional<Move> Tea(engine::Object& panel, lvdougao::MakeZhuCha& station, Phase phase) {
        auto cups = station.Plates();
        auto open = Wanted<lvdougao::NeedZhuCha, ZhuChaConfig>(panel);
        // Tea keeps in its cup: it is brewed for the customers on their way in too.
        if (phase != Phase::Serve) open = Joined(open, Expected<ZhuChaConfig>(gamecore::FoodType::ZhuCha));
        auto assigned = Assign(cups, open, TeaWithin);
        if (phase != Phase::Start) {
            if (phase == Phase::Options) return std::nullopt;
            return PlateRow(station, cups, assigned, {}, phase);
        }
        auto [busy, free] = Busy(station);
        if (!free || busy + assigned.size() >= cups.size() || !DoneInTime(panel, lvdougao::kTeaSeconds))
            return std::nullopt;
        std::vector<ZhuChaConfig> lacking = open;
        for (auto& [cup, want] : assigned)
            if (want)
                if (auto it = std::find(lacking.begin(), lacking.end(), *want); it != lacking.end())
                    lacking.erase(it);
        for (kit::Cooker* cooker : station.Cookers()) {
            auto* pot = dynamic_cast<lvdougao::MakeZhuChaItem*>(cooker);
            if (!pot || pot->curState == kit::CommonMakeState::Reset) continue;
            if (auto it = std::find(lacking.begin(), lacking.end(), ZhuChaConfig{pot->curType()});
                it != lacking.end())
                lacking.erase(it);
        }
        if (lacking.empty()) return std::nullopt;
        return TapSource(panel, lacking.front().type == ZhuChaType::T1 ? "tea_t1" : "tea_t2");
    }

    static std::optional<Move> Sliced(engine::Object& panel, lvdougao::MakeTaoPian& station, Phase phase) {
        auto plates = station.Plates();
        switch (phase) {
            case Phase::Burnt: return Burnt(station);
            case Phase::Serve: {
                auto needs = Active<lvdougao::NeedTaoPian>(panel);
                if (std::none_of(needs.begin(), needs.end(), [](auto* n) { return Waiting(*n); }))
                    return std::nullopt;
                for (auto* plate : plates)
                    if (plate->HasFood() && plate->CanTap()) return Move{TapTarget(*plate)};
                return std::nullopt;
            }
            case Phase::Clear:
                for (kit::Cooker* cooker : station.Cookers())
                    if (auto* pot = dynamic_cast<lvdougao::TaoPianMiHuGuo*>(cooker);
                        pot && pot->curState == kit::CommonMakeState::Done && !pot->isOuting && pot->tapArea)
                        return Move{&pot->tapArea->object()};
                return std::nullopt;
            case Phase::Start: {
                size_t full =
                    std::count_if(plates.begin(), plates.end(), [](auto* p) { return p->HasFood(); });
                auto [busy, free] = Busy(station);
                if (free && busy == 0 && full < plates.size() && DoneInTime(panel, lvdougao::kBatterSeconds))
                    return Shown(station.srcTaoPian);
                return std::nullopt;
            }
            default: return std::nullopt;
        }
    }
};

PLAYTEST_RECIPE(LvDouGaoRecipe, "LvDouGao");

}  // namespace
}  // namespace playtest
