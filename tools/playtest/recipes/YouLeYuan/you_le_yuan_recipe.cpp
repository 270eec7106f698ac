// The funfair stall's recipe, in order: burnt food thrown away, ready dishes
// served, then what cannot wait (corn for melted sugar, a serving plate for a
// rolled cake, cream for a laid sponge, the baked batch onto empty boards),
// dishes nobody takes binned, the cups, toppings and flavours the orders
// ask for, and last new cooking, first at every station for the orders
// waiting and then for the customers walking in and the next to come, so that
// their dishes wait ready as they sit. Sugar melts only in a pot whose
// popcorn an order wants, and the cake machine bakes only while a board is
// empty, so nothing waits to burn. Popcorn made ahead waits in its pot, with
// a pot kept free for the next to come, and with no popcorn waiting the cup of
// the next goes on the one plate, where it is binned should another order
// need the plate first. Where nothing may be binned, a balloon for a customer
// still to come leaves a post free. Every station serves the most pressing
// orders first, and what is made ahead goes to the customers on their way in
// in the order they came, never again to one served in full who has not
// turned to leave yet.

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

// The orders a station works for: while serving, and in the first round of
// new cooking, those waiting; otherwise also those of the customers on their
// way in, whose dishes then wait ready.
template <class Need, class Config>
std::vector<Config> WorkingFor(engine::Object& panel, Phase phase, bool ahead, gamecore::FoodType dish) {
    auto open = WantedMostPressingFirst<Need, Config>(panel);
    if (phase == Phase::Serve || !ahead) return open;
    return Joined(open, Expected<Config>(dish));
}

// The dishes of one kind of the customers walking to their seats, the first to sit first, then of
// the next `more` to come: the first to sit gets the first dish made ahead, where one made for a
// later walker would keep the first waiting.
template <class Config>
std::vector<Config> InArrivalOrder(gamecore::FoodType dish, int more) {
    return DishesIn<Config>(ComingOrders(more), dish);
}

