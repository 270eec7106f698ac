// The pancake stall's recipe. Side dishes (buns, corn, soy milk) are served
// as soon as one is ready and ordered, and buns and corn are started while
// more are ordered than are ready or cooking. The griddle makes one pancake
// at a time for an order that no pancake in the basket already answers,
// choosing its toppings from that order; a pancake nobody wants goes to the
// basket, or to the bin when the basket is full; burnt food is thrown away.

#include "recipe.h"

#include "stores/JianBing/stations/bao_zi.h"
#include "stores/JianBing/stations/done_jian_bing.h"
#include "stores/JianBing/stations/dou_jiang.h"
#include "stores/JianBing/stations/items.h"
#include "stores/JianBing/stations/make_jian_bing.h"
#include "stores/JianBing/stations/yu_mi.h"

#include "gameplay/running/game_logic.h"

#include <algorithm>

namespace playtest {
namespace {

using jianbing::JianBingConfig;
using Step = jianbing::MakeJianBingStep;

// Every topping of `have` is on `want` too.
bool Within(const JianBingConfig& have, const JianBingConfig& want) {
    return (!have.haveYouTiao || want.haveYouTiao) && (!have.haveShengCai || want.haveShengCai) &&
           (!have.haveCong || want.haveCong);
}

// A side dish made in cookers and served from them.
template <class Need, class Food, class Station>
std::optional<Move> SideDish(engine::Object& panel, engine::Ref<engine::Object> Station::* source) {
    int wanted = 0;
    for (Need* need : Active<Need>(panel)) wanted += Waiting(*need) ? 1 : 0;
    if (wanted == 0) return std::nullopt;
    for (Food* food : Active<Food>(panel))
        if (food->CanTap()) return Move{TapTarget(*food)};
    for (Station* station : Active<Station>(panel)) {
        int coming = 0;
        bool free = false;
        for (kit::Cooker* cooker : station->Cookers()) {
            if (cooker->curState == kit::CommonMakeState::Hu && cooker->tapArea)
                return Move{&cooker->tapArea->object(), true};
            if (cooker->curState == kit::CommonMakeState::Reset)
                free = free || cooker->isCanFill;
            else
                coming += 1;
        }
        engine::Object* tap = (station->*source).get();
        if (coming < wanted && free && tap && tap->activeInHierarchy()) return Move{tap};
    }
    return std::nullopt;
}

class JianBingRecipe : public Recipe {
public:
    std::vector<gamecore::UpgradeItem> Items() const override {
        using namespace jianbing;
        return {kYouTiao,    kShengCai, kXiaoCong, kJianBingGuo, kJianBingDan, kDouJiang,
                kDouJiangJi, kYuMi,     kYuMiGuo,  kBaoZi,       kBaoZiLong};
    }

    std::optional<Move> Next(engine::Object& panel) override {
        // The kitchen ignores touches while the level holds cooking (a tutorial's forced burn).
        const auto* game = gameplay::GameLogic::current();
        if (!game || !game->isCanCooking()) return std::nullopt;
        // Pancakes still to make: orders that no finished pancake answers.
        std::vector<JianBingConfig> open;
        for (auto* need : Active<jianbing::NeedJianBing>(panel))
            if (Waiting(*need)) open.push_back(need->GetConfig());
        std::vector<JianBingConfig> uncovered = open;
        for (auto* done : Active<jianbing::DoneJianBing>(panel)) {
            auto match = std::find(open.begin(), open.end(), done->GetConfig());
            if (done->isInContainer && match != open.end() && done->CanTap()) return Move{TapTarget(*done)};
            if (auto left = std::find(uncovered.begin(), uncovered.end(), done->GetConfig());
                left != uncovered.end())
                uncovered.erase(left);
        }
        for (auto* griddle : Active<jianbing::MakeJianBing>(panel))
            if (auto move = Griddle(panel, *griddle, open, uncovered)) return move;
        if (auto move =
                SideDish<jianbing::NeedBaoZi, jianbing::DoneBaoZi>(panel, &jianbing::MakeBaoZi::srcBaoZi))
            return move;
        if (auto move = SideDish<jianbing::NeedYuMi, jianbing::DoneYuMi>(panel, &jianbing::MakeYuMi::srcYuMi))
            return move;
        // Soy milk machines fill themselves.
        auto drinks = Active<jianbing::NeedDouJiang>(panel);
        if (std::any_of(drinks.begin(), drinks.end(), [](auto* need) { return Waiting(*need); }))
            for (auto* cup : Active<jianbing::DoneDouJiang>(panel))
                if (cup->CanTap()) return Move{TapTarget(*cup)};
        return std::nullopt;
    }

private:
    static std::optional<Move> Griddle(engine::Object& panel, jianbing::MakeJianBing& griddle,
                                       const std::vector<JianBingConfig>& open,
                                       const std::vector<JianBingConfig>& uncovered) {
        engine::Object* area = griddle.tapArea ? &griddle.tapArea->object() : nullptr;
        if (!area) return std::nullopt;
        auto source = [](const engine::Ref<engine::Object>& src) -> std::optional<Move> {
            if (src && src->activeInHierarchy()) return Move{src.get()};
            return std::nullopt;
        };
        switch (griddle.curStep()) {
            case Step::Add_Mian_Tuan:
                if (!uncovered.empty()) return source(griddle.srcMian);
                return std::nullopt;
            case Step::Add_Ji_Dan: return source(griddle.srcJiDan);
            case Step::Add_Pei_Liao: {
                const JianBingConfig& have = griddle.curMakeConfig();
                const JianBingConfig* want = nullptr;
                for (const auto* list : {&uncovered, &open})
                    for (const auto& config : *list)
                        if (!want && Within(have, config)) want = &config;
                if (want) {
                    if (want->haveYouTiao && !have.haveYouTiao) return source(griddle.srcYouTiao);
                    if (want->haveShengCai && !have.haveShengCai) return source(griddle.srcShengCai);
                    if (want->haveCong && !have.haveCong) return source(griddle.srcCong);
                }
                return Move{area};
            }
            case Step::Done: {
                auto* done = griddle.doneJianBing();
                if (!done) return std::nullopt;
                bool wanted = std::find(open.begin(), open.end(), done->GetConfig()) != open.end();
                auto baskets = Active<jianbing::ContainerDoneJianBing>(panel);
                bool room = std::any_of(baskets.begin(), baskets.end(),
                                        [](auto* b) { return b->OnNotifyCheckPos(); });
                return Move{area, !wanted && !room};
            }
            case Step::Kao_Hu_Le: return Move{area, true};
            default: return std::nullopt;  // the griddle is busy
        }
    }
};

PLAYTEST_RECIPE(JianBingRecipe, "JianBing");

}  // namespace
}  // namespace playtest
