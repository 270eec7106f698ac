// The fruit stall's recipe, in order: burnt pots thrown away, done batches
// emptied before they burn, every ready dish served, dishes no order can
// take binned, then the work each station waits for. Rice balls: the dough
// pot cooks again while its stock runs low, a sheet waits on the board while
// the box has room, then takes the fruit of an order the box lacks (or, with
// none, of the last one asked for), and the ball is rolled back and forth
// with one stroke. The fountain is kept melted (a full one never burns),
// topped up the moment it runs dry, and rolls the fruits its plate still
// needs. Fruit bowls: the board keeps every box of cut fruit stocked, the
// fruits orders want first, the ice pot keeps the ice box stocked, and the
// bowl takes its ice at once, then the fruits of an order it can still
// become. Drinks pour by themselves; the topping goes on while more orders
// want it than drinks carry it.

#include "cooker_moves.h"

#include "stores/ShuiGuo/stations/items.h"
#include "stores/ShuiGuo/stations/nuo_mi_zi.h"
#include "stores/ShuiGuo/stations/pen_quan.h"
#include "stores/ShuiGuo/stations/shui_guo_lao.h"
#include "stores/ShuiGuo/stations/yin_liao.h"

#include <algorithm>

namespace playtest {
namespace {

using kit::CommonMakeState;
using shuiguo::NuoMiZiMakeState;
using shuiguo::PenQuanMakeState;

// The orders still waiting for one dish, as their configs.
template <class Need>
auto Open(engine::Object& panel) {
    return Wanted<Need>(panel);
}

// Whether `have` (fruits in a bowl or on a plate) can still grow into `want`.
bool Within(const std::vector<int>& have, const std::vector<int>& want) {
    std::vector<int> left = want;
    for (int fruit : have) {
        auto it = std::find(left.begin(), left.end(), fruit);
        if (it == left.end()) return false;
        left.erase(it);
    }
    return true;
}
// The first fruit `want` has that `have` lacks.
int Missing(const std::vector<int>& have, const std::vector<int>& want) {
    std::vector<int> left = want;
    for (int fruit : have)
        if (auto it = std::find(left.begin(), left.end(), fruit); it != left.end()) left.erase(it);
    return left.empty() ? 0 : left.front();
}
// The first order `have` can still become, exact ones first; none when nothing fits.
template <class Config>
const Config* GrowsInto(const std::vector<int>& have, const std::vector<Config>& open) {
    for (const Config& want : open)
        if (want.types.size() == have.size() && Within(have, want.types)) return &want;
    for (const Config& want : open)
        if (Within(have, want.types)) return &want;
    return nullptr;
}

bool Is(kit::Cooker* cooker, CommonMakeState state) { return cooker && cooker->curState == state; }

engine::Object* TapOf(kit::Cooker* cooker) {
    return cooker && cooker->tapArea ? &cooker->tapArea->object() : nullptr;
}

class ShuiGuoRecipe : public Recipe {
public:
    std::vector<gamecore::UpgradeItem> Items() const override {
        using namespace shuiguo;
        return {kNuoMiZiGuo,       kNuoMiZiT1,     kNuoMiZiT2,    kNuoMiZiT3,    kNuoMiZiT4,
                kShuiGuoLaoCaiBan, kShuiGuoLaoGuo, kShuiGuoLaoT1, kShuiGuoLaoT2, kShuiGuoLaoT3,
                kShuiGuoLaoT4,     kPenQuanGuo,    kPenQuanTang,  kYinLiaoS5Ji,  kYinLiaoS5};
    }

    std::optional<Move> Next(engine::Object& panel) override {
        const auto* game = gameplay::GameLogic::current();
        if (!game || !game->isCanCooking()) return std::nullopt;
        for (auto* board : Active<shuiguo::MakeNuoMiZi>(panel))
            if (auto move = Burnt(board->mianGuo.get())) return move;
        for (auto* bowls : Active<shuiguo::MakeShuiGuoLao>(panel))
            if (auto move = Burnt(bowls->p1Guo.get())) return move;
        for (auto* fountain : Active<shuiguo::PenQuanMachine>(panel))
            if (fountain->curState == PenQuanMakeState::Hu && fountain->tapItem)
                return Move{&fountain->tapItem->object(), true};

        // A done batch goes into its stock before it can burn, whatever else waits.
        for (auto* board : Active<shuiguo::MakeNuoMiZi>(panel)) {
            auto* stock = board->object().GetInChildren<shuiguo::SrcNuoMiZiMianBing>();
            if (stock && Is(board->mianGuo.get(), CommonMakeState::Done) &&
                stock->curCanUseCount < stock->maxCanUseCount)
                return Move{TapOf(board->mianGuo.get())};
        }
        for (auto* bowls : Active<shuiguo::MakeShuiGuoLao>(panel))
            if (Is(bowls->p1Guo.get(), CommonMakeState::Done)) return Move{TapOf(bowls->p1Guo.get())};
        // Every ready dish is served before any new work starts.
        for (bool serve : {true, false}) {
            for (auto* board : Active<shuiguo::MakeNuoMiZi>(panel))
                if (auto move = RiceBalls(panel, *board, serve)) return move;
            for (auto* station : Active<shuiguo::MakeYinLiaoS5>(panel))
                if (auto move = Drinks(panel, *station, serve)) return move;
            for (auto* fountain : Active<shuiguo::PenQuanMachine>(panel))
                if (auto move = Fountain(panel, *fountain, serve)) return move;
            for (auto* bowls : Active<shuiguo::MakeShuiGuoLao>(panel))
                if (auto move = Bowls(panel, *bowls, serve)) return move;
        }
        return std::nullopt;
    }

private:
    static std::optional<Move> Burnt(kit::Cooker* pot) {
        if (Is(pot, CommonMakeState::Hu) && Binnable()) return Move{TapOf(pot), true};
        return std::nullopt;
    }

