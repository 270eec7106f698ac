// The stall's levels as the factory builds them from the table: order items
// with their digits as skewers and toppings, how wraps compare, where the
// passes lead and what they open, which option sources stand, and the
// endless level's drawn orders and quickening pace.

#include "stores/ShanDong/shan_dong_kitchen.h"
#include "stores/store_levels.h"

#include "stores/ShanDong/stations/shan_dong_config.h"

namespace {

using gamecore::FoodType;
using gamecore::LevelNumber;
using shandong::YangTangConfig;
using shandong::ZiBoBingConfig;
using shandong::ZiBoChuanType;
constexpr auto T1 = ZiBoChuanType::Type1;
constexpr auto T2 = ZiBoChuanType::Type2;

using ShanDongLevels = test::StoreLevels<test::ShanDongKitchen>;

// The items are handed straight to the parser, so the level serves only as its owner and its own
// orders play no part.
TEST_F(ShanDongLevels, OrderItemsReadTheirDigitsAsSkewersAndToppings) {
    auto level = Level(1545);
    // Only the config that fits the type is compared; the other stays at its default.
    struct Case {
        const char* item;
        FoodType type;
        ZiBoBingConfig wrap;
        YangTangConfig soup;
    };
    // After the star a wrap has two skewer places and a scallion flag. A place's digit names the
    // kind, not a count, and 0 leaves the place empty: "1*120" is one skewer of each kind, "1*020"
    // a single kind-2 skewer, and "1*221" two of kind 2 with the scallions. A soup's two digits
    // are its two toppings in order. The last rows show that 5 and 0 are read as the vegetable
    // pancake, just like 4.
    for (const Case& c :
         {Case{"1*100", FoodType::ZiBoBing, {false, {T1}}, {}},
          Case{"1*120", FoodType::ZiBoBing, {false, {T1, T2}}, {}},
          Case{"1*020", FoodType::ZiBoBing, {false, {T2}}, {}},
          Case{"1*221", FoodType::ZiBoBing, {true, {T2, T2}}, {}},
          Case{"2*10", FoodType::YangTang, {}, {true, false}},
          Case{"2*01", FoodType::YangTang, {}, {false, true}}, Case{"3", FoodType::PaJi, {}, {}},
          Case{"4", FoodType::CaiJianBing, {}, {}}, Case{"5", FoodType::CaiJianBing, {}, {}},
          Case{"0", FoodType::CaiJianBing, {}, {}}}) {
        SCOPED_TRACE(c.item);
        gamecore::FoodConfig food = level->ParseFoodConfig(c.item);
        EXPECT_EQ(food.type, c.type);
        // Chicken and pancakes have no options, so their config pointer stays null; code that
        // reads a config has to look at the type first, as the branches below do.
        EXPECT_EQ(food.config != nullptr, c.type == FoodType::ZiBoBing || c.type == FoodType::YangTang);
        if (c.type == FoodType::ZiBoBing) {
            ZiBoBingConfig got = ZiBoBingConfig::From(food.config.get());
            // This compares the lists element by element, so the parser must also keep the digits'
            // order, which Compare() would not notice.
            EXPECT_EQ(got.types, c.wrap.types);
            EXPECT_EQ(got.haveP1, c.wrap.haveP1);
        }
        if (c.type == FoodType::YangTang) EXPECT_EQ(YangTangConfig::From(food.config.get()), c.soup);
    }
}

TEST_F(ShanDongLevels, WrapsCompareTheirSkewersInAnyOrder) {
    ZiBoBingConfig ordered{false, {T1, T2}};
    EXPECT_TRUE(ZiBoBingConfig({false, {T2, T1}}).Compare(ordered));
    // Every skewer of the shorter wrap is found in the longer one, so a comparison that only
    // searched for each skewer would wrongly match them.
    EXPECT_FALSE(ZiBoBingConfig({false, {T1}}).Compare({false, {T1, T1}})) << "the count counts";
    EXPECT_FALSE(ZiBoBingConfig({true, {T1, T2}}).Compare(ordered)) << "and the scallions";
    // Growing the copy to three skewers must leave the original at two, or changing one wrap's
    // config would change another's.
    ZiBoBingConfig copy = ordered.Copy();
    copy.types.push_back(T1);
    EXPECT_EQ(ordered.types.size(), 2u) << "a copy holds its own skewers";
}

TEST_F(ShanDongLevels, RowsAsTheTableWritesThem) {
    auto first = Level(1501);
    EXPECT_EQ(first->nextLevelIndex, LevelNumber{1502});
    EXPECT_EQ(first->npcType, gamecore::NpcType::Driver);
    // One order string for each of the three customers; by the digit rule the last one asks for
    // two kind-1 skewers.
    EXPECT_EQ(first->NpcOrder(), "1*100;1*100;1*110");
    EXPECT_EQ(first->customerLimit, 3);
    auto timed = Level(1542);
    EXPECT_EQ(timed->timeLimit, 80);
    ASSERT_EQ(timed->GetNormalCustomerOrders().size(), 18u);
    // Customers count from 0, so with 18 strings index 18 wraps round to index 0.
    EXPECT_EQ(timed->GetNormalCustomerOrder(18).size(), timed->GetNormalCustomerOrder(0).size())
        << "the nineteenth customer takes the first string again";
    EXPECT_TRUE(Level(1505)->noKaoHu);
    EXPECT_EQ(Level(1545)->nextLevelIndex, LevelNumber{1601})
        << "the last ordinary level leads to the next store";
    EXPECT_EQ(Level(1546)->nextLevelIndex, gamecore::kNoLevel);
}

TEST_F(ShanDongLevels, PassingALevelOpensItsUpgradesAndTheFirstRecommendsTheGrill) {
    auto& data = playerdata::UserDataMgr::Instance();
    // Where a lesson has several steps, the guides listed may be just its first and last id, or
    // the last alone, not the whole run.
    struct Case {
        int level;
        std::vector<int> opened, guides;
    };
    for (const Case& c :
         {Case{1501, {1511, 1512, 1513, 1514}, {1501001, 1501006}},
          Case{1503, {1521, 1522, 1523}, {1503001, 1503004}}, Case{1506, {1531, 1532}, {1506004}},
          Case{1509, {1541, 1542}, {1509001, 1509005}}, Case{1513, {1524}, {1513001}},
          Case{1518, {1515}, {1518001}}, Case{1525, {1525}, {1525001}}, Case{1533, {1516}, {1533001}}}) {
        SCOPED_TRACE(c.level);
        Open(c.level);
        level->OnLevelPass(gamecore::LevelState::Star1);
        for (int item : c.opened) EXPECT_TRUE(data.GetItemIsOpenUpgrade(gamecore::UpgradeItem{item})) << item;
        for (int id : c.guides) EXPECT_TRUE(data.GetGuideIdIsDone(id)) << id;
    }
    // Read after all eight levels have been passed, so the recommendation must still be the one
    // from 1501, whose pass opened item 1511; the later passes may not replace it.
    EXPECT_EQ(data.GetUpgradeRecommendItem(gamecore::StoreNumber{1501}), 1511);
    EXPECT_EQ(data.GetUpgradeRecommendCoin(gamecore::StoreNumber{1501}), 600);
}

// The options' sources stand from the levels that open them on; the plain
// sources in every level with their dish.
TEST_F(ShanDongLevels, TheOptionSourcesStandOnlyWhereTheirLevelsOpenThem) {
    // The order matters: the flags in each case below are matched to these paths by index.
    const char* options[] = {"sources/soup_p1", "sources/chuan2", "wrap/stock_2", "sources/soup_p2",
                             "sources/wrap_p1"};
    struct Case {
        int level;
        std::vector<bool> shown;  // in the order above
    };
    // Level 1512 comes just before the first option and shows none. From then on the options add
    // up and none goes away again. Level 1518 brings two objects at once, since the second kind of
    // skewer needs both its source and its stock.
    for (const Case& c :
         {Case{1512, {false, false, false, false, false}}, Case{1513, {true, false, false, false, false}},
          Case{1518, {true, true, true, false, false}}, Case{1525, {true, true, true, true, false}},
          Case{1533, {true, true, true, true, true}}}) {
        SCOPED_TRACE(c.level);
        Open(c.level);
        // activeInHierarchy() also counts the parents, so a source under a switched-off parent is
        // taken as hidden. The stations further down are asked for their own switch with
        // activeSelf().
        for (size_t i = 0; i < c.shown.size(); ++i)
            EXPECT_EQ(Find(options[i]).activeInHierarchy(), c.shown[i]) << options[i];
        for (const char* plain :
             {"sources/bing", "sources/chuan1", "sources/bones", "sources/chicken", "sources/sheet"})
            EXPECT_TRUE(Find(plain).activeInHierarchy()) << plain;
    }
    // An early level is needed here, because the cases above all lie beyond 1509, by which every
    // dish has had its first lesson.
    Open(1502);
    EXPECT_TRUE(Find("wrap").activeSelf()) << "the wrap station stands in every level";
    EXPECT_FALSE(Find("soup").activeSelf()) << "the others only with their dish";
    EXPECT_FALSE(Find("pancake").activeSelf());
}

TEST_F(ShanDongLevels, TheEndlessOrdersDrawFromTheBagAndThePaceQuickens) {
    auto level = Level(1546);
    int wraps = 0, wrapsWithScallions = 0, soups = 0, soupsWithChilli = 0;
    std::map<FoodType, int> firstBag;
    int drawn = 0;
    // Sixty draws reach past index 51, the highest one read below, and give both toppings room to
    // turn up and to be left out.
    auto draw = DrawEndless(*level, 60, [&](const gamecore::FoodConfig& food) {
        if (drawn++ < 14) ++firstBag[food.type];
        if (food.type == FoodType::ZiBoBing) {
            ZiBoBingConfig wrap = ZiBoBingConfig::From(food.config.get());
            EXPECT_TRUE(wrap.types.size() == 1 || wrap.types.size() == 2) << "one or two skewers, never none";
            ++wraps;
            wrapsWithScallions += wrap.haveP1;
        }
        if (food.type == FoodType::YangTang) {
            ++soups;
            soupsWithChilli += YangTangConfig::From(food.config.get()).haveP2;
        }
    });
    // Strict bounds on both sides: the topping must appear on some dishes and be missing from
    // others, without fixing how often it is drawn.
    EXPECT_GT(wrapsWithScallions, 0);
    EXPECT_LT(wrapsWithScallions, wraps);
    EXPECT_GT(soupsWithChilli, 0);
    EXPECT_LT(soupsWithChilli, soups);
    // The indices sit at the edges of the pace's stretches. Patience falls by 3.5 over the first
    // seven steps, is 16 at both 7 and 22, and drops to 15 at 23. The time per dish likewise is
    // still 1 at index 19 and 0.9 at 20. Moving a boundary by one customer therefore breaks a
    // check.
    EXPECT_FLOAT_EQ(draw.patience[0], 19.5f);
    EXPECT_FLOAT_EQ(draw.patience[7], 16);
    EXPECT_FLOAT_EQ(draw.patience[22], 16);
    EXPECT_FLOAT_EQ(draw.patience[23], 15);
    EXPECT_FLOAT_EQ(draw.patience[47], 8);
    EXPECT_FLOAT_EQ(draw.perDish[19], 1);
    EXPECT_FLOAT_EQ(draw.perDish[20], 0.9f);
    EXPECT_FLOAT_EQ(draw.perDish[51], 0.5f);
}

}  // namespace
