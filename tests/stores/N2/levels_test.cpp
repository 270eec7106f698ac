// The lantern stall's levels as the factory builds them from the table:
// order items in the stall's own codes, orders that ask only for what the
// level's sources show, where the last levels lead, what passing opens, and
// the endless level's dumplings that take at most one of their toppings.

#include "stores/N2/n2_kitchen.h"
#include "stores/store_levels.h"

#include <algorithm>

namespace {

using gamecore::FoodType;
using gamecore::LevelNumber;
using n2::HeDengConfig;
using n2::HuaDengConfig;
using n2::TangYuanConfig;
using n2::ZhaTangYuanConfig;

using LanternLevels = test::StoreLevels<test::N2Kitchen>;

// A river lantern's second digit names its topping, 1 or 2: "4*12" is the
// first type with the second topping, not a lantern with a topping "on".
TEST_F(LanternLevels, OrderItemsNameTheDishesByTheStallsCodes) {
    // A case fills in the config of its own dish and leaves the other three at their defaults; the
    // type decides which one is compared.
    auto level = Level(860);
    struct Case {
        const char* item;
        FoodType type;
        HuaDengConfig painted;
        TangYuanConfig boiled;
        ZhaTangYuanConfig fried;
        HeDengConfig river;
    };
    // In 2*10 each digit switches one topping, here the first on and the second off. In 4*32 the 3
    // is the lantern's type and the 2 picks the second topping, so isP1 is false. Codes outside
    // the stall's four dishes, 5 and 86 here, parse to None.
    for (const Case& c :
         {Case{"1*2", FoodType::HuaDeng, {2}, {}, {}, {}},
          Case{"2*10", FoodType::TangYuan, {}, {true, false}, {}, {}},
          Case{"2*01", FoodType::TangYuan, {}, {false, true}, {}, {}},
          Case{"2*00", FoodType::TangYuan, {}, {}, {}, {}},
          Case{"3*0", FoodType::ZhaTangYuan, {}, {}, {false}, {}},
          Case{"3*1", FoodType::ZhaTangYuan, {}, {}, {true}, {}},
          Case{"4*12", FoodType::HeDeng, {}, {}, {}, {1, false}},
          Case{"4*11", FoodType::HeDeng, {}, {}, {}, {1, true}},
          Case{"4*32", FoodType::HeDeng, {}, {}, {}, {3, false}}, Case{"5*1", FoodType::None, {}, {}, {}, {}},
          Case{"86*1", FoodType::None, {}, {}, {}, {}}}) {
        SCOPED_TRACE(c.item);
        gamecore::FoodConfig food = level->ParseFoodConfig(c.item);
        EXPECT_EQ(food.type, c.type);
        // Unlike the noodle stall, every dish here carries a config, even 2*00 with nothing on it;
        // only None goes without.
        EXPECT_EQ(food.config != nullptr, c.type != FoodType::None);
        if (c.type == FoodType::HuaDeng) EXPECT_EQ(HuaDengConfig::From(food.config.get()), c.painted);
        if (c.type == FoodType::TangYuan) EXPECT_EQ(TangYuanConfig::From(food.config.get()), c.boiled);
        if (c.type == FoodType::ZhaTangYuan) EXPECT_EQ(ZhaTangYuanConfig::From(food.config.get()), c.fried);
        if (c.type == FoodType::HeDeng) EXPECT_EQ(HeDengConfig::From(food.config.get()), c.river);
    }
}

// Every option an order asks for has its source standing in that level's
// kitchen, and a level with a customer limit has an order for each customer.
TEST_F(LanternLevels, OrdersAskOnlyForSourcesTheLevelShows) {
    // Turns a parsed dish into the paths of the counter objects it needs: 4*12 gives
    // sources/lotus_1 and sources/wish, 2*01 gives sources/tangyuan and sources/sesame. A type it
    // does not handle gives an empty list, so the caller has to rule out None first.
    auto sourceOf = [](const gamecore::FoodConfig& food) -> std::vector<std::string> {
        std::vector<std::string> needed;
        if (food.type == FoodType::HuaDeng)
            needed.push_back("sources/paper_" + std::to_string(HuaDengConfig::From(food.config.get()).type));
        if (food.type == FoodType::HeDeng) {
            HeDengConfig river = HeDengConfig::From(food.config.get());
            needed.push_back("sources/lotus_" + std::to_string(river.type));
            // A river lantern has exactly one topping, so a false isP1 means the wish and not a
            // bare lantern.
            needed.push_back(river.isP1 ? "sources/candle" : "sources/wish");
        }
        if (food.type == FoodType::TangYuan) {
            TangYuanConfig boiled = TangYuanConfig::From(food.config.get());
            needed.push_back("sources/tangyuan");
            if (boiled.haveP1) needed.push_back("sources/osmanthus");
            if (boiled.haveP2) needed.push_back("sources/sesame");
        }
        if (food.type == FoodType::ZhaTangYuan) {
            needed.push_back("sources/zha");
            if (ZhaTangYuanConfig::From(food.config.get()).haveP1) needed.push_back("sources/sugar");
        }
        return needed;
    };
    // Level 887 is left out because its orders are drawn, not listed; the last test covers it.
    for (int n = 851; n <= 886; ++n) {
        SCOPED_TRACE(n);
        Open(n);
        std::vector<std::string> orders = level->GetNormalCustomerOrders();
        if (level->customerLimit > 0) EXPECT_EQ(orders.size(), size_t(level->customerLimit));
        // The visitor's order is kept apart from the normal ones and joins the list only after the
        // count check, which it would otherwise throw off by one.
        if (!level->NpcOrder().empty()) orders.push_back(level->NpcOrder());
        for (const std::string& order : orders) {
            // Splits the order at its semicolons. For "1*1;1*1;2*00" the items start at 0, 4 and
            // 8; the last search finds no semicolon, min cuts the end to the length 12, and 13
            // ends the loop. The <= makes an empty order or a trailing semicolon yield an empty
            // item, which is then checked instead of skipped.
            for (size_t at = 0; at <= order.size();) {
                size_t end = std::min(order.find(';', at), order.size());
                gamecore::FoodConfig food = level->ParseFoodConfig(order.substr(at, end - at));
                at = end + 1;
                // Without this an unreadable item would pass unnoticed, since None needs no
                // sources.
                ASSERT_NE(food.type, FoodType::None) << order;
                for (const std::string& source : sourceOf(food))
                    EXPECT_TRUE(Find(source).activeInHierarchy()) << order << " needs " << source;
            }
        }
        // The kitchen goes before the next Open, so Find cannot meet a source left standing from
        // the level before.
        world.DestroyNow(*kitchen);
    }
}

TEST_F(LanternLevels, RowsAsTheTableWritesThem) {
    auto first = Level(851);
    EXPECT_EQ(first->NpcOrder(), "1*1;1*1;2*00");
    EXPECT_EQ(first->customerLimit, 4);
    // Index 5 is the sixth order, compared as raw text, so the sequence of its dishes counts as
    // well.
    EXPECT_EQ(Level(858)->GetNormalCustomerOrders()[5], "3*0;1*2") << "fried dumplings listed first";
    EXPECT_EQ(Level(885)->nextLevelIndex, LevelNumber{886});
    EXPECT_EQ(Level(886)->nextLevelIndex, gamecore::kNoLevel) << "the stall's last level leads nowhere";
    EXPECT_EQ(Level(887)->nextLevelIndex, gamecore::kNoLevel);
}

TEST_F(LanternLevels, PassingALevelOpensItsUpgradesAndTheFirstRecommendsThePots) {
    auto& data = playerdata::UserDataMgr::Instance();
    struct Case {
        int level;
        std::vector<int> opened, guides;
    };
    // The lists name what a pass must leave open or done; anything more that it opens goes
    // unnoticed. An empty list, as for level 872's upgrades, checks nothing.
    for (const Case& c :
         {Case{851, {861, 871, 872, 873}, {851001, 851002, 851003, 851004, 851005, 851006, 851007}},
          Case{853, {881, 882, 883}, {853001, 853002, 853003}},
          Case{855, {891}, {855001, 855002, 855003, 855004}}, Case{872, {}, {873001}}, Case{873, {863}, {}},
          Case{876, {893}, {876001}}}) {
        SCOPED_TRACE(c.level);
        Open(c.level);
        // The pass is reported directly with one star, so these effects need neither a played
        // level nor a better result.
        level->OnLevelPass(gamecore::LevelState::Star1);
        for (int item : c.opened) EXPECT_TRUE(data.GetItemIsOpenUpgrade(gamecore::UpgradeItem{item})) << item;
        for (int id : c.guides) EXPECT_TRUE(data.GetGuideIdIsDone(id)) << id;
        world.DestroyNow(*kitchen);
    }
    // Level 866 is not among the cases, so its upgrade must still be closed although the later 876
    // has been passed.
    EXPECT_FALSE(data.GetItemIsOpenUpgrade(gamecore::UpgradeItem{892})) << "the second lotus opens in 866";
    // Read after all six passes, so this also shows that the later ones did not replace the
    // recommendation.
    EXPECT_EQ(data.GetUpgradeRecommendItem(gamecore::StoreNumber{802}), 871);
    EXPECT_EQ(data.GetUpgradeRecommendCoin(gamecore::StoreNumber{802}), 600);
}

// The endless dumplings take one topping of the two or none, never both;
// river lanterns always one of theirs; and the pace rises to its floor.
TEST_F(LanternLevels, TheEndlessDumplingsTakeAtMostOneToppingAndThePaceQuickens) {
    auto level = Level(887);
    std::map<std::pair<bool, bool>, int> boiled;
    const std::pair<bool, bool> both{true, true}, first{true, false}, second{false, true},
        plain{false, false};
    int river = 0, withCandle = 0;
    // The callback sees each drawn dish and tallies its options. Two hundred draws give the shares
    // below enough dishes to settle and bring the patience to its floor.
    auto draw = DrawEndless(*level, 200, [&](const gamecore::FoodConfig& food) {
        if (food.type == FoodType::TangYuan) {
            TangYuanConfig dish = TangYuanConfig::From(food.config.get());
            ++boiled[{dish.haveP1, dish.haveP2}];
        }
        if (food.type == FoodType::HeDeng) {
            ++river;
            withCandle += HeDengConfig::From(food.config.get()).isP1;
        }
    });
    // Asks with contains because boiled[both] would itself add an entry for the pair.
    EXPECT_FALSE(boiled.contains(both));
    int all = 0;
    for (auto& [options, n] : boiled) all += n;
    // The bounds are loose because the draw is random. Of 300 boiled dishes, each single topping
    // must come more than 100 times, and plain ones at least once but fewer than 60 times.
    EXPECT_GT(boiled[first], all / 3);
    EXPECT_GT(boiled[second], all / 3);
    EXPECT_GT(boiled[plain], 0);
    EXPECT_LT(boiled[plain], all / 5);
    EXPECT_GT(withCandle, 0);
    EXPECT_LT(withCandle, river) << "both toppings come";
    EXPECT_FLOAT_EQ(draw.patience.back(), 8) << "down to its floor";
}

}  // namespace
