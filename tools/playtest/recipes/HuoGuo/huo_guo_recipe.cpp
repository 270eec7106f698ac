// The hotpot stall's recipe, in order: burnt food thrown away, ready dishes
// served, a cooked pot set on its stove and finished rice moved onto a
// plate, dishes nobody can take binned, then the toppings a pot or a plate
// still lacks, and last new cooking. A plain pot on its stove never burns, so
// every empty pot is started ahead of the orders. Soda
// fills itself; the steamer runs whenever a place of its own is empty.

#include "plate_rows.h"

#include "stores/HuoGuo/stations/bao_zai_fan.h"
#include "stores/HuoGuo/stations/bo_zai_gao.h"
#include "stores/HuoGuo/stations/huo_guo.h"
#include "stores/HuoGuo/stations/items.h"
#include "stores/HuoGuo/stations/soda.h"

#include <algorithm>

namespace playtest {
namespace {

using huoguo::BaoZaiFanConfig;
using huoguo::DoneHuoGuoStep;
using huoguo::HuoGuoConfig;
using huoguo::MakeBaoZaiFanStep;

bool HotpotWithin(const HuoGuoConfig& have, const HuoGuoConfig& want) {
    return (!have.haveYouDie || want.haveYouDie) && (!have.haveMian || want.haveMian);
}
bool RiceWithin(const BaoZaiFanConfig& have, const BaoZaiFanConfig& want) {
    return (!have.haveTang || want.haveTang) && (!have.haveJianDan || want.haveJianDan);
}

class HuoGuoRecipe : public Recipe {
public:
    std::vector<gamecore::UpgradeItem> Items() const override {
        using namespace huoguo;
        return {kHuoGuoPan, kHuoGuoDiLiao, kHuoGuoCai, kHuoGuoYouDie, kHuoGuoMian,
                kBaoZaiGuo, kBaoZaiPan,    kBaoZaiCai, kBaoZaiRou,    kBaoZaiTang,
                kBaoZaiDan, kSodaJi,       kSoda,      kBoZaiGaoGuo,  kBoZaiGao};
    }

    std::optional<Move> Next(engine::Object& panel) override {
        const auto* game = gameplay::GameLogic::current();
        if (!game || !game->isCanCooking()) return std::nullopt;
        return ByPhase<huoguo::NeedHuoGuo, huoguo::NeedBaoZaiFan, huoguo::NeedSoda, huoguo::NeedBoZaiGao>(
            panel, kPhases, Phase::Start, AtStation);
    }

private:
    // The move of the hotpot (0), claypot (1), soda (2) or bowl-cake (3) station in a phase.
    static std::optional<Move> AtStation(engine::Object& panel, size_t which, Phase phase) {
        switch (which) {
            case 0: return AtAnyOf<huoguo::MakeHuoGuo>(panel, phase, Hotpots);
            case 1: return AtAnyOf<huoguo::MakeBaoZaiFan>(panel, phase, Claypots);
            case 2:
                if (phase != Phase::Serve) return std::nullopt;
                return ServeWaiting<huoguo::NeedSoda, huoguo::DoneSoda>(panel);
            default:
                for (auto* steamer : Active<huoguo::MakeBoZaiGao>(panel))
                    if (auto move = BatchRow<huoguo::NeedBoZaiGao, huoguo::DoneBoZaiGao>(
                            panel, *steamer, steamer->tapArea, phase))
                        return move;
                return std::nullopt;
        }
    }

    static std::optional<Move> Hotpots(engine::Object& panel, huoguo::MakeHuoGuo& station, Phase phase) {
        auto pots = station.Pots();
        auto at = [&](DoneHuoGuoStep step) {
            return std::any_of(pots.begin(), pots.end(), [&](auto* pot) { return pot->curStep == step; });
        };
        std::vector<huoguo::DoneHuoGuo*> done;
        for (auto* pot : pots)
            if (pot->curStep == DoneHuoGuoStep::Done) done.push_back(pot);
        auto open = Wanted<huoguo::NeedHuoGuo, HuoGuoConfig>(panel);
        auto assigned = Assign(done, open, HotpotWithin);
        switch (phase) {
            case Phase::Burnt:
                for (auto* pot : pots)
                    if (pot->curStep == DoneHuoGuoStep::Hu && Binnable()) return Move{TapTarget(*pot), true};
                return std::nullopt;
            case Phase::Serve:
                for (auto& [pot, want] : assigned)
                    if (want && pot->GetConfig() == *want) return Move{TapTarget(*pot)};
                return std::nullopt;
            case Phase::Clear:
                if (at(DoneHuoGuoStep::Wait_Deng)) return Shown(station.srcDeng);
                for (auto& [pot, want] : assigned)
                    if (!want && Binnable(pot->GetConfig() != HuoGuoConfig{}))
                        return Move{TapTarget(*pot), true};
                return std::nullopt;
            case Phase::Options:
                if (ToppingFits(assigned, open, &HuoGuoConfig::haveYouDie, HotpotWithin))
                    if (auto move = Shown(station.srcYouDie)) return move;
                if (ToppingFits(assigned, open, &HuoGuoConfig::haveMian, HotpotWithin))
                    if (auto move = Shown(station.srcMian)) return move;
                if (at(DoneHuoGuoStep::Wait_Cai)) return Shown(station.srcCai);
                return std::nullopt;
            case Phase::Start: {
                // A plain pot on its stove never burns, so every empty pot is started ahead.
                if (at(DoneHuoGuoStep::Wait_Guo_Di)) return Shown(station.srcGuoDi);
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    static std::optional<Move> Claypots(engine::Object& panel, huoguo::MakeBaoZaiFan& station, Phase phase) {
        auto plates = station.Plates();
        auto open = Wanted<huoguo::NeedBaoZaiFan, BaoZaiFanConfig>(panel);
        auto assigned = Assign(plates, open, RiceWithin);
        if (auto move = PlateRow(station, plates, assigned, station.srcMi, phase)) return move;
        if (phase != Phase::Options) return std::nullopt;
        // Rice waiting for its toppings gets them before anything else can burn it.
        for (kit::Cooker* cooker : station.Cookers()) {
            auto* pot = dynamic_cast<huoguo::MakeBaoZaiFanItem*>(cooker);
            if (!pot || pot->curStep() != MakeBaoZaiFanStep::Wait_Pei_Liao) continue;
            if (!pot->isAddedRou()) return Shown(station.srcRou);
            if (!pot->isAddedCai()) return Shown(station.srcCai);
        }
        if (ToppingFits(assigned, open, &BaoZaiFanConfig::haveTang, RiceWithin))
            if (auto move = Shown(station.srcTang)) return move;
        if (ToppingFits(assigned, open, &BaoZaiFanConfig::haveJianDan, RiceWithin))
            if (auto move = Shown(station.srcJianDan)) return move;
        return std::nullopt;
    }
};

PLAYTEST_RECIPE(HuoGuoRecipe, "HuoGuo");

}  // namespace
}  // namespace playtest
