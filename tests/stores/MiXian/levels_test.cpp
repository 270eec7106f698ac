// The stall's levels as the factory builds them from the table: order items
// with their option digits, where the passes lead, and the endless level's
// drawn orders and quickening pace.

#include "stores/MiXian/mi_xian_kitchen.h"

#include "stores/MiXian/stations/mi_xian_config.h"

#include "gameplay/level/level_factory.h"

#include <map>

namespace {

using gameplay::FoodType;
using gameplay::LevelNumber;

class MiXianLevels : public test::MiXianKitchen {
protected:
    std::unique_ptr<gameplay::GameLevel> Level(int number) {
        return gameplay::LevelFactory::CreateLevelConfig(LevelNumber{number});
    }
};

TEST_F(MiXianLevels, OrderItemsReadTheirDigitsAsOptions) {
    auto level = Level(224);
    struct Case {
        const char* item;
        FoodType type;
        bool hasOptions;
        mixian::MiXianConfig noodles;
        mixian::JianJiaoConfig dumplings;
    };
    for (const Case& c :
         {Case{"21*00", FoodType::MiXian, true, {false, false}, {}},
          Case{"21*01", FoodType::MiXian, true, {false, true}, {}},
          Case{"21*10", FoodType::MiXian, true, {true, false}, {}},
          Case{"23*0", FoodType::JianJiao, true, {}, {false}},
          Case{"23*1", FoodType::JianJiao, true, {}, {true}}, Case{"22", FoodType::Zhou, false, {}, {}},
          Case{"24", FoodType::BaBa, false, {}, {}}}) {
        SCOPED_TRACE(c.item);
        gameplay::FoodConfig food = level->ParseFoodConfig(c.item);
        EXPECT_EQ(food.type, c.type);
        ASSERT_EQ(food.config != nullptr, c.hasOptions) << "plain noodles still carry a record";
        if (c.type == FoodType::MiXian) EXPECT_EQ(mixian::MiXianConfig::From(food.config.get()), c.noodles);
        if (c.type == FoodType::JianJiao)
            EXPECT_EQ(mixian::JianJiaoConfig::From(food.config.get()), c.dumplings);
    }
}

TEST_F(MiXianLevels, PassesLeadOnToTheNextStoreAndTheEndlessLevelLeadsNowhere) {
    EXPECT_EQ(Level(231)->nextLevelIndex, LevelNumber{232});
    EXPECT_EQ(Level(232)->nextLevelIndex, LevelNumber{301});
    EXPECT_EQ(Level(233)->nextLevelIndex, gameplay::kNoLevel);
    EXPECT_EQ(Level(206)->GetNormalCustomerOrders().size(), 12u);
    EXPECT_EQ(Level(232)->GetNormalCustomerOrders().size(), 22u);
}

TEST_F(MiXianLevels, TheEndlessLevelDrawsEveryDishThreeTimesInFourOrdersAndQuickens) {
    auto level = Level(233);
    std::map<FoodType, int> drawn;
    std::vector<float> patience;
    for (int customer = 0; customer < 52; ++customer) {
        auto order = level->GetNormalCustomerOrder(customer);
        ASSERT_EQ(order.size(), 3u);
        if (customer < 4)
            for (auto& food : order) ++drawn[food.type];
        patience.push_back(level->customerTimerTotal);
    }
    EXPECT_EQ(drawn,
              (std::map<FoodType, int>{
                  {FoodType::MiXian, 3}, {FoodType::Zhou, 3}, {FoodType::JianJiao, 3}, {FoodType::BaBa, 3}}));
    EXPECT_FLOAT_EQ(patience[0], 19.5f);
    EXPECT_FLOAT_EQ(patience[16], 12);
    EXPECT_FLOAT_EQ(patience[19], 10);
    EXPECT_FLOAT_EQ(patience[51], 6);
    EXPECT_FLOAT_EQ(level->customerInterval, 2);
    EXPECT_FLOAT_EQ(level->endlessFoodAddTime, 0.5f);
}

}  // namespace
