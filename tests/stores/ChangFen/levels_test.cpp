// The stall's levels as the factory builds them from the table: order items
// read as dishes with their options, an unknown code ordering wonton
// noodles, where the passes lead, what they open, and the endless level's
// drawn orders and quickening pace.

#include "stores/ChangFen/chang_fen_kitchen.h"
#include "stores/store_levels.h"

#include "gameplay/kit/src_base.h"

namespace {

using changfen::ChangFenConfig;
using changfen::ZaoChaConfig;
using changfen::ZaoChaType;
using gamecore::FoodType;
using gamecore::LevelNumber;

using ChangFenLevels = test::StoreLevels<test::ChangFenKitchen>;

TEST_F(ChangFenLevels, OrderItemsReadTheirDigitsAsOptions) {
    auto level = Level(1345);
    // One item as the table writes it and what it must be read as. The roll and dimSum fields
    // matter only for their own dish and stay empty for the rest.
    struct Case {
        const char* item;
        FoodType type;
        ChangFenConfig roll;
        std::vector<ZaoChaType> dimSum;
    };
    using T = ZaoChaType;
    // The number before the star picks the dish, and the digits after it are its options. For a
    // roll each digit is a yes or no, and leaving them out means no to both. For dim sum each
    // digit is one basket: \"2*120\" gives types 1 and 2 because the 0 is an empty place,
    // \"2*344\" keeps the repeated 4, and \"2*000\" gives no basket at all.
    for (const Case& c : {Case{"1*00", FoodType::ChangFen, {false, false}, {}},
                          Case{"1*10", FoodType::ChangFen, {true, false}, {}},
                          Case{"1*01", FoodType::ChangFen, {false, true}, {}},
                          Case{"1*11", FoodType::ChangFen, {true, true}, {}},
                          Case{"1", FoodType::ChangFen, {false, false}, {}},
                          Case{"2*120", FoodType::ZaoCha, {}, {T::Type1, T::Type2}},
                          Case{"2*344", FoodType::ZaoCha, {}, {T::Type3, T::Type4, T::Type4}},
                          Case{"2*100", FoodType::ZaoCha, {}, {T::Type1}},
                          Case{"2*000", FoodType::ZaoCha, {}, {}}, Case{"3", FoodType::NiuHe, {}, {}},
                          Case{"3*00", FoodType::NiuHe, {}, {}}, Case{"4", FoodType::YunTun, {}, {}},
                          Case{"7", FoodType::YunTun, {}, {}}, Case{"x", FoodType::YunTun, {}, {}}}) {
        SCOPED_TRACE(c.item);
        gamecore::FoodConfig food = level->ParseFoodConfig(c.item);
        EXPECT_EQ(food.type, c.type) << "an unknown code orders the last dish";
        // Options are compared only for the two dishes that have them.
        if (c.type == FoodType::ChangFen) EXPECT_EQ(ChangFenConfig::From(food.config.get()), c.roll);
        if (c.type == FoodType::ZaoCha) EXPECT_EQ(ZaoChaConfig::From(food.config.get()).types, c.dimSum);
    }
}

TEST_F(ChangFenLevels, RowsAsTheTableWritesThem) {
    auto first = Level(1301);
    EXPECT_EQ(first->nextLevelIndex, LevelNumber{1302});
    EXPECT_EQ(first->npcType, gamecore::NpcType::Fisher);
    EXPECT_EQ(first->customerLimit, 3);
    EXPECT_FLOAT_EQ(first->customerTimerTotal, 60);
    EXPECT_FALSE(first->balanceDoubleCoinEnabled);
    // The semicolon parts two orders, each a plain roll with both options off.
    EXPECT_EQ(first->NpcOrder(), "1*00;1*00");
    auto timed = Level(1304);
    EXPECT_EQ(timed->timeLimit, 60);
    EXPECT_TRUE(timed->noTimeOut);
    EXPECT_EQ(timed->propLiKeShuState, gamecore::PropState::Recommend);
    ASSERT_EQ(timed->GetNormalCustomerOrders().size(), 8u);
    // Orders are counted from 0 and wrap around: with eight in the list, index 8 is 8 modulo 8,
    // the first again. The size is asserted before the second dish is read.
    auto ninth = timed->GetNormalCustomerOrder(8);
    ASSERT_EQ(ninth.size(), 2u) << "customer 8 takes the first order again";
    EXPECT_EQ(ZaoChaConfig::From(ninth[1].config.get()).types, (std::vector<ZaoChaType>{ZaoChaType::Type1}));
    EXPECT_EQ(Level(1345)->nextLevelIndex, LevelNumber{1401})
        << "the last ordinary level leads to the next store";
    // The endless level has no successor, unlike 1345 just before it, which leads on to another
    // store.
    EXPECT_EQ(Level(1346)->nextLevelIndex, gamecore::kNoLevel);
}

TEST_F(ChangFenLevels, AKindsSourceStandsOnlyWhereItsLevelOpensIt) {
    // The flags say which sources a level opens. The four cases differ by steps: nothing extra,
    // then dim sum, then sauce and the third kind, then the whole set. Level 1318 has sauce
    // without scallion, so the two cannot hang on one condition.
    struct Case {
        int level;
        bool sauce, scallion, third, fourth, dimSum;
    };
    for (const Case& c :
         {Case{1301, false, false, false, false, false}, Case{1303, false, false, false, false, true},
          Case{1318, true, false, true, false, true}, Case{1332, true, true, true, true, true}}) {
        SCOPED_TRACE(c.level);
        Open(c.level);
        // Asks the source whether it is unlocked rather than whether its object is active. The
        // steamer as a whole is checked by its active state below.
        auto shown = [&](const char* path) { return Find(path).Get<kit::SrcBase>()->CheckIsUnlock(); };
        EXPECT_TRUE(shown("sources/batter"));
        EXPECT_EQ(shown("sources/sauce"), c.sauce);
        EXPECT_EQ(shown("sources/scallion"), c.scallion);
        EXPECT_EQ(shown("sources/dim_sum_1"), c.dimSum);
        EXPECT_EQ(shown("sources/dim_sum_3"), c.third);
        EXPECT_EQ(shown("sources/dim_sum_4"), c.fourth);
        EXPECT_EQ(Find("dim_sum").activeSelf(), c.dimSum) << "the steamer stands only with its dish";
    }
}

// The levels are passed directly with one star, without playing their lessons, so the pass itself
// must mark the lesson steps as done. A step's id is the level times 1000 plus its place: the
// third step of 1306 is 1306003.
TEST_F(ChangFenLevels, PassingALevelOpensItsUpgradesAndTheFirstRecommendsTheSteamer) {
    auto& data = playerdata::UserDataMgr::Instance();
    struct Case {
        int level;
        std::vector<int> opened, guides;
    };
    for (const Case& c :
         {Case{1301, {1311, 1312, 1313}, {1301001, 1301002, 1301003, 1301004}},
          Case{1303, {1321, 1322, 1323}, {1303001, 1303002, 1303003, 1303004, 1303005}},
          Case{1306, {1331, 1332}, {1306001, 1306002, 1306003}},
          Case{1309, {1341, 1342, 1343}, {1309001, 1309002, 1309003}}, Case{1313, {1314}, {1313001}},
          Case{1318, {1324}, {1318001}}, Case{1326, {1315}, {1326001}}, Case{1332, {1325}, {1332001}}}) {
        SCOPED_TRACE(c.level);
        Open(c.level);
        level->OnLevelPass(gamecore::LevelState::Star1);
        for (int item : c.opened) EXPECT_TRUE(data.GetItemIsOpenUpgrade(gamecore::UpgradeItem{item})) << item;
        for (int id : c.guides) EXPECT_TRUE(data.GetGuideIdIsDone(id)) << id;
    }
    // Read after all eight passes, so the later ones must not replace what level 1301 recommended:
    // item 1311 and 600 coins.
    EXPECT_EQ(data.GetUpgradeRecommendItem(gamecore::StoreNumber{1301}), 1311);
    EXPECT_EQ(data.GetUpgradeRecommendCoin(gamecore::StoreNumber{1301}), 600);
}

TEST_F(ChangFenLevels, TheEndlessLevelDrawsOneToThreeBasketsAndThePaceQuickens) {
    std::map<size_t, int> baskets;
    int rolls = 0, sauce = 0, scallion = 0;
    std::map<ZaoChaType, int> kinds;
    std::map<FoodType, int> firstBag;
    int drawn = 0;
    // Declared outside the loop because the pace checks at the end read the last run's draw.
    test::EndlessDraw draw;
    // Many runs, so that the rare single basket shows too.
    for (int run = 0; run < 20; ++run) {
        // A new level for each run, so the draw starts from the beginning and does not go on from
        // the run before.
        auto level = Level(1346);
        draw = DrawEndless(*level, 60, [&](const gamecore::FoodConfig& food) {
            // Counts the first ten dishes of the first run. The order of the two conditions
            // matters little to the result, but it keeps drawn from counting in later runs.
            if (run == 0 && drawn++ < 10) ++firstBag[food.type];
            if (food.type == FoodType::ZaoCha) {
                auto types = ZaoChaConfig::From(food.config.get()).types;
                ++baskets[types.size()];
                for (ZaoChaType type : types) ++kinds[type];
            }
            if (food.type == FoodType::ChangFen) {
                ChangFenConfig roll = ChangFenConfig::From(food.config.get());
                ++rolls;
                sauce += roll.haveP1;
                scallion += roll.haveP2;
            }
        });
    }
    EXPECT_EQ(
        firstBag,
        (std::map<FoodType, int>{
            {FoodType::ChangFen, 3}, {FoodType::ZaoCha, 3}, {FoodType::NiuHe, 2}, {FoodType::YunTun, 2}}))
        << "the first ten dishes empty the bag of ten tickets";
    int orders = baskets[1] + baskets[2] + baskets[3];
    // Reading a size that was never drawn is fine, since the map's index operator adds it with 0.
    EXPECT_EQ(baskets[0], 0);
    EXPECT_GT(baskets[1], 0);
    // The bounds lie well off the expected shares, so chance alone rarely fails the test. In 100
    // dim sum orders about 5 have one basket, and fewer than 10 must. About 15 have two, between 5
    // and 25 allowed, and about 80 have three, with more than 70 required.
    EXPECT_LT(baskets[1], orders / 10) << "one basket in 5 of 100";
    EXPECT_GT(baskets[2], orders / 20);
    EXPECT_LT(baskets[2], orders / 4) << "two in 15";
    EXPECT_GT(baskets[3], orders * 7 / 10) << "three in 80";
    for (ZaoChaType type : {ZaoChaType::Type1, ZaoChaType::Type2, ZaoChaType::Type3, ZaoChaType::Type4})
        EXPECT_GT(kinds[type], 0);
    // Each option must turn up on more than a quarter and fewer than three quarters of the rolls,
    // which rules out one that is nearly constant.
    for (int n : {sauce, scallion}) {
        EXPECT_GT(n, rolls / 4);
        EXPECT_LT(n, rolls * 3 / 4);
    }
    // Indices count from 0. The values are taken where the pace changes: patience falls from 19.5
    // to 16 by index 7, is still 16 at 21 and is 15 at 22, then reads 8 at both 46 and 59.
    EXPECT_FLOAT_EQ(draw.patience[0], 19.5f);
    EXPECT_FLOAT_EQ(draw.patience[7], 16);
    EXPECT_FLOAT_EQ(draw.patience[21], 16);
    EXPECT_FLOAT_EQ(draw.patience[22], 15);
    EXPECT_FLOAT_EQ(draw.patience[30], 12);
    EXPECT_FLOAT_EQ(draw.patience[46], 8);
    EXPECT_FLOAT_EQ(draw.patience[59], 8);
    // The time per dish has its first drop between 18 and 19, from 1 to 0.9, and is half of the
    // start by 50.
    EXPECT_FLOAT_EQ(draw.perDish[18], 1);
    EXPECT_FLOAT_EQ(draw.perDish[19], 0.9f);
    EXPECT_FLOAT_EQ(draw.perDish[50], 0.5f);
}

}  // namespace
