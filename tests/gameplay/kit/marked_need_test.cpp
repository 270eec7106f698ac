// An ordered dish whose options each show by a part of its bubble: the bubble
// shows just the parts ordered, hides those an earlier order showed, and the
// price adds the ordered options, and a side that always comes, to the dish,
// priced by grade or not, or at its flat price when ordered plain.

#include "gameplay/kit/grades.h"
#include "gameplay/kit/options_need.h"

#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class NoodleBowl : public engine::Component {
    COMPONENT(NoodleBowl, engine::Component)

public:
    kit::ToppingConfig GetConfig() const { return {}; }
};
DEFINE_COMPONENT(NoodleBowl);

class NeedNoodles : public kit::MarkedOptionsNeed<NoodleBowl> {
    COMPONENT(NeedNoodles, kit::MarkedOptionsNeed<NoodleBowl>)

public:
    engine::Ref<engine::Object> egg;
    std::string GetSendFoodNotifyID() const override { return "Request_Send_Test_Noodles"; }

protected:
    float DishPrice() const override { return 6; }
    // The broth comes with every bowl and shows by no part of its own.
    std::vector<kit::MarkedOption> Marks() const override {
        return {{config.haveP1, &egg, 2}, {true, nullptr, 1.5f}};
    }
};
DEFINE_COMPONENT(NeedNoodles);

constexpr kit::UpgradeItem kTestNoodleItem{9901};

// Priced by the grade of its item, and a little more for the bowl.
class NeedGradedNoodles : public kit::PricedMarkedNeed<NoodleBowl> {
    COMPONENT(NeedGradedNoodles, kit::PricedMarkedNeed<NoodleBowl>)

public:
    engine::Ref<engine::Object> egg;
    kit::OrderPlan Describe() const override {
        return {.sendEvent = "Request_Send_Test_Noodles", .price = {kTestNoodleItem, {4, 8, 12}}};
    }

protected:
    float DishPrice() const override { return Super::DishPrice() + 1; }
    std::vector<kit::MarkedOption> Marks() const override { return {{config.haveP1, &egg, 3}}; }
};
DEFINE_COMPONENT(NeedGradedNoodles);

// Priced by grade with its egg, at a flat 3 without; the fried dough adds its own.
class NeedPlainNoodles : public kit::PricedMarkedNeed<NoodleBowl> {
    COMPONENT(NeedPlainNoodles, kit::PricedMarkedNeed<NoodleBowl>)

public:
    engine::Ref<engine::Object> egg;
    bool dough = false;
    kit::OrderPlan Describe() const override {
        return {.sendEvent = "Request_Send_Test_Noodles",
                .price = {kTestNoodleItem, {4, 8, 12}},
                .plain = !config.haveP1,
                .plainPrice = 3};
    }

protected:
    std::vector<kit::MarkedOption> Marks() const override {
        return {{config.haveP1, &egg}, {dough, nullptr, 2}};
    }
};
DEFINE_COMPONENT(NeedPlainNoodles);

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
    auto egg = NoodleOrder({"haveP1"}, {1});
    need.InitUI(&egg);
    EXPECT_TRUE(need.egg->activeSelf());
    EXPECT_EQ(need.GetFoodPrice(), 9) << "6 + 2 + 1.5, rounded down once at the end";

    need.InitUI(nullptr);
    EXPECT_FALSE(need.egg->activeSelf()) << "the part an earlier order showed is hidden again";
    EXPECT_EQ(need.GetFoodPrice(), 7);

    need.egg = {};
    need.InitUI(&egg);
    EXPECT_EQ(need.GetFoodPrice(), 9) << "a bubble without the part still charges for it";
}

TEST_F(MarkedNeed, PricesByGradeBeforeTheOptions) {
    kit::InstallGradeReader([](kit::UpgradeItem item) { return item == kTestNoodleItem ? 2 : 1; });
    auto& need = Bubble<NeedGradedNoodles>();
    auto egg = NoodleOrder({"haveP1"}, {1});
    need.InitUI(&egg);
    EXPECT_TRUE(need.egg->activeSelf());
    EXPECT_EQ(need.GetFoodPrice(), 8 + 1 + 3);
    need.InitUI(nullptr);
    EXPECT_FALSE(need.egg->activeSelf());
    EXPECT_EQ(need.GetFoodPrice(), 8 + 1);
}

TEST_F(MarkedNeed, PaysTheFlatPriceWhenOrderedPlain) {
    kit::InstallGradeReader([](kit::UpgradeItem item) { return item == kTestNoodleItem ? 2 : 1; });
    auto& need = Bubble<NeedPlainNoodles>();
    auto egg = NoodleOrder({"haveP1"}, {1});
    struct Case {
        bool egg, dough;
        int price;
    };
    for (Case order :
         {Case{false, false, 3}, Case{true, false, 8}, Case{false, true, 3 + 2}, Case{true, true, 8 + 2}}) {
        need.dough = order.dough;
        need.InitUI(order.egg ? &egg : nullptr);
        EXPECT_EQ(need.egg->activeSelf(), order.egg);
        EXPECT_EQ(need.GetFoodPrice(), order.price) << "egg " << order.egg << ", dough " << order.dough;
    }
}

}  // namespace
