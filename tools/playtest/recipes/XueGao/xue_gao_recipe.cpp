// The ice-lolly stall's recipe, in order: melted lollies and ice thrown
// away, ready dishes served, dishes nobody can take moved into the freezer
// or binned, then dips and toppings, and last new freezing and shaving.
// Lollies and shaved ice melt, so they leave their mould or shaver only for
// orders that no lolly or bowl already stands for, while the moulds freeze
// ahead, as frozen lollies keep in them; ice is shaved ahead only for the
// customers walking in, and goes into the freezer once its ring warns while
// they are still on their way. The milk steamer runs whenever a bowl of its
// own is empty, and the drinks fill themselves.

#include "plate_rows.h"

#include "stores/XueGao/stations/bao_bing.h"
#include "stores/XueGao/stations/bing_gui.h"
#include "stores/XueGao/stations/items.h"
#include "stores/XueGao/stations/shuang_pi_nai.h"
#include "stores/XueGao/stations/tian_tong.h"
#include "stores/XueGao/stations/xue_gao.h"

#include <algorithm>

namespace playtest {
namespace {

using xuegao::BaoBingConfig;
using xuegao::XueGaoColor;
using xuegao::XueGaoConfig;
using xuegao::XueGaoShape;
using State = xuegao::MakeXueGaoItem::XueGaoMakeState;

// A finished dish as the pairing of orders reads it.
template <class Done>
struct Held {
    Done* done;
    bool HasFood() const;
    auto GetConfig() const { return done->GetConfig(); }
};
template <>
bool Held<xuegao::DoneXueGao>::HasFood() const {
    return done->xueGao && !done->xueGao->IsShapeEmpty();
}
template <>
bool Held<xuegao::DoneBaoBing>::HasFood() const {
    return !done->IsEmpty() && !done->isHu;
}

// An undipped lolly can still be dipped into what the order asks for.
bool LollyWithin(const XueGaoConfig& have, const XueGaoConfig& want) {
    return have.shape == want.shape && (have.color == XueGaoColor::None || have.color == want.color);
}
bool IceWithin(const BaoBingConfig& have, const BaoBingConfig& want) {
    return (!have.haveP1 || want.haveP1) && (!have.haveP2 || want.haveP2);
}

bool InFreezer(const xuegao::DoneXueGao& plate) { return plate.isInContainer; }
bool InFreezer(const xuegao::DoneBaoBing& bowl) { return bowl.isInContainer; }

// Pairs the lollies with the orders they can still become. One in the freezer
// cannot be dipped there, so it stands only for an order of just what it is:
// an undipped one held there for a dipped order would keep that order from
// ever getting a lolly of its own.
std::vector<std::pair<Held<xuegao::DoneXueGao>*, std::optional<XueGaoConfig>>> PairLollies(
    const std::vector<Held<xuegao::DoneXueGao>*>& lollies, std::vector<XueGaoConfig> open) {
    std::vector<Held<xuegao::DoneXueGao>*> frozen, dipping;
    for (auto* lolly : lollies) (InFreezer(*lolly->done) ? frozen : dipping).push_back(lolly);
    auto paired = AssignTaking(frozen, open, [](const XueGaoConfig&, const XueGaoConfig&) { return false; });
    auto rest = AssignTaking(dipping, open, LollyWithin);
    paired.insert(paired.end(), rest.begin(), rest.end());
    return paired;
}

// The orders of the customers walking to their seats, for which ice is
// shaved too outside the serving phase; it melts, so none is made for
// customers not yet in.
template <class Config>
std::vector<Config> Walking(Phase phase, gamecore::FoodType dish) {
    return phase == Phase::Serve ? std::vector<Config>{} : Expected<Config>(dish, 0);
}

class XueGaoRecipe : public Recipe {
public:
    std::vector<gamecore::UpgradeItem> Items() const override {
        using namespace xuegao;
        return {kXueGaoGuo,     kXueGaoPan,      kXueGao,      kXueGaoP1,      kXueGaoP2,
                kXueGaoBingGui, kShuangPiNaiGuo, kShuangPiNai, kShuangPiNaiP1, kBaoBingGuo,
                kBaoBingP1,     kBaoBingP2,      kTianTongGuo, kTianTong,      kTianTongP1};
    }

