// The stall's levels as the factory builds them from the table: order items
// whose digits are not in the options' order, where the passes lead, what
// they open, and the endless level's drawn orders and quickening pace.

#include "stores/DanZai/dan_zai_kitchen.h"
#include "stores/store_levels.h"

namespace {

using danzai::DanZaiConfig;
using danzai::ShaoXianCaoConfig;
using danzai::ZZBConfig;
using gamecore::FoodType;
using gamecore::LevelNumber;

using DanZaiLevels = test::StoreLevels<test::DanZaiKitchen>;

// The first digit pair of "73" and "74" runs against the field order: "73*10" sets the second
// field, fruit, and "73*01" the first, ice cream. For buns "0100" sets the first field alone and
// "1010" the second and third. In "74*20" the 2 counts like a 1, so a digit is read as set or not
// set.
TEST_F(DanZaiLevels, OrderItemsReadTheirDigitsAsOptions) {
    auto level = Level(745);
    // Just the config that belongs to the row's type is compared; the other two stay empty.
    // hasOptions is about the config object and not its content: "73*00" has one with nothing set,
    // while "72" has none.
    struct Case {
        const char* item;
        FoodType type;
        bool hasOptions;
        ZZBConfig bun;            // chocolate bun, cream bun, cookie, doughnut
        DanZaiConfig waffle;      // ice cream, fruit
        ShaoXianCaoConfig jelly;  // beans, pearls
    };
    for (const Case& c : {Case{"71*1010", FoodType::ZangZangBao, true, {false, true, true, false}, {}, {}},
                          Case{"71*0100", FoodType::ZangZangBao, true, {true, false, false, false}, {}, {}},
                          Case{"71*1111", FoodType::ZangZangBao, true, {true, true, true, true}, {}, {}},
                          Case{"73*10", FoodType::DanZai, true, {}, {false, true}, {}},
                          Case{"73*01", FoodType::DanZai, true, {}, {true, false}, {}},
                          Case{"73*00", FoodType::DanZai, true, {}, {}, {}},
                          Case{"74*10", FoodType::ShaoXianCao, true, {}, {}, {false, true}},
                          Case{"74*01", FoodType::ShaoXianCao, true, {}, {}, {true, false}},
                          Case{"74*20", FoodType::ShaoXianCao, true, {}, {}, {false, true}},
                          Case{"72", FoodType::NaiCha, false, {}, {}, {}}}) {
        SCOPED_TRACE(c.item);
        gamecore::FoodConfig food = level->ParseFoodConfig(c.item);
        EXPECT_EQ(food.type, c.type);
        // An assertion, because it ends the test before a missing config could reach one of the
        // From calls below.
        ASSERT_EQ(food.config != nullptr, c.hasOptions);
        if (c.type == FoodType::ZangZangBao) EXPECT_EQ(ZZBConfig::From(food.config.get()), c.bun);
        if (c.type == FoodType::DanZai) EXPECT_EQ(DanZaiConfig::From(food.config.get()), c.waffle);
        if (c.type == FoodType::ShaoXianCao) EXPECT_EQ(ShaoXianCaoConfig::From(food.config.get()), c.jelly);
    }
}

TEST_F(DanZaiLevels, RowsAsTheTableWritesThem) {
    auto first = Level(701);
    EXPECT_EQ(first->nextLevelIndex, LevelNumber{702});
    EXPECT_EQ(first->npcType, gamecore::NpcType::Cartoonist);
    EXPECT_EQ(first->customerLimit, 3);
    EXPECT_FLOAT_EQ(first->customerTimerTotal, 60);
    EXPECT_FALSE(first->balanceDoubleCoinEnabled);
    EXPECT_EQ(first->NpcOrder(), "71*1010;71*1010");
    auto timed = Level(706);
    EXPECT_EQ(timed->timeLimit, 72);
    EXPECT_TRUE(timed->noTimeOut);
    EXPECT_EQ(timed->propLiKeShuState, gamecore::PropState::Recommend);
    EXPECT_EQ(timed->GetNormalCustomerOrders().size(), 12u);
    // Customers are counted from 0, so index 12 is the thirteenth. With 12 order strings it wraps
    // round to string 0. The size is asserted first because the next check reads the second dish.
    ASSERT_EQ(timed->GetNormalCustomerOrder(12).size(), 2u)
        << "the thirteenth customer takes the first string";
    EXPECT_EQ(timed->GetNormalCustomerOrder(12)[1].type, FoodType::NaiCha);
    EXPECT_EQ(Level(738)->GetNormalCustomerOrders().size(), 18u);
    EXPECT_EQ(Level(743)->star3Count, 1299);
    EXPECT_EQ(Level(745)->nextLevelIndex, LevelNumber{801})
        << "the last ordinary level leads to the next store";
    EXPECT_EQ(Level(746)->nextLevelIndex, gamecore::kNoLevel);
}

// The levels are passed by a direct call and not played, so the guide ids become done through the
// pass itself, without their steps having been followed.
TEST_F(DanZaiLevels, PassingALevelOpensItsUpgradesAndTheFirstRecommendsTheSteamers) {
    auto& data = playerdata::UserDataMgr::Instance();
    struct Case {
        int level;
        std::vector<int> opened, guides;
    };
    for (const Case& c :
         {Case{701, {711, 712, 714, 715}, {701001, 701002, 701003, 701004, 701005}},
          Case{702, {741, 742}, {702001}}, Case{711, {731}, {711001, 711002}}, Case{733, {732}, {733001}}}) {
        SCOPED_TRACE(c.level);
        Open(c.level);
        level->OnLevelPass(gamecore::LevelState::Star1);
        for (int item : c.opened) EXPECT_TRUE(data.GetItemIsOpenUpgrade(gamecore::UpgradeItem{item})) << item;
        for (int id : c.guides) EXPECT_TRUE(data.GetGuideIdIsDone(id)) << id;
    }
    // Checked after the loop, so none of the four passes may have opened it.
    EXPECT_FALSE(data.GetItemIsOpenUpgrade(gamecore::UpgradeItem{713})) << "the chocolate bun opens in 708";
    // Also read after the last pass: item 711 at 600 coins must still be the recommendation then.
    EXPECT_EQ(data.GetUpgradeRecommendItem(gamecore::StoreNumber{701}), 711);
    EXPECT_EQ(data.GetUpgradeRecommendCoin(gamecore::StoreNumber{701}), 600);
}

// The dishes are drawn, so their mix is checked with lower bounds, while the first bag and the
// pace have exact values.
TEST_F(DanZaiLevels, TheEndlessLevelDrawsBunsAlwaysWithABunAndQuickens) {
    auto level = Level(746);
    int buns = 0, both = 0, chocolateOnly = 0, drawn = 0;
    std::map<FoodType, int> firstBag;
    auto draw = DrawEndless(*level, 60, [&](const gamecore::FoodConfig& food) {
        // Counted before the return below, so that dishes of other types enter the tally too. The
        // test of drawn < 10 uses the value before the increment, which takes in dishes 0 to 9.
        if (drawn++ < 10) ++firstBag[food.type];
        if (food.type != FoodType::ZangZangBao) return;
        ZZBConfig bun = ZZBConfig::From(food.config.get());
        EXPECT_TRUE(bun.haveNaiYouBao || bun.haveQiaoKeLiBao) << "every dirty bun holds a bun";
        ++buns;
        // A bool adds 0 or 1. Buns with both kinds and buns with chocolate alone are counted
        // apart, to show that the cream bun is not always part of the order.
        both += bun.haveNaiYouBao && bun.haveQiaoKeLiBao;
        chocolateOnly += bun.haveQiaoKeLiBao && !bun.haveNaiYouBao;
    });
    EXPECT_EQ(firstBag, (std::map<FoodType, int>{{FoodType::ZangZangBao, 2},
                                                 {FoodType::NaiCha, 4},
                                                 {FoodType::DanZai, 2},
                                                 {FoodType::ShaoXianCao, 2}}))
        << "the first ten dishes empty the bag of ten tickets";
    EXPECT_GT(both, 0);
    EXPECT_GT(chocolateOnly, 0);
    EXPECT_GT(buns, 20);
    // Patience falls by half a second per customer at first: 19.5 at index 0, less 18 times 0.5,
    // gives 10.5 at index 18, and one more step gives 10 at index 19. It then holds at 10 up to
    // index 22 and is 9 at index 23.
    EXPECT_FLOAT_EQ(draw.patience[0], 19.5f);
    EXPECT_FLOAT_EQ(draw.patience[18], 10.5f);
    EXPECT_FLOAT_EQ(draw.patience[19], 10);
    EXPECT_FLOAT_EQ(draw.patience[22], 10);
    EXPECT_FLOAT_EQ(draw.patience[23], 9);
    EXPECT_FLOAT_EQ(draw.patience[51], 6);
    EXPECT_FLOAT_EQ(draw.perDish[18], 1);
    EXPECT_FLOAT_EQ(draw.perDish[19], 0.9f) << "the refill drops one customer before the pace quickens";
    // The interval changes one index later than the time per dish: that one is already lower at
    // 19, while the interval is still 3 there and becomes 2 at 20.
    EXPECT_FLOAT_EQ(draw.interval[19], 3);
    EXPECT_FLOAT_EQ(draw.interval[20], 2);
    EXPECT_FLOAT_EQ(draw.perDish[55], 0.5f);
}

}  // namespace
