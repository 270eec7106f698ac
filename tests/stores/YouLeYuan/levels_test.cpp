// The stall's levels as the factory builds them from the table: order items
// with their option digits, where the passes lead, what they open, which
// sources stand, and the endless level's drawn orders and quickening pace.

#include "stores/YouLeYuan/you_le_yuan_kitchen.h"
#include "stores/store_levels.h"

namespace {

using gamecore::FoodType;
using gamecore::LevelNumber;
using youleyuan::BaoMiHuaConfig;
using youleyuan::BaoMiHuaType;
using youleyuan::DanGaoS4Config;
using youleyuan::QiQiuConfig;
using youleyuan::QiQiuType;
using youleyuan::YinLiaoS4Config;

using YouLeYuanLevels = test::StoreLevels<test::YouLeYuanKitchen>;

// Only a first digit of 1 is the small cup, a topping counts only as 1, and
// a drink is the first flavour only for 1.
TEST_F(YouLeYuanLevels, OrderItemsReadTheirDigitsAsOptions) {
    // The local level hides the fixture's member of the same name, and this test makes no Open
    // call. The number before the star picks the dish and the digits after it are its options:
    // "1*12" is popcorn in the small cup (first digit 1) with flavour T2 (second digit 2).
    auto level = Level(1385);
    struct Case {
        const char* item;
        FoodType type;
        // Each row fills only the config of its own dish; the other three keep their defaults and
        // are not compared.
        BaoMiHuaConfig popcorn{};
        DanGaoS4Config cake{};
        QiQiuConfig balloon{};
        YinLiaoS4Config drink{};
    };
    for (const Case& c : {Case{"1*12", FoodType::BaoMiHua, {true, BaoMiHuaType::T2}},
                          Case{"1*21", FoodType::BaoMiHua, {false, BaoMiHuaType::T1}},
                          Case{"1*33", FoodType::BaoMiHua, {false, BaoMiHuaType::T3}},
                          Case{"2*00", FoodType::DanGaoS4, {}, {false, false}},
                          Case{"2*10", FoodType::DanGaoS4, {}, {true, false}},
                          Case{"2*01", FoodType::DanGaoS4, {}, {false, true}},
                          Case{"2*20", FoodType::DanGaoS4, {}, {false, false}},
                          Case{"3*3", FoodType::QiQiu, {}, {}, {QiQiuType::TypeMix}},
                          Case{"3*2", FoodType::QiQiu, {}, {}, {QiQiuType::Type2}},
                          Case{"4*1", FoodType::YinLiaoS4, {}, {}, {}, {true}},
                          Case{"4*2", FoodType::YinLiaoS4, {}, {}, {}, {false}},
                          Case{"4*0", FoodType::YinLiaoS4, {}, {}, {}, {false}}}) {
        SCOPED_TRACE(c.item);
        gamecore::FoodConfig food = level->ParseFoodConfig(c.item);
        // The type has to match before the configs are read, because the checks below choose the
        // From to call by the row's type. A failed ASSERT ends the whole test, so the rows after
        // it do not run.
        ASSERT_EQ(food.type, c.type);
        ASSERT_NE(food.config, nullptr);
        // A borrowed pointer: food owns the options and has to stay alive until the comparisons of
        // this round are over.
        const gamecore::FoodOptions* options = food.config.get();
        if (c.type == FoodType::BaoMiHua) EXPECT_EQ(BaoMiHuaConfig::From(options), c.popcorn);
        if (c.type == FoodType::DanGaoS4) EXPECT_EQ(DanGaoS4Config::From(options), c.cake);
        if (c.type == FoodType::QiQiu) EXPECT_EQ(QiQiuConfig::From(options), c.balloon);
        if (c.type == FoodType::YinLiaoS4) EXPECT_EQ(YinLiaoS4Config::From(options), c.drink);
    }
}

TEST_F(YouLeYuanLevels, RowsAsTheTableWritesThem) {
    auto first = Level(1351);
    EXPECT_EQ(first->nextLevelIndex, LevelNumber{1352});
    EXPECT_EQ(first->npcType, gamecore::NpcType::Rapper);
    // Read by the digit rules above, this is two small cups and one large cup, all of flavour T1.
    EXPECT_EQ(first->NpcOrder(), "1*11;1*11;1*21");
    EXPECT_EQ(first->customerLimit, 3);
    EXPECT_EQ(Level(1352)->timeLimit, 50);
    EXPECT_TRUE(Level(1352)->noKaoHu);
    EXPECT_EQ(Level(1395)->nextLevelIndex, LevelNumber{1401})
        << "the last ordinary level leads to the next store";
    auto endless = Level(1396);
    EXPECT_EQ(endless->levelType, gamecore::LevelType::Endless);
    EXPECT_EQ(endless->endlessTargetCount, 20);
    EXPECT_FLOAT_EQ(endless->endlessInitTime, 50);
    EXPECT_FLOAT_EQ(endless->customerInterval, 3);
}

TEST_F(YouLeYuanLevels, PassingALevelOpensItsUpgradesAndTheFirstRecommendsThePots) {
    // The user data is shared by all five rows and the loop does not reset it. No item or guide
    // number appears in two rows, so an earlier pass cannot account for a later row's result.
    auto& data = playerdata::UserDataMgr::Instance();
    struct Case {
        int level;
        std::vector<int> opened, guides;
    };
    // The guides column names only the steps to be checked: for 1353 the first and the last, for
    // 1358 only 1358002. The row for 1381 leaves it empty because its tip is checked after the
    // loop, where it must still be undone.
    for (const Case& c : {Case{1351, {1361, 1362, 1363, 1364}, {1351001, 1351002, 1351003, 1351004, 1351005}},
                          Case{1353, {1371, 1372, 1373, 1374}, {1353001, 1353005}},
                          Case{1355, {1381}, {1355001, 1355002, 1355003}},
                          Case{1358, {1391, 1392}, {1358002}}, Case{1381, {1376}, {}}}) {
        SCOPED_TRACE(c.level);
        Open(c.level);
        // This level is the fixture's member, so Open has to come first for the pass to belong to
        // the row's level.
        level->OnLevelPass(gamecore::LevelState::Star1);
        for (int item : c.opened) EXPECT_TRUE(data.GetItemIsOpenUpgrade(gamecore::UpgradeItem{item})) << item;
        for (int id : c.guides) EXPECT_TRUE(data.GetGuideIdIsDone(id)) << id;
    }
    EXPECT_FALSE(data.GetGuideIdIsDone(1381001)) << "the second topping's tip is not kept by the pass";
    // Read after all five passes, so the recommendation of 1361, one of the items level 1351
    // opens, must also outlast the four later ones.
    EXPECT_EQ(data.GetUpgradeRecommendItem(gamecore::StoreNumber{1302}), 1361);
    EXPECT_EQ(data.GetUpgradeRecommendCoin(gamecore::StoreNumber{1302}), 600);
}

// The sources beyond the first of each dish stand from the levels that open
// them; the large cup stands in every level.
TEST_F(YouLeYuanLevels, TheExtraSourcesStandOnlyWhereTheirLevelsOpenThem) {
    // The order matters: entry i here is paired with shown[i] in every row. In the row for 1365,
    // the true values at 0 and 2 mean that sugar_2 and p1 stand while sugar_3 does not. A new
    // source needs a value at the same place in each row.
    const char* extras[] = {"sources/sugar_2", "sources/sugar_3",   "sources/p1",
                            "sources/p2",      "sources/balloon_2", "sources/drink_t2"};
    struct Case {
        int level;
        std::vector<bool> shown;  // in the order above
    };
    for (const Case& c : {Case{1358, {false, false, false, false, false, false}},
                          Case{1365, {true, false, true, false, false, false}},
                          Case{1385, {true, true, true, true, true, true}}}) {
        SCOPED_TRACE(c.level);
        Open(c.level);
        for (size_t i = 0; i < c.shown.size(); ++i)
            EXPECT_EQ(Find(extras[i]).activeSelf(), c.shown[i]) << extras[i];
        EXPECT_TRUE(Find("sources/cup_large").activeSelf());
        EXPECT_TRUE(Find("sources/sugar_1").activeSelf());
    }
    // Level 1351 is kept out of the table because it also checks the cream, which is not among the
    // extras.
    Open(1351);
    EXPECT_TRUE(Find("sources/cup_large").activeSelf()) << "even where nothing else is open";
    EXPECT_FALSE(Find("sources/cream").activeSelf());
}

TEST_F(YouLeYuanLevels, TheEndlessOrdersDrawTheirFlavoursAndThePaceQuickens) {
    auto level = Level(1396);
    // A flavour that is never drawn gets no entry, so comparing whole maps also catches a missing
    // flavour.
    std::map<BaoMiHuaType, int> firstSix;
    int popcorns = 0, plain = 0, p1 = 0, p2 = 0;
    auto draw = DrawEndless(*level, 60, [&](const gamecore::FoodConfig& food) {
        // The dish type is tested first, so popcorns goes up only for popcorn. The old value is
        // compared, which lets 0 to 5 through: exactly the first six are tallied, and later ones
        // only raise the counter.
        if (food.type == FoodType::BaoMiHua && popcorns++ < 6)
            ++firstSix[BaoMiHuaConfig::From(food.config.get()).type];
        if (food.type == FoodType::DanGaoS4) {
            DanGaoS4Config cake = DanGaoS4Config::From(food.config.get());
            EXPECT_FALSE(cake.haveP1 && cake.haveP2) << "never both toppings";
            (cake.haveP1 ? p1 : cake.haveP2 ? p2 : plain)++;
        }
    });
    EXPECT_EQ(firstSix, (std::map<BaoMiHuaType, int>{
                            {BaoMiHuaType::T1, 2}, {BaoMiHuaType::T2, 2}, {BaoMiHuaType::T3, 2}}))
        << "every six popcorns show each flavour twice";
    // Sixty orders must bring each kind of cake at least once; how often is left open.
    EXPECT_GT(plain, 0);
    EXPECT_GT(p1, 0);
    EXPECT_GT(p2, 0);
    // The index counts orders from zero. From 27.5 at index 0 to 18 at index 19 is 9.5 seconds
    // over nineteen orders, half a second each on average. After the floor, the values checked at
    // 23, 31, 39 and 47 lie eight orders apart.
    EXPECT_FLOAT_EQ(draw.patience[0], 27.5f);
    EXPECT_FLOAT_EQ(draw.patience[19], 18);
    EXPECT_FLOAT_EQ(draw.patience[22], 18) << "eighteen seconds is the floor until the ramp goes on";
    EXPECT_FLOAT_EQ(draw.patience[23], 15);
    EXPECT_FLOAT_EQ(draw.patience[31], 12);
    EXPECT_FLOAT_EQ(draw.patience[39], 10);
    EXPECT_FLOAT_EQ(draw.patience[47], 9);
    EXPECT_FLOAT_EQ(draw.perDish[19], 1);
    // Index 20 is the twenty-first order, the first one beyond the endless level's target count of
    // 20.
    EXPECT_FLOAT_EQ(draw.perDish[20], 0.9f);
    EXPECT_FLOAT_EQ(draw.perDish[51], 0.5f);
    EXPECT_EQ(level->GetNormalCustomerOrder(5).size(), 3u);
    auto again = level->GetNormalCustomerOrder(5);
    auto first = level->GetNormalCustomerOrder(5);
    // Equal sizes are required before the loop, which indexes both orders by the length of one.
    // The configs are compared by value through their pointers, so the two calls may return
    // separate objects as long as the contents agree.
    ASSERT_EQ(again.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(*again[i].config, *first[i].config) << "asked twice, the same order";
}

}  // namespace
