/*
 * Holds the level table reader to its rules from both sides: the real table must be read whole,
 * and altered copies must be read as stated or refused. The altered copies start as JSON from
 * ReadSource, get entries replaced, and go through LevelTable::FromJson, which checks orders,
 * flags and codes before any level is built. Tables that pass are then queried with ParseItem,
 * which answers unknown input with zeros or an empty dish where FromJson throws. Several refusals
 * are also judged by their text, so the key named in a message is part of what is tested.
 */
#include "gamecore/level/level_table.h"
#include "gamecore/level/level_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>

namespace {

using engine::Json;
using gamecore::LevelTable;

TEST(JianBingLevels, EveryLevelOfTheStoreIsWrittenAndChecked) {
    auto table = test::JianBingTable();
    ASSERT_EQ(table->rows.size(), 25u);
    // Twenty-five rows and a hit for each of the 25 numbers 101 to 125 leave no room for a gap or
    // a stray row.
    for (int n = 101; n <= 125; ++n) EXPECT_TRUE(table->Find(gamecore::LevelNumber{n})) << n;
    EXPECT_EQ(table->store->number.value, 101);
}

// A pancake may only ask for toppings whose sources stand in its level.
TEST(JianBingLevels, OrdersAskOnlyForOpenDishesAndToppings) {
    test::WithJianBing jianBing;
    // Maps an option on a dish to the level flag that must be set for it; an option added to the
    // pancake needs an entry here or its orders go unchecked.
    const std::map<std::string, std::string> sourceOf = {
        {"haveYouTiao", "youTiaoIsOpen"}, {"haveShengCai", "shengCaiIsOpen"}, {"haveCong", "congIsOpen"}};
    // Stops before 125, the endless level, whose orders are drawn from a bag instead of written in
    // its row.
    for (int n = 101; n <= 124; ++n) {
        auto level = test::Level(n);
        std::vector<std::vector<gamecore::FoodConfig>> orders;
        orders.reserve(level->GetNormalCustomerOrders().size() + 1);
        for (size_t k = 0; k < level->GetNormalCustomerOrders().size(); ++k)
            orders.push_back(level->GetNormalCustomerOrder(static_cast<int>(k)));
        orders.push_back(level->GetNpcOrder());
        for (auto& order : orders) {
            for (auto& dish : order) {
                EXPECT_NE(std::find(level->openFoodTypes.begin(), level->openFoodTypes.end(), dish.type),
                          level->openFoodTypes.end())
                    << n;
                // A dish may come without options, and config is then null, so this must stand
                // before the Has calls.
                if (!dish.config) continue;
                for (auto& [option, source] : sourceOf) {
                    if (dish.config->Has(option)) EXPECT_TRUE(level->Flag(source)) << n << " " << option;
                }
            }
        }
    }
}

TEST(LevelTableFaults, SurplusOptionDigitsAreAllowedAndNotRead) {
    Json table = test::ReadSource(test::kJianBingLevels);
    // Five digits for a dish with three options: 1, 0 and 0 are taken from the left, and the
    // trailing 1 and 0 are dropped.
    table["levels"][1]["orders"][0] = "11*10010";
    auto read = LevelTable::FromJson(table, test::kJianBingLevels);
    auto dish = read->ParseItem(read->Find(gamecore::LevelNumber{102})->orders[0]);
    EXPECT_EQ(dish.config->values, (std::vector<int>{1, 0, 0}));
}

// A dish whose option is a word: the word's place in the list, and an order
// naming another word is refused where the table is read.
TEST(LevelTableWords, AnOptionNamedByAWordIsItsPlaceInTheList) {
    Json table = test::ReadSource(test::kJianBingLevels);
    table["options"]["12"] = Json::parse(R"({"cup": ["Small", "Big"]})");
    Json row = table["levels"][3];  // level 104, which serves soy milk
    // The visitor brings an order of its own that FromJson checks too, so it is removed to leave
    // just the two orders written below.
    row.erase("visitor");
    row["orders"] = Json::array({"12*Big", "11*100;12*Small"});
    table["levels"] = Json::array({row});
    auto read = LevelTable::FromJson(table, test::kJianBingLevels);
    // Places count from 1, so Small is 1 and Big is 2, which keeps 0 free for no choice.
    EXPECT_EQ(read->ParseItem("12*Big").config->values, (std::vector<int>{2}));
    EXPECT_EQ(read->ParseItem("12*Small").config->Get("cup"), 1);
    // ParseItem does not throw on a word it cannot match; it gives 0, the same as for no word at
    // all. The refusal belongs to FromJson, as the next block shows.
    EXPECT_EQ(read->ParseItem("12*big").config->values, (std::vector<int>{0}));  // words keep their case
    EXPECT_EQ(read->ParseItem("12").config->values, (std::vector<int>{0}));

    table["levels"][0]["orders"][0] = "12*Huge";
    try {
        LevelTable::FromJson(table, test::kJianBingLevels);
        ADD_FAILURE() << "an unknown word was read";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("12*Huge"), std::string::npos) << e.what();
    }
}

