// The stall's levels as the factory builds them from the table: order items
// with their option digits, where the passes lead and what they open.

#include "stores/YunNan/yun_nan_kitchen.h"
#include "stores/store_levels.h"

namespace {

using gamecore::FoodType;
using gamecore::LevelNumber;
using yunnan::BoLuoFanConfig;
using yunnan::BoLuoFanType;
using yunnan::GuoQiaoMiXianConfig;
using yunnan::GuoQiaoMiXianType;
using yunnan::ToppingConfig;

using YunNanLevels = test::StoreLevels<test::YunNanKitchen>;

// The number before the star picks the dish and the digits after it its option, so "2*3" must
// parse to BoLuoFan with rice kind 3.
TEST_F(YunNanLevels, OrderItemsReadTheirDigitAsTheOption) {
    auto level = Level(1646);
    struct Case {
        const char* item;
        FoodType type;
        int option;  // the soup or rice kind, or 1 for a topping
    };
    // Two rows pin down the less obvious readings: "1*21" must give soup 2, so the first digit
    // after the star decides the soup, and "4*7" must give a topping, since any digit but 0 counts
    // as one.
    for (const Case& c : {Case{"1*1", FoodType::GuoQiaoMiXian, 1}, Case{"1*2", FoodType::GuoQiaoMiXian, 2},
                          Case{"1*21", FoodType::GuoQiaoMiXian, 2}, Case{"2*3", FoodType::BoLuoFan, 3},
                          Case{"3*0", FoodType::QiGuoJi, 0}, Case{"3*1", FoodType::QiGuoJi, 1},
                          Case{"4*0", FoodType::KaoYu, 0}, Case{"4*1", FoodType::KaoYu, 1},
                          Case{"4*7", FoodType::KaoYu, 1}}) {
        SCOPED_TRACE(c.item);
        gamecore::FoodConfig food = level->ParseFoodConfig(c.item);
        EXPECT_EQ(food.type, c.type);
        // Noodles and rice compare the option as a kind; the other two dishes have only a topping
        // flag, so there the option is reduced to zero or not zero.
        if (c.type == FoodType::GuoQiaoMiXian)
            EXPECT_EQ(GuoQiaoMiXianConfig::From(food.config.get()).type, GuoQiaoMiXianType(c.option));
        else if (c.type == FoodType::BoLuoFan)
            EXPECT_EQ(BoLuoFanConfig::From(food.config.get()).type, BoLuoFanType(c.option));
        else
            EXPECT_EQ(ToppingConfig::From(food.config.get()).haveP1, c.option != 0);
    }
}

TEST_F(YunNanLevels, RowsAsTheTableWritesThem) {
    auto first = Level(1601);
    EXPECT_EQ(first->nextLevelIndex, LevelNumber{1602});
    // The raw order text joins its items with a semicolon: this visitor wants two bowls, both with
    // soup 1.
    EXPECT_EQ(first->NpcOrder(), "1*1;1*1");
    EXPECT_EQ(first->customerLimit, 3);
    auto timed = Level(1605);
    EXPECT_EQ(timed->timeLimit, 60);
    EXPECT_TRUE(Level(1607)->noKaoHu);
    // The pass skips 1646, which is drawn as the endless level in the test below, and goes
    // straight to 1701.
    EXPECT_EQ(Level(1645)->nextLevelIndex, LevelNumber{1701})
        << "the last ordinary level opens the next stall";
}

// Every order of every level, the visitor's too, asks for a soup and a rice
// kind the kitchen makes: a digit out of range would be a bowl nobody can fill.
TEST_F(YunNanLevels, EveryOrderAsksForAKindTheKitchenMakes) {
    // The loop stops at 1645 because 1646 gets its dishes through DrawEndless instead.
    for (int number = 1601; number <= 1645; ++number) {
        // The checks in the loop are EXPECTs, so one run goes on past a bad level, and the trace
        // names the level of each failure.
        SCOPED_TRACE(number);
        auto level = Level(number);
        // The list starts with the visitor's dishes and the loop adds those of each customer, so
        // one set of checks covers both.
        std::vector<gamecore::FoodConfig> dishes = level->GetNpcOrder();
        for (size_t k = 0; k < level->GetNormalCustomerOrders().size(); ++k)
            for (auto& food : level->GetNormalCustomerOrder(int(k))) dishes.push_back(food);
        for (const auto& food : dishes) {
            if (food.type == FoodType::GuoQiaoMiXian) {
                // The kind is compared as a plain number, so a value outside the enum's names is
                // caught and printed as it is.
                int soup = int(GuoQiaoMiXianConfig::From(food.config.get()).type);
                EXPECT_TRUE(soup == 1 || soup == 2) << "soup " << soup;
            } else if (food.type == FoodType::BoLuoFan) {
                int rice = int(BoLuoFanConfig::From(food.config.get()).type);
                EXPECT_TRUE(rice >= 1 && rice <= 3) << "rice " << rice;
            } else {
                // A dish of any other type fails here; chicken and fish carry no kind to check.
                EXPECT_TRUE(food.type == FoodType::QiGuoJi || food.type == FoodType::KaoYu);
            }
        }
    }
    auto endless = Level(1646);
    DrawEndless(*endless, 40, [](const gamecore::FoodConfig& food) {
        if (food.type == FoodType::GuoQiaoMiXian)
            EXPECT_NE(GuoQiaoMiXianConfig::From(food.config.get()).type, GuoQiaoMiXianType::None);
        if (food.type == FoodType::BoLuoFan)
            EXPECT_NE(BoLuoFanConfig::From(food.config.get()).type, BoLuoFanType::None);
    });
}

}  // namespace
