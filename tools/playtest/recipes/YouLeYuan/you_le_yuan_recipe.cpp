// The funfair stall's recipe, in order: burnt food thrown away, ready dishes
// served, then what cannot wait (corn for melted sugar, a serving plate for a
// rolled cake, cream for a laid sponge, the baked batch onto empty boards),
// dishes nobody takes binned, the cups, toppings and flavours the orders
// ask for, and last new cooking for the orders no dish is on its way to.
// Sugar melts only in a pot whose popcorn an order wants, and the cake
// machine bakes only while a board is empty, so nothing waits to burn.
// Cakes, balloons and drinks are also made for the customers walking in and
// the next to come, so that they wait ready as they sit; popcorn is not, as
// its one tray would keep a waiting order from its cup. Every station serves
// the most pressing orders first.

#include "plate_rows.h"

#include "stores/YouLeYuan/stations/bao_mi_hua.h"
#include "stores/YouLeYuan/stations/dan_gao_s4.h"
#include "stores/YouLeYuan/stations/items.h"
#include "stores/YouLeYuan/stations/qi_qiu.h"
#include "stores/YouLeYuan/stations/yin_liao_s4.h"

#include <algorithm>

namespace playtest {
namespace {

using namespace youleyuan;
using State = kit::CommonMakeState;

// Takes one order equal to `have` out of `open`; false when none is.
template <class Config>
bool Take(std::vector<Config>& open, const Config& have) {
    auto it = std::find(open.begin(), open.end(), have);
    if (it == open.end()) return false;
    open.erase(it);
    return true;
}

// The orders a station works for: while serving, those waiting; otherwise
// also those of the customers on their way in, whose dishes then wait ready.
template <class Need, class Config>
std::vector<Config> WorkingFor(engine::Object& panel, Phase phase, gamecore::FoodType dish) {
    auto open = WantedMostPressingFirst<Need, Config>(panel);
    if (phase == Phase::Serve) return open;
    return Joined(open, Expected<Config>(dish));
}

class YouLeYuanRecipe : public Recipe {
public:
    std::vector<gamecore::UpgradeItem> Items() const override {
        return {kBaoMiHuaJi,   kBaoMiHuaBei1, kBaoMiHuaBei2,   kBaoMiHuaSrc, kDanGaoS4Ji,
                kDanGaoS4Roll, kDanGaoS4Pan,  kDanGaoS4NaiYou, kDanGaoS4P1,  kDanGaoS4P2,
                kQiQiu1,       kQiQiu2,       kYinLiaoS4Ji,    kYinLiaoS4T1, kYinLiaoS4T2};
    }

    std::optional<Move> Next(engine::Object& panel) override {
        const auto* game = gameplay::GameLogic::current();
        if (!game || !game->isCanCooking()) return std::nullopt;
        for (Phase phase : kPhases) {
            for (auto* station : Active<MakeBaoMiHua>(panel))
                if (auto move = Popcorn(panel, *station, phase)) return move;
            for (auto* station : Active<MakeDanGaoS4>(panel))
                if (auto move = Cake(panel, *station, phase)) return move;
            for (auto* stand : Active<MakeQiQiu>(panel))
                if (auto move = Balloons(panel, *stand, phase)) return move;
            for (auto* station : Active<MakeYinLiaoS4>(panel))
                if (auto move = Drinks(panel, *station, phase)) return move;
        }
        return std::nullopt;
    }

private:
    static std::vector<MakeBaoMiHuaItem*> Pots(MakeBaoMiHua& station) {
        std::vector<MakeBaoMiHuaItem*> pots;
        for (kit::Cooker* cooker : station.Cookers())
            if (auto* pot = dynamic_cast<MakeBaoMiHuaItem*>(cooker)) pots.push_back(pot);
        return pots;
    }

