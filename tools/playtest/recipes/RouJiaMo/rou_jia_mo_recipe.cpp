// The meat-bun stall's recipe, in order: burnt food thrown away, ready
// dishes served, done cookers emptied and dishes nobody can take binned,
// then what a plate still lacks, and last new cooking. Each plate with food
// is given to a waiting order whose options include what it already holds.
// Buns and rice fry ahead, plain, as long as a plate is free to take them
// before they burn; a bare bun wanted by an order takes meat from the stock,
// and the board chops whenever the stock is not full. Drinks fill by
// themselves and are served when ordered; the sausage grill runs whenever a
// place of its own is empty.

#include "plate_rows.h"
#include "recipe.h"

#include "stores/RouJiaMo/stations/cai_ban.h"
#include "stores/RouJiaMo/stations/chao_fan.h"
#include "stores/RouJiaMo/stations/items.h"
#include "stores/RouJiaMo/stations/kao_chang.h"
#include "stores/RouJiaMo/stations/rou_jia_mo.h"
#include "stores/RouJiaMo/stations/yin_liao.h"

namespace playtest {
namespace {

using roujiamo::ChaoFanConfig;
using roujiamo::RouJiaMoConfig;

bool Within(const RouJiaMoConfig& have, const RouJiaMoConfig& want) {
    return !have.haveDianCai || want.haveDianCai;
}
bool Within(const ChaoFanConfig& have, const ChaoFanConfig& want) {
    return (!have.haveJiTui || want.haveJiTui) && (!have.haveQingCai || want.haveQingCai);
}
constexpr auto kWithin = [](const auto& have, const auto& want) { return Within(have, want); };

class RouJiaMoRecipe : public Recipe {
public:
    std::vector<gamecore::UpgradeItem> Items() const override {
        using namespace roujiamo;
        return {kMoMoGuo,      kMoMoPan,    kMoMoRouXian, kMoMoDianCai, kMoMoRouXianCaiBan,
                kYinLiao,      kYinLiaoJi,  kChaoFan,     kChaoFanGuo,  kChaoFanPan,
                kChaoFanJiTui, kChaoFanCai, kKaoChang,    kKaoChangJi};
    }

    std::optional<Move> Next(engine::Object& panel) override {
        const auto* game = gameplay::GameLogic::current();
        if (!game || !game->isCanCooking()) return std::nullopt;
        for (Phase phase : kPhases) {
            for (auto* station : Active<roujiamo::MakeRouJiaMo>(panel))
                if (auto move = Buns(panel, *station, phase)) return move;
            for (auto* station : Active<roujiamo::MakeChaoFan>(panel))
                if (auto move = Rice(panel, *station, phase)) return move;
            if (phase == Phase::Serve)
                if (auto move = Drink(panel)) return move;
            for (auto* grill : Active<roujiamo::MakeKaoChang>(panel))
                if (auto move = BatchRow<roujiamo::NeedKaoChang, roujiamo::DoneKaoChang>(
                        panel, *grill, grill->tapArea, phase))
                    return move;
        }
        return std::nullopt;
    }

private:
    static std::optional<Move> Buns(engine::Object& panel, roujiamo::MakeRouJiaMo& station, Phase phase) {
        auto plates = station.Plates();
        auto assigned = Assign(plates, Wanted<roujiamo::NeedRouJiaMo, RouJiaMoConfig>(panel), kWithin);
        if (auto move = PlateRow(station, plates, assigned, station.srcMoMo, phase)) return move;
        auto boards = Active<roujiamo::RouXianCaiBan>(panel);
        auto stocks = Active<roujiamo::SrcMoMoRouXian>(panel);
        roujiamo::RouXianCaiBan* board = boards.empty() ? nullptr : boards[0];
        roujiamo::SrcMoMoRouXian* stock = stocks.empty() ? nullptr : stocks[0];
        bool boardIdle = board && !board->isInMake && board->tapArea;
        if (phase == Phase::Options) {
            bool bareWanted = std::any_of(assigned.begin(), assigned.end(), [](auto& pair) {
                return pair.second && !pair.first->HasFilling();
            });
            if (bareWanted && stock && stock->canUseCount() > 0) return Move{&stock->object()};
            if (bareWanted && boardIdle) return Move{&board->tapArea->object()};
            // Garnish lands on the first filled bun without it, else on the first bare one.
            for (bool filled : {true, false}) {
                for (auto& [plate, want] : assigned) {
                    if (plate->HasFilling() != filled || plate->GetConfig().haveDianCai) continue;
                    if (want && want->haveDianCai) return Shown(station.srcDianCai);
                    return std::nullopt;
                }
            }
            return std::nullopt;
        }
        if (phase == Phase::Start && boardIdle && stock && stock->canUseCount() < stock->Capacity())
            return Move{&board->tapArea->object()};
        return std::nullopt;
    }

    static std::optional<Move> Rice(engine::Object& panel, roujiamo::MakeChaoFan& station, Phase phase) {
        auto plates = station.Plates();
        auto assigned = Assign(plates, Wanted<roujiamo::NeedChaoFan, ChaoFanConfig>(panel), kWithin);
        if (auto move = PlateRow(station, plates, assigned, station.srcChaoFan, phase)) return move;
        if (phase != Phase::Options) return std::nullopt;
        // A topping lands on the first plate of rice without it.
        auto firstWithout = [&](bool ChaoFanConfig::* option) -> const std::optional<ChaoFanConfig>* {
            for (auto& [plate, want] : assigned)
                if (!(plate->GetConfig().*option)) return &want;
            return nullptr;
        };
        if (auto* want = firstWithout(&ChaoFanConfig::haveJiTui); want && *want && (*want)->haveJiTui)
            if (auto move = Shown(station.srcJiTui)) return move;
        if (auto* want = firstWithout(&ChaoFanConfig::haveQingCai); want && *want && (*want)->haveQingCai)
            if (auto move = Shown(station.srcQingCai)) return move;
        return std::nullopt;
    }

    // Drinks fill by themselves; a waiting cup is served when one is ordered.
    static std::optional<Move> Drink(engine::Object& panel) {
        auto needs = Active<roujiamo::NeedYinLiao>(panel);
        if (std::none_of(needs.begin(), needs.end(), [](auto* need) { return Waiting(*need); }))
            return std::nullopt;
        for (auto* cup : Active<roujiamo::DoneYinLiao>(panel))
            if (cup->CanTap()) return Move{TapTarget(*cup)};
        return std::nullopt;
    }
};

PLAYTEST_RECIPE(RouJiaMoRecipe, "RouJiaMo");

}  // namespace
}  // namespace playtest
