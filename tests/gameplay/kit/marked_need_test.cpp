// An ordered dish whose options each show by a part of its bubble: the bubble
// shows just the parts ordered, hides those an earlier order showed, and the
// price adds the ordered options to the dish, priced by grade or not.

#include "gameplay/kit/grades.h"
#include "gameplay/kit/options_need.h"

#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct NoodleFlags {
    bool haveEgg = false;
    bool haveHerbs = false;

    bool operator==(const NoodleFlags&) const = default;
    static NoodleFlags From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<NoodleFlags>(options, "haveEgg", "haveHerbs");
    }
};
using NoodleConfig = kit::OptionRecord<NoodleFlags>;

class NoodleBowl : public engine::Component {
    COMPONENT(NoodleBowl, engine::Component)

public:
    NoodleConfig GetConfig() const { return {}; }
};
DEFINE_COMPONENT(NoodleBowl);

class NeedNoodles : public kit::MarkedOptionsNeed<NoodleBowl> {
    COMPONENT(NeedNoodles, kit::MarkedOptionsNeed<NoodleBowl>)

public:
    engine::Ref<engine::Object> egg, herbs;
    std::string GetSendFoodNotifyID() const override { return "Request_Send_Test_Noodles"; }

protected:
    float DishPrice() const override { return 6; }
    std::vector<kit::MarkedOption> Marks() const override {
        return {{config.haveEgg, &egg, 2}, {config.haveHerbs, &herbs, 1.5f}};
    }
};
DEFINE_COMPONENT(NeedNoodles);

constexpr kit::UpgradeItem kTestNoodleItem{9901};

// Priced by the grade of its item, with a side that always comes along.
class NeedGradedNoodles : public kit::PricedMarkedNeed<NoodleBowl> {
    COMPONENT(NeedGradedNoodles, kit::PricedMarkedNeed<NoodleBowl>)

public:
    engine::Ref<engine::Object> egg;
    kit::OrderPlan Describe() const override {
        return {.sendEvent = "Request_Send_Test_Noodles", .price = {kTestNoodleItem, {4, 8, 12}}};
    }

protected:
    float DishPrice() const override { return Super::DishPrice() + 1; }
    std::vector<kit::MarkedOption> Marks() const override { return {{config.haveEgg, &egg, 3}}; }
};
DEFINE_COMPONENT(NeedGradedNoodles);

gamecore::FoodOptions NoodleOrder(std::vector<std::string> names, std::vector<int> values) {
    return {std::make_shared<const std::vector<std::string>>(std::move(names)), std::move(values)};
}

class MarkedNeed : public ::testing::Test {
protected:
    ~MarkedNeed() override { kit::InstallGradeReader({}); }

    template <class Need>
    Need& Bubble() {
        engine::Object& bubble = world.CreateObject("bubble");
        auto& need = bubble.Add<Need>();
        need.egg = engine::Ref<engine::Object>(&world.CreateObject("egg", &bubble));
        return need;
    }

    engine::World world;
};

TEST_F(MarkedNeed, ShowsTheOrderedPartsAndAddsTheirPrices) {
    auto& need = Bubble<NeedNoodles>();
    need.herbs = engine::Ref<engine::Object>(&world.CreateObject("herbs", &need.object()));

    auto both = NoodleOrder({"haveEgg", "haveHerbs"}, {1, 1});
    need.InitUI(&both);
    EXPECT_TRUE(need.egg->activeSelf());
    EXPECT_TRUE(need.herbs->activeSelf());
    EXPECT_EQ(need.GetFoodPrice(), 9) << "6 + 2 + 1.5, rounded down once at the end";

    auto herbsOnly = NoodleOrder({"haveHerbs"}, {1});
    need.InitUI(&herbsOnly);
    EXPECT_FALSE(need.egg->activeSelf()) << "the part an earlier order showed is hidden again";
    EXPECT_TRUE(need.herbs->activeSelf());
    EXPECT_EQ(need.GetFoodPrice(), 7);

    need.herbs = {};
    need.InitUI(nullptr);
    EXPECT_EQ(need.GetFoodPrice(), 6) << "a plain order, and a bubble without one of the parts";
}

TEST_F(MarkedNeed, PricesByGradeBeforeTheOptions) {
    kit::InstallGradeReader([](kit::UpgradeItem item) { return item == kTestNoodleItem ? 2 : 1; });
    auto& need = Bubble<NeedGradedNoodles>();
    auto egg = NoodleOrder({"haveEgg"}, {1});
    need.InitUI(&egg);
    EXPECT_TRUE(need.egg->activeSelf());
    EXPECT_EQ(need.GetFoodPrice(), 8 + 1 + 3);
    need.InitUI(nullptr);
    EXPECT_FALSE(need.egg->activeSelf());
    EXPECT_EQ(need.GetFoodPrice(), 8 + 1);
}

}  // namespace
