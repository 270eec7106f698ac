// The stall's levels as the factory builds them from the table: order items
// with their option digits, where the passes lead, and the endless level's
// drawn orders and quickening pace.

#include "stores/MiXian/mi_xian_kitchen.h"
#include "stores/store_levels.h"

#include "stores/MiXian/stations/mi_xian_config.h"

#include <map>

namespace {

using gamecore::FoodType;
using gamecore::LevelNumber;

using MiXianLevels = test::StoreLevels<test::MiXianKitchen>;

// An item is a dish code and, after the star, one digit for each option: 21*10 is noodles with
// greens and without egg, 23*1 is dumplings with their one option. Codes 22 and 24 take no options
// and parse to a null config.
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
        gamecore::FoodConfig food = level->ParseFoodConfig(c.item);
        EXPECT_EQ(food.type, c.type);
        // A mismatch ends the test here, before the lines below read options through this pointer.
        ASSERT_EQ(food.config != nullptr, c.hasOptions) << "plain noodles still carry a record";
        if (c.type == FoodType::MiXian) EXPECT_EQ(mixian::MiXianConfig::From(food.config.get()), c.noodles);
        if (c.type == FoodType::JianJiao)
            EXPECT_EQ(mixian::JianJiaoConfig::From(food.config.get()), c.dumplings);
    }
}

TEST_F(MiXianLevels, PassesLeadOnToTheNextStoreAndTheEndlessLevelLeadsNowhere) {
    EXPECT_EQ(Level(231)->nextLevelIndex, LevelNumber{232});
    // The next level is not simply the number plus one: 232 jumps to 301 and passes over the
    // endless 233.
    EXPECT_EQ(Level(232)->nextLevelIndex, LevelNumber{301});
    EXPECT_EQ(Level(233)->nextLevelIndex, gamecore::kNoLevel);
    EXPECT_EQ(Level(206)->GetNormalCustomerOrders().size(), 12u);
    EXPECT_EQ(Level(232)->GetNormalCustomerOrders().size(), 22u);
}

TEST_F(MiXianLevels, TheEndlessLevelDrawsEveryDishThreeTimesInFourOrdersAndQuickens) {
    auto level = Level(233);
    // Fifty-two draws are the fewest that reach index 51, the last patience checked below.
    test::EndlessDraw draw = DrawEndless(*level, 52);
    EXPECT_EQ(draw.firstFour,
              (std::map<FoodType, int>{
                  {FoodType::MiXian, 3}, {FoodType::Zhou, 3}, {FoodType::JianJiao, 3}, {FoodType::BaBa, 3}}));
    // Patience does not fall in a straight line: it loses 7.5 over the first 16 draws, 2 over the
    // next three and only 4 over the last 32, so the samples sit on both sides of each change.
    EXPECT_FLOAT_EQ(draw.patience[0], 19.5f);
    EXPECT_FLOAT_EQ(draw.patience[16], 12);
    EXPECT_FLOAT_EQ(draw.patience[19], 10);
    EXPECT_FLOAT_EQ(draw.patience[51], 6);
    EXPECT_FLOAT_EQ(level->customerInterval, 2);
    EXPECT_FLOAT_EQ(level->endlessFoodAddTime, 0.5f);
}

}  // namespace
