// The stir-fry stall's recipe, in order: burnt food thrown away, ready dishes
// served, done woks and pots emptied and dishes nobody can take binned, then
// the parts a plate or bowl still lacks, and last new cooking. The stir-fry
// plate works towards one waiting order at a time: the one whose portions it
// already holds, else the first, else ahead the portions the next customers to
// sit down all ask for; a wok cooks what the orders lack and no tray holds.
// Cream goes on only while more cream orders wait than creamed cups; wonton
// toppings follow the bowls' orders and those of the next customers; the
// steamer keeps its places full.

#include "plate_rows.h"

#include "stores/ChaoCai/stations/chao_cai.h"
#include "stores/ChaoCai/stations/chao_shou.h"
#include "stores/ChaoCai/stations/cheng_zhi.h"
#include "stores/ChaoCai/stations/items.h"
#include "stores/ChaoCai/stations/zheng_dan.h"

#include <algorithm>

namespace playtest {
namespace {

using chaocai::ChaoCaiConfig;
using chaocai::ChaoCaiType;
using chaocai::ChaoShouConfig;
using chaocai::ChengZhiConfig;

// Whether what a plate holds can still grow into `want`: every part it holds is wanted.
bool Within(const ChaoCaiConfig& have, const ChaoCaiConfig& want) {
    return (!have.haveDouFu || want.haveDouFu) && (!have.haveYu || want.haveYu) &&
           (!have.haveQingCai || want.haveQingCai) && (!have.havePaiGu || want.havePaiGu);
}
bool Within(const ChaoShouConfig& have, const ChaoShouConfig& want) {
    return (!have.haveHongYou || want.haveHongYou) && (!have.haveQingCai || want.haveQingCai);
}

// The stir-fry's ingredients: the option, the raw source and the tray of each.
struct Portion {
    ChaoCaiType type;
    bool ChaoCaiConfig::* option;
    engine::Ref<engine::Object> chaocai::MakeChaoCai::* raw;
    engine::Ref<engine::Object> chaocai::MakeChaoCai::* tray;
};
constexpr Portion kPortions[] = {
    {ChaoCaiType::Dou_Fu, &ChaoCaiConfig::haveDouFu, &chaocai::MakeChaoCai::srcDouFuSheng,
     &chaocai::MakeChaoCai::srcDouFu},
    {ChaoCaiType::Yu, &ChaoCaiConfig::haveYu, &chaocai::MakeChaoCai::srcYuSheng,
     &chaocai::MakeChaoCai::srcYu},
    {ChaoCaiType::Qing_Cai, &ChaoCaiConfig::haveQingCai, &chaocai::MakeChaoCai::srcQingCaiSheng,
     &chaocai::MakeChaoCai::srcQingCai},
    {ChaoCaiType::Pai_Gu, &ChaoCaiConfig::havePaiGu, &chaocai::MakeChaoCai::srcPaiGuSheng,
     &chaocai::MakeChaoCai::srcPaiGu},
};

class ChaoCaiRecipe : public Recipe {
public:
    std::vector<gamecore::UpgradeItem> Items() const override {
        using namespace chaocai;
        return {kChaoCaiGuo,     kChaoCaiDouFu, kChaoCaiYu,    kChengZhiJi,  kChengZhi,
                kChengZhiNaiGai, kChaoShouGuo,  kChaoShouPan,  kChaoShou,    kChaoShouYou,
                kZhengDanJi,     kZhengDan,     kChaoCaiPaiGu, kChaoShouCai, kChaoCaiQing};
    }

