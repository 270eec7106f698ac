// The dessert stall's recipe, in order: burnt food thrown away, ready dishes
// served, done food moved on and dishes nobody can take binned, then the
// parts a plate still lacks, and last new cooking. The dirty-bun plate works
// towards one waiting order at a time: the one whose parts it already holds,
// else the first; its buns come from the rack, which the steamers keep full,
// the bun the orders lack most first. A waffle or jelly topping
// goes on only when the first plate or cup it would land on is meant for an
// order that wants it. Milk tea fills itself; the board cuts whenever a place
// of its own is empty.

#include "plate_rows.h"

#include "stores/DanZai/stations/dan_zai.h"
#include "stores/DanZai/stations/items.h"
#include "stores/DanZai/stations/nai_cha.h"
#include "stores/DanZai/stations/shao_xian_cao.h"
#include "stores/DanZai/stations/zang_zang_bao.h"

#include <algorithm>

namespace playtest {
namespace {

using danzai::DanZaiConfig;
using danzai::ShaoXianCaoConfig;
using danzai::ZZBConfig;

// Whether what a plate holds can still grow into `want`: every part it holds is wanted.
bool Within(const ZZBConfig& have, const ZZBConfig& want) {
    // A clause fails only when `have` holds a part that `want` lacks, so an empty plate fits every
    // order and one part too many rules an order out. Parts still missing do not count against a
    // match, which is why serving needs a separate test for equality.
    return (!have.haveQiaoKeLiBao || want.haveQiaoKeLiBao) && (!have.haveNaiYouBao || want.haveNaiYouBao) &&
           (!have.haveQuQi || want.haveQuQi) && (!have.haveTianTianQuan || want.haveTianTianQuan);
}
bool Within(const DanZaiConfig& have, const DanZaiConfig& want) {
    return (!have.haveBingQiLin || want.haveBingQiLin) && (!have.haveShuiGuo || want.haveShuiGuo);
}
bool Within(const ShaoXianCaoConfig& have, const ShaoXianCaoConfig& want) {
    return (!have.haveDouDou || want.haveDouDou) && (!have.haveZhenZhu || want.haveZhenZhu);
}

// Holds no fields: each call reads orders, plates and cookers again from the panel, so a move that
// had no effect is simply worked out anew.
class DanZaiRecipe : public Recipe {
public:
    std::vector<gamecore::UpgradeItem> Items() const override {
        using namespace danzai;
        return {kZzbGuo,          kZzbJia,    kZzbQiaoKeLiBao, kZzbNaiYouBao,    kZzbQuQi,
                kZzbTianTianQuan, kDanZaiGuo, kDanZaiPan,      kDanZaiBingQiLin, kDanZaiShuiGuo,
                kCaiBan,          kDouDou,    kZhenZhu,        kNaiChaJi,        kNaiCha};
    }

    // Gives at most one move per call. Phases are the outer loop and stations the inner one, so an
    // earlier phase at any station beats a later one elsewhere: a finished cup on the board is
    // served before a plate of buns is binned. Swapping the loops would let one station start
    // cooking while food burns at another.
    std::optional<Move> Next(engine::Object& panel) override {
        const auto* game = gameplay::GameLogic::current();
        if (!game || !game->isCanCooking()) return std::nullopt;
        for (Phase phase : kPhases) {
            for (auto* station : Active<danzai::MakeZzb>(panel))
                if (auto move = Buns(panel, *station, phase)) return move;
            for (auto* station : Active<danzai::MakeDanZai>(panel))
                if (auto move = Waffles(panel, *station, phase)) return move;
            if (phase == Phase::Serve)
                if (auto move = ServeWaiting<danzai::NeedNaiCha, danzai::DoneNaiCha>(panel)) return move;
            for (auto* board : Active<danzai::MakeShaoXianCao>(panel))
                if (auto move = Jelly(panel, *board, phase)) return move;
        }
        return std::nullopt;
    }

private:
    // Takes at most one bun from each active place, so the rack never counts more buns than active
    // places; Clear relies on this for its unsigned subtraction. A bun that is being destroyed is
    // left out, and its place counts as free again.
    static std::vector<danzai::SrcShuZzb*> Rack(danzai::MakeZzb& station) {
        std::vector<danzai::SrcShuZzb*> buns;
        for (auto& place : station.srcShuZzbsRoot)
            if (place && place->activeSelf())
                if (auto* bun = place->GetInChildren<danzai::SrcShuZzb>(); bun && !bun->object().destroying())
                    buns.push_back(bun);
        return buns;
    }

