// The fair's levels as the factory builds them from the table: order items
// with their kinds and option digits, a last ordinary level that opens
// nothing, and the endless level's drawn orders, pace and first reward.

#include "stores/ChunJie/chun_jie_kitchen.h"
#include "stores/store_levels.h"

#include "stores/ChunJie/stations/chun_jie_config.h"

#include "playerdata/data/user_defaults.h"

#include <map>

namespace {

using gamecore::FoodType;
using gamecore::LevelNumber;

using ChunJieLevels = test::StoreLevels<test::ChunJieKitchen>;

// Builds levels by number and compares what they hold with fixed expectations. An item's text goes
// through ParseFoodConfig, which yields a dish type and a record that the dish's own From reads
// back as a config. The endless level is sampled instead: DrawEndless hands the drawn dishes to a
// callback that tallies kinds and sauces, and returns the opening dishes and the pace for the
// checks after it. The first reward depends on a saved flag, so that level is asked for again once
// the flag is set.
TEST_F(ChunJieLevels, OrderItemsReadKindsAndOptionsFromTheirDigits) {
    auto level = Level(380);
    struct Case {
        const char* item;
        FoodType type;
        int kind;  // rice cake or stir-fry
        chunjie::LaRouConfig meat;
        chunjie::KaoJiConfig chicken;
    };
    // Digits a dish has no use for change nothing: "35*9" is still the plain basin feast and
    // "37*35" is kind 3. For meat each of the two digits sets one flag, so "38*01" gives {false,
    // true}; for chicken a digit of 2 counts as yes.
    for (const Case& c :
         {Case{"35", FoodType::PenCai, 0, {}, {}}, Case{"35*9", FoodType::PenCai, 0, {}, {}},
          Case{"36*2", FoodType::NianGao, 2, {}, {}}, Case{"37*3", FoodType::ChunJieChaoCai, 3, {}, {}},
          Case{"37*35", FoodType::ChunJieChaoCai, 3, {}, {}},
          Case{"38*01", FoodType::LaRou, 0, {false, true}, {}},
          Case{"38*10", FoodType::LaRou, 0, {true, false}, {}},
          Case{"38*00", FoodType::LaRou, 0, {false, false}, {}},
          Case{"39*0", FoodType::KaoJi, 0, {}, {false}}, Case{"39*2", FoodType::KaoJi, 0, {}, {true}}}) {
        SCOPED_TRACE(c.item);
        gamecore::FoodConfig food = level->ParseFoodConfig(c.item);
        EXPECT_EQ(food.type, c.type);
        EXPECT_EQ(food.config == nullptr, c.type == FoodType::PenCai) << "only the basin feast has no record";
        // Columns that do not belong to the row's dish are filler, and these checks by type keep
        // them from being compared.
        if (c.type == FoodType::NianGao)
            EXPECT_EQ(chunjie::NianGaoConfig::From(food.config.get()).type, c.kind);
        if (c.type == FoodType::ChunJieChaoCai)
            EXPECT_EQ(chunjie::ChunJieChaoCaiConfig::From(food.config.get()).type, c.kind);
        if (c.type == FoodType::LaRou) EXPECT_EQ(chunjie::LaRouConfig::From(food.config.get()), c.meat);
        if (c.type == FoodType::KaoJi) EXPECT_EQ(chunjie::KaoJiConfig::From(food.config.get()), c.chicken);
    }
}

TEST_F(ChunJieLevels, TheFairStandsOutsideTheChainOfStores) {
    EXPECT_EQ(Level(351)->nextLevelIndex, LevelNumber{352});
    EXPECT_EQ(Level(386)->nextLevelIndex, gamecore::kNoLevel) << "the last ordinary level opens nothing";
    EXPECT_EQ(Level(387)->nextLevelIndex, gamecore::kNoLevel);
    EXPECT_EQ(Level(362)->GetNormalCustomerOrders().size(), 15u);
    EXPECT_EQ(Level(351)->customerLimit, 4);
    EXPECT_FALSE(Level(381)->balanceDoubleCoinEnabled);
}

TEST_F(ChunJieLevels, TheEndlessLevelDrawsFromItsBagWithTheKindsAndOptionsOfEachDish) {
    auto level = Level(387);
    std::map<int, int> cakeKinds, stirFryKinds;
    int sauces = 0, meats = 0;
    test::EndlessDraw draw = DrawEndless(*level, 400, [&](const gamecore::FoodConfig& food) {
        if (food.type == FoodType::NianGao) ++cakeKinds[chunjie::NianGaoConfig::From(food.config.get()).type];
        if (food.type == FoodType::ChunJieChaoCai)
            ++stirFryKinds[chunjie::ChunJieChaoCaiConfig::From(food.config.get()).type];
        if (food.type == FoodType::LaRou) {
            auto meat = chunjie::LaRouConfig::From(food.config.get());
            ++meats;
            // Each flag adds 0 or 1, so one piece of meat adds up to 2; that is why the share
            // checked below divides by twice the meats.
            sauces += meat.haveJiang1 + meat.haveJiang2;
        }
    });
    // The counts 3 + 3 + 3 + 2 + 1 make up the twelve, so they are exact whatever order the dishes
    // come out in. Comparing whole maps also catches a dish type that is not listed.
    EXPECT_EQ(draw.firstFour, (std::map<FoodType, int>{{FoodType::PenCai, 3},
                                                       {FoodType::NianGao, 3},
                                                       {FoodType::ChunJieChaoCai, 3},
                                                       {FoodType::LaRou, 2},
                                                       {FoodType::KaoJi, 1}}))
        << "one bag of twelve in four orders";
    EXPECT_EQ(cakeKinds.size(), 2u) << "rice cakes of kinds 1 and 2 only";
    EXPECT_TRUE(cakeKinds.contains(1) && cakeKinds.contains(2));
    EXPECT_EQ(stirFryKinds.size(), 3u) << "stir-fries of kinds 1 to 3";
    EXPECT_NEAR(double(sauces) / (2 * meats), 0.25, 0.06) << "each sauce one time in four";
    EXPECT_FLOAT_EQ(draw.patience[0], 19.5f);
    EXPECT_FLOAT_EQ(draw.patience[16], 12);
    // Neighbouring indexes pin where a step falls: patience is 12 at 21 and 10 at 22, and perDish
    // is 1 at 18 and 0.9 at 19.
    EXPECT_FLOAT_EQ(draw.patience[21], 12);
    EXPECT_FLOAT_EQ(draw.patience[22], 10);
    EXPECT_FLOAT_EQ(draw.patience[46], 6);
    EXPECT_FLOAT_EQ(draw.perDish[18], 1);
    EXPECT_FLOAT_EQ(draw.perDish[19], 0.9f);
    EXPECT_FLOAT_EQ(draw.perDish[43], 0.5f);
    EXPECT_FLOAT_EQ(level->customerInterval, 3);
}

TEST_F(ChunJieLevels, TheEndlessFirstRewardIsTheGrandmotherUnlessSheIsAlreadyThere) {
    EXPECT_EQ(Level(387)->endlessReward1, gamecore::EndlessRewardType::Customer_N1_Grandma);
    playerdata::UserDefaults::SetBool("Is_More_Anim_Grandma_Unlock", true);
    EXPECT_EQ(Level(387)->endlessReward1, gamecore::EndlessRewardType::Diamond_200);
    EXPECT_EQ(Level(387)->endlessReward2, gamecore::EndlessRewardType::Diamond_20);
}

}  // namespace