    std::optional<Move> Next(engine::Object& panel) override {
        const auto* game = gameplay::GameLogic::current();
        if (!game || !game->isCanCooking()) return std::nullopt;
        for (Phase phase : kPhases) {
            for (auto* station : Active<xuegao::MakeXueGao>(panel))
                if (auto move = Lollies(panel, *station, phase)) return move;
            for (auto* station : Active<xuegao::MakeBaoBing>(panel))
                if (auto move = Ice(panel, *station, phase)) return move;
            for (auto* machine : Active<xuegao::MakeShuangPiNai>(panel)) {
                // Milk is served only to an order for what the bowl holds, beans or none.
                if (phase == Phase::Serve)
                    if (auto move = ServeExact<xuegao::NeedShuangPiNai, xuegao::DoneShuangPiNai>(panel))
                        return move;
                if (phase == Phase::Start)
                    if (auto move = BatchRow<xuegao::NeedShuangPiNai, xuegao::DoneShuangPiNai>(
                            panel, *machine, machine->tapArea, phase))
                        return move;
                if (phase == Phase::Options)
                    if (auto move = OneTopping<xuegao::NeedShuangPiNai, xuegao::DoneShuangPiNai>(
                            panel, machine->srcP1))
                        return move;
            }
            for (auto* station : Active<xuegao::MakeTianTong>(panel)) {
                if (phase == Phase::Serve)
                    if (auto move = ServeExact<xuegao::NeedTianTong, xuegao::DoneTianTong>(panel))
                        return move;
                if (phase == Phase::Options)
                    if (auto move =
                            OneTopping<xuegao::NeedTianTong, xuegao::DoneTianTong>(panel, station->srcP1))
                        return move;
            }
        }
        return std::nullopt;
    }

private:
    // Milk and drinks with or without their one topping: a dish is served to
    // the order that wants exactly what it holds.
    template <class Need, class Done>
    static std::optional<Move> ServeExact(engine::Object& panel) {
        auto open = Wanted<Need>(panel);
        for (Done* done : Active<Done>(panel))
            if (done->CanTap() && std::find(open.begin(), open.end(), done->GetConfig()) != open.end())
                return Move{TapTarget(*done)};
        return std::nullopt;
    }

    // The topping goes on the first dish without it when more orders want it
    // than dishes carry it.
    template <class Need, class Done>
    static std::optional<Move> OneTopping(engine::Object& panel, const engine::Ref<engine::Object>& source) {
        auto open = Wanted<Need>(panel);
        auto dishes = Active<Done>(panel);
        long wanted = std::count_if(open.begin(), open.end(), [](auto& c) { return c.haveP1; });
        long topped =
            std::count_if(dishes.begin(), dishes.end(), [](Done* d) { return d->GetConfig().haveP1; });
        bool bare = std::any_of(dishes.begin(), dishes.end(), [](Done* d) { return !d->GetConfig().haveP1; });
        if (wanted > topped && bare) return Shown(source);
        return std::nullopt;
    }

    static std::optional<Move> Lollies(engine::Object& panel, xuegao::MakeXueGao& station, Phase phase) {
        auto items = station.Items();
        std::vector<Held<xuegao::DoneXueGao>> held;
        for (auto* plate : Active<xuegao::DoneXueGao>(panel)) held.push_back({plate});
        auto open = Wanted<xuegao::NeedXueGao>(panel);
        auto plates = Pointers(held);
        auto assigned = PairLollies(plates, open);
        switch (phase) {
            case Phase::Burnt:
                for (auto* item : items)
                    if (item->curState == State::Hu)
                        if (auto* plate = item->Plate()) return Move{TapTarget(*plate), true};
                return std::nullopt;
            case Phase::Serve:
                for (auto& [h, want] : assigned)
                    if (want && h->done->CanTap() && h->GetConfig() == *want)
                        return Move{TapTarget(*h->done)};
                return std::nullopt;
            case Phase::Clear:
                // A lolly no order can become goes into the freezer, or to the bin when that is full.
                for (auto& [h, want] : assigned) {
                    if (want || !h->done->CanTap() || InFreezer(*h->done)) continue;
                    if (FreezerHasRoom(panel)) return Move{TapTarget(*h->done)};
                    if (Binnable()) return Move{TapTarget(*h->done), true};
                }
                return std::nullopt;
            case Phase::Options:
                for (auto* item : items) {
                    if (item->curState != State::Wait_Color) continue;
                    auto mine = std::find_if(assigned.begin(), assigned.end(),
                                             [&](auto& a) { return a.first->done == item->Plate(); });
                    if (mine == assigned.end()) continue;
                    const auto& meant = mine->second;
                    if (!meant) continue;
                    XueGaoColor color = meant->color;
                    if (color == XueGaoColor::Color1) return Shown(Object(item->srcColor1));
                    if (color == XueGaoColor::Color2) return Shown(Object(item->srcColor2));
                }
                return std::nullopt;
            case Phase::Start:
                if (auto move = Freeze(panel, items, assigned, open)) return move;
                return FreezeAhead(panel, station);
        }
        return std::nullopt;
    }