    std::optional<Move> Next(engine::Object& panel) override {
        const auto* game = gameplay::GameLogic::current();
        if (!game || !game->isCanCooking()) return std::nullopt;
        for (Phase phase : kPhases) {
            for (auto* station : Active<chaocai::MakeChaoCai>(panel))
                if (auto move = StirFry(panel, *station, phase)) return move;
            for (auto* station : Active<chaocai::MakeChengZhi>(panel))
                if (auto move = Juice(panel, *station, phase)) return move;
            for (auto* station : Active<chaocai::MakeChaoShou>(panel))
                if (auto move = Wontons(panel, *station, phase)) return move;
            for (auto* steamer : Active<chaocai::MakeZhengDan>(panel))
                if (auto move = BatchRow<chaocai::NeedZhengDan, chaocai::DoneZhengDan>(
                        panel, *steamer, steamer->tapArea, phase))
                    return move;
        }
        return std::nullopt;
    }

private:
    static chaocai::SrcChaoCaiTray* Tray(chaocai::MakeChaoCai& station, const Portion& portion) {
        const auto& tray = station.*portion.tray;
        return tray && tray->activeSelf() ? tray->Get<chaocai::SrcChaoCaiTray>() : nullptr;
    }

    static std::optional<Move> StirFry(engine::Object& panel, chaocai::MakeChaoCai& station, Phase phase) {
        auto plates = station.Plates();
        chaocai::DoneChaoCai* plate = plates.empty() ? nullptr : plates.front();
        auto open = Wanted<chaocai::NeedChaoCai, ChaoCaiConfig>(panel);
        // The plate is made ahead for the customers next to sit down while no waiting order fits it.
        // Where nothing may be thrown away a plate is begun for a waiting order only.
        auto coming =
            Binnable() ? Coming<ChaoCaiConfig>(gamecore::FoodType::ChaoCai, 2) : std::vector<ChaoCaiConfig>{};
        std::optional<ChaoCaiConfig> want;
        bool ordered = false;  // `want` is a waiting order's
        if (plate) {
            ChaoCaiConfig have = plate->GetConfig();
            for (const auto* orders : {&open, &coming}) {
                auto exact = std::find(orders->begin(), orders->end(), have);
                auto within =
                    std::find_if(orders->begin(), orders->end(), [&](auto& c) { return Within(have, c); });
                if (exact != orders->end())
                    want = *exact;
                else if (within != orders->end())
                    want = *within;
                ordered = orders == &open;
                if (want) break;
            }
        }
        // Ahead, only what all of them ask for: a customer who sits down first with
        // another order is not kept waiting for the plate.
        if (want && !ordered)
            for (const auto& next : coming)
                for (const Portion& portion : kPortions)
                    (*want).*portion.option = (*want).*portion.option && next.*portion.option;
        switch (phase) {
            case Phase::Burnt: return Burnt(station);
            case Phase::Serve:
                if (plate && want && ordered && plate->CanServe() && plate->GetConfig() == *want)
                    return Move{TapTarget(*plate)};
                return std::nullopt;
            case Phase::Clear: {
                if (plate && !want && plate->CanThrow() && Binnable()) return Move{TapTarget(*plate), true};
                // A done wok empties when its tray has room for the batch.
                for (kit::Cooker* cooker : station.Cookers()) {
                    auto* wok = dynamic_cast<chaocai::MakeChaoCaiItem*>(cooker);
                    if (!wok || wok->curState != kit::CommonMakeState::Done || !wok->tapArea) continue;
                    for (const Portion& portion : kPortions) {
                        auto* tray = Tray(station, portion);
                        if (portion.type == wok->chaoCaiType() && tray &&
                            tray->canUseCount() < tray->Capacity())
                            return Move{&wok->tapArea->object()};
                    }
                }
                return std::nullopt;
            }
            case Phase::Options: {
                if (!plate || !want) return std::nullopt;
                ChaoCaiConfig have = plate->GetConfig();
                for (const Portion& portion : kPortions) {
                    auto* tray = Tray(station, portion);
                    if ((*want).*portion.option && !(have.*portion.option) && tray && tray->canUseCount() > 0)
                        return Move{&tray->object()};
                }
                // Rice goes on for a waiting order only: a plate made ahead waits without it.
                if (ordered && !plate->Holds("miFan")) return Shown(station.srcMiFan);
                return std::nullopt;
            }
            case Phase::Start: {
                auto [busy, free] = Busy(station);
                if (!free) return std::nullopt;
                auto cooking = [&](const Portion& portion) {
                    for (kit::Cooker* cooker : station.Cookers()) {
                        auto* wok = dynamic_cast<chaocai::MakeChaoCaiItem*>(cooker);
                        if (wok && wok->curState != kit::CommonMakeState::Reset &&
                            wok->chaoCaiType() == portion.type)
                            return true;
                    }
                    return false;
                };
                // What the orders lack, less what the plate, the trays and the woks hold, first;
                // portions on a tray never burn, so then every tray that is not full is cooked ahead.
                for (bool ahead : {false, true})
                    for (const Portion& portion : kPortions) {
                        auto* tray = Tray(station, portion);
                        if (!tray || cooking(portion) || tray->IsFull()) continue;
                        int lack = 0;
                        for (auto& c : open) lack += c.*portion.option;
                        if (plate) lack -= plate->GetConfig().*portion.option;
                        lack -= int(tray->canUseCount());
                        if (lack > 0 || (ahead && tray->canUseCount() < 2))
                            if (auto move = Shown(station.*portion.raw)) return move;
                    }
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    static std::optional<Move> Juice(engine::Object& panel, chaocai::MakeChengZhi& station, Phase phase) {
        auto cups = Active<chaocai::DoneChengZhi>(panel);
        auto open = Wanted<chaocai::NeedChengZhi, ChengZhiConfig>(panel);
        auto count = [](const auto& list, bool cream) {
            return std::count_if(list.begin(), list.end(), [&](const auto& item) {
                if constexpr (std::is_pointer_v<std::decay_t<decltype(item)>>)
                    return item->CanTap() && item->GetConfig().haveNaiGai == cream;
                else
                    return item.haveNaiGai == cream;
            });
        };
        switch (phase) {
            case Phase::Serve:
                for (auto* cup : cups)
                    if (cup->CanTap() && std::find(open.begin(), open.end(), cup->GetConfig()) != open.end())
                        return Move{TapTarget(*cup)};
                return std::nullopt;
            case Phase::Clear:
                if (count(cups, true) > count(open, true) && Binnable())
                    for (auto* cup : cups)
                        if (cup->CanTap() && cup->GetConfig().haveNaiGai) return Move{TapTarget(*cup), true};
                return std::nullopt;
            case Phase::Options:
                if (count(open, true) > count(cups, true) && count(cups, false) > 0)
                    return Shown(station.srcNaiGai);
                return std::nullopt;
            default: return std::nullopt;
        }
    }

    static std::optional<Move> Wontons(engine::Object& panel, chaocai::MakeChaoShou& station, Phase phase) {
        auto bowls = station.Plates();
        auto open = Wanted<chaocai::NeedChaoShou, ChaoShouConfig>(panel);
        auto within = [](const ChaoShouConfig& have, const ChaoShouConfig& want) {
            return Within(have, want);
        };
        // Bowls are topped ahead for the customers next to sit down, and served only to those waiting.
        auto coming = Coming<ChaoShouConfig>(gamecore::FoodType::ChaoShou, 2);
        auto assigned = AssignComing(bowls, open, coming, within);
        auto serving = phase == Phase::Serve ? Assign(bowls, open, within) : assigned;
        if (auto move = PlateRow(station, bowls, serving, station.srcChaoShou, phase)) return move;
        if (phase != Phase::Options) return std::nullopt;
        open.insert(open.end(), coming.begin(), coming.end());
        std::vector<chaocai::DoneChaoShou*> withWontons;
        for (auto* bowl : bowls)
            if (bowl->HasFood()) withWontons.push_back(bowl);
        if (ToppingHelps(withWontons, assigned, open, &ChaoShouConfig::haveHongYou, within))
            if (auto move = Shown(station.srcHongYou)) return move;
        if (ToppingHelps(withWontons, assigned, open, &ChaoShouConfig::haveQingCai, within))
            if (auto move = Shown(station.srcQingCai)) return move;
        return std::nullopt;
    }
};

PLAYTEST_RECIPE(ChaoCaiRecipe, "ChaoCai");

}  // namespace
}  // namespace playtest
