// The stall's levels as the factory builds them from the table: order items
// with their option digits, where the passes lead, what they open, and the
// endless level's drawn orders and quickening pace.

#include "stores/HuoGuo/huo_guo_kitchen.h"
#include "stores/store_levels.h"

#include <map>

namespace {

using gamecore::FoodType;
using gamecore::LevelNumber;
using huoguo::BaoZaiFanConfig;
using huoguo::HuoGuoConfig;

using HuoGuoLevels = test::StoreLevels<test::HuoGuoKitchen>;

TEST_F(HuoGuoLevels, OrderItemsReadTheirDigitsAsOptions) {
    auto level = Level(640);
    // Only the config that matches the type is compared, so a row leaves the other one at its
    // default.
    struct Case {
        const char* item;
        FoodType type;
        bool hasOptions;
        HuoGuoConfig hotpot;
        BaoZaiFanConfig rice;
    };
    // Each of the first two digits after the star sets one flag, and any digit here but 0 sets it:
    // 62*20 reads as {true, false}, just as a 1 in that place would. The third digit of 61*111
    // changes neither flag, and the digits of 64*11 are dropped, since bowl cakes carry no config.
    for (const Case& c :
         {Case{"61*00", FoodType::HuoGuo, true, {}, {}},
          Case{"61*10", FoodType::HuoGuo, true, {true, false}, {}},
          Case{"61*01", FoodType::HuoGuo, true, {false, true}, {}},
          Case{"61*111", FoodType::HuoGuo, true, {true, true}, {}},
          Case{"62*11", FoodType::BaoZaiFan, true, {}, {true, true}},
          Case{"62*20", FoodType::BaoZaiFan, true, {}, {true, false}},
          Case{"63", FoodType::Soda, false, {}, {}}, Case{"64", FoodType::BoZaiGao, false, {}, {}},
          Case{"64*11", FoodType::BoZaiGao, false, {}, {}}}) {
        SCOPED_TRACE(c.item);
        gamecore::FoodConfig food = level->ParseFoodConfig(c.item);
        EXPECT_EQ(food.type, c.type);
        // Stops the test before From is handed a missing config.
        ASSERT_EQ(food.config != nullptr, c.hasOptions);
        if (c.type == FoodType::HuoGuo) EXPECT_EQ(HuoGuoConfig::From(food.config.get()), c.hotpot);
        if (c.type == FoodType::BaoZaiFan) EXPECT_EQ(BaoZaiFanConfig::From(food.config.get()), c.rice);
    }
}

TEST_F(HuoGuoLevels, RowsAsTheTableWritesThem) {
    auto first = Level(601);
    EXPECT_EQ(first->NpcOrder(), "61*00;61*00");
    EXPECT_EQ(first->customerLimit, 2);
    EXPECT_FALSE(first->balanceDoubleCoinEnabled);
    auto timed = Level(609);
    EXPECT_EQ(timed->timeLimit, 60);
    // Orders are counted from 0, so 12 is the 13th customer. The size is asserted because the next
    // check reads the first dish.
    ASSERT_EQ(timed->GetNormalCustomerOrder(12).size(), 2u)
        << "the 13th customer takes the first string again";
    EXPECT_EQ(timed->GetNormalCustomerOrder(12)[0].type, FoodType::BaoZaiFan);
    EXPECT_FLOAT_EQ(Level(604)->customerTimerTotal, 30) << "no patience written keeps the default";
    EXPECT_EQ(Level(640)->nextLevelIndex, LevelNumber{701});
    EXPECT_EQ(Level(641)->nextLevelIndex, gamecore::kNoLevel);
    // A level with a customer limit must write one order for each customer, as 601 does with two
    // orders for its limit of 2. Levels without a limit are skipped.
    for (int n = 601; n <= 640; ++n) {
        auto level = Level(n);
        if (level->customerLimit > 0)
            EXPECT_EQ(level->GetNormalCustomerOrders().size(), size_t(level->customerLimit)) << n;
    }
}

TEST_F(HuoGuoLevels, PassingALevelOpensItsUpgradesAndTheFirstRecommendsTheStoves) {
    auto& data = playerdata::UserDataMgr::Instance();
    struct Case {
        int level;
        std::vector<int> opened;
    };
    for (const Case& c :
         {Case{601, {611, 612, 613}}, Case{603, {621, 622, 624, 623}}, Case{605, {631, 632}},
          Case{607, {614}}, Case{611, {641, 642}}, Case{615, {625}}, Case{621, {615}}, Case{628, {626}}}) {
        SCOPED_TRACE(c.level);
        // Each case opens its own level, but the player data is shared, so what one pass opens
        // stays open for the cases after it.
        Open(c.level);
        level->OnLevelPass(gamecore::LevelState::Star1);
        for (int item : c.opened) EXPECT_TRUE(data.GetItemIsOpenUpgrade(gamecore::UpgradeItem{item})) << item;
    }
    // Read after all eight passes, so the recommendation made for the stall must outlast the later
    // levels. The 601 here is the stall's number, not the level's.
    EXPECT_EQ(data.GetUpgradeRecommendItem(gamecore::StoreNumber{601}), 611);
    EXPECT_EQ(data.GetUpgradeRecommendCoin(gamecore::StoreNumber{601}), 500);
    // A guide id is its level's number followed by three digits for the step, so 603005 belongs to
    // level 603. No lesson is played through in this test, yet the steps count as done.
    for (int id : {601001, 601004, 603001, 603005, 605001, 607001, 611001, 615001, 621001, 628001})
        EXPECT_TRUE(data.GetGuideIdIsDone(id)) << id;
}

TEST_F(HuoGuoLevels, TheEndlessLevelDrawsFromItsBagAndQuickensToAFloor) {
    auto level = Level(641);
    EXPECT_EQ(level->endlessTargetCount, 20);
    EXPECT_FLOAT_EQ(level->endlessInitTime, 15);
    // Counts the first 30 dishes by type, despite its name. A bag holds 2 hotpots, 2 claypots, 3
    // sodas and 3 bowl cakes, so three full bags give 6, 6, 9 and 9 in whatever order they are
    // drawn. Dishes after the 30th would begin a fourth bag and are left out.
    std::map<FoodType, int> firstTen;
    int drawn = 0;
    test::EndlessDraw draw = DrawEndless(*level, 52, [&](const gamecore::FoodConfig& food) {
        if (drawn++ < 30) ++firstTen[food.type];
    });
    EXPECT_EQ(
        firstTen,
        (std::map<FoodType, int>{
            {FoodType::HuoGuo, 6}, {FoodType::BaoZaiFan, 6}, {FoodType::Soda, 9}, {FoodType::BoZaiGao, 9}}))
        << "three rounds of the bag of ten";
    // Entries are counted from 0, so entry 19 is the 20th, which matches the target count of 20.
    // Patience drops from its floor of 12 to 10 there, while the time per dish still stands at 1
    // and falls to 0.9 one entry later. Entry 51 is the last of the 52 drawn.
    EXPECT_FLOAT_EQ(draw.patience[0], 19.5f);
    EXPECT_FLOAT_EQ(draw.patience[15], 12);
    EXPECT_FLOAT_EQ(draw.patience[18], 12) << "no lower than the floor";
    EXPECT_FLOAT_EQ(draw.patience[19], 10);
    EXPECT_FLOAT_EQ(draw.patience[51], 6);
    EXPECT_FLOAT_EQ(draw.perDish[19], 1);
    EXPECT_FLOAT_EQ(draw.perDish[20], 0.9f);
    EXPECT_FLOAT_EQ(draw.perDish[51], 0.5f);
    EXPECT_FLOAT_EQ(draw.interval[51], 2);
}

}  // namespace
