// The Shandong stall's recipe, in order: burnt food thrown away, ready dishes
// served, done food lifted where it can go and dishes nobody can take
// binned, then the wrap built towards the first order it can become and the
// soups' toppings, and last new cooking. Both skewer stocks are kept full,
// as are the wrap plate's pancake and sauce; the soup bowls,
// chicken plates and pancake plates are kept full, as nothing burns on them.

#include "plate_rows.h"

#include "stores/ShanDong/stations/cai_jian_bing.h"
#include "stores/ShanDong/stations/items.h"
#include "stores/ShanDong/stations/pa_ji.h"
#include "stores/ShanDong/stations/yang_tang.h"
#include "stores/ShanDong/stations/zi_bo_bing.h"

#include <algorithm>

namespace playtest {
namespace {

using shandong::YangTangConfig;
using shandong::ZiBoBingConfig;
using shandong::ZiBoChuanType;

size_t CountOf(const std::vector<ZiBoChuanType>& types, ZiBoChuanType type) {
    return size_t(std::count(types.begin(), types.end(), type));
}

// What a wrap holds can still grow into `want`: no skewer too many of either
// kind, and the scallions only if wanted.
bool WrapWithin(const ZiBoBingConfig& have, const ZiBoBingConfig& want) {
    // Each kind is counted on its own, since equal totals can hide a wrong mix. A wrap with two
    // Type1 skewers doesn't fit an order of one Type1 and one Type2: 2 > 1 for Type1, so it fails.
    for (ZiBoChuanType type : {ZiBoChuanType::Type1, ZiBoChuanType::Type2})
        if (CountOf(have.types, type) > CountOf(want.types, type)) return false;
    return !have.haveP1 || want.haveP1;
}

// How many parts a wrap that can still become `want` lacks.
size_t Missing(const ZiBoBingConfig& have, const ZiBoBingConfig& want) {
    // Call this only once WrapWithin holds, because the sizes are unsigned and the subtraction
    // needs `want` to have at least as many skewers. With one of two skewers on and haveP1 wanted
    // but not yet added, the result is 2 - 1 + 1 = 2.
    return want.types.size() - have.types.size() + size_t(want.haveP1 && !have.haveP1);
}

// Bare soup passes for every order, while a topping already in the bowl must be wanted, as it is
// not taken off again. Having a wanted topping still to add is no bar.
bool SoupWithin(const YangTangConfig& have, const YangTangConfig& want) {
    return (!have.haveP1 || want.haveP1) && (!have.haveP2 || want.haveP2);
}

std::optional<Move> Tap(kit::Cooker& cooker, bool twice = false) {
    // A cooker that is hidden or has no tap area yields no move instead of a null target. The
    // burnt cases below pass `twice` as true, and lifting leaves it false.
    if (!cooker.tapArea || !cooker.object().activeInHierarchy()) return std::nullopt;
    return Move{&cooker.tapArea->object(), twice};
}

// Plates holding one dish without options, served to any waiting order of it.
template <class Need, class Plate>
std::optional<Move> ServePlain(engine::Object& panel, const std::vector<Plate*>& plates) {
    auto needs = Active<Need>(panel);
    // The dish has no options to compare, so one waiting order of any kind is enough, and the
    // first plate with food that can be tapped answers it.
    if (std::none_of(needs.begin(), needs.end(), [](Need* need) { return Waiting(*need); }))
        return std::nullopt;
    for (Plate* plate : plates)
        if (plate->HasFood() && plate->CanTap()) return Move{TapTarget(*plate)};
    return std::nullopt;
}

template <class Plate>
bool AnyEmpty(const std::vector<Plate*>& plates) {
    // An empty list gives false, so a station without plates neither starts nor lifts food on the
    // strength of this check.
    return std::any_of(plates.begin(), plates.end(), [](Plate* plate) { return !plate->HasFood(); });
}

class ShanDongRecipe : public Recipe {
public:
    std::vector<gamecore::UpgradeItem> Items() const override {
        using namespace shandong;
        return {kZiBoBingGuo, kZiBoBing,    kZiBoBingJiang, kZiBoBingChuan1, kZiBoBingChuan2,
                kZiBoBingP1,  kYangTangGuo, kYangTangPan,   kYangTangRou,    kYangTangP1,
                kYangTangP2,  kPaJiGuo,     kPaJi,          kCaiJianBingGuo, kCaiJianBing};
    }