// A dish no level lists, opened by a flag instead: a level orders it only
// while the flag is on, and its endless bag may hold it.
TEST(LevelTableFlagDishes, AFlagOpensADishNoLevelLists) {
    Json table = test::ReadSource(test::kJianBingLevels);
    table["flagDishes"] = Json::parse(R"({"13": "youTiaoIsOpen"})");
    Json row = table["levels"][1];  // level 102, which serves pancakes only
    row.erase("visitor");
    row.erase("guides");
    row["orders"] = Json::array({"13", "11*100;13"});
    // The two rows carry the same orders and differ in the flag and the level number, so the flag
    // decides which one is read.
    Json withFlag = row, withoutFlag = row;
    withFlag["flags"] = Json::array({"youTiaoIsOpen"});
    withoutFlag["flags"] = Json::array();
    withoutFlag["level"] = 103;

    table["levels"] = Json::array({withFlag});
    auto read = LevelTable::FromJson(table, test::kJianBingLevels);
    EXPECT_EQ(read->flagDishes.at(gamecore::FoodType(13)), "youTiaoIsOpen");

    table["levels"] = Json::array({withoutFlag});
    EXPECT_THROW(LevelTable::FromJson(table, test::kJianBingLevels), engine::DataError);
    table["flagDishes"] = Json::parse(R"({"13": "chiliIsOpen"})");
    // The row accepted earlier goes back in, which leaves the flag named in flagDishes as the sole
    // change behind the refusal.
    table["levels"] = Json::array({withFlag});
    EXPECT_THROW(LevelTable::FromJson(table, test::kJianBingLevels), engine::DataError);
}

