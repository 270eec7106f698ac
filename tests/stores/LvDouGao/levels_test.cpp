// The stall's levels as the factory builds them from the table: order items
// with their option digits, where the passes lead, what they open and
// recommend, which option sources stand, and the endless level's drawn
// orders and quickening pace.

#include "stores/LvDouGao/lv_dou_gao_kitchen.h"
#include "stores/store_levels.h"

namespace {

using gamecore::FoodType;
using gamecore::LevelNumber;
using lvdougao::LvDaGunConfig;
using lvdougao::LvDouGaoConfig;
using lvdougao::LvDouGaoShape;
using lvdougao::LvDouGaoType;
using lvdougao::ZhuChaConfig;
using lvdougao::ZhuChaType;

using LvDouGaoLevels = test::StoreLevels<test::LvDouGaoKitchen>;

// Any digit but 0 asks for a roll's topping, and digits beyond those a dish
// reads are not read; the sliced cake reads none. (A code the table does not
// know stops the table from loading, so no order can carry one.)
TEST_F(LvDouGaoLevels, OrderItemsReadTheirDigitsAsOptions) {
    auto level = Level(1740);
    // Each row fills just the config its dish is compared by; the other two stay at their defaults
    // and are not looked at.
    struct Case {
        const char* item;
        FoodType type;
        bool hasOptions;
        LvDouGaoConfig cake;
        LvDaGunConfig roll;
        ZhuChaConfig tea;
    };
    for (const Case& c : {
             // After the star a cake reads topping, stamp and P1, in that order: 010 gives T0, S1
             // and no P1, while 2119 gives T2, S1 and P1 and leaves the 9 unread. A roll reads P1
             // and then P2, so the 2 in 2*12 counts as true.
             Case{"1*010", FoodType::LvDouGao, true, {LvDouGaoType::T0, LvDouGaoShape::S1, false}, {}, {}},
             Case{"1*120", FoodType::LvDouGao, true, {LvDouGaoType::T1, LvDouGaoShape::S2, false}, {}, {}},
             Case{"1*021", FoodType::LvDouGao, true, {LvDouGaoType::T0, LvDouGaoShape::S2, true}, {}, {}},
             Case{"1*2119", FoodType::LvDouGao, true, {LvDouGaoType::T2, LvDouGaoShape::S1, true}, {}, {}},
             Case{"2*10", FoodType::LvDaGun, true, {}, {true, false}, {}},
             Case{"2*12", FoodType::LvDaGun, true, {}, {true, true}, {}},
             Case{"2*101", FoodType::LvDaGun, true, {}, {true, false}, {}},
             Case{"2*00", FoodType::LvDaGun, true, {}, {false, false}, {}},
             Case{"3*2", FoodType::ZhuCha, true, {}, {}, {ZhuChaType::T2}},
             Case{"4", FoodType::TaoPian, false, {}, {}, {}},
             Case{"4*11", FoodType::TaoPian, false, {}, {}, {}},
         }) {
        SCOPED_TRACE(c.item);
        gamecore::FoodConfig food = level->ParseFoodConfig(c.item);
        EXPECT_EQ(food.type, c.type);
        // A fatal check, so a row that expects options ends the test here if there is no config,
        // before From is handed a null pointer below.
        ASSERT_EQ(food.config != nullptr, c.hasOptions);
        if (c.type == FoodType::LvDouGao) EXPECT_EQ(LvDouGaoConfig::From(food.config.get()), c.cake);
        if (c.type == FoodType::LvDaGun) EXPECT_EQ(LvDaGunConfig::From(food.config.get()), c.roll);
        if (c.type == FoodType::ZhuCha) EXPECT_EQ(ZhuChaConfig::From(food.config.get()), c.tea);
    }
    // T0 matches nothing but T0, and a cake with P1 does not pass for one without it. The last
    // check compares with a copy, so it holds by the values and not by being the same object.
    LvDouGaoConfig plain{LvDouGaoType::T0, LvDouGaoShape::S1, false};
    EXPECT_FALSE(plain.Compare({LvDouGaoType::T1, LvDouGaoShape::S1, false})) << "plain is no topping";
    EXPECT_FALSE(plain.Compare({LvDouGaoType::T0, LvDouGaoShape::S1, true}));
    EXPECT_TRUE(plain.Compare(plain.Copy()));
}

TEST_F(LvDouGaoLevels, RowsAsTheTableWritesThem) {
    auto first = Level(1701);
    EXPECT_EQ(first->nextLevelIndex, LevelNumber{1702});
    EXPECT_EQ(first->npcType, gamecore::NpcType::Naturalist);
    // Semicolons part the dishes, each written as a food code, a star and its digits: one plain
    // cake stamped S1, then two topped T1 with the same stamp.
    EXPECT_EQ(first->NpcOrder(), "1*010;1*110;1*110");
    EXPECT_EQ(first->customerLimit, 3);
    auto timed = Level(1704);
    EXPECT_EQ(timed->timeLimit, 50);
    EXPECT_EQ(timed->propLiKeShuState, gamecore::PropState::Recommend);
    // The index below counts from zero and wraps over the eight strings, so customer 8 gets string
    // 8 % 8 = 0. Both size checks are fatal because the dish at [1] is read next.
    ASSERT_EQ(timed->GetNormalCustomerOrders().size(), 8u);
    ASSERT_EQ(timed->GetNormalCustomerOrder(8).size(), 2u)
        << "the ninth customer takes the first string again";
    EXPECT_EQ(timed->GetNormalCustomerOrder(8)[1].type, FoodType::LvDaGun);
    EXPECT_TRUE(Level(1706)->noKaoHu);
    EXPECT_TRUE(Level(1713)->noAbandon);
    EXPECT_EQ(Level(1745)->npcType, gamecore::NpcType::Reporter);
    EXPECT_EQ(Level(1745)->nextLevelIndex, gamecore::kNoLevel) << "the street's last stall leads nowhere";
    EXPECT_EQ(Level(1746)->nextLevelIndex, gamecore::kNoLevel);
}

TEST_F(LvDouGaoLevels, PassingALevelOpensItsUpgradesAndTheFirstRecommendsThePot) {
    auto& data = playerdata::UserDataMgr::Instance();
    // Items and levels share a number range: 1711 is an upgrade in the first row and a level in a
    // later one. A guide id is the level times 1000 plus its step, so 1701008 is step 8 of level
    // 1701.
    struct Case {
        int level;
        std::vector<int> opened, guides;
    };
    // No item or guide id stands in two rows, so a row cannot pass on what an earlier one opened.
    for (const Case& c :
         {Case{1701, {1711, 1712}, {1701001, 1701002, 1701003, 1701004, 1701005, 1701006, 1701007, 1701008}},
          Case{1703, {1721, 1722, 1723}, {1703001, 1703002, 1703003, 1703004}},
          Case{1705, {1731, 1732}, {1705001, 1705002, 1705003}},
          Case{1708, {1741, 1742, 1743}, {1708001, 1708002, 1708003}}, Case{1711, {}, {1711001}},
          Case{1715, {1724}, {1715001}}, Case{1719, {1733}, {1719001}}, Case{1723, {1713}, {1723001}},
          Case{1728, {1725}, {1728001}}, Case{1733, {1714}, {1733001}}}) {
        SCOPED_TRACE(c.level);
        Open(c.level);
        level->OnLevelPass(gamecore::LevelState::Star1);
        for (int item : c.opened) EXPECT_TRUE(data.GetItemIsOpenUpgrade(gamecore::UpgradeItem{item})) << item;
        for (int id : c.guides) EXPECT_TRUE(data.GetGuideIdIsDone(id)) << id;
    }
    // Read after all ten passes, so the recommendation also has to outlast the later levels'
    // passes.
    EXPECT_EQ(data.GetUpgradeRecommendItem(gamecore::StoreNumber{1701}), 1711);
    EXPECT_EQ(data.GetUpgradeRecommendCoin(gamecore::StoreNumber{1701}), 600);
}

// The options stand from the levels that open them on, each with its dish.
TEST_F(LvDouGaoLevels, TheOptionSourcesStandOnlyWhereTheirLevelsOpenThem) {
    // Listed in the order the levels open them, which makes every row below a run of trues
    // followed by falses. A new option has to take its place here and in each row's shown list.
    const char* options[] = {"sources/cake_t2", "sources/roll_p1", "sources/tea_t2",
                             "sources/s2",      "sources/roll_p2", "sources/cake_p1"};
    struct Case {
        int level;
        std::vector<bool> shown;  // in the order above
        bool rolls, tea, sliced;
    };
    // The rows sit on both sides of each change: the dishes appear between 1701 and 1710 with no
    // option yet, then two more options stand at 1715, at 1723 and at 1733.
    for (const Case& c : {Case{1701, {false, false, false, false, false, false}, false, false, false},
                          Case{1710, {false, false, false, false, false, false}, true, true, true},
                          Case{1715, {true, true, false, false, false, false}, true, true, true},
                          Case{1723, {true, true, true, true, false, false}, true, true, true},
                          Case{1733, {true, true, true, true, true, true}, true, true, true}}) {
        SCOPED_TRACE(c.level);
        OpenFresh(c.level);
        for (size_t i = 0; i < c.shown.size(); ++i)
            EXPECT_EQ(Find(options[i]).activeSelf(), c.shown[i]) << options[i];
        EXPECT_TRUE(Find("sources/cake_t1").activeSelf() && Find("sources/s1").activeSelf())
            << "the cake's first topping and stamp stand in every one";
        // The paste goes with the rolls and the batter with the sliced cakes, so a source never
        // stands without the station it feeds.
        EXPECT_EQ(Find("sources/dousha").activeSelf(), c.rolls);
        EXPECT_EQ(Find("rolls").activeSelf(), c.rolls);
        EXPECT_EQ(Find("tea").activeSelf(), c.tea);
        EXPECT_EQ(Find("sources/batter").activeSelf(), c.sliced);
    }
}

TEST_F(LvDouGaoLevels, TheEndlessOrdersDrawFromTheBagAndThePaceQuickens) {
    auto level = Level(1746);
    int cakes = 0, cakesWithP1 = 0, rolls = 0, rollsWithP2 = 0, firstCount = 0;
    std::map<FoodType, int> firstBag;
    auto draw = DrawEndless(*level, 60, [&](const gamecore::FoodConfig& food) {
        // Counts every dish drawn, whatever its type; the old value is compared, so 0 to 13 pass
        // and exactly fourteen dishes are tallied.
        if (firstCount++ < 14) ++firstBag[food.type];
        if (food.type == FoodType::LvDouGao) {
            ++cakes;
            cakesWithP1 += LvDouGaoConfig::From(food.config.get()).haveP1;
        }
        if (food.type == FoodType::LvDaGun) {
            ++rolls;
            rollsWithP2 += LvDaGunConfig::From(food.config.get()).haveP2;
        }
    });
    // 4 + 4 + 3 + 3 makes the fourteen. The counts are compared and not the order, and a dish of
    // any other type would add a key and fail.
    EXPECT_EQ(
        firstBag,
        (std::map<FoodType, int>{
            {FoodType::LvDouGao, 4}, {FoodType::LvDaGun, 4}, {FoodType::ZhuCha, 3}, {FoodType::TaoPian, 3}}))
        << "the first fourteen dishes empty the bag";
    // The draw is random, so only the bounds are held: P1 must turn up on some cakes but not on
    // all, and likewise P2 on the rolls.
    EXPECT_GT(cakesWithP1, 0);
    EXPECT_LT(cakesWithP1, cakes);
    EXPECT_GT(rollsWithP2, 0);
    EXPECT_LT(rollsWithP2, rolls);
    EXPECT_FLOAT_EQ(draw.patience[0], 19.5f);
    EXPECT_FLOAT_EQ(draw.patience[23], 15);
    EXPECT_FLOAT_EQ(draw.patience[47], 8);
    // Indexes count from zero, so the twentieth entry still has the full 1 and the twenty-first is
    // the first at 0.9.
    EXPECT_FLOAT_EQ(draw.perDish[19], 1);
    EXPECT_FLOAT_EQ(draw.perDish[20], 0.9f);
    EXPECT_FLOAT_EQ(draw.perDish[51], 0.5f);
    EXPECT_FLOAT_EQ(level->endlessInitTime, 38) << "the clock";
}

}  // namespace