    static std::optional<Move> Popcorn(engine::Object& panel, MakeBaoMiHua& station, Phase phase) {
        auto open = WantedMostPressingFirst<NeedBaoMiHua, BaoMiHuaConfig>(panel);
        DoneBaoMiHua* tray = station.Plate();
        bool trayWanted = false;  // the tray's cup, filled or not, is on its way to an order
        if (tray && tray->CheckIsHaveBei()) {
            BaoMiHuaConfig have = tray->GetConfig();
            if (tray->HasPopcorn())
                trayWanted = Take(open, have);
            else
                trayWanted =
                    std::any_of(open.begin(), open.end(), [&](auto& c) { return c.isBei1 == have.isBei1; });
        }
        auto pots = Pots(station);
        switch (phase) {
            case Phase::Burnt: return Burnt(station);
            case Phase::Serve:
                if (tray && tray->HasPopcorn() && trayWanted && tray->CanTap()) return Move{TapTarget(*tray)};
                return std::nullopt;
            case Phase::Clear:
                for (auto* pot : pots)
                    if (pot->curStep() == youleyuan::MakeBaoMiHuaItem::MakeBaoMiHuaStep::Wait_Yu_Mi)
                        return Shown(station.srcYuMi);
                if (tray && tray->CheckIsHaveBei() && !trayWanted && tray->CanTap() && Binnable())
                    return Move{TapTarget(*tray), true};
                // A cup that an order of this pot's flavour wants takes the popcorn.
                if (tray && tray->CheckIsHaveBei() && !tray->HasPopcorn()) {
                    bool small = tray->GetConfig().isBei1;
                    for (auto* pot : pots)
                        if (pot->curState == State::Done &&
                            std::any_of(open.begin(), open.end(), [&](auto& c) {
                                return c.isBei1 == small && c.type == pot->curType();
                            }))
                            return Move{&pot->tapArea->object()};
                }
                return std::nullopt;
            case Phase::Options: {
                if (!tray || tray->CheckIsHaveBei()) return std::nullopt;
                // The cup of an order whose popcorn is ready or on its way, ready ones first.
                for (bool ready : {true, false})
                    for (auto* pot : pots) {
                        if (pot->curState == State::Reset || (pot->curState == State::Done) != ready)
                            continue;
                        for (auto& want : open)
                            if (want.type == pot->curType()) {
                                kit::SrcBase* cup =
                                    want.isBei1 ? station.srcBeiT1.get() : station.srcBeiT2.get();
                                if (cup && cup->object().activeInHierarchy()) return Move{&cup->object()};
                            }
                    }
                return std::nullopt;
            }
            case Phase::Start: {
                // Flavours wanted beyond the pots already on them.
                std::vector<BaoMiHuaType> wanted;
                wanted.reserve(open.size());
                for (auto& want : open) wanted.push_back(want.type);
                if (tray && tray->HasPopcorn() && !trayWanted) return std::nullopt;
                for (auto* pot : pots) {
                    if (pot->curState == State::Reset) continue;
                    auto it = std::find(wanted.begin(), wanted.end(), pot->curType());
                    if (it != wanted.end()) wanted.erase(it);
                }
                if (wanted.empty()) return std::nullopt;
                if (std::none_of(pots.begin(), pots.end(),
                                 [](auto* p) { return p->curState == State::Reset; }))
                    return std::nullopt;
                const engine::Ref<engine::Object>* sugars[] = {&station.srcT1, &station.srcT2,
                                                               &station.srcT3};
                int t = std::clamp(int(wanted.front()), 1, 3);
                return Shown(*sugars[t - 1]);
            }
        }
        return std::nullopt;
    }

    static bool Within(const DanGaoS4Config& have, const DanGaoS4Config& want) {
        return (!have.haveP1 || want.haveP1) && (!have.haveP2 || want.haveP2);
    }

    static std::optional<Move> Cake(engine::Object& panel, MakeDanGaoS4& station, Phase phase) {
        using Step = DoneDanGaoS4Step;
        auto boards = station.Plates();
        auto open = WantedMostPressingFirst<NeedDanGaoS4, DanGaoS4Config>(panel);
        std::vector<DoneDanGaoS4*> rolls;
        for (auto* board : boards)
            if (board->curStep == Step::Done) rolls.push_back(board);
        // Spare rolls are made for the customers on their way in.
        auto expected = phase == Phase::Serve ? std::vector<DanGaoS4Config>{}
                                              : Expected<DanGaoS4Config>(gamecore::FoodType::DanGaoS4);
        auto assigned = AssignAhead(rolls, open, expected, Within);
        open = Joined(open, expected);
        DanGaoS4Machine* oven = station.machine.get();
        auto count = [&](Step step) {
            return size_t(
                std::count_if(boards.begin(), boards.end(), [&](auto* b) { return b->curStep == step; }));
        };
        switch (phase) {
            case Phase::Burnt:
                if (!Binnable()) return std::nullopt;  // burnt food stays where none may be thrown away
                if (oven && oven->curState == State::Hu) return Move{&oven->tapArea->object(), true};
                for (auto* board : boards)
                    if (board->curStep == Step::Hu && board->CanTap()) return Move{TapTarget(*board), true};
                return std::nullopt;
            case Phase::Serve:
                for (auto& [roll, want] : assigned)
                    if (want && roll->GetConfig() == *want && roll->CanTap()) return Move{TapTarget(*roll)};
                return std::nullopt;
            case Phase::Clear:
                if (count(Step::Wait_Pan)) return Shown(station.srcPan);
                if (count(Step::Wait_Nai_You)) return Shown(station.srcNaiYou);
                if (oven && oven->curState == State::Done && count(Step::Wait_Dan_Gao))
                    return Move{&oven->tapArea->object()};
                for (auto& [roll, want] : assigned)
                    if (!want && roll->GetConfig() != DanGaoS4Config{} && Binnable() && roll->CanTap())
                        return Move{TapTarget(*roll), true};
                return std::nullopt;
            case Phase::Options:
                if (ToppingFits(assigned, open, &DanGaoS4Config::haveP1, Within)) return Shown(station.srcP1);
                if (ToppingFits(assigned, open, &DanGaoS4Config::haveP2, Within)) return Shown(station.srcP2);
                return std::nullopt;
            case Phase::Start: {
                if (!oven || oven->curState != State::Reset || !count(Step::Wait_Dan_Gao))
                    return std::nullopt;
                size_t coming = boards.size() - count(Step::Wait_Dan_Gao);
                if (open.size() <= coming) return std::nullopt;
                return Move{&oven->tapArea->object()};
            }
        }
        return std::nullopt;
    }

