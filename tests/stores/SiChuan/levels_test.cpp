// The stall's levels as the factory builds them from the table: order items
// with their option digits, where the passes lead and what they open, which
// filling and topping sources stand, and the endless level's wheel cakes
// drawn from a bag of fillings.

#include "stores/SiChuan/si_chuan_kitchen.h"
#include "stores/store_levels.h"

#include <map>

namespace {

using gamecore::FoodType;
using gamecore::LevelNumber;
using sichuan::DanHongGaoConfig;
using sichuan::DouHuaConfig;
using sichuan::ToppingConfig;

using SiChuanLevels = test::StoreLevels<test::SiChuanKitchen>;

// An item is a dish code, a star and option digits. The dish code picks the food type, and the
// digits are read by that dish's own config: a filling number for wheel cakes, on or off flags for
// the others.
TEST_F(SiChuanLevels, OrderItemsReadTheirDigitsAsOptions) {
    auto level = Level(1437);
    // Fields that do not belong to a row's dish stay at their defaults and are not compared.
    struct Case {
        const char* item;
        FoodType type;
        int filling;
        DouHuaConfig pudding;
        ToppingConfig topping;
    };
    // Two rows pin down the reading of digits: 1*34 gives filling 3, so a cake uses only its first
    // digit, and 2*21 gives both pudding options, so a 2 switches an option on just as a 1 does.
    for (const Case& c :
         {Case{"1*3", FoodType::DanHongGao, 3, {}, {}}, Case{"1*34", FoodType::DanHongGao, 3, {}, {}},
          Case{"2*10", FoodType::DouHua, 0, {true, false}, {}},
          Case{"2*21", FoodType::DouHua, 0, {true, true}, {}}, Case{"3*0", FoodType::BingFen, 0, {}, {false}},
          Case{"4*1", FoodType::DanJuan, 0, {}, {true}}}) {
        SCOPED_TRACE(c.item);
        gamecore::FoodConfig food = level->ParseFoodConfig(c.item);
        EXPECT_EQ(food.type, c.type);
        ASSERT_NE(food.config, nullptr);
        // The config is read only as the kind that matches the food type, since each dish has its
        // own.
        if (c.type == FoodType::DanHongGao)
            EXPECT_EQ(DanHongGaoConfig::From(food.config.get()).type, c.filling);
        if (c.type == FoodType::DouHua) EXPECT_EQ(DouHuaConfig::From(food.config.get()), c.pudding);
        if (c.type == FoodType::BingFen || c.type == FoodType::DanJuan)
            EXPECT_EQ(ToppingConfig::From(food.config.get()), c.topping);
    }
    EXPECT_EQ(level->ParseFoodConfig("5*1").type, FoodType::None) << "no dish has code 5";
    EXPECT_EQ(level->ParseFoodConfig("5*1").config, nullptr);
    // Items the table never writes still leave the level running.
    for (const char* odd : {"1", "1*", "1*x", "2*1", "1*9", ""}) {
        // These are short or out of range, such as a missing digit, a letter or a filling of 9.
        // Only the absence of an exception is checked, not what the parser returns.
        SCOPED_TRACE(odd);
        EXPECT_NO_THROW(level->ParseFoodConfig(odd));
    }
}

// Order items are separated by semicolons, so level 1401 asks for two cakes with filling 1 and one
// with filling 2.
TEST_F(SiChuanLevels, RowsAsTheTableWritesThem) {
    auto first = Level(1401);
    EXPECT_EQ(first->nextLevelIndex, LevelNumber{1402});
    EXPECT_EQ(first->NpcOrder(), "1*1;1*1;1*2");
    EXPECT_EQ(first->customerLimit, 3);
    EXPECT_FALSE(first->balanceDoubleCoinEnabled);
    EXPECT_TRUE(Level(1412)->noKaoHu);
    EXPECT_TRUE(Level(1413)->noAbandon);
    EXPECT_EQ(Level(1445)->nextLevelIndex, LevelNumber{1501})
        << "the last ordinary level leads to the next store";
    EXPECT_EQ(Level(1446)->nextLevelIndex, gamecore::kNoLevel);
}

TEST_F(SiChuanLevels, PassingALevelOpensItsUpgrades) {
    auto& data = playerdata::UserDataMgr::Instance();
    struct Case {
        int level;
        std::vector<int> opened;
    };
    for (const Case& c : {Case{1401, {1411, 1412, 1413}}, Case{1403, {1421, 1422, 1423}}, Case{1405, {1431}},
                          Case{1415, {1424, 1425}}, Case{1433, {1416}}}) {
        SCOPED_TRACE(c.level);
        // Each row opens its level before passing it, as the pass is reported to the level now
        // loaded. One star is enough to open the upgrades.
        Open(c.level);
        level->OnLevelPass(gamecore::LevelState::Star1);
        for (int item : c.opened) EXPECT_TRUE(data.GetItemIsOpenUpgrade(gamecore::UpgradeItem{item})) << item;
    }
    // Read once the whole table has been passed: the store's recommendation is item 1411 at 600
    // coins.
    EXPECT_EQ(data.GetUpgradeRecommendItem(gamecore::StoreNumber{1401}), 1411);
    EXPECT_EQ(data.GetUpgradeRecommendCoin(gamecore::StoreNumber{1401}), 600);
}

// The fillings beyond the first two, the flatbread oven and the toppings
// stand from the levels that open them on, each with its dish.
TEST_F(SiChuanLevels, TheSourcesStandOnlyWhereTheirLevelsOpenThem) {
    // The order matters, because each row below is matched to these names by position. Level 1411,
    // for instance, has true in the first and last places, so only filling 3 and the tofu topping
    // stand.
    const char* sources[] = {"sources/filling_3",     "sources/filling_4",   "sources/filling_5",
                             "sources/jelly_topping", "sources/egg_topping", "sources/tofu_topping"};
    struct Case {
        int level;
        std::vector<bool> shown;  // in the order above
    };
    for (const Case& c : {Case{1402, {false, false, false, false, false, false}},
                          Case{1411, {true, false, false, false, false, true}},
                          Case{1437, {true, true, true, true, true, true}}}) {
        SCOPED_TRACE(c.level);
        Open(c.level);
        for (size_t i = 0; i < c.shown.size(); ++i)
            EXPECT_EQ(Find(sources[i]).activeSelf(), c.shown[i]) << sources[i];
        EXPECT_TRUE(Find("sources/filling_1").activeSelf()) << "the first two fillings stand in every one";
        EXPECT_TRUE(Find("sources/filling_2").activeSelf());
    }
}

// Each ten cakes in a row must hold every one of the five fillings exactly twice, in whatever
// order they come.
TEST_F(SiChuanLevels, TheEndlessCakesDrawTheirFillingsFromABagOfTen) {
    auto level = Level(1446);
    std::vector<int> fillings;
    // Other dishes are left out of the list, so the bags are counted in cakes and are not shifted
    // by what else is ordered in between.
    auto draw = DrawEndless(*level, 60, [&](const gamecore::FoodConfig& food) {
        if (food.type == FoodType::DanHongGao)
            fillings.push_back(DanHongGaoConfig::From(food.config.get()).type);
    });
    // Guarantees at least two full bags, without which the loop below could pass having checked
    // little or nothing.
    ASSERT_GE(fillings.size(), 20u);
    // Only full bags are compared: with 27 cakes the bags from 0 and 10 are checked and the last 7
    // cakes are left out.
    for (size_t bag = 0; bag + 10 <= fillings.size(); bag += 10) {
        std::map<int, int> counts;
        for (size_t i = bag; i < bag + 10; ++i) ++counts[fillings[i]];
        EXPECT_EQ(counts, (std::map<int, int>{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}))
            << "bag from cake " << bag;
    }
    // This compares the config pointers, not the fillings, so a second draw that happened to give
    // the same filling would still fail.
    EXPECT_EQ(level->GetNormalCustomerOrder(0)[0].config, level->GetNormalCustomerOrder(0)[0].config)
        << "a customer asked twice keeps the first draw";
    // Positions count from 0. Patience shrinks as the endless level goes on, from 20 at the start
    // to 18 at position 23 and 9 at position 47.
    EXPECT_FLOAT_EQ(draw.patience[0], 20);
    EXPECT_FLOAT_EQ(draw.patience[23], 18);
    EXPECT_FLOAT_EQ(draw.patience[47], 9);
    EXPECT_FLOAT_EQ(draw.perDish[51], 0.5f);
}

}  // namespace