    std::optional<Move> Next(engine::Object& panel) override {
        const auto* game = gameplay::GameLogic::current();
        if (!game || !game->isCanCooking()) return std::nullopt;
        // Phases are the outer loop, so a step of an earlier phase at the last station comes
        // before a later phase at the first one. A pancake ready to serve goes out before the wrap
        // gets its next filling. One move is returned per call, and everything is worked out
        // afresh on the next.
        for (Phase phase : kPhases) {
            for (auto* station : Active<shandong::MakeZiBoBing>(panel))
                if (auto move = Wraps(panel, *station, phase)) return move;
            for (auto* station : Active<shandong::MakeYangTang>(panel))
                if (auto move = Soup(panel, *station, phase)) return move;
            for (auto* station : Active<shandong::MakePaJi>(panel))
                if (auto move = Chicken(panel, *station, phase)) return move;
            for (auto* station : Active<shandong::MakeCaiJianBing>(panel))
                if (auto move = Pancakes(panel, *station, phase)) return move;
        }
        return std::nullopt;
    }

private:
    static shandong::SrcDoneZiBoChuan* Stock(shandong::MakeZiBoBing& station, ZiBoChuanType type) {
        // Type2 selects the second stock and any other value the first. The result is null while
        // that stock is missing or inactive, so callers test it before use.
        auto& stock = type == ZiBoChuanType::Type2 ? station.srcDoneChuan2 : station.srcDoneChuan1;
        return stock && stock->activeInHierarchy() ? stock->Get<shandong::SrcDoneZiBoChuan>() : nullptr;
    }

    static std::optional<Move> Wraps(engine::Object& panel, shandong::MakeZiBoBing& station, Phase phase) {
        auto open = Wanted<shandong::NeedZiBoBing, ZiBoBingConfig>(panel);
        shandong::DoneZiBoBing* plate = station.Plate();
        // Without a plate the wrap counts as empty, which fits any order, so `target` may be set
        // even then. Each case that uses the plate therefore checks it for itself.
        ZiBoBingConfig have = plate ? plate->GetConfig() : ZiBoBingConfig{};
        // The order the wrap is built towards: one it already is, else the one
        // it is fewest parts from.
        auto target = std::find_if(open.begin(), open.end(), [&](auto& want) { return want.Compare(have); });
        // This search runs only when no order matches exactly. The end test comes first so that
        // *target is not read before a candidate exists, and the strict < keeps the earlier order
        // on a tie. With one Type1 skewer on the plate, an order for Type1, Type2 and haveP1 lacks
        // 2 parts and one for Type1 and Type2 lacks 1, so the second is chosen.
        if (target == open.end())
            for (auto it = open.begin(); it != open.end(); ++it)
                if (WrapWithin(have, *it) &&
                    (target == open.end() || Missing(have, *it) < Missing(have, *target)))
                    target = it;
        switch (phase) {
            case Phase::Burnt: return Burnt(station);
            case Phase::Serve:
                // The target may be an order the wrap has only begun to grow into, so Compare is
                // asked again before the wrap is sent.
                if (plate && plate->IsCanSend() && plate->CanTap() && target != open.end() &&
                    target->Compare(have))
                    return Move{TapTarget(*plate)};
                return std::nullopt;
            case Phase::Clear: {
                // A wrap is thrown away only when orders are waiting and none of them can be
                // reached from it. With no orders at all it stays, since the next one may still
                // suit it.
                if (plate && plate->CanTap() && plate->CanThrow() && target == open.end() && !open.empty() &&
                    Binnable())
                    return Move{TapTarget(*plate), true};
                // A grilled skewer moves to its stock while the stock has room.
                for (kit::Cooker* cooker : station.Cookers()) {
                    if (cooker->curState != kit::CommonMakeState::Done) continue;
                    auto* stock = Stock(station, ZiBoChuanType(cooker->kind));
                    // A done skewer whose stock is full or not shown stays on its grill, and the
                    // search moves on to the next cooker.
                    if (stock && !stock->IsFull()) return Tap(*cooker);
                }
                return std::nullopt;
            }
            case Phase::Options: {
                // The pancake and its sauce suit every wrap, so the plate gets them ahead of any order.
                if (!plate || !plate->CanTap()) return std::nullopt;
                if (plate->isNoBing()) return Shown(station.srcBing);
                if (plate->isNoJiang()) return Shown(station.srcJiang);
                // From here on the parts depend on an order. Adding skewers or haveP1 without one
                // could leave a wrap that fits nobody.
                if (target == open.end()) return std::nullopt;
                if (target->haveP1 && !have.haveP1) return Shown(station.srcP1);
                for (ZiBoChuanType type : {ZiBoChuanType::Type1, ZiBoChuanType::Type2}) {
                    // Kinds already complete are passed over. For a target of two Type1 and one
                    // Type2 with one Type1 on the plate, 1 < 2 asks for another Type1; if that
                    // stock is empty, the loop goes on to Type2, where 0 < 1.
                    if (CountOf(have.types, type) >= CountOf(target->types, type)) continue;
                    auto* stock = Stock(station, type);
                    if (stock && stock->canUseCount() > 0) return Move{&stock->object()};
                }
                return std::nullopt;
            }
            case Phase::Start: {
                // Grilled skewers wait in their stocks unburnt, so the grills keep both stocks full,
                // the kind with fewer ready or on the grill first.
                bool free = false;
                // One cooker that is both reset and fillable is enough, as a single call starts at
                // most one skewer.
                for (kit::Cooker* cooker : station.Cookers())
                    free = free || (cooker->curState == kit::CommonMakeState::Reset && cooker->isCanFill);
                if (!free) return std::nullopt;
                std::optional<ZiBoChuanType> best;
                size_t fewest = 0;
                for (ZiBoChuanType type : {ZiBoChuanType::Type1, ZiBoChuanType::Type2}) {
                    auto* src = Stock(station, type);
                    auto& raw = type == ZiBoChuanType::Type2 ? station.srcChuan2 : station.srcChuan1;
                    if (!src || !raw || !raw->activeInHierarchy()) continue;
                    // Every cooker of this kind that is not reset counts, including done skewers
                    // waiting to move, because each will need a place in the stock. With a
                    // capacity of 4, two in stock and two on the grill make 4, and no more of that
                    // kind are started.
                    size_t grilling = 0;
                    for (kit::Cooker* cooker : station.Cookers())
                        if (cooker->curState != kit::CommonMakeState::Reset && cooker->kind == int(type))
                            ++grilling;
                    size_t ready = src->canUseCount() + grilling;
                    if (ready >= src->Capacity()) continue;
                    // The strict < lets Type1 win a tie, as it is looked at first. With 3 Type1
                    // and 1 Type2 ready, Type2 is grilled next.
                    if (!best || ready < fewest) best = type, fewest = ready;
                }
                if (!best) return std::nullopt;
                return Shown(*best == ZiBoChuanType::Type2 ? station.srcChuan2 : station.srcChuan1);
            }
        }
        return std::nullopt;
    }

