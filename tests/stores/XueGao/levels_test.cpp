// The stall's levels as the factory builds them from the table: order items
// with their option digits, where the passes lead, what they open and what
// the first level recommends, the flags that show the stall's optional
// sources, and the endless level's pace.

#include "stores/XueGao/xue_gao_kitchen.h"
#include "stores/store_levels.h"

#include "gamecore/bus/game_event_behaviour.h"
#include "gamecore/level/store_level.h"

namespace {

using gamecore::FoodType;
using gamecore::LevelNumber;
using xuegao::BaoBingConfig;
using xuegao::ToppingConfig;
using xuegao::XueGaoColor;
using xuegao::XueGaoConfig;
using xuegao::XueGaoShape;

using XueGaoLevels = test::StoreLevels<test::XueGaoKitchen>;

// All the items here carry digits and must yield a config, even "107*0", whose single option is
// off.
TEST_F(XueGaoLevels, OrderItemsReadTheirDigitsAsOptions) {
    auto level = Level(1096);
    struct Case {
        const char* item;
        FoodType type;
        XueGaoConfig lolly;
        BaoBingConfig ice;
        ToppingConfig topping;
    };
    // For dish 106 the digits are numbers, not switches: "106*12" is shape 1 in colour 2, and the
    // 0 in "106*20" means no colour. For the other dishes a digit is an on or off flag, so
    // "108*01" turns on just the second topping.
    for (const Case& c :
         {Case{"106*12", FoodType::XueGao, {XueGaoShape::Shape1, XueGaoColor::Color2}, {}, {}},
          Case{"106*20", FoodType::XueGao, {XueGaoShape::Shape2, XueGaoColor::None}, {}, {}},
          Case{"108*01", FoodType::BaoBing, {}, {false, true}, {}},
          Case{"108*10", FoodType::BaoBing, {}, {true, false}, {}},
          Case{"107*0", FoodType::ShuangPiNai, {}, {}, {false}},
          Case{"109*1", FoodType::TianTong, {}, {}, {true}}}) {
        SCOPED_TRACE(c.item);
        gamecore::FoodConfig food = level->ParseFoodConfig(c.item);
        EXPECT_EQ(food.type, c.type);
        // Ends the test on a null config before From is given it.
        ASSERT_NE(food.config, nullptr);
        if (c.type == FoodType::XueGao) EXPECT_EQ(XueGaoConfig::From(food.config.get()), c.lolly);
        if (c.type == FoodType::BaoBing) EXPECT_EQ(BaoBingConfig::From(food.config.get()), c.ice);
        // These two dishes share one config type with a single flag, so they share the last column
        // too.
        if (c.type == FoodType::ShuangPiNai || c.type == FoodType::TianTong)
            EXPECT_EQ(ToppingConfig::From(food.config.get()), c.topping);
    }
}

TEST_F(XueGaoLevels, PassesLeadOnToTheNextStoreAndTheEndlessLevelLeadsNowhere) {
    EXPECT_EQ(Level(1051)->nextLevelIndex, LevelNumber{1052});
    EXPECT_EQ(Level(1051)->customerLimit, 3);
    // Level 1095 leads to 1101 and passes over 1096, so the endless level stands outside the chain
    // of passes.
    EXPECT_EQ(Level(1095)->nextLevelIndex, LevelNumber{1101});
    EXPECT_EQ(Level(1096)->nextLevelIndex, gamecore::kNoLevel);
}

// The flags are read on all 46 levels from 1051 to 1096, so a flag that opens early, opens late or
// closes again later is caught. For baoBingP1IsOpen that means false up to 1058 and true from 1059
// on.
TEST_F(XueGaoLevels, TheFlagsOpenTheOptionalSourcesFromTheirLevels) {
    struct Case {
        const char* flag;
        int firstLevel;
    };
    for (const Case& c : {Case{"xueGaoColor2IsOpen", 1056}, Case{"xueGaoShape2IsOpen", 1083},
                          Case{"shuangPiNaiP1IsOpen", 1066}, Case{"baoBingP1IsOpen", 1059},
                          Case{"baoBingP2IsOpen", 1075}, Case{"tianTongP1IsOpen", 1070}}) {
        SCOPED_TRACE(c.flag);
        for (int number = 1051; number <= 1096; ++number) {
            auto level = Level(number);
            // Flag is reached through StoreLevel, and the cast gives null for a level of another
            // class, which the next line catches. The pointer is borrowed from level and ends with
            // this pass of the loop.
            auto* store = dynamic_cast<gamecore::StoreLevel*>(level.get());
            ASSERT_NE(store, nullptr);
            EXPECT_EQ(store->Flag(c.flag), number >= c.firstLevel) << number;
        }
    }
}

// Level 1053 comes before the earliest opening in the flag table above, 1056, so all six flags are
// off here.
TEST_F(XueGaoLevels, ALevelWithoutFlagsShowsOneJarAndOneMouldAndNoToppings) {
    // This has to run before Open, so that the kitchen is opened with it already in force and what
    // stays hidden is down to the level.
    AllAt(3);
    Open(1053);
    for (auto* dip : LollyStation().Items()) {
        EXPECT_TRUE(dip->srcColor1->object().activeSelf());
        EXPECT_FALSE(dip->srcColor2->object().activeSelf());
    }
    EXPECT_TRUE(Mould(1).object().activeSelf());
    EXPECT_FALSE(Mould(2).object().activeSelf());
    // The lock is the counterpart of the hidden second mould: one is shown while the other is not.
    EXPECT_TRUE(Find("sources/mould_2_lock").activeSelf());
    // activeInHierarchy is also false when a parent is switched off, so the check holds whether
    // the source itself or its holder is hidden.
    for (const char* source : {"sources/beans", "sources/mango", "sources/syrup", "sources/jelly"})
        EXPECT_FALSE(Find(source).activeInHierarchy()) << source;
}

TEST_F(XueGaoLevels, PassingALevelOpensItsUpgradesAndTheFirstRecommendsTheMoulds) {
    auto& data = playerdata::UserDataMgr::Instance();
    struct Case {
        int level;
        std::vector<int> opened;
    };
    for (const Case& c : {Case{1051, {1061, 1062, 1063, 1064, 1066}}, Case{1052, {1071, 1072}},
                          Case{1056, {1065}}, Case{1062, {1091, 1092}}, Case{1075, {1083}}}) {
        SCOPED_TRACE(c.level);
        Open(c.level);
        level->OnLevelPass(gamecore::LevelState::Star1);
        for (int item : c.opened) EXPECT_TRUE(data.GetItemIsOpenUpgrade(gamecore::UpgradeItem{item})) << item;
    }
    // Read after all five passes, so the recommendation made for the moulds must have survived the
    // later ones.
    EXPECT_EQ(data.GetUpgradeRecommendItem(gamecore::StoreNumber{1002}), 1061);
    EXPECT_EQ(data.GetUpgradeRecommendCoin(gamecore::StoreNumber{1002}), 600);
    // Divided by 1000, these ids give 1051, 1052, 1062 and 1075, which are all passed in the loop
    // above; checking them before it ends would be too early.
    for (int id : {1051001, 1051002, 1051003, 1051004, 1052001, 1062001, 1075001})
        EXPECT_TRUE(data.GetGuideIdIsDone(id)) << id;
}

// The first lesson's last step points at the dipped lolly at once, before
// the player can tap it on their own; the steps before it wait a frame.
TEST_F(XueGaoLevels, TheFirstLessonShowsItsServingStepAtOnce) {
    // Shared pointers keep the guides alive for the checks after the events that carried them are
    // over.
    std::vector<std::shared_ptr<gamecore::GuideData>> shown;
    // The listener has to exist before Open, or guides sent while the level starts would be missed
    // and the last loop would have less to check.
    auto& host = world.CreateObject("guide host").Add<gamecore::GameEventBehaviour>();
    host.AddHandler(gamecore::GameEvent::Notify_Guide_In_Game,
                    [&shown](const gamecore::EventPayload& payload) {
                        // any_cast needs the exact type that was stored, here a shared_ptr to
                        // GuideData, and throws on anything else, even a raw pointer to the same
                        // data.
                        shown.push_back(std::any_cast<std::shared_ptr<gamecore::GuideData>>(payload));
                        return true;
                    });
    Open(1051);
    // The lolly has to be on the station before the jar is tapped, since the dip is what brings up
    // the serving step.
    LollyOnStation();
    xuegao::MakeXueGaoItem& dip = *LollyStation().Items().front();
    Tap(dip.srcColor1->object());
    Wait(2.1);
    // Calling back() on an empty vector is undefined, so the test stops here if no guide came.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back()->id, 1051004);
    EXPECT_TRUE(shown.back()->isExecuteImmediately);
    // Addresses are compared, so a parent or a child of the plate would not pass as the target.
    EXPECT_EQ(shown.back()->target.get(), &dip.Plate()->object()) << "the plate is the whole target";
    // Adding 1 to i leaves out the last guide and avoids size() - 1, which would wrap round on an
    // empty list. With a single guide the loop does not run.
    for (size_t i = 0; i + 1 < shown.size(); ++i)
        EXPECT_FALSE(shown[i]->isExecuteImmediately) << shown[i]->id;
}

TEST_F(XueGaoLevels, TheEndlessLevelRunsOnATwentySecondClockAndQuickens) {
    auto level = Level(1096);
    EXPECT_EQ(level->endlessTargetCount, 60);
    EXPECT_FLOAT_EQ(level->endlessInitTime, 20);
    EXPECT_FLOAT_EQ(level->customerInterval, 2);
    // Fifty-two orders give indexes 0 to 51, just enough for the last values read below; reading
    // further needs a longer draw.
    test::EndlessDraw draw = DrawEndless(*level, 52);
    // The clock of 20 loses 0.5 an order: 19.5 for the first and 20 - 10 * 0.5 = 15 for the tenth.
    EXPECT_FLOAT_EQ(draw.patience[0], 19.5f);
    EXPECT_FLOAT_EQ(draw.patience[9], 15);
    EXPECT_FLOAT_EQ(draw.patience[22], 15) << "no shrink at the floor";
    // Index 22 still had 15, so the twenty-fourth order is where patience first falls below that
    // floor. From here it goes down in steps, to 10, 9 and 8 at the orders checked.
    EXPECT_FLOAT_EQ(draw.patience[23], 12);
    EXPECT_FLOAT_EQ(draw.patience[31], 10);
    EXPECT_FLOAT_EQ(draw.patience[39], 9);
    EXPECT_FLOAT_EQ(draw.patience[51], 8);
    EXPECT_FLOAT_EQ(draw.perDish[19], 1);
    // The per-dish factor first drops at the twenty-first order, three orders before the patience
    // does, so the two paces do not change together.
    EXPECT_FLOAT_EQ(draw.perDish[20], 0.9f);
    EXPECT_FLOAT_EQ(draw.perDish[51], 0.5f);
}

}  // namespace