    static std::vector<DoneQiQiu*> Placed(MakeQiQiu& stand) {
        std::vector<DoneQiQiu*> placed;
        for (const auto& slot : stand.doneItemsRoot)
            if (slot)
                if (auto* balloon = slot->GetInChildren<DoneQiQiu>(); balloon && balloon->CanTap())
                    placed.push_back(balloon);
        return placed;
    }

    static std::optional<Move> Balloons(engine::Object& panel, MakeQiQiu& stand, Phase phase) {
        auto open = WorkingFor<NeedQiQiu, QiQiuConfig>(panel, phase, gamecore::FoodType::QiQiu);
        auto placed = Placed(stand);
        std::vector<DoneQiQiu*> spare;
        for (auto* balloon : placed)
            if (!Take(open, balloon->GetConfig())) spare.push_back(balloon);
        auto source = [&](QiQiuType kind) {
            return Shown(kind == QiQiuType::Type2 ? stand.srcQiQiu2 : stand.srcQiQiu1);
        };
        switch (phase) {
            case Phase::Serve:
                for (auto* balloon : placed)
                    if (std::find(spare.begin(), spare.end(), balloon) == spare.end())
                        return Move{TapTarget(*balloon)};
                return std::nullopt;
            case Phase::Clear:
                if (placed.size() == stand.doneItemsRoot.size() && !spare.empty() && Binnable())
                    return Move{TapTarget(*spare.front()), true};
                return std::nullopt;
            case Phase::Start: {
                if (stand.curType == QiQiuType::None) {
                    if (!stand.tapArea) return std::nullopt;
                    if (!open.empty()) return source(open.front().type);
                    // Balloons never burn: with nothing ordered, one of the first kind
                    // waits ready on a post while two posts stay free.
                    if (spare.empty() && placed.size() + 2 <= stand.doneItemsRoot.size())
                        return source(QiQiuType::Type1);
                    return std::nullopt;
                }
                bool wanted = Take(open, QiQiuConfig{stand.curType});
                if (!wanted && stand.curState == MakeQiQiuState::Pre_Roll &&
                    stand.curType != QiQiuType::TypeMix && Take(open, QiQiuConfig{QiQiuType::TypeMix}))
                    return source(stand.curType == QiQiuType::Type1 ? QiQiuType::Type2 : QiQiuType::Type1);
                if (stand.curState == MakeQiQiuState::Roll_Finished &&
                    placed.size() == stand.doneItemsRoot.size())
                    return std::nullopt;
                return Move{&stand.tapArea->object()};
            }
            default: return std::nullopt;
        }
    }

    static std::optional<Move> Drinks(engine::Object& panel, MakeYinLiaoS4& station, Phase phase) {
        auto open = WorkingFor<NeedYinLiaoS4, YinLiaoS4Config>(panel, phase, gamecore::FoodType::YinLiaoS4);
        std::vector<DoneYinLiaoS4*> flavoured, plain;
        for (kit::Cooker* machine : station.Cookers())
            if (auto* cup = static_cast<MakeYinLiaoS4Item*>(machine)->Cup(); cup && cup->CanTap())
                (cup->IsFlavoured() ? flavoured : plain).push_back(cup);
        std::vector<DoneYinLiaoS4*> spare, wanted;
        for (auto* cup : flavoured) (Take(open, cup->GetConfig()) ? wanted : spare).push_back(cup);
        switch (phase) {
            case Phase::Serve:
                if (!wanted.empty()) return Move{TapTarget(*wanted.front())};
                return std::nullopt;
            case Phase::Clear:
                if (!spare.empty() && plain.empty() && !open.empty() && Binnable())
                    return Move{TapTarget(*spare.front()), true};
                return std::nullopt;
            case Phase::Options:
                if (plain.empty() || open.empty()) return std::nullopt;
                return Shown(open.front().isT1 ? station.srcType1 : station.srcType2);
            default: return std::nullopt;
        }
    }
};

PLAYTEST_RECIPE(YouLeYuanRecipe, "YouLeYuan");

}  // namespace
}  // namespace playtest