    std::optional<Move> RiceBalls(engine::Object& panel, shuiguo::MakeNuoMiZi& board, bool serve) {
        auto open = Open<shuiguo::NeedNuoMiZi>(panel);
        if (!open.empty()) lastWanted_ = open.back().type;
        std::vector<shuiguo::DoneNuoMiZi*> boxed;
        for (auto* ball : Active<shuiguo::DoneNuoMiZi>(panel))
            if (ball->isInContainer) boxed.push_back(ball);
        // Serve a ball an order wants; what is left of the orders wants new balls.
        for (auto* ball : boxed) {
            auto it = std::find_if(open.begin(), open.end(), [&](const shuiguo::NuoMiZiConfig& c) {
                return c.type == ball->GetConfig().type;
            });
            if (it == open.end()) continue;
            if (ball->CanTap()) return Move{TapTarget(*ball)};
            open.erase(it);
        }
        if (serve) return std::nullopt;
        // A ball waiting on a full box: a ball nobody wants makes room.
        if (board.curState == NuoMiZiMakeState::Done && Binnable())
            for (auto* ball : boxed)
                if (ball->CanTap()) return Move{TapTarget(*ball), true};

        auto* stock = board.object().GetInChildren<shuiguo::SrcNuoMiZiMianBing>();
        kit::Cooker* pot = board.mianGuo.get();
        if (board.curState == NuoMiZiMakeState::Rolling && board.dragArea &&
            board.dragArea->dragItemParentRect)
            return Move{board.dragArea->dragItemParentRect.get(),
                        false,
                        {{0, 0}, {40, 0}, {-40, 0}, {40, 0}, {-40, 0}, {40, 0}, {-40, 0}, {0, 0}}};
        if (board.curState == NuoMiZiMakeState::Wait_Fruit) {
            const engine::Ref<engine::Object>* sources[] = {&board.srcT1, &board.srcT2, &board.srcT3,
                                                            &board.srcT4};
            for (const auto& want : open)
                if (want.type >= 1 && want.type <= 4)
                    if (auto move = Shown(*sources[want.type - 1])) return move;
            // With nothing asked for, a ball of the fruit asked for last is rolled ahead.
            if (open.empty() && boxed.size() < 2 && lastWanted_ >= 1 && lastWanted_ <= 4)
                if (auto move = Shown(*sources[lastWanted_ - 1])) return move;
        }
        if (stock && Is(pot, CommonMakeState::Done) && stock->curCanUseCount < stock->maxCanUseCount)
            return Move{TapOf(pot)};
        bool boxHasRoom = boxed.size() < 4;
        // A sheet waits on the board before it is wanted, for the next order's fruit.
        if (board.curState == NuoMiZiMakeState::Wait_Bing && boxHasRoom && stock && stock->curCanUseCount > 0)
            return Move{&stock->object()};
        // The pot cooks again while the stock runs low, so a sheet is ready when an order comes.
        if (stock && Is(pot, CommonMakeState::Reset) && stock->curCanUseCount <= stock->maxCanUseCount / 2)
            return Move{TapOf(pot)};
        return std::nullopt;
    }

    int lastWanted_ = 0;  // the fruit of the last rice ball ordered

    static std::optional<Move> Drinks(engine::Object& panel, shuiguo::MakeYinLiaoS5& station, bool serve) {
        auto open = Open<shuiguo::NeedYinLiaoS5>(panel);
        std::vector<shuiguo::DoneYinLiaoS5*> cups;
        for (kit::Cooker* machine : station.Cookers())
            if (auto* cup = machine->contentRoot
                                ? machine->contentRoot->GetInChildren<shuiguo::DoneYinLiaoS5>()
                                : nullptr)
                if (cup->CanTap()) cups.push_back(cup);
        for (auto* cup : cups)
            for (const auto& want : open)
                if (want.Compare(cup->GetConfig())) return Move{TapTarget(*cup)};
        if (serve) return std::nullopt;
        size_t toppedWanted =
            size_t(std::count_if(open.begin(), open.end(), [](auto& c) { return c.haveP1; }));
        size_t topped =
            size_t(std::count_if(cups.begin(), cups.end(), [](auto* c) { return c->GetConfig().haveP1; }));
        size_t plainWanted = open.size() - toppedWanted;
        if (toppedWanted > topped && cups.size() - topped > plainWanted) return Shown(station.srcP1);
        // A topped drink nobody will want blocks its machine.
        if (toppedWanted == 0 && Binnable())
            for (auto* cup : cups)
                if (cup->GetConfig().haveP1 && !open.empty()) return Move{TapTarget(*cup), true};
        return std::nullopt;
    }

