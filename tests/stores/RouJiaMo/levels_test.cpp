// The stall's levels as the factory builds them from the table: order items
// with their option digits, where the passes lead and what they open, and
// the endless level's drawn orders and quickening pace.

#include "stores/RouJiaMo/rou_jia_mo_kitchen.h"
#include "stores/store_levels.h"

#include "stores/RouJiaMo/stations/rou_jia_mo_config.h"

#include <map>

namespace {

using gamecore::FoodType;
using gamecore::LevelNumber;

using RouJiaMoLevels = test::StoreLevels<test::RouJiaMoKitchen>;

// The item's digits and the config's fields run in opposite orders: "33*10" has chicken leg 1 and
// greens 0, so it must parse to {false, true}. For a bun, 7 counts as garnished just as 1 does. An
// item without a star, such as "32", must give a null config.
TEST_F(RouJiaMoLevels, OrderItemsReadChickenLegBeforeGreens) {
    auto level = Level(330);
    struct Case {
        const char* item;
        FoodType type;
        bool hasOptions;
        roujiamo::RouJiaMoConfig bun;
        roujiamo::ChaoFanConfig rice;  // greens, then chicken leg
    };
    for (const Case& c :
         {Case{"31*0", FoodType::RouJiaMo, true, {false}, {}},
          Case{"31*1", FoodType::RouJiaMo, true, {true}, {}},
          Case{"31*7", FoodType::RouJiaMo, true, {true}, {}},
          Case{"33*00", FoodType::ChaoFan, true, {}, {false, false}},
          Case{"33*10", FoodType::ChaoFan, true, {}, {false, true}},
          Case{"33*01", FoodType::ChaoFan, true, {}, {true, false}},
          Case{"32", FoodType::YinLiao, false, {}, {}}, Case{"34", FoodType::KaoChang, false, {}, {}}}) {
        SCOPED_TRACE(c.item);
        gamecore::FoodConfig food = level->ParseFoodConfig(c.item);
        EXPECT_EQ(food.type, c.type);
        // ASSERT, because the next lines read the config: a mismatch ends the whole test, and the
        // cases after it do not run.
        ASSERT_EQ(food.config != nullptr, c.hasOptions);
        if (c.type == FoodType::RouJiaMo) EXPECT_EQ(roujiamo::RouJiaMoConfig::From(food.config.get()), c.bun);
        if (c.type == FoodType::ChaoFan) EXPECT_EQ(roujiamo::ChaoFanConfig::From(food.config.get()), c.rice);
    }
}

// The chain goes 335 to 336 inside the stall, then 336 to 401. Level 337 must return kNoLevel, not
// a neighbouring number.
TEST_F(RouJiaMoLevels, PassesLeadOnToTheCakeShopAndTheEndlessLevelLeadsNowhere) {
    EXPECT_EQ(Level(335)->nextLevelIndex, LevelNumber{336});
    EXPECT_EQ(Level(336)->nextLevelIndex, LevelNumber{401});
    EXPECT_EQ(Level(337)->nextLevelIndex, gamecore::kNoLevel);
    EXPECT_EQ(Level(301)->GetNormalCustomerOrders().size(), 2u);
    EXPECT_EQ(Level(336)->GetNormalCustomerOrders().size(), 20u);
    EXPECT_EQ(Level(336)->timeLimit, 55);
}

TEST_F(RouJiaMoLevels, TheEndlessLevelDrawsEveryDishThreeTimesInFourOrdersAndQuickens) {
    auto level = Level(337);
    // A config must be there exactly when the dish has options, so a drawn drink or sausage
    // carrying one fails too.
    test::EndlessDraw draw = DrawEndless(*level, 64, [](const gamecore::FoodConfig& food) {
        EXPECT_EQ(food.config != nullptr, food.type == FoodType::RouJiaMo || food.type == FoodType::ChaoFan);
    });
    // Four dishes three times each make twelve in four orders. Comparing whole maps also catches a
    // missing dish or an extra type.
    EXPECT_EQ(draw.firstFour, (std::map<FoodType, int>{{FoodType::RouJiaMo, 3},
                                                       {FoodType::YinLiao, 3},
                                                       {FoodType::ChaoFan, 3},
                                                       {FoodType::KaoChang, 3}}));
    // Indexes count from zero, so 63 is the last of the 64 draws. The first stretch averages half
    // a second less an order: 19.5 - 19 * 0.5 = 10. The pairs 22 and 23, then 55 and 63, pin the
    // edge of a step and the level end.
    EXPECT_FLOAT_EQ(draw.patience[0], 19.5f);
    EXPECT_FLOAT_EQ(draw.patience[19], 10);
    EXPECT_FLOAT_EQ(draw.patience[22], 10);
    EXPECT_FLOAT_EQ(draw.patience[23], 8);
    EXPECT_FLOAT_EQ(draw.patience[55], 2);
    EXPECT_FLOAT_EQ(draw.patience[63], 2);
    EXPECT_FLOAT_EQ(draw.perDish[18], 1);
    EXPECT_FLOAT_EQ(draw.perDish[19], 0.9f);
    EXPECT_FLOAT_EQ(draw.perDish[63], 0.4f);
    EXPECT_EQ(level->endlessTargetCount, 60);
    EXPECT_FLOAT_EQ(level->endlessInitTime, 15);
}

}  // namespace