    static std::optional<Move> Soup(engine::Object& panel, shandong::MakeYangTang& station, Phase phase) {
        auto bowls = station.Plates();
        // Only whole bowls are matched with orders. Unfinished ones stay in `bowls`, where the
        // later steps look for missing soup or meat.
        std::vector<shandong::DoneYangTang*> whole;
        for (auto* bowl : bowls)
            if (bowl->IsWhole()) whole.push_back(bowl);
        auto open = Wanted<shandong::NeedYangTang, YangTangConfig>(panel);
        auto assigned = Assign(whole, open, SoupWithin);
        switch (phase) {
            case Phase::Burnt: return Burnt(station);
            case Phase::Serve:
                // Being assigned means only that the bowl can still become the order. One with
                // just haveP1 may be held for an order that wants both toppings, and it must not
                // go out until the two are equal.
                for (auto& [bowl, want] : assigned)
                    if (want && bowl->CanTap() && bowl->GetConfig() == *want) return Move{TapTarget(*bowl)};
                return std::nullopt;
            case Phase::Clear: {
                // A bowl left without an order may be binned. Binnable is told whether it has a
                // topping, since a plain bowl can still become any soup while a topped one is tied
                // to orders that want that topping.
                for (auto& [bowl, want] : assigned)
                    if (!want && bowl->CanTap() && Binnable(bowl->GetConfig() != YangTangConfig{}))
                        return Move{TapTarget(*bowl), true};
                // Soup is lifted only with a bowl to take it, so Lift is told whether some bowl
                // still lacks "tang". With no bowls this is false.
                bool noSoup =
                    std::any_of(bowls.begin(), bowls.end(), [](auto* b) { return !b->Holds("tang"); });
                return Lift(station, noSoup);
            }
            case Phase::Options:
                if (ToppingFits(assigned, open, &YangTangConfig::haveP1, SoupWithin))
                    if (auto move = Shown(station.srcP1)) return move;
                if (ToppingFits(assigned, open, &YangTangConfig::haveP2, SoupWithin))
                    if (auto move = Shown(station.srcP2)) return move;
                return std::nullopt;
            case Phase::Start: {
                // One bowl without "rou" is enough to set the board working, whether or not soup
                // is ordered. The board is tried before a new pot and left alone while it is
                // already making something.
                bool noMeat =
                    std::any_of(bowls.begin(), bowls.end(), [](auto* b) { return !b->Holds("rou"); });
                if (noMeat && station.caiBan && !station.caiBan->isInMake && station.caiBan->tapArea)
                    return Move{&station.caiBan->tapArea->object()};
                // Pots already in use are set against the bowls without soup, so that each pot has
                // a bowl to go to. With 3 such bowls and 2 busy pots a third is started; with 3
                // busy, none is.
                size_t noSoup = size_t(
                    std::count_if(bowls.begin(), bowls.end(), [](auto* b) { return !b->Holds("tang"); }));
                auto [busy, free] = Busy(station);
                if (free && busy < noSoup) return Shown(station.srcGu);
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    static std::optional<Move> Chicken(engine::Object& panel, shandong::MakePaJi& station, Phase phase) {
        auto plates = station.Plates();
        shandong::PaJiZhaGuo* fryer = station.zhaGuo.get();
        shandong::PaJiLuGuo* pot = station.luGuo.get();
        // The null test comes first because either cooker pointer may be empty.
        auto shown = [](kit::Cooker* cooker) { return cooker && cooker->object().activeInHierarchy(); };
        switch (phase) {
            case Phase::Burnt:
                // The casts give both pointers one common type, which the braced list needs.
                for (kit::Cooker* cooker : {static_cast<kit::Cooker*>(fryer), static_cast<kit::Cooker*>(pot)})
                    if (shown(cooker) && cooker->curState == kit::CommonMakeState::Hu)
                        return Tap(*cooker, true);
                return std::nullopt;
            case Phase::Serve: return ServePlain<shandong::NeedPaJi>(panel, plates);
            case Phase::Clear:
                // Food passes from the fryer to the pot and then to a plate, so the far end is
                // emptied first. A done pot waits for an empty plate, and a done fryer waits until
                // the pot is no longer shown.
                if (shown(pot) && pot->curState == kit::CommonMakeState::Done && AnyEmpty(plates))
                    return Tap(*pot);
                if (shown(fryer) && fryer->curState == kit::CommonMakeState::Done && !fryer->IsLifting() &&
                    !shown(pot))
                    return Tap(*fryer);
                return std::nullopt;
            case Phase::Start:
                // A new portion needs the whole line clear: fryer reset and not lifting, pot
                // hidden, and an empty plate at the end. Only one portion is thus under way at a
                // time.
                if (shown(fryer) && fryer->curState == kit::CommonMakeState::Reset && !fryer->IsLifting() &&
                    !shown(pot) && AnyEmpty(plates))
                    return Shown(station.srcPaJi);
                return std::nullopt;
            default: return std::nullopt;
        }
    }

    static std::optional<Move> Pancakes(engine::Object& panel, shandong::MakeCaiJianBing& station,
                                        Phase phase) {
        using State = shandong::CaiJianBingMakeState;
        auto plates = station.Plates();
        shandong::CaiJianBingGuo* griddle = station.Griddle();
        if (!griddle) return std::nullopt;
        State state = griddle->curState();
        switch (phase) {
            // The griddle is emptied only if Binnable agrees, and the state is checked first so
            // that it is asked only about burnt food.
            case Phase::Burnt: return state == State::Hu && Binnable() ? Tap(*griddle, true) : std::nullopt;
            case Phase::Serve: return ServePlain<shandong::NeedCaiJianBing>(panel, plates);
            case Phase::Clear:
                // The ring runs from the first sheet to the cover, so those steps come before anything new.
                if (state == State::Wait_Cai) return Shown(station.srcCai);
                // The same source serves twice: srcMianPi covers the pancake here and lays the
                // first sheet in the Start phase. The griddle's state decides which of the two a
                // tap means.
                if (state == State::Wait_Flip) return Shown(station.srcMianPi);
                // With all plates full, a done pancake stays on the griddle, which also holds back
                // the next one, since Start needs the reset state.
                if (state == State::Done && AnyEmpty(plates)) return Tap(*griddle);
                return std::nullopt;
            case Phase::Start:
                if (state == State::Reset && AnyEmpty(plates)) return Shown(station.srcMianPi);
                return std::nullopt;
            default: return std::nullopt;
        }
    }
};

PLAYTEST_RECIPE(ShanDongRecipe, "ShanDong");

}  // namespace
}  // namespace playtest