    static std::optional<Move> Fountain(engine::Object& panel, shuiguo::PenQuanMachine& fountain,
                                        bool serve) {
        auto open = Open<shuiguo::NeedPenQuan>(panel);
        auto* root = fountain.doneItemRoot ? fountain.doneItemRoot->instance() : nullptr;
        auto* plate = root ? root->Get<shuiguo::DonePenQuan>() : nullptr;
        if (!plate) return std::nullopt;
        std::vector<int> have = plate->Types();
        const shuiguo::PenQuanConfig* target = GrowsInto(have, open);
        if (plate->HasFruit() && plate->CanTap()) {
            if (target && target->types.size() == have.size()) return Move{TapTarget(*plate)};
            if (!target && Binnable() && !serve) return Move{TapTarget(*plate), true};
        }
        if (serve) return std::nullopt;
        using S = PenQuanMakeState;
        bool dry = fountain.curTangCanUseCount < 1 &&
                   (fountain.curState == S::Wait_Fruit || fountain.curState == S::Rolling ||
                    fountain.curState == S::Outing);
        // A full fountain never burns: it is kept melted, and topped up the moment it runs dry.
        if (dry || fountain.curState == S::Wait_Tang) return Shown(fountain.srcTang);
        if (fountain.curState == S::Wait_Fruit && fountain.curType == 0 && target && have.size() < 2) {
            const engine::Ref<engine::Object>* sources[] = {&fountain.srcT1, &fountain.srcT2,
                                                            &fountain.srcT3};
            int fruit = Missing(have, target->types);
            if (fruit >= 1 && fruit <= 3) return Shown(*sources[fruit - 1]);
        }
        return std::nullopt;
    }

    static std::optional<Move> Bowls(engine::Object& panel, shuiguo::MakeShuiGuoLao& bowls, bool serve) {
        auto open = Open<shuiguo::NeedShuiGuoLao>(panel);
        auto* root = bowls.doneItemRoot ? bowls.doneItemRoot->instance() : nullptr;
        auto* bowl = root ? root->Get<shuiguo::DoneShuiGuoLao>() : nullptr;
        if (!bowl) return std::nullopt;
        std::vector<int> have = bowl->Types();
        const shuiguo::ShuiGuoLaoConfig* target = GrowsInto(have, open);
        if (bowl->CanTap()) {
            if (target && target->types.size() == have.size() && bowl->IsWhole())
                return Move{TapTarget(*bowl)};
            if (!target && bowl->CanThrow() && Binnable() && !serve) return Move{TapTarget(*bowl), true};
        }
        if (serve) return std::nullopt;
        auto boxes = bowls.object().GetAllInChildren<shuiguo::SrcShuiGuoLao>();
        auto box = [&](int fruit) -> shuiguo::SrcShuiGuoLao* {
            for (auto* b : boxes)
                if (b->type == fruit) return b;
            return nullptr;
        };
        shuiguo::SrcShuiGuoLaoP1* ice = bowls.srcP1.get();
        // Ice goes in first, before an order asks: every bowl needs it.
        if ((target || !bowl->HasFruit()) && !kit::Shown(bowl->p1) && ice && ice->curCanUseCount > 0)
            return Move{&ice->object()};
        if (target && kit::Shown(bowl->p1))
            if (int fruit = Missing(have, target->types); fruit)
                if (auto* b = box(fruit); b && b->curCanUseCount > 0) return Move{&b->object()};
        // The board keeps the boxes stocked, the fruits orders want first.
        const engine::Ref<engine::Object>* raw[] = {&bowls.srcShengT1, &bowls.srcShengT2, &bowls.srcShengT3,
                                                    &bowls.srcShengT4};
        if (bowls.caiBan && !bowls.caiBan->isInMake) {
            for (const auto& want : open)
                for (int fruit : want.types)
                    if (auto* b = box(fruit); b && b->curCanUseCount == 0 && fruit >= 1 && fruit <= 4)
                        if (auto move = Shown(*raw[fruit - 1])) return move;
            for (int fruit = 1; fruit <= 4; ++fruit)
                if (auto* b = box(fruit); b && b->curCanUseCount == 0)
                    if (auto move = Shown(*raw[fruit - 1])) return move;
        }
        // The ice pot keeps the ice box stocked.
        kit::Cooker* pot = bowls.p1Guo.get();
        if (ice && ice->curCanUseCount < 3 &&
            (Is(pot, CommonMakeState::Done) || Is(pot, CommonMakeState::Reset)))
            return Move{TapOf(pot)};
        return std::nullopt;
    }
};

PLAYTEST_RECIPE(ShuiGuoRecipe, "ShuiGuo");

}  // namespace
}  // namespace playtest
