// The stall's levels as the factory builds them from the table: the order
// digits, the rows and flags, what the passes open, the lessons that lock a
// topping until its dish is ready, and the endless level's drawn orders and
// quickening pace.

#include "stores/KaFei/ka_fei_kitchen.h"

#include "stores/KaFei/stations/items.h"
#include "stores/store_levels.h"

#include "gamecore/level/store_level.h"

namespace {

using gamecore::FoodType;
using gamecore::LevelNumber;
using kafei::KaFei12Config;
using kafei::KaFei12Type;
using kafei::PaoFuConfig;
using kafei::ZhouBianConfig;

using KaFeiLevels = test::StoreLevels<test::KaFeiKitchen>;

// The number before the star picks the dish and each digit after it sets one option. In "1*231"
// the 2 gives isT1 false, the 3 gives Ning_Meng and the last 1 gives haveP1 true. Just a 1 turns a
// yes-or-no option on: "1*320" is not T1 either, and "3*23" has both of its options off.
TEST_F(KaFeiLevels, OrderItemsReadTheirDigitsAsOptions) {
    auto level = Level(1245);
    struct Case {
        const char* item;
        FoodType type;
        KaFei12Config coffee;
        PaoFuConfig puff;
        ZhouBianConfig cup;
    };
    for (const Case& c : {Case{"1*231", FoodType::KaFei12, {false, KaFei12Type::Ning_Meng, true}, {}, {}},
                          Case{"1*110", FoodType::KaFei12, {true, KaFei12Type::Mei_Shi, false}, {}, {}},
                          Case{"1*320", FoodType::KaFei12, {false, KaFei12Type::Niu_Nai, false}, {}, {}},
                          Case{"2*100", FoodType::PaoFu, {}, {true, false, false}, {}},
                          Case{"2*211", FoodType::PaoFu, {}, {false, true, true}, {}},
                          Case{"3*11", FoodType::ZhouBian, {}, {}, {true, true}},
                          Case{"3*12", FoodType::ZhouBian, {}, {}, {true, false}},
                          Case{"3*23", FoodType::ZhouBian, {}, {}, {false, false}}}) {
        SCOPED_TRACE(c.item);
        gamecore::FoodConfig food = level->ParseFoodConfig(c.item);
        EXPECT_EQ(food.type, c.type);
        ASSERT_NE(food.config, nullptr);
        // Each case fills in the config of its own dish and leaves the other two at their
        // defaults, so the config is read back and compared as the type just checked.
        if (c.type == FoodType::KaFei12) EXPECT_EQ(KaFei12Config::From(food.config.get()), c.coffee);
        if (c.type == FoodType::PaoFu) EXPECT_EQ(PaoFuConfig::From(food.config.get()), c.puff);
        if (c.type == FoodType::ZhouBian) EXPECT_EQ(ZhouBianConfig::From(food.config.get()), c.cup);
    }
    // A leading number that stands for no dish gives type 0 and a null config, not some fallback
    // dish.
    gamecore::FoodConfig unknown = level->ParseFoodConfig("4*11");
    EXPECT_EQ(int(unknown.type), 0);
    EXPECT_EQ(unknown.config, nullptr);
}

TEST_F(KaFeiLevels, RowsAndFlagsAsTheTableWritesThem) {
    auto first = Level(1201);
    EXPECT_EQ(first->nextLevelIndex, LevelNumber{1202});
    EXPECT_EQ(first->npcType, gamecore::NpcType::RockGirl);
    EXPECT_EQ(first->customerLimit, 3);
    EXPECT_FLOAT_EQ(first->customerTimerTotal, 90);
    // The visitor's order is a semicolon-separated list of items in the digit form above: two
    // plain coffees in the T1 cup, then one in the other cup.
    EXPECT_EQ(first->NpcOrder(), "1*110;1*110;1*210");
    auto timed = Level(1204);
    EXPECT_EQ(timed->timeLimit, 62);
    EXPECT_TRUE(timed->noTimeOut);
    EXPECT_EQ(timed->propLiKeShuState, gamecore::PropState::Recommend);
    EXPECT_TRUE(timed->balanceDoubleCoinEnabled);
    EXPECT_EQ(Level(1243)->star3Count, 999);
    EXPECT_EQ(Level(1245)->nextLevelIndex, LevelNumber{1301})
        << "the last ordinary level leads to the next store";
    // The endless level stands outside the chain: 1245 passes over it to 1301, and it leads
    // nowhere itself.
    EXPECT_EQ(Level(1246)->nextLevelIndex, gamecore::kNoLevel);
    // Each flag is off before the level that brings its source, and on from there.
    struct Flag {
        const char* name;
        int from;
    };
    for (const Flag& f :
         {Flag{"paoFuT2IsOpen", 1207}, Flag{"kaFeiNiuNaiIsOpen", 1209}, Flag{"paoFuP1IsOpen", 1212},
          Flag{"zhouBianT2IsOpen", 1215}, Flag{"kaFeiP1IsOpen", 1219}, Flag{"paoFuP2IsOpen", 1223},
          Flag{"zhouBianP2IsOpen", 1228}, Flag{"kaFeiNingMengIsOpen", 1233}}) {
        SCOPED_TRACE(f.name);
        // Three levels pin each flag: paoFuT2IsOpen must be off in 1206, on in 1207 and still on
        // in the endless 1246. A flag that opens a level early or late fails one of the first two.
        for (auto [number, on] : {std::pair{f.from - 1, false}, {f.from, true}, {1246, true}}) {
            auto level = Level(number);
            // Flag is reached through StoreLevel, so the built level is cast down first; the
            // assertion ends the test before a null result could be used.
            auto* store = dynamic_cast<gamecore::StoreLevel*>(level.get());
            ASSERT_NE(store, nullptr);
            EXPECT_EQ(store->Flag(f.name), on) << number;
        }
    }
}

TEST_F(KaFeiLevels, PassingALevelOpensItsUpgradesAndTheFirstRecommendsTheDripPot) {
    auto& data = playerdata::UserDataMgr::Instance();
    struct Case {
        int level;
        std::vector<int> opened, guides;
    };
    for (const Case& c :
         {Case{1201, {1211, 1212, 1213}, {1201001, 1201002, 1201003, 1201004, 1201005, 1201006}},
          Case{1203, {1221, 1222}, {1203001, 1203005}}, Case{1205, {1231, 1233}, {1205003}},
          Case{1219, {1216}, {1219001}}, Case{1233, {1215}, {1233001}}}) {
        SCOPED_TRACE(c.level);
        Open(c.level);
        // The pass is reported straight to the opened level with nobody served, and its effects
        // are then read from the player's data.
        level->OnLevelPass(gamecore::LevelState::Star1);
        for (int item : c.opened) EXPECT_TRUE(data.GetItemIsOpenUpgrade(gamecore::UpgradeItem{item})) << item;
        for (int id : c.guides) EXPECT_TRUE(data.GetGuideIdIsDone(id)) << id;
    }
    EXPECT_FALSE(data.GetItemIsOpenUpgrade(gamecore::UpgradeItem{1225})) << "strawberries open in 1223";
    // Read after all five passes, so this also shows that the four later ones leave the first
    // level's recommendation and its coins in place.
    EXPECT_EQ(data.GetUpgradeRecommendItem(gamecore::StoreNumber{1201}), 1211);
    EXPECT_EQ(data.GetUpgradeRecommendCoin(gamecore::StoreNumber{1201}), 600);
}

// The rush locks the new topping until its dish is first ready: the sugar
// until a puff is on the plate (1212), the biscuit until coffee is in a cup
// (1219). Only the station the lesson is about locks anything.
TEST_F(KaFeiLevels, ALessonKeepsItsNewToppingLockedUntilTheDishIsReady) {
    Open(1212);
    auto& sugar = *Puffs().srcP1;
    auto& biscuit = *Coffee().srcP1;
    // The event sets the lock, so it has to be sent before isCanTap is read. The other station's
    // topping is checked beside it to show that the lock stays with the lesson's own station.
    Send(gamecore::GameEvent::Rush_Time_Started);
    EXPECT_FALSE(sugar.isCanTap);
    EXPECT_TRUE(biscuit.isCanTap);
    // The puff is put on the plate directly, without a bake or a tap, and a frame is run before
    // the unlock is read.
    PuffPlate().Add("paoFuT1");
    Frame();
    EXPECT_TRUE(sugar.isCanTap) << "the first puff on the plate unlocks it";

    // The sugar and biscuit references die with this kitchen, so the second half looks its topping
    // up again in the new one.
    world.DestroyNow(*kitchen);
    Open(1219);
    auto& topping = *Coffee().srcP1;
    Send(gamecore::GameEvent::Rush_Time_Started);
    EXPECT_FALSE(topping.isCanTap);
    EXPECT_TRUE(Puffs().srcP1->isCanTap);
    // Fills the servings without a brew. The cup must be tapped before the serving, since a board
    // without a cup refuses the pour and the topping would stay locked.
    Servings().DoFill();
    Tap(Find("sources/cup1"));
    Tap(Servings().object());
    EXPECT_TRUE(topping.isCanTap) << "the first coffee poured unlocks it";
}

TEST_F(KaFeiLevels, TheEndlessLevelDrawsFromItsBagAndThePaceQuickens) {
    auto level = Level(1246);
    std::map<FoodType, int> bag;
    int drawn = 0;
    // The callback counts dishes, not orders, so a bag may begin in one order and end in another.
    // Each eighth dish must complete 3 + 3 + 2, and the count then starts afresh; a bag left
    // part-drawn at the end goes unchecked.
    auto draw = DrawEndless(*level, 60, [&](const gamecore::FoodConfig& food) {
        ++bag[food.type];
        if (++drawn % 8 == 0) {
            EXPECT_EQ(bag, (std::map<FoodType, int>{
                               {FoodType::KaFei12, 3}, {FoodType::PaoFu, 3}, {FoodType::ZhouBian, 2}}))
                << "every eight dishes empty the bag";
            bag.clear();
        }
        if (food.type == FoodType::KaFei12)
            EXPECT_NE(KaFei12Config::From(food.config.get()).type, KaFei12Type::None)
                << "a coffee always has a kind";
    });
    // Indexes count from zero. Neighbouring entries pin the exact place of a step: patience is
    // still 16 at entry 22 and 15 at entry 23, the twenty-fourth, and perDish leaves 1 at entry
    // 20. A step moved by one entry fails one of the pair.
    EXPECT_FLOAT_EQ(draw.patience[0], 19.5f);
    EXPECT_FLOAT_EQ(draw.patience[7], 16);
    EXPECT_FLOAT_EQ(draw.patience[22], 16);
    EXPECT_FLOAT_EQ(draw.patience[23], 15);
    EXPECT_FLOAT_EQ(draw.patience[31], 12);
    EXPECT_FLOAT_EQ(draw.patience[39], 10);
    EXPECT_FLOAT_EQ(draw.patience[59], 8);
    EXPECT_FLOAT_EQ(draw.perDish[19], 1);
    EXPECT_FLOAT_EQ(draw.perDish[20], 0.9f);
    EXPECT_FLOAT_EQ(draw.perDish[51], 0.5f);
    EXPECT_FLOAT_EQ(draw.interval[55], 3) << "the customers keep coming every three seconds";
    EXPECT_FLOAT_EQ(level->endlessInitTime, 38);
    EXPECT_EQ(level->endlessTargetCount, 20);
}

}  // namespace
