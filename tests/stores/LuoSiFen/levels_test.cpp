// The stall's levels as the factory builds them from the table: order items
// and their digits, where the passes lead, what they open, the lessons that
// need a script, and the endless level's drawn orders and quickening pace.

#include "stores/LuoSiFen/luo_si_fen_kitchen.h"
#include "stores/store_levels.h"

namespace {

using gamecore::FoodType;
using gamecore::LevelNumber;
using luosifen::FenJiaoConfig;
using luosifen::LuoSiFenConfig;

using LuoSiFenLevels = test::StoreLevels<test::LuoSiFenKitchen>;

// Each item is a dish code, a star and then one digit per option. The factory's level parses it,
// and the parsed config is read back through the config type that suits the dish.
TEST_F(LuoSiFenLevels, OrderItemsReadTheirDigitsAsOptions) {
    auto level = Level(1145);
    struct Case {
        const char* item;
        FoodType type;
        LuoSiFenConfig two;  // snail noodles and shrimp cakes
        // A row fills only the config its dish uses. The other stays at its default and is not
        // compared.
        FenJiaoConfig one;   // dumplings and tea
    };
    // In "3*01" the first digit is P1 and the second P2, so the cake lacks P1 and has P2. "4*10"
    // gives tea only its P1, because the tea config has no place for the second digit.
    for (const Case& c :
         {Case{"1*10", FoodType::LuoSiFen, {true, false}, {}},
          Case{"1*11", FoodType::LuoSiFen, {true, true}, {}}, Case{"2*1", FoodType::FenJiao, {}, {true}},
          Case{"3*01", FoodType::XiaBing, {false, true}, {}}, Case{"4*0", FoodType::GuoCha, {}, {false}},
          Case{"4*00", FoodType::GuoCha, {}, {false}}, Case{"4*10", FoodType::GuoCha, {}, {true}}}) {
        SCOPED_TRACE(c.item);
        gamecore::FoodConfig food = level->ParseFoodConfig(c.item);
        EXPECT_EQ(food.type, c.type);
        // The parsed config comes back through a general pointer, so the dish type must decide
        // which From reads it.
        if (c.type == FoodType::LuoSiFen || c.type == FoodType::XiaBing)
            EXPECT_EQ(LuoSiFenConfig::From(food.config.get()), c.two);
        else
            EXPECT_EQ(FenJiaoConfig::From(food.config.get()), c.one) << "only the first digit counts";
    }
    EXPECT_EQ(level->ParseFoodConfig("5*1").type, FoodType{0}) << "a code the stall has not orders nothing";
}

TEST_F(LuoSiFenLevels, RowsAsTheTableWritesThem) {
    auto first = Level(1101);
    EXPECT_EQ(first->nextLevelIndex, LevelNumber{1102});
    EXPECT_EQ(first->npcType, gamecore::NpcType::LittleC);
    EXPECT_EQ(first->customerLimit, 3);
    EXPECT_FLOAT_EQ(first->customerTimerTotal, 60);
    EXPECT_FALSE(first->balanceDoubleCoinEnabled);
    // The visitor's order stays one raw string here, with a semicolon between dishes, so this is
    // two bowls with P1 and without P2.
    EXPECT_EQ(first->NpcOrder(), "1*10;1*10");
    EXPECT_EQ(first->openFoodTypes, std::vector<FoodType>{FoodType::LuoSiFen});
    auto timed = Level(1103);
    EXPECT_EQ(timed->timeLimit, 45);
    EXPECT_TRUE(timed->noTimeOut);
    ASSERT_EQ(timed->GetNormalCustomerOrders().size(), 6u);
    // Customers are counted from zero and there are six strings, so index 6 wraps round to string
    // 0. The size is asserted first because the next check reads element 0.
    ASSERT_EQ(timed->GetNormalCustomerOrder(6).size(), 1u)
        << "the seventh customer takes the first string again";
    EXPECT_EQ(timed->GetNormalCustomerOrder(6)[0].type, FoodType::LuoSiFen);
    // This list holds the unparsed strings, so the search below must match a customer's whole
    // order, both dishes together.
    auto tea = Level(1108)->GetNormalCustomerOrders();
    EXPECT_NE(std::find(tea.begin(), tea.end(), "1*10;4*00"), tea.end());
    EXPECT_EQ(Level(1132)->NpcOrder(), "3*11;3*11;4*1");
    EXPECT_EQ(Level(1141)->GetNormalCustomerOrders().size(), 18u);
    EXPECT_EQ(Level(1145)->nextLevelIndex, LevelNumber{1201})
        << "the last ordinary level leads to the next store";
    EXPECT_EQ(Level(1146)->nextLevelIndex, gamecore::kNoLevel);
    EXPECT_EQ(Level(1146)->npcType, gamecore::NpcType::None);
}

TEST_F(LuoSiFenLevels, PassingALevelOpensItsUpgradesAndTheFirstRecommendsThePots) {
    auto& data = playerdata::UserDataMgr::Instance();
    struct Case {
        int level;
        std::vector<int> opened, guides;
    };
    // A guide id is the level number followed by three digits, so 1101004 belongs to level 1101.
    // Level 1113 opens no upgrade, and only its guide is checked.
    for (const Case& c :
         {Case{1101, {1111, 1112, 1113, 1114}, {1101001, 1101004, 1101007}},
          Case{1102, {1121, 1122}, {1102001}}, Case{1104, {1131, 1132, 1133}, {1104001, 1104003}},
          Case{1106, {1141, 1142}, {1106001}}, Case{1109, {1115}, {1109001, 1109002}},
          Case{1113, {}, {1113001}}, Case{1118, {1134}, {1118001, 1118005}}, Case{1126, {1143}, {1126001}},
          Case{1132, {1135}, {1132001}}}) {
        SCOPED_TRACE(c.level);
        Open(c.level);
        // Open has put the row's level into the fixture's level, and it is passed without a
        // customer being served. The opened items and finished guides are then read from the
        // shared player data.
        level->OnLevelPass(gamecore::LevelState::Star1);
        for (int item : c.opened) EXPECT_TRUE(data.GetItemIsOpenUpgrade(gamecore::UpgradeItem{item})) << item;
        for (int id : c.guides) EXPECT_TRUE(data.GetGuideIdIsDone(id)) << id;
    }
    // Read after all nine passes, so this also requires that no later level replaces the first
    // one's recommendation.
    EXPECT_EQ(data.GetUpgradeRecommendItem(gamecore::StoreNumber{1101}), 1111);
    EXPECT_EQ(data.GetUpgradeRecommendCoin(gamecore::StoreNumber{1101}), 600);
}

// The first lesson goes broth first: from the visitor's order until the
// broth is in the bowl, the noodles take no touch.
TEST_F(LuoSiFenLevels, TheFirstLessonHoldsTheNoodlesUntilTheBrothIsIn) {
    Open(1101);
    auto& noodles = Noodles();
    // Stops the test here if the station has no noodle source, since the lines below dereference
    // it.
    ASSERT_TRUE(noodles.srcFen);
    Send(gamecore::GameEvent::NPC_Dian_Can);
    EXPECT_FALSE(noodles.srcFen->isCanTap);
    // This only cooks the broth, which stays in the pot. The tap on the pot moves it to a bowl,
    // and that is what frees the noodles.
    MakeBroth();
    Tap(BrothPot().tapArea->object());
    EXPECT_TRUE(noodles.srcFen->isCanTap);
}

// The shrimp-cake lesson fries at once from the visitor's order until it
// ends, and passing the level ends it even midway.
TEST_F(LuoSiFenLevels, TheShrimpCakeLessonFriesAtOnceUntilThePass) {
    Open(1118);
    // The cast gives null if the factory built 1118 as any other kind of level, and the assert
    // then ends the test before the flag is read.
    auto* lesson = dynamic_cast<luosifen::XiaBingLesson*>(level);
    ASSERT_NE(lesson, nullptr);
    // Checked before the order, so that the true below can only come from the visitor's event.
    EXPECT_FALSE(lesson->xiaBingInstantForGuide);
    Send(gamecore::GameEvent::NPC_Dian_Can);
    EXPECT_TRUE(lesson->xiaBingInstantForGuide);
    // No cake has been fried yet, so the lesson is still midway and the pass itself must clear the
    // flag.
    level->OnLevelPass(gamecore::LevelState::Star1);
    EXPECT_FALSE(lesson->xiaBingInstantForGuide);
}

TEST_F(LuoSiFenLevels, TheEndlessNoodlesAlwaysHaveP1AndThePaceQuickens) {
    auto level = Level(1146);
    EXPECT_EQ(level->levelType, gamecore::LevelType::Endless);
    EXPECT_FLOAT_EQ(level->endlessInitTime, 28);
    int noodles = 0, withP2 = 0, cakes = 0, cakeP1 = 0, cakeP2 = 0, drawn = 0;
    std::map<FoodType, int> firstBag;
    auto draw = DrawEndless(*level, 60, [&](const gamecore::FoodConfig& food) {
        // This counts dishes rather than customers: drawn runs from 0 to 9 for the ten that go
        // into firstBag.
        if (drawn++ < 10) ++firstBag[food.type];
        if (food.type == FoodType::LuoSiFen) {
            LuoSiFenConfig bowl = LuoSiFenConfig::From(food.config.get());
            EXPECT_TRUE(bowl.haveP1) << "snail noodles always come with P1";
            ++noodles;
            withP2 += bowl.haveP2;
        }
        if (food.type == FoodType::XiaBing) {
            LuoSiFenConfig cake = LuoSiFenConfig::From(food.config.get());
            ++cakes;
            cakeP1 += cake.haveP1;
            cakeP2 += cake.haveP2;
        }
    });
    // The counts must match exactly, 3 + 2 + 3 + 2 = 10, whatever order the dishes were drawn in.
    EXPECT_EQ(
        firstBag,
        (std::map<FoodType, int>{
            {FoodType::LuoSiFen, 3}, {FoodType::FenJiao, 2}, {FoodType::XiaBing, 3}, {FoodType::GuoCha, 2}}))
        << "the first ten dishes empty the bag of ten tickets";
    // Each optional part must turn up at least once and be left out at least once. A dish that was
    // never drawn fails too, as 0 is not above 0.
    for (auto [n, of] : {std::pair{withP2, noodles}, {cakeP1, cakes}, {cakeP2, cakes}}) {
        EXPECT_GT(n, 0);
        EXPECT_LT(n, of);
    }
    EXPECT_FLOAT_EQ(draw.patience[0], 19.5f);
    EXPECT_FLOAT_EQ(draw.patience[7], 16);
    // Entries count from zero. Numbers 22 and 23 stand on either side of a step, which pins the
    // drop from 16 to 15 to that exact place.
    EXPECT_FLOAT_EQ(draw.patience[22], 16);
    EXPECT_FLOAT_EQ(draw.patience[23], 15);
    EXPECT_FLOAT_EQ(draw.patience[24], 15);
    EXPECT_FLOAT_EQ(draw.patience[31], 12);
    EXPECT_FLOAT_EQ(draw.patience[47], 8);
    EXPECT_FLOAT_EQ(draw.perDish[19], 1);
    // Entry 19 is still at 1, so the first cut to 0.9 falls exactly on entry 20. Entries 51 and 59
    // both read 0.5.
    EXPECT_FLOAT_EQ(draw.perDish[20], 0.9f);
    EXPECT_FLOAT_EQ(draw.perDish[51], 0.5f);
    EXPECT_FLOAT_EQ(draw.perDish[59], 0.5f);
    EXPECT_FLOAT_EQ(draw.interval[55], 3) << "the customers keep coming every three seconds";
}

}  // namespace
