// The shop's levels as the factory builds them from the table: order items
// with their option digits, where the passes lead, what they open, and the
// endless level's drawn orders and quickening pace.

#include "stores/DanGao/dan_gao_kitchen.h"
#include "stores/store_levels.h"

#include <map>

namespace {

using dangao::DanGaoConfig;
using dangao::MianBaoConfig;
using gamecore::FoodType;
using gamecore::LevelNumber;

using DanGaoLevels = test::StoreLevels<test::DanGaoKitchen>;

TEST_F(DanGaoLevels, OrderItemsReadTheirDigitsAsOptions) {
    auto level = Level(436);
    struct Case {
        const char* item;
        FoodType type;
        bool hasOptions;
        MianBaoConfig bread;
        DanGaoConfig cake;
    };
    for (const Case& c :
         {Case{"41*10", FoodType::MianBao, true, {true, false}, {}},
          Case{"41*01", FoodType::MianBao, true, {false, true}, {}},
          Case{"41*00", FoodType::MianBao, true, {}, {}},
          Case{"41*201", FoodType::MianBao, true, {true, false}, {}},
          Case{"43*11", FoodType::DanGao, true, {}, {true, true}},
          Case{"43*00", FoodType::DanGao, true, {}, {}}, Case{"42", FoodType::KaFei, false, {}, {}},
          Case{"44", FoodType::ShaLa, false, {}, {}}}) {
        SCOPED_TRACE(c.item);
        gamecore::FoodConfig food = level->ParseFoodConfig(c.item);
        EXPECT_EQ(food.type, c.type);
        ASSERT_EQ(food.config != nullptr, c.hasOptions);
        if (c.type == FoodType::MianBao) EXPECT_EQ(MianBaoConfig::From(food.config.get()), c.bread);
        if (c.type == FoodType::DanGao) EXPECT_EQ(DanGaoConfig::From(food.config.get()), c.cake);
    }
}

TEST_F(DanGaoLevels, PassesLeadOnToTheNextStoreAndTheEndlessLevelLeadsNowhere) {
    EXPECT_EQ(Level(401)->nextLevelIndex, LevelNumber{402});
    EXPECT_EQ(Level(401)->customerLimit, 2);
    EXPECT_EQ(Level(401)->GetNormalCustomerOrders().size(), 3u) << "one string more than customers";
    EXPECT_EQ(Level(436)->nextLevelIndex, LevelNumber{501});
    EXPECT_EQ(Level(437)->nextLevelIndex, gamecore::kNoLevel);
    auto timed = Level(434);
    EXPECT_EQ(timed->timeLimit, 62);
    ASSERT_EQ(timed->GetNormalCustomerOrder(20).size(), 3u)
        << "the 21st customer takes the first string again";
    EXPECT_EQ(timed->GetNormalCustomerOrder(20)[0].type, FoodType::DanGao);
}

TEST_F(DanGaoLevels, PassingALevelOpensItsUpgradesAndTheFirstRecommendsTheGriddle) {
    auto& data = playerdata::UserDataMgr::Instance();
    struct Case {
        int level;
        std::vector<int> opened;
    };
    for (const Case& c : {Case{401, {411, 413, 412, 414}}, Case{403, {421, 422}}, Case{416, {415}}}) {
        SCOPED_TRACE(c.level);
        Open(c.level);
        level->OnLevelPass(gamecore::LevelState::Star1);
        for (int item : c.opened) EXPECT_TRUE(data.GetItemIsOpenUpgrade(gamecore::UpgradeItem{item})) << item;
    }
    EXPECT_EQ(data.GetUpgradeRecommendItem(gamecore::StoreNumber{401}), 413);
    EXPECT_EQ(data.GetUpgradeRecommendCoin(gamecore::StoreNumber{401}), 300);
    for (int id : {401001, 401002, 401003, 401004, 401005, 403001, 416001, 416005})
        EXPECT_TRUE(data.GetGuideIdIsDone(id)) << id;
}

TEST_F(DanGaoLevels, TheEndlessLevelDrawsEveryDishThreeTimesInFourOrdersAndQuickens) {
    auto level = Level(437);
    EXPECT_EQ(level->endlessTargetCount, 20);
    EXPECT_FLOAT_EQ(level->endlessInitTime, 16);
    test::EndlessDraw draw = DrawEndless(*level, 52);
    EXPECT_EQ(
        draw.firstFour,
        (std::map<FoodType, int>{
            {FoodType::MianBao, 3}, {FoodType::KaFei, 3}, {FoodType::DanGao, 3}, {FoodType::ShaLa, 3}}));
    EXPECT_FLOAT_EQ(draw.patience[0], 19.5f);
    EXPECT_FLOAT_EQ(draw.patience[15], 12);
    EXPECT_FLOAT_EQ(draw.patience[18], 12) << "no shrink at the floor";
    EXPECT_FLOAT_EQ(draw.patience[19], 10);
    EXPECT_FLOAT_EQ(draw.patience[51], 6);
    EXPECT_FLOAT_EQ(draw.interval[14], 3);
    EXPECT_FLOAT_EQ(draw.interval[15], 2);
    EXPECT_FLOAT_EQ(draw.perDish[19], 1);
    EXPECT_FLOAT_EQ(draw.perDish[20], 0.9f);
    EXPECT_FLOAT_EQ(draw.perDish[51], 0.5f);
}

}  // namespace
