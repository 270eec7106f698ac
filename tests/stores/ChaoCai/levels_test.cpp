// The stall's levels as the factory builds them from the table: stir-fry
// digits that name the ribs before the celery, where the passes lead, what
// they open, the first lesson's plate, and the endless level's drawn orders
// and quickening pace.

#include "stores/ChaoCai/chao_cai_kitchen.h"
#include "stores/store_levels.h"

#include "engine/ui/graphic.h"

namespace {

using chaocai::ChaoCaiConfig;
using chaocai::ChaoShouConfig;
using chaocai::ChengZhiConfig;
using gamecore::FoodType;
using gamecore::LevelNumber;

using ChaoCaiLevels = test::StoreLevels<test::ChaoCaiKitchen>;

// The number before the star picks the dish type and each digit after it one option of that dish.
// An item without a star, such as 84, has no options object at all.
TEST_F(ChaoCaiLevels, OrderItemsReadTheirDigitsAsOptions) {
    auto level = Level(845);
    struct Case {
        const char* item;
        FoodType type;
        bool hasOptions;
        ChaoCaiConfig stirFry;  // tofu, fish, celery, ribs
        ChengZhiConfig juice;
        ChaoShouConfig wontons;  // chili oil, greens
    };
    // Digits and fields run in different orders from the third place on: 81*0010 sets the fourth
    // field, ribs, and 81*0001 the third, celery. The juice row uses 2 rather than 1 to show that
    // a larger digit also turns the option on.
    for (const Case& c : {Case{"81*1100", FoodType::ChaoCai, true, {true, true, false, false}, {}, {}},
                          Case{"81*0010", FoodType::ChaoCai, true, {false, false, false, true}, {}, {}},
                          Case{"81*0001", FoodType::ChaoCai, true, {false, false, true, false}, {}, {}},
                          Case{"82*2", FoodType::ChengZhi, true, {}, {true}, {}},
                          Case{"83*01", FoodType::ChaoShou, true, {}, {}, {false, true}},
                          Case{"84", FoodType::ZhengDan, false, {}, {}, {}}}) {
        SCOPED_TRACE(c.item);
        gamecore::FoodConfig food = level->ParseFoodConfig(c.item);
        EXPECT_EQ(food.type, c.type);
        // This has to stop the test on a mismatch, because the readers below take the raw pointer.
        // Only the column of the row's own type is compared; the others stay at their defaults.
        ASSERT_EQ(food.config != nullptr, c.hasOptions);
        if (c.type == FoodType::ChaoCai) EXPECT_EQ(ChaoCaiConfig::From(food.config.get()), c.stirFry);
        if (c.type == FoodType::ChengZhi) EXPECT_EQ(ChengZhiConfig::From(food.config.get()), c.juice);
        if (c.type == FoodType::ChaoShou) EXPECT_EQ(ChaoShouConfig::From(food.config.get()), c.wontons);
    }
}

TEST_F(ChaoCaiLevels, RowsAsTheTableWritesThem) {
    auto first = Level(801);
    EXPECT_EQ(first->nextLevelIndex, LevelNumber{802});
    EXPECT_EQ(first->npcType, gamecore::NpcType::Grandpa);
    EXPECT_EQ(first->customerLimit, 3);
    EXPECT_FLOAT_EQ(first->customerTimerTotal, 60);
    EXPECT_FALSE(first->balanceDoubleCoinEnabled);
    EXPECT_EQ(first->NpcOrder(), "81*1100;81*1100");
    auto timed = Level(808);
    EXPECT_EQ(timed->timeLimit, 62);
    EXPECT_TRUE(timed->noKaoHu);
    EXPECT_EQ(timed->propNoKaoHuState, gamecore::PropState::Recommend);
    EXPECT_EQ(timed->GetNormalCustomerOrders().size(), 12u);
    // The index counts from zero and wraps round the twelve strings: 13 - 12 = 1, the second one.
    // The size is asserted first because the next check reads element 0.
    ASSERT_EQ(timed->GetNormalCustomerOrder(13).size(), 2u)
        << "the fourteenth customer takes the second string";
    EXPECT_EQ(timed->GetNormalCustomerOrder(13)[0].type, FoodType::ChengZhi);
    EXPECT_EQ(Level(841)->GetNormalCustomerOrders().size(), 18u);
    EXPECT_EQ(Level(842)->star3Count, 1150);
    EXPECT_EQ(Level(845)->nextLevelIndex, LevelNumber{901})
        << "the last ordinary level leads to the next store";
    EXPECT_EQ(Level(846)->nextLevelIndex, gamecore::kNoLevel);
}

TEST_F(ChaoCaiLevels, PassingALevelOpensItsUpgradesAndTheFirstRecommendsTheWoks) {
    auto& data = playerdata::UserDataMgr::Instance();
    struct Case {
        int level;
        // In these rows a guide id is the level number times 1000 plus a running number, so level
        // 803 marks 803001 and 803002.
        std::vector<int> opened, guides;
    };
    for (const Case& c :
         {Case{801, {811, 813, 814}, {801001, 801002, 801003, 801004, 801005, 801006, 801007, 801008}},
          Case{803, {821, 822, 823}, {803001, 803002}}, Case{813, {841, 842}, {813001}},
          Case{832, {812}, {832001}}}) {
        SCOPED_TRACE(c.level);
        Open(c.level);
        level->OnLevelPass(gamecore::LevelState::Star1);
        for (int item : c.opened) EXPECT_TRUE(data.GetItemIsOpenUpgrade(gamecore::UpgradeItem{item})) << item;
        for (int id : c.guides) EXPECT_TRUE(data.GetGuideIdIsDone(id)) << id;
    }
    // Player data is shared by all the cases above, so what they opened adds up. Level 832 has
    // been passed by now but 817 has not, which shows that a pass does not open the items of
    // levels skipped before it.
    EXPECT_FALSE(data.GetItemIsOpenUpgrade(gamecore::UpgradeItem{815})) << "the ribs open in 817";
    EXPECT_EQ(data.GetUpgradeRecommendItem(gamecore::StoreNumber{801}), 811);
    EXPECT_EQ(data.GetUpgradeRecommendCoin(gamecore::StoreNumber{801}), 600);
}

// From rice on the plate until the fish has joined the tofu, the first
// lesson's plate takes no tap, so it cannot be served half made.
TEST_F(ChaoCaiLevels, TheFirstLessonHoldsThePlateUntilTheFishIsOn) {
    Open(801);
    chaocai::DoneChaoCai& plate = Plate();
    // Reads the flag afresh at each call, since every portion added may change it.
    auto touchable = [&] { return plate.object().Get<engine::Graphic>()->raycastTarget; };
    plate.Add("miFan");
    EXPECT_FALSE(touchable());
    plate.Add("douFu");
    EXPECT_TRUE(plate.Holds("douFu")) << "the held plate still takes its portions";
    EXPECT_FALSE(touchable());
    plate.Add("yu");
    EXPECT_TRUE(touchable());
}

TEST_F(ChaoCaiLevels, TheEndlessStirFryHoldsTofuOrCeleryAndThePaceQuickens) {
    auto level = Level(846);
    int stirFries = 0, tofu = 0, fish = 0, ribs = 0, drawn = 0;
    std::map<FoodType, int> firstBag;
    // Sixty draws reach past index 55, the highest one read below.
    auto draw = DrawEndless(*level, 60, [&](const gamecore::FoodConfig& food) {
        // Counts dishes of every type, so it must come before the return that lets only stir-fries
        // through. The old value is compared, which takes dishes 0 to 9.
        if (drawn++ < 10) ++firstBag[food.type];
        if (food.type != FoodType::ChaoCai) return;
        ChaoCaiConfig dish = ChaoCaiConfig::From(food.config.get());
        EXPECT_NE(dish.haveDouFu, dish.haveQingCai) << "tofu or celery, never both nor neither";
        ++stirFries;
        tofu += dish.haveDouFu;
        fish += dish.haveYu;
        ribs += dish.havePaiGu;
    });
    // The order of the draws may vary, but a bag emptied once gives exact counts: 2 + 3 + 2 + 3 =
    // 10.
    EXPECT_EQ(firstBag, (std::map<FoodType, int>{{FoodType::ChaoCai, 2},
                                                 {FoodType::ChengZhi, 3},
                                                 {FoodType::ChaoShou, 2},
                                                 {FoodType::ZhengDan, 3}}))
        << "the first ten dishes empty the bag of ten tickets";
    // Makes sure the sample is large enough for the bounds below, which a handful of stir-fries
    // could miss by chance.
    EXPECT_GT(stirFries, 20);
    // Each option must turn up in some stir-fries and be absent from others. As a dish holds
    // either tofu or celery, tofu staying below the total also proves that celery was drawn.
    for (int n : {tofu, fish, ribs}) {
        EXPECT_GT(n, 0);
        EXPECT_LT(n, stirFries);
    }
    EXPECT_FLOAT_EQ(draw.patience[0], 19.5f);
    EXPECT_FLOAT_EQ(draw.patience[9], 15);
    // Neighbouring indices pin the exact customer at whom a step falls: patience is still 15 at
    // index 22 and 12 at index 23, the twenty-fourth customer. The pair 19 and 20 does the same
    // for the time per dish.
    EXPECT_FLOAT_EQ(draw.patience[22], 15);
    EXPECT_FLOAT_EQ(draw.patience[23], 12);
    EXPECT_FLOAT_EQ(draw.patience[47], 8);
    EXPECT_FLOAT_EQ(draw.perDish[19], 1);
    EXPECT_FLOAT_EQ(draw.perDish[20], 0.9f);
    EXPECT_FLOAT_EQ(draw.perDish[51], 0.5f);
    EXPECT_FLOAT_EQ(draw.interval[55], 3) << "the customers keep coming every three seconds";
}

}  // namespace