// A store naming its dishes by codes of its own: orders are checked and read
// through them, and a number outside the codes is no dish at all.
TEST(LevelTableCodes, OrderItemsNameDishesByTheStoresCodes) {
    Json table = test::ReadSource(test::kJianBingLevels);
    // From here on order items are written with 1 for dish 11 and 2 for dish 12; the digits after
    // the star keep their meaning, so 1*010 is a pancake with its second option on.
    table["codes"] = Json::parse(R"({"1": 11, "2": 12})");
    Json row = table["levels"][3];  // level 104, which serves soy milk
    row.erase("visitor");
    row["orders"] = Json::array({"1*100;2", "2"});
    table["levels"] = Json::array({row});
    auto read = LevelTable::FromJson(table, test::kJianBingLevels);
    auto pancake = read->ParseItem("1*010");
    EXPECT_EQ(pancake.type, gamecore::FoodType::JianBing);
    EXPECT_EQ(pancake.config->values, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(read->ParseItem("2").type, gamecore::FoodType::DouJiang);
    // 11*100 is a valid item in a store without codes. Here an unlisted number gives type None and
    // a null config instead of an exception, so callers have to test config before using it.
    for (auto* unknown : {"11*100", "5*1", "0"}) {
        auto dish = read->ParseItem(unknown);
        EXPECT_EQ(dish.type, gamecore::FoodType::None) << unknown;
        EXPECT_FALSE(dish.config) << unknown;
    }

    const std::pair<const char*, const char*> faults[] = {
        {R"({"1": 11, "2": 11})", "codes.2"},  // one dish, two codes
        {R"({"1": 21})", "codes.1"},           // a dish of another store
        {R"({"0": 11})", "codes.0"},
    };
    for (auto& [codes, key] : faults) {
        Json spoilt = table;
        spoilt["codes"] = Json::parse(codes);
        // The order uses code 1 alone, because two of the faulty maps have no 2. The map with only
        // a 0 lacks even code 1, so the check below insists on the codes key and would not accept
        // a complaint about the order.
        spoilt["levels"][0]["orders"] = Json::array({"1*100"});
        try {
            LevelTable::FromJson(spoilt, test::kJianBingLevels);
            ADD_FAILURE() << codes << ": accepted";
        } catch (const engine::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(key), std::string::npos) << e.what();
        }
    }
    table["levels"][0]["orders"][0] = "11*100";  // the dish's own number is no code
    EXPECT_THROW(LevelTable::FromJson(table, test::kJianBingLevels), engine::DataError);

    // A store whose "other" code takes every number its codes lack.
    table["codes"]["other"] = 12;
    // The order 11*100 that was refused just above is still in the row, and now the table is read:
    // 11 is not listed, so it falls to "other" and becomes dish 12. A listed code still wins, as
    // 1*010 shows.
    read = LevelTable::FromJson(table, test::kJianBingLevels);
    for (auto* other : {"11*100", "5", "0"})
        EXPECT_EQ(read->ParseItem(other).type, gamecore::FoodType::DouJiang) << other;
    EXPECT_EQ(read->ParseItem("1*010").type, gamecore::FoodType::JianBing);
}

