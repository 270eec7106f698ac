// The stall's levels as the factory builds them from the table: order items
// with their option digits, where the passes lead, what they open, and the
// endless level's drawn orders, quickening pace and its magician.

#include "stores/LengMian/leng_mian_kitchen.h"
#include "stores/store_levels.h"

#include "playerdata/data/user_defaults.h"

#include <map>

namespace {

using gamecore::FoodType;
using gamecore::LevelNumber;
using lengmian::LengMianConfig;
using lengmian::TuDouConfig;

using LengMianLevels = test::StoreLevels<test::LengMianKitchen>;

// Each digit after the star is one option, and any digit but 0 turns it on, as the 2 in 51*21
// shows. Digits past the second are ignored: 51*101 reads as on, off. A dish without options gets
// no config even when digits follow, as with 52*11.
TEST_F(LengMianLevels, OrderItemsReadTheirDigitsAsOptions) {
    auto level = Level(540);
    struct Case {
        const char* item;
        FoodType type;
        bool hasOptions;
        LengMianConfig noodles;
        TuDouConfig potatoes;
    };
    for (const Case& c :
         {Case{"51*00", FoodType::LengMian, true, {}, {}},
          Case{"51*10", FoodType::LengMian, true, {true, false}, {}},
          Case{"51*01", FoodType::LengMian, true, {false, true}, {}},
          Case{"51*21", FoodType::LengMian, true, {true, true}, {}},
          Case{"51*101", FoodType::LengMian, true, {true, false}, {}},
          Case{"53*10", FoodType::TuDou, true, {}, {true, false}},
          Case{"53*01", FoodType::TuDou, true, {}, {false, true}},
          Case{"52", FoodType::SuanMeiTang, false, {}, {}},
          Case{"52*11", FoodType::SuanMeiTang, false, {}, {}}, Case{"54", FoodType::ZaoGao, false, {}, {}},
          Case{"61", FoodType::HuoGuo, false, {}, {}}}) {
        SCOPED_TRACE(c.item);
        gamecore::FoodConfig food = level->ParseFoodConfig(c.item);
        EXPECT_EQ(food.type, c.type);
        // This has to be fatal, because the lines below read through the config pointer for the
        // dishes that have options.
        ASSERT_EQ(food.config != nullptr, c.hasOptions);
        if (c.type == FoodType::LengMian) EXPECT_EQ(LengMianConfig::From(food.config.get()), c.noodles);
        if (c.type == FoodType::TuDou) EXPECT_EQ(TuDouConfig::From(food.config.get()), c.potatoes);
    }
    // Both parsed records are alive while their pointers are compared, so a reused address cannot
    // blur the result.
    EXPECT_NE(level->ParseFoodConfig("51*11").config, level->ParseFoodConfig("51*11").config)
        << "each item its own record";
}

TEST_F(LengMianLevels, RowsSettingsAndWhereThePassesLead) {
    auto first = Level(501);
    EXPECT_EQ(first->npcType, gamecore::NpcType::Cat);
    EXPECT_EQ(first->NpcOrder(), "51*00;51*00");
    EXPECT_EQ(first->customerLimit, 3);
    EXPECT_FALSE(first->balanceDoubleCoinEnabled);
    EXPECT_EQ(Level(503)->GetNormalCustomerOrder(0)[0].type, FoodType::SuanMeiTang) << "a drink alone";
    auto timed = Level(510);
    EXPECT_EQ(timed->timeLimit, 60);
    // Customers are counted from 0, so index 14 is the 15th, one past the end of a list of
    // fourteen orders, and it wraps round to the first.
    EXPECT_EQ(timed->GetNormalCustomerOrder(14)[0].type, FoodType::TuDou) << "the 15th customer starts again";
    auto last = Level(540);
    // The chain of passes runs from 540 straight to the next store. The endless level 541 is not
    // on it, and leads to no level itself.
    EXPECT_EQ(last->nextLevelIndex, LevelNumber{601}) << "on to the next store";
    EXPECT_EQ(last->GetNormalCustomerOrders().size(), 18u);
    EXPECT_EQ(last->propAutoSendState, gamecore::PropState::Recommend);
    EXPECT_TRUE(Level(531)->noTimeOut);
    EXPECT_EQ(Level(541)->nextLevelIndex, gamecore::kNoLevel);
}

TEST_F(LengMianLevels, PassingALevelOpensItsUpgradesAndTheFirstRecommendsTheGriddle) {
    auto& data = playerdata::UserDataMgr::Instance();
    struct Case {
        int level;
        std::vector<int> opened;
    };
    // One star is enough to open the upgrades. The passes build up on the same player data, so the
    // checks after the loop see the result of all five.
    for (const Case& c : {Case{501, {513, 514, 512, 511}}, Case{503, {521, 522}}, Case{505, {531, 532, 533}},
                          Case{512, {541, 542}}, Case{528, {516}}}) {
        SCOPED_TRACE(c.level);
        Open(c.level);
        level->OnLevelPass(gamecore::LevelState::Star1);
        for (int item : c.opened) EXPECT_TRUE(data.GetItemIsOpenUpgrade(gamecore::UpgradeItem{item})) << item;
    }
    // Four more levels have been passed since 501, and the recommendation is still the one that
    // the first pass made.
    EXPECT_EQ(data.GetUpgradeRecommendItem(gamecore::StoreNumber{501}), 513);
    EXPECT_EQ(data.GetUpgradeRecommendCoin(gamecore::StoreNumber{501}), 500);
    // None of these lessons was played here; passing the level marks them done. An id is the level
    // number followed by a three-digit step, so 505003 is the third step of level 505.
    for (int id : {501001, 501002, 501003, 501004, 501005, 503001, 505001, 505002, 505003, 512001, 528001})
        EXPECT_TRUE(data.GetGuideIdIsDone(id)) << id;
}

TEST_F(LengMianLevels, TheEndlessLevelBringsTheMagicianOnlyOnThreeStars) {
    using playerdata::UserDefaults;
    // The two-star pass must come first: the unlock is kept in the user defaults, and after a
    // three-star pass the check for a locked magician would find it already open.
    for (auto [state, unlocked] :
         {std::pair{gamecore::LevelState::Star2, false}, {gamecore::LevelState::Star3, true}}) {
        Open(541);
        level->OnLevelPass(state);
        EXPECT_EQ(UserDefaults::GetBool(UserDefaults::Is_More_Anim_Magician_Unlock), unlocked);
    }
}

TEST_F(LengMianLevels, TheEndlessLevelDrawsEveryDishThreeTimesInFourOrdersAndQuickens) {
    auto level = Level(541);
    EXPECT_EQ(level->endlessTargetCount, 60);
    EXPECT_FLOAT_EQ(level->endlessInitTime, 16);
    EXPECT_TRUE(level->noAbandon && level->noTimeOut && !level->noKaoHu);
    EXPECT_EQ(level->endlessReward1, gamecore::EndlessRewardType::Customer_Magician);
    // With 56 draws the last index is 55, the highest one read below; fewer draws would leave
    // those reads out of range.
    test::EndlessDraw draw = DrawEndless(*level, 56);
    // Four dishes three times each make twelve portions over four orders, an average of three an
    // order.
    EXPECT_EQ(draw.firstFour, (std::map<FoodType, int>{{FoodType::LengMian, 3},
                                                       {FoodType::SuanMeiTang, 3},
                                                       {FoodType::TuDou, 3},
                                                       {FoodType::ZaoGao, 3}}));
    EXPECT_FLOAT_EQ(draw.patience[0], 14.5f);
    // From 14.5 to 10 over nine orders the patience drops by 0.5 an order on average. It then
    // holds at 10 for the next order before it falls further, to 8 and at last 2.
    EXPECT_FLOAT_EQ(draw.patience[9], 10);
    EXPECT_FLOAT_EQ(draw.patience[10], 10) << "no lowering at the floor";
    EXPECT_FLOAT_EQ(draw.patience[19], 8);
    EXPECT_FLOAT_EQ(draw.patience[55], 2);
    // The time per dish has its own steps: it is still 1 at index 14, drops to 0.9 at index 15,
    // stays there for the next order and has reached 0.5 by index 55.
    EXPECT_FLOAT_EQ(draw.perDish[14], 1);
    EXPECT_FLOAT_EQ(draw.perDish[15], 0.9f);
    EXPECT_FLOAT_EQ(draw.perDish[16], 0.9f);
    EXPECT_FLOAT_EQ(draw.perDish[55], 0.5f);
}

}  // namespace
