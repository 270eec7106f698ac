// The stall's levels as the factory builds them from the table: order items
// by the stall's codes with their fruit digits, where the passes lead and
// what they open, which fruit sources stand, and the endless level's fountain
// plates, most of which get a second fruit.

#include "stores/ShuiGuo/shui_guo_kitchen.h"
#include "stores/store_levels.h"

namespace {

using gamecore::FoodType;
using gamecore::LevelNumber;
using shuiguo::NuoMiZiConfig;
using shuiguo::PenQuanConfig;
using shuiguo::ShuiGuoLaoConfig;
using shuiguo::YinLiaoS5Config;

using ShuiGuoLevels = test::StoreLevels<test::ShuiGuoKitchen>;

// A code is the dish's number, a star, then its digits: 2*34 is a bowl with fruits 3 and 4, and
// 4*1 is a drink whose digit stands for the topping.
TEST_F(ShuiGuoLevels, OrderItemsReadTheirCodesAndFruitDigits) {
    auto level = Level(1660);
    struct Case {
        const char* item;
        FoodType type;
        std::vector<int> fruits;  // the ball's one fruit, the bowl's or the plate's fruits
        bool topping = false;
    };
    // The rows cover the edge cases of the digits: 2*11 keeps the repeated fruit as two entries,
    // while the 0 in 3*10 adds no fruit, so the plate holds just {1}.
    for (const Case& c : {Case{"1*4", FoodType::NuoMiZi, {4}}, Case{"2*11", FoodType::ShuiGuoLao, {1, 1}},
                          Case{"2*34", FoodType::ShuiGuoLao, {3, 4}}, Case{"3*10", FoodType::PenQuan, {1}},
                          Case{"3*23", FoodType::PenQuan, {2, 3}}, Case{"4*0", FoodType::YinLiaoS5, {}},
                          Case{"4*1", FoodType::YinLiaoS5, {}, true}}) {
        SCOPED_TRACE(c.item);
        gamecore::FoodConfig food = level->ParseFoodConfig(c.item);
        // A wrong type must end the test here, because the checks below choose the config class by
        // the expected type, not by the parsed one.
        ASSERT_EQ(food.type, c.type);
        // A raw pointer into food, which has to stay alive until the last check of the row.
        const gamecore::FoodOptions* options = food.config.get();
        // The drink rows have an empty fruit list, so fruits[0] may be read only under this
        // condition.
        if (c.type == FoodType::NuoMiZi) EXPECT_EQ(NuoMiZiConfig::From(options).type, c.fruits[0]);
        if (c.type == FoodType::ShuiGuoLao) EXPECT_EQ(ShuiGuoLaoConfig::From(options).types, c.fruits);
        if (c.type == FoodType::PenQuan) EXPECT_EQ(PenQuanConfig::From(options).types, c.fruits);
        if (c.type == FoodType::YinLiaoS5) EXPECT_EQ(YinLiaoS5Config::From(options).haveP1, c.topping);
    }
    // The plain lists would be {1, 2} and {2, 1}, which differ as vectors, so the match has to
    // come from Compare.
    EXPECT_TRUE(ShuiGuoLaoConfig::From(level->ParseFoodConfig("2*12").config.get())
                    .Compare(ShuiGuoLaoConfig::From(level->ParseFoodConfig("2*21").config.get())))
        << "a bowl's two fruits match in either order";
}

TEST_F(ShuiGuoLevels, RowsAsTheTableWritesThem) {
    auto first = Level(1651);
    EXPECT_EQ(first->nextLevelIndex, LevelNumber{1652});
    // Read with the codes above, these are two balls of fruit 1 and one of fruit 2.
    EXPECT_EQ(first->NpcOrder(), "1*1;1*1;1*2");
    EXPECT_EQ(first->customerLimit, 3);
    EXPECT_EQ(first->openFoodTypes, std::vector<FoodType>{FoodType::NuoMiZi});
    // The numbers do not run on here: 1695 jumps to 1701, and 1696, the endless level, leads
    // nowhere.
    EXPECT_EQ(Level(1695)->nextLevelIndex, LevelNumber{1701})
        << "the last ordinary level leads to the next store";
    EXPECT_EQ(Level(1696)->nextLevelIndex, gamecore::kNoLevel);
}

TEST_F(ShuiGuoLevels, PassingALevelOpensItsUpgradesAndTheFirstRecommendsTheDoughPot) {
    auto& data = playerdata::UserDataMgr::Instance();
    struct Case {
        int level;
        std::vector<int> opened, guides;
    };
    // Levels and upgrade items are numbered separately though their ranges overlap: 1665 is a
    // level in one row and the item opened by level 1677 in another. The guides of 1651 leave out
    // 1651005, which the first pause of a roll marks as done.
    for (const Case& c : {Case{1651, {1661, 1662, 1663}, {1651001, 1651002, 1651003, 1651004, 1651006}},
                          Case{1653, {1671, 1672, 1673, 1674}, {1653001, 1653008}},
                          Case{1655, {1681, 1682}, {1655001, 1655004}}, Case{1658, {1691, 1692}, {1658001}},
                          Case{1661, {1664}, {1661001}}, Case{1665, {1675}, {1665001}},
                          Case{1677, {1665}, {1677001}}, Case{1681, {1676}, {1681001}}}) {
        SCOPED_TRACE(c.level);
        Open(c.level);
        level->OnLevelPass(gamecore::LevelState::Star1);
        for (int item : c.opened) EXPECT_TRUE(data.GetItemIsOpenUpgrade(gamecore::UpgradeItem{item})) << item;
        for (int id : c.guides) EXPECT_TRUE(data.GetGuideIdIsDone(id)) << id;
    }
    // Read after all the rows have passed, so this also shows that the later levels do not replace
    // the recommendation made by 1651.
    EXPECT_EQ(data.GetUpgradeRecommendItem(gamecore::StoreNumber{1602}), 1661);
    EXPECT_EQ(data.GetUpgradeRecommendCoin(gamecore::StoreNumber{1602}), 600);
}

// Fruits 3 and 4 of the balls and bowls, the fountain's second and third
// fruit and the drink's topping stand from the levels that open them on.
TEST_F(ShuiGuoLevels, TheFruitSourcesStandOnlyWhereTheirLevelsOpenThem) {
    const char* sources[] = {"sources/ball_3",     "sources/ball_4",     "sources/raw_3",  "sources/raw_4",
                             "sources/fountain_2", "sources/fountain_3", "sources/topping"};
    struct Case {
        int level;
        std::vector<bool> shown;  // in the order above
    };
    // The middle row tells the steps apart: at 1673 the third ball and bowl fruits, the fountain's
    // second fruit and the topping stand, but the fourth fruits and the fountain's third do not.
    for (const Case& c : {Case{1660, {false, false, false, false, false, false, false}},
                          Case{1673, {true, false, true, false, true, false, true}},
                          Case{1690, {true, true, true, true, true, true, true}}}) {
        SCOPED_TRACE(c.level);
        Open(c.level);
        // Flags and source names are paired by index, so a new source needs a flag at the same
        // place in every row.
        for (size_t i = 0; i < c.shown.size(); ++i)
            EXPECT_EQ(Find(sources[i]).activeSelf(), c.shown[i]) << sources[i];
        EXPECT_TRUE(Find("sources/ball_1").activeSelf()) << "the first two fruits of the balls always stand";
        EXPECT_TRUE(Find("sources/ball_2").activeSelf());
    }
}

TEST_F(ShuiGuoLevels, MostEndlessFountainPlatesGetASecondFruit) {
    auto level = Level(1696);
    int plates = 0, withTwo = 0;
    DrawEndless(*level, 60, [&](const gamecore::FoodConfig& food) {
        // Leaves only the callback; the other dishes of the draw are skipped and do not count as
        // plates.
        if (food.type != FoodType::PenQuan) return;
        std::vector<int> fruits = PenQuanConfig::From(food.config.get()).types;
        ++plates;
        withTwo += fruits.size() == 2;
        for (int fruit : fruits) EXPECT_TRUE(fruit >= 1 && fruit <= 3) << fruit;
    });
    // The share below means something only with enough plates. With 24 of them, between 13 and 23
    // must have two fruits: more than half, but not all.
    ASSERT_GT(plates, 20);
    EXPECT_GT(withTwo, plates / 2);
    EXPECT_LT(withTwo, plates);
    EXPECT_EQ(level->GetNormalCustomerOrder(5).size(), 3u);
}

}  // namespace
