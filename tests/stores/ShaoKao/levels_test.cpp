// The stall's levels as the factory builds them from the table: order items
// with their kind digits, where the passes lead, what they open, and the
// endless level's drawn orders and quickening pace.

#include "stores/ShaoKao/shao_kao_kitchen.h"

#include "stores/store_levels.h"

#include "playerdata/data/user_data_mgr.h"

#include <set>

namespace {

using gamecore::FoodType;
using gamecore::LevelNumber;
using shaokao::ShaoKaoConfig;
using shaokao::TieBanShaoConfig;

using ShaoKaoLevels = test::StoreLevels<test::ShaoKaoKitchen>;

// The part before the star picks the dish and the first digit after it the kind, so "75*35" is
// skewer kind 3, just like "75*3". An item without a star gets no config at all.
TEST_F(ShaoKaoLevels, OrderItemsReadTheirFirstDigitAsTheKind) {
    auto level = Level(790);
    struct Case {
        const char* item;
        FoodType type;
        bool hasOptions;
        int kind;
    };
    for (const Case& c : {Case{"75*3", FoodType::ShaoKao, true, 3}, Case{"75*35", FoodType::ShaoKao, true, 3},
                          Case{"77*2", FoodType::TieBanShao, true, 2}, Case{"76", FoodType::PiJiu, false, 0},
                          Case{"78", FoodType::MaoDou, false, 0}}) {
        SCOPED_TRACE(c.item);
        gamecore::FoodConfig food = level->ParseFoodConfig(c.item);
        EXPECT_EQ(food.type, c.type);
        // Stops the test on a mismatch, because the lines below read the kind out of this config.
        ASSERT_EQ(food.config != nullptr, c.hasOptions);
        if (c.type == FoodType::ShaoKao) EXPECT_EQ(ShaoKaoConfig::From(food.config.get()).shaoKao, c.kind);
        if (c.type == FoodType::TieBanShao)
            EXPECT_EQ(TieBanShaoConfig::From(food.config.get()).tieBanShao, c.kind);
    }
}

TEST_F(ShaoKaoLevels, PassesLeadOnToTheStirFryStallAndTheEndlessLevelLeadsNowhere) {
    EXPECT_EQ(Level(751)->nextLevelIndex, LevelNumber{752});
    // Semicolons part the visitor's dishes: one skewer of kind 1, then two of kind 2.
    EXPECT_EQ(Level(751)->NpcOrder(), "75*1;75*2;75*2");
    EXPECT_EQ(Level(752)->NpcOrder(), "");
    // The stall's last numbered level jumps to 801, so the next level cannot be had by adding one;
    // 796 is the endless level.
    EXPECT_EQ(Level(795)->nextLevelIndex, LevelNumber{801});
    EXPECT_EQ(Level(796)->nextLevelIndex, gamecore::kNoLevel);
    EXPECT_FALSE(Level(752)->balanceDoubleCoinEnabled);
    EXPECT_TRUE(Level(780)->balanceDoubleCoinEnabled);
    auto timed = Level(755);
    EXPECT_EQ(timed->timeLimit, 62);
    // Customers count from 0, so index 10 is the eleventh, for whom the list of orders starts
    // over.
    ASSERT_EQ(timed->GetNormalCustomerOrder(10).size(), 2u) << "the eleventh customer takes the first again";
    EXPECT_EQ(timed->GetNormalCustomerOrder(10)[1].type, FoodType::PiJiu);
}

TEST_F(ShaoKaoLevels, PassingALevelOpensItsUpgradesAndTheFirstRecommendsTheGrill) {
    auto& data = playerdata::UserDataMgr::Instance();
    struct Case {
        int level;
        std::vector<int> opened;
    };
    // Each row pairs a level with the upgrade items its pass opens. One star is enough for that.
    for (const Case& c : {Case{751, {756, 752, 753}}, Case{752, {782, 781}}, Case{754, {774, 775, 771}},
                          Case{756, {761, 762}}, Case{783, {755}}}) {
        SCOPED_TRACE(c.level);
        Open(c.level);
        level->OnLevelPass(gamecore::LevelState::Star1);
        for (int item : c.opened) EXPECT_TRUE(data.GetItemIsOpenUpgrade(gamecore::UpgradeItem{item})) << item;
    }
    // Read after all five passes, so this also shows that the later levels leave the first one's
    // recommendation, the grill's item 756, in place.
    EXPECT_EQ(data.GetUpgradeRecommendItem(gamecore::StoreNumber{702}), 756);
    EXPECT_EQ(data.GetUpgradeRecommendCoin(gamecore::StoreNumber{702}), 600);
    // No lesson was played here: passing a level marks its steps as done, including 783001 for
    // level 783.
    for (int id : {751001, 751002, 751003, 751004, 752001, 754001, 754002, 754003, 756001, 783001})
        EXPECT_TRUE(data.GetGuideIdIsDone(id)) << id;
}

TEST_F(ShaoKaoLevels, TheEndlessLevelDrawsItsBagEveryFourOrdersAndQuickens) {
    auto level = Level(796);
    EXPECT_EQ(level->endlessTargetCount, 60);
    EXPECT_FLOAT_EQ(level->endlessInitTime, 25);
    std::set<std::pair<FoodType, int>> kinds;
    // Draws 52 orders and notes each dish with its kind. Beer and edamame carry no config to read,
    // so they go in as kind 0, and the set keeps each pair once.
    test::EndlessDraw draw = DrawEndless(*level, 52, [&](const gamecore::FoodConfig& food) {
        int kind = food.type == FoodType::ShaoKao      ? ShaoKaoConfig::From(food.config.get()).shaoKao
                   : food.type == FoodType::TieBanShao ? TieBanShaoConfig::From(food.config.get()).tieBanShao
                                                       : 0;
        kinds.insert({food.type, kind});
    });
    // The first four orders share out one bag of 5 + 3 + 2 + 2 = 12 dishes.
    EXPECT_EQ(
        draw.firstFour,
        (std::map<FoodType, int>{
            {FoodType::ShaoKao, 5}, {FoodType::TieBanShao, 3}, {FoodType::PiJiu, 2}, {FoodType::MaoDou, 2}}));
    for (auto [type, kind] : kinds) {
        if (type == FoodType::ShaoKao) EXPECT_TRUE(kind >= 1 && kind <= 5) << kind;
        if (type == FoodType::TieBanShao) EXPECT_TRUE(kind >= 1 && kind <= 3) << kind;
    }
    // Five skewers, three meats, beer and edamame make 10. Together with the ranges checked above,
    // this count proves that no kind was left out.
    EXPECT_EQ(kinds.size(), 10u) << "every skewer and every meat, beer and edamame";
    // Indices count orders from 0. Patience is already below the initial 25 s at the first order,
    // holds at 15 s up to index 22, and drops to 12 s at index 23.
    EXPECT_FLOAT_EQ(draw.patience[0], 21.5f);
    EXPECT_FLOAT_EQ(draw.patience[13], 15);
    EXPECT_FLOAT_EQ(draw.patience[22], 15) << "no shrink at the floor";
    EXPECT_FLOAT_EQ(draw.patience[23], 12);
    EXPECT_FLOAT_EQ(draw.patience[51], 8);
    EXPECT_FLOAT_EQ(draw.perDish[19], 1);
    // The time per dish holds at 1 through the twentieth order and first shrinks at the
    // twenty-first, reaching 0.5 by the last one drawn.
    EXPECT_FLOAT_EQ(draw.perDish[20], 0.9f);
    EXPECT_FLOAT_EQ(draw.perDish[51], 0.5f);
}

}  // namespace
