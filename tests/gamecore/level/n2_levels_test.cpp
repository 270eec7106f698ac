// The lantern stall's level table as the game reads it: order items in the
// stall's own codes, orders that ask only for what the level's sources offer,
// and where the last levels lead. The table is read from its source until the
// stall opens in the game.

#include "gamecore/level/level_table.h"
#include "gamecore/level/store_level.h"

#include "yaml_tree.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using gamecore::FoodType;
using gamecore::LevelNumber;
using gamecore::LevelTable;

std::shared_ptr<const LevelTable> Read() {
    static const std::shared_ptr<const LevelTable> table = [] {
        const std::string shown = "assets/stores/N2/levels.yaml";
        return LevelTable::FromJson(packer::ReadYaml(std::string(LL_SOURCE_DIR) + "/" + shown, shown), shown);
    }();
    return table;
}

const LevelTable& Table() { return *Read(); }

// A river lantern's second digit names its topping, 1 or 2: "4*12" is the
// first type with the second topping, not a lantern with a topping "on".
TEST(N2Levels, OrderItemsNameTheDishesByTheStallsCodes) {
    struct Case {
        const char* item;
        FoodType type;
        std::vector<int> options;
    };
    for (const Case& c : {Case{"1*2", FoodType::HuaDeng, {2}}, Case{"2*10", FoodType::TangYuan, {1, 0}},
                          Case{"2*01", FoodType::TangYuan, {0, 1}}, Case{"2*00", FoodType::TangYuan, {0, 0}},
                          Case{"3*0", FoodType::ZhaTangYuan, {0}}, Case{"3*1", FoodType::ZhaTangYuan, {1}},
                          Case{"4*12", FoodType::HeDeng, {1, 2}}, Case{"4*31", FoodType::HeDeng, {3, 1}},
                          Case{"5*1", FoodType::None, {}}, Case{"86*1", FoodType::None, {}}}) {
        SCOPED_TRACE(c.item);
        auto food = Table().ParseItem(c.item);
        EXPECT_EQ(food.type, c.type);
        EXPECT_EQ(food.config ? food.config->values : std::vector<int>{}, c.options);
    }
}

// Every option an order asks for has its source standing in that level, and
// a level with a customer limit has one order string per customer.
TEST(N2Levels, OrdersAskOnlyForSourcesTheLevelOpens) {
    ASSERT_EQ(Table().rows.size(), 37u);
    auto sourceOf = [](FoodType type, const gamecore::FoodOptions& o) -> std::vector<std::string> {
        std::vector<std::string> needed;
        if (type == FoodType::HuaDeng && o.Get("type") > 1)
            needed.push_back(fmt::format("huaDeng{}IsOpen", o.Get("type")));
        if (type == FoodType::HeDeng && o.Get("type") > 1)
            needed.push_back(fmt::format("heDeng{}IsOpen", o.Get("type")));
        if (type == FoodType::TangYuan && o.Has("haveP1")) needed.push_back("tangYuanP1IsOpen");
        if (type == FoodType::TangYuan && o.Has("haveP2")) needed.push_back("tangYuanP2IsOpen");
        if (type == FoodType::ZhaTangYuan && o.Has("haveP1")) needed.push_back("zhaTangYuanP1IsOpen");
        return needed;
    };
    for (auto& row : Table().rows) {
        int n = row.fields.levelIndex.value;
        if (row.endless) continue;
        if (row.fields.customerLimit > 0) EXPECT_EQ(row.orders.size(), size_t(row.fields.customerLimit)) << n;
        auto orders = row.orders;
        if (!row.npcOrder.empty()) orders.push_back(row.npcOrder);
        for (auto& order : orders) {
            for (size_t at = 0; at <= order.size();) {
                size_t end = std::min(order.find(';', at), order.size());
                auto food = Table().ParseItem(std::string_view(order).substr(at, end - at));
                at = end + 1;
                ASSERT_TRUE(food.config) << n << " " << order;
                for (auto& flag : sourceOf(food.type, *food.config))
                    EXPECT_NE(std::find(row.flags.begin(), row.flags.end(), flag), row.flags.end())
                        << n << " " << order << " needs " << flag;
            }
        }
    }
}

TEST(N2Levels, TheLastOrdinaryLevelLeadsNowhereAndTheEndlessOneDrawsFromItsBag) {
    EXPECT_EQ(Table().Find(LevelNumber{885})->fields.nextLevelIndex, LevelNumber{886});
    EXPECT_EQ(Table().Find(LevelNumber{886})->fields.nextLevelIndex, gamecore::kNoLevel);
    auto* endless = Table().Find(LevelNumber{887});
    ASSERT_TRUE(endless && endless->endless);
    EXPECT_EQ(endless->endless->bag.size(), 14u);
    EXPECT_EQ(endless->fields.endlessInitTime, 36);
    // The sixth order of level 858 lists the fried dumplings before the lantern.
    EXPECT_EQ(Table().Find(LevelNumber{858})->orders[5], "3*0;1*2");
}

// The endless dumplings take one topping of the two or none, never both;
// the other dishes their own draws.
TEST(N2Levels, EndlessDumplingsTakeAtMostOneOfTheirToppings) {
    gamecore::StoreLevel level(Read(), *Table().Find(LevelNumber{887}));
    engine::Random random(11);
    level.SetRandom(random);
    std::map<std::vector<int>, int> dumplings;
    std::map<int, int> lanternToppings;
    for (int customer = 0; customer < 200; ++customer) {
        for (auto& dish : level.GetNormalCustomerOrder(customer)) {
            if (dish.type == FoodType::TangYuan) ++dumplings[dish.config->values];
            if (dish.type == FoodType::HeDeng) ++lanternToppings[dish.config->Get("topping")];
        }
    }
    const std::vector<int> both{1, 1}, first{1, 0}, second{0, 1}, none{0, 0};
    EXPECT_FALSE(dumplings.contains(both));
    int plain = dumplings[none], all = plain + dumplings[first] + dumplings[second];
    EXPECT_GT(dumplings[first], all / 3);
    EXPECT_GT(dumplings[second], all / 3);
    EXPECT_LT(plain, all / 5);
    EXPECT_GT(plain, 0);
    EXPECT_EQ(lanternToppings.size(), 2u);  // P1 or P2, never none
    EXPECT_EQ(level.customerTimerTotal, 8);
}

}  // namespace