// The phases, with new cooking at every station first for the orders waiting
// at the counter and only then for the customers on their way in.
struct Pass {
    Phase phase;
    bool ahead;
};
constexpr Pass kPasses[] = {{Phase::Burnt, true},   {Phase::Serve, true},  {Phase::Clear, true},
                            {Phase::Options, true}, {Phase::Start, false}, {Phase::Start, true}};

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
        for (auto [phase, ahead] : kPasses) {
            for (auto* station : Active<MakeBaoMiHua>(panel))
                if (auto move = Popcorn(panel, *station, phase, ahead)) return move;
            for (auto* station : Active<MakeDanGaoS4>(panel))
                if (auto move = Cake(panel, *station, phase, ahead)) return move;
            for (auto* stand : Active<MakeQiQiu>(panel))
                if (auto move = Balloons(panel, *stand, phase, ahead)) return move;
            for (auto* station : Active<MakeYinLiaoS4>(panel))
                if (auto move = Drinks(panel, *station, phase, ahead)) return move;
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

    static std::optional<Move> Popcorn(engine::Object& panel, MakeBaoMiHua& station, Phase phase,
                                       bool ahead) {
        auto open = WantedMostPressingFirst<NeedBaoMiHua, BaoMiHuaConfig>(panel);
        auto coming = InArrivalOrder<BaoMiHuaConfig>(gamecore::FoodType::BaoMiHua, 2);
        // With no popcorn waiting, the cup of the next to come goes on the plate ahead, where it can
        // still be binned should another order sit down first; where nothing may be binned, only that
        // of a customer already walking to a seat, who is sure to take it.
        auto forCup = open;
        if (open.empty() && phase != Phase::Serve) {
            auto sure = Binnable() ? coming : InArrivalOrder<BaoMiHuaConfig>(gamecore::FoodType::BaoMiHua, 0);
            if (!sure.empty()) forCup = {sure.front()};
        }
        DoneBaoMiHua* tray = station.Plate();
        bool trayWanted = false;  // the tray's cup, filled or not, is on its way to an order
        if (tray && tray->CheckIsHaveBei()) {
            BaoMiHuaConfig have = tray->GetConfig();
            if (tray->HasPopcorn())
                trayWanted = Take(forCup, have);
            else
                trayWanted = std::any_of(forCup.begin(), forCup.end(),
                                         [&](auto& c) { return c.isBei1 == have.isBei1; });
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
                // A cup no order takes is binned once a waiting order needs the plate.
                if (tray && tray->CheckIsHaveBei() && !trayWanted && !open.empty() && tray->CanTap() &&
                    Binnable())
                    return Move{TapTarget(*tray), true};
                // A cup that an order of this pot's flavour wants takes the popcorn.
                if (tray && tray->CheckIsHaveBei() && !tray->HasPopcorn()) {
                    bool small = tray->GetConfig().isBei1;
                    for (auto* pot : pots)
                        if (pot->curState == State::Done &&
                            std::any_of(forCup.begin(), forCup.end(), [&](auto& c) {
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
                        for (auto& want : forCup)
                            if (want.type == pot->curType()) {
                                kit::SrcBase* cup =
                                    want.isBei1 ? station.srcBeiT1.get() : station.srcBeiT2.get();
                                if (cup && cup->object().activeInHierarchy()) return Move{&cup->object()};
                            }
                    }
                return std::nullopt;
            }
            case Phase::Start: {
                if (tray && tray->HasPopcorn() && !trayWanted && !open.empty()) return std::nullopt;
                // Flavours wanted beyond the pots already on them: those of the waiting orders, and
                // ahead those of the customers walking to their seats and, with a pot left free for
                // an order that sits down meanwhile, of the next to come in, as popcorn waits in its
                // pot without burning.
                auto empty = std::count_if(pots.begin(), pots.end(),
                                           [](auto* p) { return p->curState == State::Reset; });
                const engine::Ref<engine::Object>* sugars[] = {&station.srcT1, &station.srcT2,
                                                               &station.srcT3};
                auto start = [&](const std::vector<BaoMiHuaConfig>& orders,
                                 std::ptrdiff_t keepFree) -> std::optional<Move> {
                    if (empty <= keepFree) return std::nullopt;
                    std::vector<BaoMiHuaType> wanted;
                    wanted.reserve(orders.size());
                    for (auto& order : orders) wanted.push_back(order.type);
                    for (auto* pot : pots) {
                        if (pot->curState == State::Reset) continue;
                        auto it = std::find(wanted.begin(), wanted.end(), pot->curType());
                        if (it != wanted.end()) wanted.erase(it);
                    }
                    if (wanted.empty()) return std::nullopt;
                    return Shown(*sugars[std::clamp(int(wanted.front()), 1, 3) - 1]);
                };
                if (!ahead) return start(open, 0);
                if (auto move = start(
                        Joined(open, InArrivalOrder<BaoMiHuaConfig>(gamecore::FoodType::BaoMiHua, 0)), 0))
                    return move;
                return start(Joined(open, coming), 1);
            }
        }
        return std::nullopt;
    }

    static bool Within(const DanGaoS4Config& have, const DanGaoS4Config& want) {
        return (!have.haveP1 || want.haveP1) && (!have.haveP2 || want.haveP2);
    }

    static std::optional<Move> Cake(engine::Object& panel, MakeDanGaoS4& station, Phase phase, bool ahead) {
        using Step = DoneDanGaoS4Step;
        auto boards = station.Plates();
        auto open = WantedMostPressingFirst<NeedDanGaoS4, DanGaoS4Config>(panel);
        std::vector<DoneDanGaoS4*> rolls;
        for (auto* board : boards)
            if (board->curStep == Step::Done) rolls.push_back(board);
        // Spare rolls are made for the customers on their way in.
        auto expected = phase == Phase::Serve || !ahead
                            ? std::vector<DanGaoS4Config>{}
                            : InArrivalOrder<DanGaoS4Config>(gamecore::FoodType::DanGaoS4, 2);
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

    static std::optional<Move> Balloons(engine::Object& panel, MakeQiQiu& stand, Phase phase, bool ahead) {
        auto open = WorkingFor<NeedQiQiu, QiQiuConfig>(panel, phase, ahead, gamecore::FoodType::QiQiu);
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
                    auto waiting =
                        WorkingFor<NeedQiQiu, QiQiuConfig>(panel, phase, false, gamecore::FoodType::QiQiu);
                    for (auto* balloon : placed) Take(waiting, balloon->GetConfig());
                    if (!waiting.empty()) return source(waiting.front().type);
                    // One for a customer still to come takes a post only while another stays free
                    // for a waiting order, where a balloon nobody takes cannot be binned.
                    if (!open.empty() && (Binnable() || placed.size() + 2 <= stand.doneItemsRoot.size()))
                        return source(open.front().type);
                    // Balloons never burn: with nothing ordered, one of the first kind
                    // waits ready on a post while two posts stay free.
                    if (ahead && spare.empty() && placed.size() + 2 <= stand.doneItemsRoot.size())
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

    static std::optional<Move> Drinks(engine::Object& panel, MakeYinLiaoS4& station, Phase phase,
                                      bool ahead) {
        auto open =
            WorkingFor<NeedYinLiaoS4, YinLiaoS4Config>(panel, phase, ahead, gamecore::FoodType::YinLiaoS4);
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
