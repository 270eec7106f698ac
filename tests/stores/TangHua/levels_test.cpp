// The stall's levels as the factory builds them from the table: order items
// naming a shape or carrying option digits, the shapes and sources each level
// opens, where the passes lead and what they open, and the endless level's
// bag, its pace, and its orders kept for a customer asked about twice.

#include "stores/TangHua/levels/level_tang_hua.h"
#include "stores/TangHua/stations/tang_hua_config.h"
#include "stores/TangHua/tang_hua_kitchen.h"
#include "stores/store_levels.h"

namespace {

using gamecore::FoodType;
using gamecore::LevelNumber;
using tanghua::MianHuaTangConfig;
using tanghua::TangHuaConfig;
using tanghua::TangHuaShape;
using tanghua::TangHuLuConfig;

using TangHuaLevels = test::StoreLevels<test::TangHuaKitchen>;

// Each row goes through ParseFoodConfig: the number before the star picks the dish, and the text
// after it is a shape name or a run of option digits read by position. So "47*10" sets the first
// floss option alone, "47*01" the second alone, and in "47*111" the third digit changes neither.
TEST_F(TangHuaLevels, OrderItemsNameAShapeOrCarryTheirDigits) {
    auto level = Level(490);
    struct Case {
        const char* item;
        FoodType type;
        TangHuaShape shape;
        TangHuLuConfig haws;
        MianHuaTangConfig floss;
    };
    for (const Case& c : {Case{"45*O", FoodType::TangHua, TangHuaShape::O, {}, {}},
                          Case{"45*S", FoodType::TangHua, TangHuaShape::S, {}, {}},
                          Case{"45*s", FoodType::TangHua, TangHuaShape::None, {}, {}},  // exact case only
                          Case{"46*0", FoodType::TangHuLu, {}, {false}, {}},
                          Case{"46*10", FoodType::TangHuLu, {}, {true}, {}},
                          Case{"47*10", FoodType::MianHuaTang, {}, {}, {true, false}},
                          Case{"47*01", FoodType::MianHuaTang, {}, {}, {false, true}},
                          Case{"47*111", FoodType::MianHuaTang, {}, {}, {true, true}}}) {
        SCOPED_TRACE(c.item);
        gamecore::FoodConfig food = level->ParseFoodConfig(c.item);
        EXPECT_EQ(food.type, c.type);
        // A row is compared only with the config of its own dish, which is why its other columns
        // can stay {}.
        if (c.type == FoodType::TangHua) EXPECT_EQ(TangHuaConfig::From(food.config.get()).shape, c.shape);
        if (c.type == FoodType::TangHuLu) EXPECT_EQ(TangHuLuConfig::From(food.config.get()), c.haws);
        if (c.type == FoodType::MianHuaTang) EXPECT_EQ(MianHuaTangConfig::From(food.config.get()), c.floss);
    }
    auto visitor = Level(451)->GetNpcOrder();  // "45*U;45*U;45*O"
    // The size has to hold before visitor[2] is read; the semicolons split the string into three
    // dishes, kept in the order written.
    ASSERT_EQ(visitor.size(), 3u);
    EXPECT_EQ(TangHuaConfig::From(visitor[2].config.get()).shape, TangHuaShape::O);
}

// The shapes are compared as vectors, so a right set in the wrong order fails too. In these rows a
// later level keeps what an earlier one opened and adds to the end of the list.
TEST_F(TangHuaLevels, EachLevelOpensItsShapesInOrderAndItsSources) {
    struct Case {
        int level;
        std::vector<TangHuaShape> shapes;
        bool fruit, topping, wrapping;
    };
    using S = TangHuaShape;
    for (const Case& c :
         {Case{451, {S::O, S::U}, false, false, false}, Case{455, {S::O, S::U, S::Z}, false, false, false},
          Case{462, {S::O, S::U, S::Z}, true, false, false},
          Case{470, {S::O, S::U, S::Z, S::M}, true, true, false},
          Case{482, {S::O, S::U, S::Z, S::M, S::W, S::S}, true, true, true}}) {
        SCOPED_TRACE(c.level);
        auto level = Level(c.level);
        auto* store = dynamic_cast<tanghua::LevelTangHua*>(level.get());
        // Level hands back a base type, so the cast both proves the class and gives access to
        // openTangHuaShapes; a null stops the test before the next line uses it.
        ASSERT_NE(store, nullptr) << "every level of the stall is one of its own";
        EXPECT_EQ(store->openTangHuaShapes(), c.shapes);
        EXPECT_EQ(store->Flag("shuiGuoIsOpen"), c.fruit);
        EXPECT_EQ(store->Flag("peiLiaoIsOpen"), c.topping);
        EXPECT_EQ(store->Flag("baoZhuangIsOpen"), c.wrapping);
    }
}

TEST_F(TangHuaLevels, PassesLeadOnToTheNextStoreAndOpenTheirUpgrades) {
    EXPECT_EQ(Level(451)->customerLimit, 4);
    EXPECT_FALSE(Level(451)->balanceDoubleCoinEnabled);
    EXPECT_EQ(Level(461)->timeLimit, 60);
    // Customers are counted from zero, so 14 is the fifteenth, and the list of order strings has
    // wrapped round to its start by then.
    EXPECT_EQ(Level(461)->GetNormalCustomerOrder(14)[0].type, FoodType::MianHuaTang)
        << "the fifteenth customer takes the first string again";
    EXPECT_EQ(Level(490)->nextLevelIndex, LevelNumber{501});
    // The endless level ends the chain: 490 leads past it to 501, and 491 itself leads nowhere.
    EXPECT_EQ(Level(491)->nextLevelIndex, gamecore::kNoLevel);

    auto& data = playerdata::UserDataMgr::Instance();
    // Each pair is a level and the upgrade its pass opens. The first is spelled std::pair so that
    // the bare braces after it take the same type.
    for (auto [number, item] : {std::pair{451, 452}, {453, 463}, {478, 474}, {482, 456}}) {
        auto level = Level(number);
        // The level is given the player data before it is passed, and the checks read that same
        // object afterwards.
        level->SetProgress(&data);
        level->OnLevelPass(gamecore::LevelState::Star1);
        EXPECT_TRUE(data.GetItemIsOpenUpgrade(gamecore::UpgradeItem{item})) << number;
    }
    // These two rest on the loop above having passed 478 and 451; no lesson was played here.
    EXPECT_TRUE(data.GetGuideIdIsDone(478001)) << "passing 478 records its step, shown or not";
    EXPECT_TRUE(data.GetGuideIdIsDone(451003));
}

TEST_F(TangHuaLevels, TheEndlessLevelDrawsFromItsBagAndItsPatienceFallsToAFloor) {
    auto level = Level(491);
    EXPECT_EQ(level->levelType, gamecore::LevelType::Endless);
    EXPECT_EQ(level->endlessTargetCount, 60);
    EXPECT_EQ(level->endlessInitTime, 32);
    std::map<TangHuaShape, int> shapes;
    auto draw = DrawEndless(*level, 60, [&](const gamecore::FoodConfig& food) {
        // The map gains a key only when a painting of that shape is drawn, so the later check for
        // None covers all the paintings in the draw.
        if (food.type == FoodType::TangHua) ++shapes[TangHuaConfig::From(food.config.get()).shape];
    });
    // Twelve dishes split exactly four to a type: an even deal from a bag, which independent
    // random picks would often miss.
    EXPECT_EQ(draw.firstFour,
              (std::map<FoodType, int>{
                  {FoodType::TangHua, 4}, {FoodType::TangHuLu, 4}, {FoodType::MianHuaTang, 4}}));
    EXPECT_FALSE(shapes.contains(TangHuaShape::None)) << "every drawn painting has a shape";
    // Indexes are customers from zero. Patience falls from 19.5 to 10 by the twentieth, stays
    // there through the twenty-third, drops to 8 for the twenty-fourth and reaches 4 at the
    // sixtieth.
    EXPECT_FLOAT_EQ(draw.patience[0], 19.5f);
    EXPECT_FLOAT_EQ(draw.patience[19], 10);
    EXPECT_FLOAT_EQ(draw.patience[22], 10) << "the floor of 10 holds";
    EXPECT_FLOAT_EQ(draw.patience[23], 8);
    EXPECT_FLOAT_EQ(draw.patience[59], 4);
    EXPECT_FLOAT_EQ(draw.perDish[18], 1);
    EXPECT_FLOAT_EQ(draw.perDish[59], 0.5f);

    // The wheel asks about a customer before the customer orders: both get one draw.
    auto fresh = Level(491);
    // A fresh level is needed, as the draw above has already used up customer 0. Asking twice for
    // the same index must return the kept order.
    auto first = fresh->GetNormalCustomerOrder(0);
    auto again = fresh->GetNormalCustomerOrder(0);
    ASSERT_EQ(again.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(again[i].type, first[i].type);
    // The same 19.5 as the first customer of the long draw; had the second call drawn again, the
    // value would already be lower.
    EXPECT_FLOAT_EQ(fresh->customerTimerTotal, 19.5f) << "the patience fell once";
}

}  // namespace
