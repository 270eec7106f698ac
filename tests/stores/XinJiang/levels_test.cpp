// The stall's levels as the factory builds them from the table: order items
// with their option digits, where the passes lead, what they open, which
// topping sources stand, and the endless level's drawn orders and quickening
// pace.

#include "stores/XinJiang/xin_jiang_kitchen.h"
#include "stores/store_levels.h"

namespace {

using gamecore::FoodType;
using gamecore::LevelNumber;
using xinjiang::ToppingsConfig;
using xinjiang::WanZiTangConfig;

using XinJiangLevels = test::StoreLevels<test::XinJiangKitchen>;

// The digits after the star are read by position, so this table pins which digit sets which
// option. A dish that takes no options must come back with a null config.
TEST_F(XinJiangLevels, OrderItemsReadTheirDigitsAsOptions) {
    auto level = Level(945);
    struct Case {
        const char* item;
        FoodType type;
        bool hasOptions;
        ToppingsConfig toppings;  // vegetables, meat
        WanZiTangConfig soup;
    };
    // In "91*10" the first digit turns the vegetables on and the second leaves the meat off,
    // giving {true, false}. "93*00" still yields a config, with both toppings off, so all zeros is
    // not the same as no options. For the soup "95*10" gives {true}: the first digit decides and
    // the extra 0 does not clear it. "92*11" shows digits on a dish without options being ignored.
    for (const Case& c : {Case{"91*10", FoodType::KaoBaoZi, true, {true, false}, {}},
                          Case{"91*21", FoodType::KaoBaoZi, true, {true, true}, {}},
                          Case{"93*01", FoodType::ChaoMian, true, {false, true}, {}},
                          Case{"93*00", FoodType::ChaoMian, true, {}, {}},
                          Case{"95*0", FoodType::WanZiTang, true, {}, {false}},
                          Case{"95*10", FoodType::WanZiTang, true, {}, {true}},
                          Case{"92", FoodType::JiangNaiCha, false, {}, {}},
                          Case{"92*11", FoodType::JiangNaiCha, false, {}, {}},
                          Case{"94", FoodType::KaoChuan, false, {}, {}}}) {
        SCOPED_TRACE(c.item);
        gamecore::FoodConfig food = level->ParseFoodConfig(c.item);
        EXPECT_EQ(food.type, c.type);
        // A mismatch ends the whole test here, before the pointer is handed to From below, so the
        // remaining items go unchecked in that run.
        ASSERT_EQ(food.config != nullptr, c.hasOptions);
        // The config is compared with the column that belongs to its dish; the other column of the
        // case is just left at its default.
        if (c.type == FoodType::KaoBaoZi || c.type == FoodType::ChaoMian)
            EXPECT_EQ(ToppingsConfig::From(food.config.get()), c.toppings);
        if (c.type == FoodType::WanZiTang) EXPECT_EQ(WanZiTangConfig::From(food.config.get()), c.soup);
    }
}

TEST_F(XinJiangLevels, RowsAsTheTableWritesThem) {
    auto first = Level(901);
    EXPECT_EQ(first->nextLevelIndex, LevelNumber{902});
    EXPECT_EQ(first->npcType, gamecore::NpcType::College);
    EXPECT_EQ(first->NpcOrder(), "91*00;91*00");
    EXPECT_EQ(first->customerLimit, 3);
    EXPECT_FALSE(first->balanceDoubleCoinEnabled);
    auto timed = Level(905);
    EXPECT_EQ(timed->timeLimit, 55);
    EXPECT_EQ(timed->customerLimit, 0);
    // The size is fixed at ten so that index 10 below is the first one past the list and has to
    // wrap: 10 modulo 10 is 0.
    ASSERT_EQ(timed->GetNormalCustomerOrders().size(), 10u);
    // This must be an ASSERT, because the next check indexes element 1 and operator[] does no
    // bounds check.
    ASSERT_EQ(timed->GetNormalCustomerOrder(10).size(), 2u)
        << "the eleventh customer takes the first string again";
    EXPECT_EQ(timed->GetNormalCustomerOrder(10)[1].type, FoodType::JiangNaiCha);
    EXPECT_TRUE(Level(906)->noKaoHu);
    EXPECT_EQ(Level(906)->propNoKaoHuState, gamecore::PropState::Recommend);
    // The jump from 945 to 1001 passes over 946, so the endless level is not reached by passing
    // the one before it.
    EXPECT_EQ(Level(945)->nextLevelIndex, LevelNumber{1001})
        << "the last ordinary level leads to the next store";
    EXPECT_EQ(Level(946)->nextLevelIndex, gamecore::kNoLevel);
}

// Guide ids carry their level in front, as 901002 divided by 1000 gives 901, so a pass is expected
// to mark its own level's guides done.
TEST_F(XinJiangLevels, PassingALevelOpensItsUpgradesAndTheFirstRecommendsTheTrays) {
    auto& data = playerdata::UserDataMgr::Instance();
    struct Case {
        int level;
        std::vector<int> opened, guides;
    };
    for (const Case& c :
         {Case{901, {911, 912}, {901001, 901002, 901003}}, Case{902, {922, 921}, {902001}},
          Case{904, {931, 932, 933}, {904001, 904002, 904003}}, Case{910, {951, 952}, {910001}},
          Case{917, {942, 941}, {917001, 917002, 917003}}, Case{934, {935}, {934001}}}) {
        SCOPED_TRACE(c.level);
        // The level used on the next line is the fixture's member, not a local, so Open has to
        // come first for each case.
        Open(c.level);
        level->OnLevelPass(gamecore::LevelState::Star1);
        for (int item : c.opened) EXPECT_TRUE(data.GetItemIsOpenUpgrade(gamecore::UpgradeItem{item})) << item;
        for (int id : c.guides) EXPECT_TRUE(data.GetGuideIdIsDone(id)) << id;
    }
    // These three checks stand after the loop and see what all six passes have left behind. Level
    // 927 is not among the cases, so 914 must still be closed, and the later passes must not have
    // replaced the recommendation of 912 at 600 coins.
    EXPECT_FALSE(data.GetItemIsOpenUpgrade(gamecore::UpgradeItem{914})) << "the meat opens in 927";
    EXPECT_EQ(data.GetUpgradeRecommendItem(gamecore::StoreNumber{901}), 912);
    EXPECT_EQ(data.GetUpgradeRecommendCoin(gamecore::StoreNumber{901}), 600);
}

// The toppings stand from the levels that open them on, each with its dish.
TEST_F(XinJiangLevels, TheToppingSourcesStandOnlyWhereTheirLevelsOpenThem) {
    // The position in this array is the key to the flags below: shown[3] speaks of toppings[3],
    // the noodle meat. Reordering one without the other would test the wrong source.
    const char* toppings[] = {"sources/naan_cai", "sources/naan_rou", "sources/noodle_cai",
                              "sources/noodle_rou", "sources/chilli"};
    struct Case {
        int level;
        std::vector<bool> shown;  // in the order above
    };
    // The four levels are samples between which sources appear, not the exact opening levels. The
    // two vegetables are there by 913, the naan's meat and the chilli by 927, and the noodles'
    // meat by 934.
    for (const Case& c :
         {Case{906, {false, false, false, false, false}}, Case{913, {true, false, true, false, false}},
          Case{927, {true, true, true, false, true}}, Case{934, {true, true, true, true, true}}}) {
        SCOPED_TRACE(c.level);
        Open(c.level);
        // The loop runs over the flags, so a source added to the array without a flag in each case
        // would go unchecked.
        for (size_t i = 0; i < c.shown.size(); ++i)
            EXPECT_EQ(Find(toppings[i]).activeSelf(), c.shown[i]) << toppings[i];
        EXPECT_TRUE(Find("sources/noodles").activeSelf()) << "the noodles stand in every one";
    }
}

TEST_F(XinJiangLevels, TheEndlessOrdersDrawFromTheBagAndThePaceQuickens) {
    auto level = Level(946);
    int buns = 0, bunsWithMeat = 0, soups = 0, soupsWithChilli = 0;
    // The callback counts dishes over sixty orders; adding a bool adds 1 when the topping is there
    // and 0 when it is not.
    auto draw = DrawEndless(*level, 60, [&](const gamecore::FoodConfig& food) {
        if (food.type == FoodType::KaoBaoZi) {
            ++buns;
            bunsWithMeat += ToppingsConfig::From(food.config.get()).haveRou;
        }
        if (food.type == FoodType::WanZiTang) {
            ++soups;
            soupsWithChilli += WanZiTangConfig::From(food.config.get()).haveLaJiao;
        }
    });
    // The counts add up to 3 + 3 + 2 + 2 + 2 = 12, the whole bag, so they come out the same
    // whatever order the dishes are drawn in. The outer parentheses keep the macro from splitting
    // the map at its commas.
    EXPECT_EQ(draw.firstFour, (std::map<FoodType, int>{{FoodType::KaoBaoZi, 3},
                                                       {FoodType::ChaoMian, 3},
                                                       {FoodType::WanZiTang, 2},
                                                       {FoodType::JiangNaiCha, 2},
                                                       {FoodType::KaoChuan, 2}}))
        << "the first four orders empty the bag of twelve";
    // The toppings vary between draws, so no exact number is expected. Each pair of bounds asks
    // for at least one dish with the topping and one without, which also proves that the dish was
    // drawn at all.
    EXPECT_GT(bunsWithMeat, 0);
    EXPECT_LT(bunsWithMeat, buns);
    EXPECT_GT(soupsWithChilli, 0);
    EXPECT_LT(soupsWithChilli, soups);
    // Indexes count from 0, so patience[9] is the tenth order. The values fit a start of 20 that
    // loses 0.5 an order: 19.5 after one, 20 - 10 * 0.5 = 15 after ten. It then holds at 15 and
    // later drops to 12 and 8.
    EXPECT_FLOAT_EQ(draw.patience[0], 19.5f);
    EXPECT_FLOAT_EQ(draw.patience[9], 15);
    EXPECT_FLOAT_EQ(draw.patience[19], 15);
    EXPECT_FLOAT_EQ(draw.patience[23], 12);
    EXPECT_FLOAT_EQ(draw.patience[47], 8);
    // The first twenty orders, indexes 0 to 19, keep the full factor, and the twenty-first is the
    // first to be cut.
    EXPECT_FLOAT_EQ(draw.perDish[19], 1);
    EXPECT_FLOAT_EQ(draw.perDish[20], 0.9f);
    EXPECT_FLOAT_EQ(draw.perDish[51], 0.5f);
    EXPECT_FLOAT_EQ(draw.interval[55], 2);
}

}  // namespace