    static std::optional<Move> Buns(engine::Object& panel, danzai::MakeZzb& station, Phase phase) {
        danzai::DoneZzb* plate = station.Plate();
        auto open = Wanted<danzai::NeedZzb, ZZBConfig>(panel);
        // Stays empty when there is no plate or when no waiting order fits what the plate holds.
        // Clear reads the second case as food for the bin, while Serve and Options do nothing
        // without a value here.
        std::optional<ZZBConfig> want;
        if (plate) {
            ZZBConfig have = plate->GetConfig();
            // An exact match is preferred over an earlier order that merely fits. With a chocolate
            // bun on the plate and orders for chocolate with `haveQuQi`, then plain chocolate, the
            // second is chosen and can be served at once; taking the first fit would add a part
            // and keep both waiting.
            auto exact = std::find(open.begin(), open.end(), have);
            auto within = std::find_if(open.begin(), open.end(), [&](auto& c) { return Within(have, c); });
            if (exact != open.end())
                want = *exact;
            else if (within != open.end())
                want = *within;
        }
        auto rack = Rack(station);
        auto onRack = [&](bool chocolate) {
            return std::find_if(rack.begin(), rack.end(),
                                [&](auto* bun) { return bun->isQiaoKeLiBao == chocolate; });
        };
        switch (phase) {
            case Phase::Burnt: return Burnt(station);
            case Phase::Serve:
                // `want` may be an order the plate only partly fills, so the parts are compared
                // again, and `IsWhole` must agree as well.
                if (plate && want && plate->IsWhole() && plate->GetConfig() == *want)
                    return Move{TapTarget(*plate)};
                return std::nullopt;
            case Phase::Clear: {
                // With no orders waiting, an empty plate has no `want` either; `HasFood` keeps it
                // from being tapped for the bin.
                if (plate && !want && plate->HasFood() && Binnable()) return Move{TapTarget(*plate), true};
                // Active places less the buns standing on them; `Lift` is told only whether at
                // least one is left.
                size_t freePlaces =
                    std::count_if(station.srcShuZzbsRoot.begin(), station.srcShuZzbsRoot.end(),
                                  [](auto& p) { return p && p->activeSelf(); }) -
                    rack.size();
                return Lift(station, freePlaces > 0);
            }
            case Phase::Options: {
                // Adds one missing part per call. A wanted bun that is not on the rack does not
                // hold up the rest: the checks fall through to the next part that can be added
                // now.
                if (!plate || !want) return std::nullopt;
                ZZBConfig have = plate->GetConfig();
                if (want->haveNaiYouBao && !have.haveNaiYouBao && onRack(false) != rack.end())
                    return Move{&(*onRack(false))->object()};
                if (want->haveQiaoKeLiBao && !have.haveQiaoKeLiBao && onRack(true) != rack.end())
                    return Move{&(*onRack(true))->object()};
                if (want->haveQuQi && !have.haveQuQi)
                    if (auto move = Shown(station.srcQuQi)) return move;
                if (want->haveTianTianQuan && !have.haveTianTianQuan)
                    if (auto move = Shown(station.srcTianTianQuan)) return move;
                return std::nullopt;
            }
            case Phase::Start: {
                auto [busy, free] = Busy(station);
                size_t places = std::count_if(station.srcShuZzbsRoot.begin(), station.srcShuZzbsRoot.end(),
                                              [](auto& p) { return p && p->activeSelf(); });
                // Buns still in the steamers already claim a place on the rack. With 4 places, 2
                // buns on the rack and 1 steamer busy, 3 < 4 lets another start; after that 2 + 2
                // reaches 4 and steaming stops, so a finished bun has somewhere to go.
                if (!free || busy + rack.size() >= places) return std::nullopt;
                // What the orders ask for, less what the plate, the rack and the steamers hold;
                // buns on the rack never burn, so a full rack is steamed ahead.
                auto lack = [&](bool chocolate) {
                    // Signed, because stock made ahead can exceed the orders. If two orders want
                    // chocolate, one wants the other bun, the plate holds chocolate and the rack
                    // one of the other kind, the results are 2 - 1 = 1 and 1 - 1 = 0, so chocolate
                    // is steamed first.
                    int n = 0;
                    for (auto& c : open) n += chocolate ? c.haveQiaoKeLiBao : c.haveNaiYouBao;
                    if (plate)
                        n -=
                            chocolate ? plate->GetConfig().haveQiaoKeLiBao : plate->GetConfig().haveNaiYouBao;
                    n -= int(std::count_if(rack.begin(), rack.end(),
                                           [&](auto* bun) { return bun->isQiaoKeLiBao == chocolate; }));
                    for (kit::Cooker* cooker : station.Cookers()) {
                        auto* steamer = dynamic_cast<danzai::MakeZzbItem*>(cooker);
                        // Any steamer not in `Reset` counts as holding its bun, whether that bun
                        // is cooking or finished.
                        if (steamer && steamer->curState != CommonMakeState::Reset &&
                            steamer->isKaoQiaoKeLiBao() == chocolate)
                            --n;
                    }
                    return n;
                };
                bool chocolateFirst = lack(true) > lack(false);
                // On a tie the bun that is not chocolate goes first. The other kind is still tried
                // when `Shown` gives no move for the first, even if no order lacks it.
                for (bool chocolate : {chocolateFirst, !chocolateFirst})
                    if (auto move = Shown(chocolate ? station.srcQiaoKeLiBao : station.srcNaiYouBao))
                        return move;
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    static std::optional<Move> Waffles(engine::Object& panel, danzai::MakeDanZai& station, Phase phase) {
        auto plates = station.Plates();
        auto open = Wanted<danzai::NeedDanZai, DanZaiConfig>(panel);
        // `Within` is overloaded, so its bare name would not tell a template which version to use;
        // the lambda settles it.
        auto within = [](const DanZaiConfig& have, const DanZaiConfig& want) { return Within(have, want); };
        auto assigned = Assign(plates, open, within);
        // `PlateRow` gets the first say in every phase; toppings are considered only in Options,
        // and only if it had no move.
        if (auto move = PlateRow(station, plates, assigned, station.srcDanZai, phase)) return move;
        if (phase != Phase::Options) return std::nullopt;
        // Only plates with food are offered to the topping checks, since an empty plate has
        // nothing to put a topping on.
        std::vector<danzai::DoneDanZai*> withWaffle;
        for (auto* plate : plates)
            if (plate->HasFood()) withWaffle.push_back(plate);
        if (ToppingHelps(withWaffle, assigned, open, &DanZaiConfig::haveBingQiLin, within))
            if (auto move = Shown(station.srcBingQiLin)) return move;
        if (ToppingHelps(withWaffle, assigned, open, &DanZaiConfig::haveShuiGuo, within))
            if (auto move = Shown(station.srcShuiGuo)) return move;
        return std::nullopt;
    }

    static std::optional<Move> Jelly(engine::Object& panel, danzai::MakeShaoXianCao& board, Phase phase) {
        std::vector<danzai::DoneShaoXianCao*> cups;
        for (auto& place : board.itemRoots)
            if (place && place->activeSelf())
                if (auto* cup = place->GetInChildren<danzai::DoneShaoXianCao>(); cup && cup->CanTap())
                    cups.push_back(cup);
        auto open = Wanted<danzai::NeedShaoXianCao, ShaoXianCaoConfig>(panel);
        auto within = [](const ShaoXianCaoConfig& have, const ShaoXianCaoConfig& want) {
            return Within(have, want);
        };
        // Holds matched cups only; a cup missing from this list fits no order that is still
        // unclaimed, which is how Clear finds cups to bin.
        std::vector<std::pair<danzai::DoneShaoXianCao*, std::optional<ShaoXianCaoConfig>>> assigned;
        {
            auto left = open;
            // Exact matches are claimed before partial ones. Given a plain cup, a cup with
            // `haveZhenZhu`, and orders for `haveZhenZhu` then plain, both cups match exactly. In
            // a single pass of loose matching the plain cup would take the first order and leave
            // the other cup with none.
            for (bool exact : {true, false})
                for (auto* cup : cups) {
                    if (std::any_of(assigned.begin(), assigned.end(),
                                    [&](auto& a) { return a.first == cup; }))
                        continue;
                    auto have = cup->GetConfig();
                    auto match = std::find_if(left.begin(), left.end(),
                                              [&](auto& c) { return exact ? c == have : Within(have, c); });
                    if (match == left.end()) continue;
                    assigned.emplace_back(cup, *match);
                    // An order is claimed by one cup only. The copy into `assigned` must come
                    // before this, as erasing invalidates `match`.
                    left.erase(match);
                }
        }
        switch (phase) {
            case Phase::Serve:
                for (auto& [cup, want] : assigned)
                    if (want && cup->GetConfig() == *want) return Move{TapTarget(*cup)};
                return std::nullopt;
            case Phase::Clear:
                for (auto* cup : cups) {
                    bool mine = std::any_of(assigned.begin(), assigned.end(),
                                            [&](auto& a) { return a.first == cup; });
                    // A plain cup is kept even when unclaimed, because it can still take toppings
                    // for a later order.
                    if (!mine && cup->GetConfig() != ShaoXianCaoConfig{} && Binnable())
                        return Move{TapTarget(*cup), true};
                }
                return std::nullopt;
            case Phase::Options:
                if (ToppingHelps(cups, assigned, open, &ShaoXianCaoConfig::haveZhenZhu, within))
                    if (auto move = Shown(board.srcZhenZhu)) return move;
                if (ToppingHelps(cups, assigned, open, &ShaoXianCaoConfig::haveDouDou, within))
                    if (auto move = Shown(board.srcDouDou)) return move;
                return std::nullopt;
            case Phase::Start:
                // Only Start is passed to `BatchRow`; serving and binning are handled above, where
                // cups are matched to orders by their toppings.
                return BatchRow<danzai::NeedShaoXianCao, danzai::DoneShaoXianCao>(panel, board, board.tapArea,
                                                                                  phase);
            // Burnt ends up here, so the board makes no move in that phase.
            default: return std::nullopt;
        }
    }
};

PLAYTEST_RECIPE(DanZaiRecipe, "DanZai");

}  // namespace
}  // namespace playtest