// Each fault in a copy of the real table, with the key its message must name.
TEST(LevelTableFaults, NameTheFileTheLineAndTheKey) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below can capture nothing; each edits the copy
        // it is handed.
        void (*spoil)(Json&);
        // The path as the message writes it. Row indexes count from 0, so levels[1] is level 102.
        const char* key;
    };
    const Case cases[] = {
        {"unknown store", [](Json& t) { t["store"] = "Nowhere"; }, "store"},
        {"unknown key", [](Json& t) { t["levels"][3]["speed"] = 2; }, "levels[3].speed"},
        {"level outside the store", [](Json& t) { t["levels"][1]["level"] = 126; }, "levels[1].level"},
        {"level twice", [](Json& t) { t["levels"][2]["level"] = 102; }, "levels[2].level"},
        {"level beyond every integer", [](Json& t) { t["levels"][2]["level"] = 8e103; }, "levels[2].level"},
        {"missing next", [](Json& t) { t["levels"][4].erase("next"); }, "levels[4].next"},
        {"no such next level", [](Json& t) { t["levels"][4]["next"] = 130; }, "levels[4].next"},
        {"dish of no store", [](Json& t) { t["levels"][0]["dishes"][0] = 15; }, "levels[0].dishes[0]"},
        {"two limits", [](Json& t) { t["levels"][0]["limit"]["seconds"] = 30; }, "levels[0].limit"},
        {"falling stars", [](Json& t) { t["levels"][0]["goal"]["Money"][2] = 1; }, "levels[0].goal.Money"},
        {"endless goal on a normal level",
         [](Json& t) { t["levels"][0]["goal"] = {{"Endless_Food_Count", 3}}; },
         "levels[0].goal.Endless_Food_Count"},
        {"unknown prop", [](Json& t) { t["levels"][0]["props"]["Lock"][0] = "Magic"; },
         "levels[0].props.Lock[0]"},
        {"unknown rule", [](Json& t) { t["levels"][5]["rules"][0] = "noSmiling"; }, "levels[5].rules[0]"},
        {"unknown second light", [](Json& t) { t["levels"][0]["guides"][3]["alsoLit"] = "moon"; },
         "levels[0].guides[3].alsoLit"},
        {"order of a closed dish", [](Json& t) { t["levels"][1]["orders"][0] = "13"; },
         "levels[1].orders[0]"},
        {"order without its digits", [](Json& t) { t["levels"][1]["orders"][2] = "11*10"; },
         "levels[1].orders[2]"},
        {"order with letters", [](Json& t) { t["levels"][1]["orders"][2] = "11*1a0"; },
         "levels[1].orders[2]"},
        {"order that is no number", [](Json& t) { t["levels"][1]["orders"][2] = "eleven"; },
         "levels[1].orders[2]"},
        {"no orders", [](Json& t) { t["levels"][2]["orders"] = Json::array(); }, "levels[2].orders"},
        {"visitor nobody", [](Json& t) { t["levels"][1]["visitor"]["npc"] = "None"; },
         "levels[1].visitor.npc"},
        {"visitor order", [](Json& t) { t["levels"][1]["visitor"]["order"] = "11*1;"; },
         "levels[1].visitor.order"},
        {"hook of no station", [](Json& t) { t["levels"][1]["guides"][0]["on"] = "OnNothing"; },
         "levels[1].guides[0].on"},
        {"guide touch", [](Json& t) { t["levels"][0]["guides"][5]["touch"] = "Shake"; },
         "levels[0].guides[5].touch"},
        {"tip beside no side", [](Json& t) { t["levels"][0]["guides"][1]["tipPlace"] = "behind"; },
         "levels[0].guides[1].tipPlace"},
        {"foreign upgrade item", [](Json& t) { t["levels"][1]["on_pass"]["open"][0] = 211; },
         "levels[1].on_pass.open[0]"},
        {"flag of no source", [](Json& t) { t["levels"][1]["flags"][0] = "chiliIsOpen"; },
         "levels[1].flags[0]"},
        {"endless without a bag", [](Json& t) { t["levels"][24]["endless"]["bag"] = Json::array(); },
         "levels[24].endless.bag"},
        {"endless chance", [](Json& t) { t["levels"][24]["endless"]["toppingChance"] = 101; },
         "levels[24].endless.toppingChance"},
        {"endless one of no option",
         [](Json& t) {
             t["levels"][24]["endless"]["draws"] =
                 Json::parse(R"({"11": {"oneOf": {"options": ["haveCong", "haveChili"], "chance": 50}}})");
         },
         "levels[24].endless.draws.11.oneOf.options[1]"},
        {"endless option drawn twice",
         [](Json& t) {
             // haveCong has its own chance of 5 and stands in the oneOf group too, which would
             // decide it twice.
             t["levels"][24]["endless"]["draws"] = Json::parse(
                 R"({"11": {"haveCong": 5, "oneOf": {"options": ["haveCong", "haveYouTiao"], "chance": 50}}})");
         },
         "levels[24].endless.draws"},
        {"endless ramp backwards", [](Json& t) { t["levels"][24]["endless"]["ramp"][1]["customer"] = 1; },
         "levels[24].endless.ramp[1]"},
        {"last level not endless", [](Json& t) { t["levels"][24].erase("endless"); }, "levels[24]"},
        {"zero interval", [](Json& t) { t["levels"][6]["interval"] = 0; }, "levels[6].interval"},
    };
    const Json real = test::ReadSource(test::kJianBingLevels);
    for (auto& c : cases) {
        Json spoilt = real;
        c.spoil(spoilt);
        try {
            LevelTable::FromJson(spoilt, test::kJianBingLevels);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const engine::DataError& e) {
            // Another type of exception is not caught here and fails the test, so even 8e103 as a
            // level number must come out as a DataError.
            std::string message = e.what();
            // rfind with position 0 matches at the start only, so the message must open with the
            // file's path and a colon.
            EXPECT_EQ(message.rfind("assets/stores/JianBing/levels.yaml:", 0), 0u)
                << c.what << ": " << message;
            // The colons on both sides make the key match whole: a message about
            // levels[24].endless would not satisfy the case that expects levels[24].
            EXPECT_NE(message.find(std::string(": ") + c.key + ": "), std::string::npos)
                << c.what << ": " << message;
        }
    }
}

}  // namespace
