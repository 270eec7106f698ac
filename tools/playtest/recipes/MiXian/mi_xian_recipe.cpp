// The rice-noodle stall's recipe, in order: burnt food thrown away, ready
// dishes served, done cookers emptied and dishes nobody can take binned,
// then the options a dish still lacks, and last new cooking. Each bowl or
// plate with food is given to a waiting order whose options include what it
// already holds. Noodles and dumplings cook ahead, plain, as long as a bowl or
// plate is free to take them before they burn, with topping poured ahead for
// noodles on their way; the porridge pot and the cake steamer run whenever a
// place of theirs is empty. Plain dishes wait for an order; one with options
// that nobody wants is binned where the level allows it.

#include "plate_rows.h"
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

using mixian::JianJiaoConfig;
using mixian::MiXianConfig;

bool Within(const MiXianConfig& have, const MiXianConfig& want) {
    return (!have.haveCai || want.haveCai) && (!have.haveDan || want.haveDan);
}
bool Within(const JianJiaoConfig& have, const JianJiaoConfig& want) {
    return !have.haveJiang || want.haveJiang;
}
constexpr auto kWithin = [](const auto& have, const auto& want) { return Within(have, want); };

class MiXianRecipe : public Recipe {
public:
    std::vector<gamecore::UpgradeItem> Items() const override {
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
                if (auto move =
                        BatchRow<mixian::NeedZhou, mixian::DoneZhou>(panel, *pot, pot->tapArea, phase))
                    return move;
            for (auto* steamer : Active<mixian::MakeBaBa>(panel))
                if (auto move = BatchRow<mixian::NeedBaBa, mixian::DoneBaBa>(panel, *steamer,
                                                                             steamer->machine, phase))
                    return move;
        }
        return std::nullopt;
    }

private:
    static std::optional<Move> Noodles(engine::Object& panel, mixian::MakeMiXian& station, Phase phase) {
        auto bowls = station.Plates();
        auto assigned = Assign(bowls, Wanted<mixian::NeedMiXian, MiXianConfig>(panel), kWithin);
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
        auto assigned = Assign(plates, Wanted<mixian::NeedJianJiao, JianJiaoConfig>(panel), kWithin);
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
};

PLAYTEST_RECIPE(MiXianRecipe, "MiXian");

}  // namespace
}  // namespace playtest