    // A frozen lolly goes onto a free dipping station for an order no lolly stands for.
    static std::optional<Move> Freeze(
        engine::Object& panel, const std::vector<xuegao::MakeXueGaoItem*>& items,
        const std::vector<std::pair<Held<xuegao::DoneXueGao>*, std::optional<XueGaoConfig>>>& assigned,
        std::vector<XueGaoConfig> open) {
        for (auto& [h, want] : assigned)
            if (want)
                if (auto it = std::find(open.begin(), open.end(), *want); it != open.end()) open.erase(it);
        if (open.empty()) return std::nullopt;
        bool free = std::any_of(items.begin(), items.end(), [](auto* item) { return item->IsCanAddShape(); });
        auto moulds = Active<xuegao::SrcXueGaoShape>(panel);
        auto needs = [&](XueGaoShape shape) {
            return std::any_of(open.begin(), open.end(), [&](auto& c) { return c.shape == shape; });
        };
        if (free)
            for (auto* mould : moulds)
                if (mould->curState == xuegao::SrcXueGaoShape::Frozen && needs(mould->shape))
                    return Move{&mould->object()};
        return std::nullopt;
    }

    // Frozen lollies keep in their mould, so every mould freezes ahead.
    static std::optional<Move> FreezeAhead(engine::Object& panel, xuegao::MakeXueGao& station) {
        for (auto* mould : Active<xuegao::SrcXueGaoShape>(panel))
            if (mould->curState == xuegao::SrcXueGaoShape::Idle) return Shown(station.srcXueGao);
        return std::nullopt;
    }

    static std::optional<Move> Ice(engine::Object& panel, xuegao::MakeBaoBing& station, Phase phase) {
        std::vector<Held<xuegao::DoneBaoBing>> held;
        std::vector<xuegao::DoneBaoBing*> melted;
        for (auto* bowl : Active<xuegao::DoneBaoBing>(panel)) {
            if (bowl->isHu) melted.push_back(bowl);
            held.push_back({bowl});
        }
        auto open = Wanted<xuegao::NeedBaoBing>(panel);
        auto bowls = Pointers(held);
        auto walking = Walking<BaoBingConfig>(phase, gamecore::FoodType::BaoBing);
        auto assigned = AssignAhead(bowls, open, walking, IceWithin);
        open = Joined(open, walking);
        switch (phase) {
            case Phase::Burnt:
                // Throwing melted ice away breaks a level's rule against it: there it stays.
                for (auto* bowl : melted)
                    if (bowl->CanTap() && Binnable()) return Move{TapTarget(*bowl), true};
                return std::nullopt;
            case Phase::Serve:
                for (auto& [h, want] : assigned)
                    if (want && h->done->CanTap() && h->GetConfig() == *want)
                        return Move{TapTarget(*h->done)};
                return std::nullopt;
            case Phase::Clear: {
                for (auto& [h, want] : assigned) {
                    if (want || !h->done->CanTap() || InFreezer(*h->done)) continue;
                    if (FreezerHasRoom(panel)) return Move{TapTarget(*h->done)};
                    if (Binnable()) return Move{TapTarget(*h->done), true};
                }
                // Ice held for a customer still walking in, who may sit far, goes into the
                // freezer once its ring warns, before it melts on the shaver.
                auto forWaiting = Assign(bowls, Wanted<xuegao::NeedBaoBing>(panel), IceWithin);
                for (auto& [h, want] : forWaiting) {
                    auto* shaver = h->done->object().GetInParent<xuegao::MakeBaoBingItem>();
                    bool warning = shaver && shaver->daoJiShi && shaver->daoJiShi->IsWarning();
                    if (!want && warning && h->done->CanTap() && !InFreezer(*h->done) &&
                        FreezerHasRoom(panel))
                        return Move{TapTarget(*h->done)};
                }
                return std::nullopt;
            }
            case Phase::Options:
                // A topping lands on the first bowl of fresh ice that lacks it.
                if (ToppingFits(assigned, open, &BaoBingConfig::haveP1, IceWithin))
                    if (auto move = Shown(station.srcBaoBingP1)) return move;
                if (ToppingFits(assigned, open, &BaoBingConfig::haveP2, IceWithin))
                    if (auto move = Shown(station.srcBaoBingP2)) return move;
                return std::nullopt;
            case Phase::Start: {
                size_t shaving = 0;
                bool free = false;
                for (kit::Cooker* cooker : station.Cookers()) {
                    if (cooker->curState == CommonMakeState::Reset) free = true;
                    if (cooker->curState == CommonMakeState::Making) ++shaving;
                }
                size_t covered =
                    std::count_if(assigned.begin(), assigned.end(), [](auto& a) { return bool(a.second); });
                if (free && covered + shaving < open.size()) return Shown(station.srcBaoBing);
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    static bool FreezerHasRoom(engine::Object& panel) {
        auto freezers = Active<xuegao::S3BingGui>(panel);
        return !freezers.empty() && freezers[0]->OnNotifyCheckPos();
    }

    template <class T>
    static engine::Ref<engine::Object> Object(const engine::Ref<T>& part) {
        return part ? engine::Ref<engine::Object>(&part->object()) : engine::Ref<engine::Object>{};
    }
};

PLAYTEST_RECIPE(XueGaoRecipe, "XueGao");

}  // namespace
}  // namespace playtest
