/*
 * Checks levels from the table row to the finished play: the fields a row fills in, the numbers
 * and titles of the stores, the orders customers get, what a pass records, and how the endless
 * level quickens. Most tests share a fixture, ask for a level by number and read its public
 * fields. Tests of a pass first give the level an in-memory progress, and tests of endless orders
 * give it a seeded random source. The bundle test stands apart: it packs and links a damaged table
 * of its own, points the factory at it and resets the factory when done.
 */
#include "gamecore/level/level_factory.h"
#include "gamecore/level/level_fixture.h"
#include "gamecore/level/stores.h"
#include "support/expect_errors.h"
#include "support/temporary_folder.h"

#include "engine/assets/asset_library.h"

#include "bundle_builder.h"
#include "link_step.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

using gamecore::FoodType;
using gamecore::LevelConditionType;
using gamecore::LevelFactory;
using gamecore::LevelNumber;
using gamecore::LevelState;
using gamecore::NpcType;
using gamecore::PropState;

class Factory : public testing::Test {
protected:
    // GoogleTest builds a new fixture object for each TEST_F, so this member is made and destroyed
    // once per test.
    test::WithJianBing jianBing;
};

TEST_F(Factory, BuildsEachLevelWithTheFieldsItsRowGives) {
    // The rows fill this struct by position, so a field added in the middle shifts all values
    // behind it. In each row one of customers and seconds is zero: level 108 is limited to 72
    // seconds with no customer count, level 112 to 14 customers with no time.
    struct Case {
        int level, next;
        NpcType npc;
        int chapter;
        std::vector<int> dishes;
        int customers, seconds;
        float interval, patience;
        LevelConditionType goal;
        int star1, star2, star3;
        PropState noKaoHu, doubleCoin, liKeShu, danGao, autoSend;
        bool noTimeOut, noKaoHuRule, doubleCoinOffer;
        std::vector<std::string> flags;
    };
    using C = LevelConditionType;
    constexpr auto L = PropState::Lock, O = PropState::Open, R = PropState::Recommend;
    const Case cases[] = {
        {101, 102, NpcType::Dog, 1,     {11},  2, 0, 6, 160, C::Money, 8, 12, 16, L, L, L,
         L,   L,   false,        false, false, {}},
        {102,   103,   NpcType::Boss,    1, {11}, 3, 0, 6, 90, C::Money, 18, 25, 32, L, L, L, L, L, false,
         false, false, {"youTiaoIsOpen"}},
        {104, 105,   NpcType::Dog, 2,    {11, 12},         8, 0, 6, 90, C::Money, 38, 57, 76, L, L, L, O,
         L,   false, false,        true, {"youTiaoIsOpen"}},
        {106, 107,  NpcType::None, 1,    {11, 12},         12, 0, 6, 60, C::Zan_Count, 4, 6, 8, L, L, R, O,
         L,   true, false,         true, {"youTiaoIsOpen"}},
        {108,
         109,
         NpcType::None,
         1,
         {11, 12, 13},
         0,
         72,
         5,
         30,
         C::Food_Count,
         12,
         16,
         20,
         R,
         L,
         O,
         O,
         L,
         false,
         false,
         true,
         {"youTiaoIsOpen"}},
        {112,
         113,
         NpcType::None,
         1,
         {11, 12, 13},
         14,
         0,
         5,
         30,
         C::Money,
         210,
         260,
         290,
         O,
         R,
         O,
         O,
         L,
         false,
         true,
         true,
         {"youTiaoIsOpen", "shengCaiIsOpen"}},
        {116,
         117,
         NpcType::Girl,
         2,
         {11, 12, 13, 14},
         16,
         0,
         4,
         25,
         C::Food_Count,
         22,
         26,
         32,
         O,
         O,
         R,
         O,
         O,
         false,
         false,
         true,
         {"youTiaoIsOpen", "shengCaiIsOpen", "congIsOpen"}},
        {123,
         124,
         NpcType::None,
         1,
         {11, 12, 13, 14},
         0,
         82,
         4,
         30,
         C::Zan_Count,
         8,
         12,
         16,
         O,
         O,
         O,
         O,
         R,
         false,
         true,
         true,
         {"youTiaoIsOpen", "shengCaiIsOpen", "congIsOpen"}},
        {124,
         201,
         NpcType::Woman,
         1,
         {11, 12, 13, 14},
         16,
         0,
         4,
         25,
         C::Money,
         699,
         849,
         999,
         O,
         R,
         O,
         O,
         O,
         true,
         false,
         true,
         {"youTiaoIsOpen", "shengCaiIsOpen", "congIsOpen"}},
    };
    for (const Case& c : cases) {
        // Most checks below print only the two values; the trace adds the level number to each
        // failure.
        SCOPED_TRACE(c.level);
        auto level = test::Level(c.level);
        // A null level would be dereferenced by the next checks, so this ends the whole test, and
        // the remaining rows with it.
        ASSERT_TRUE(level);
        EXPECT_EQ(level->levelType, gamecore::LevelType::Normal);
        EXPECT_EQ(level->levelIndex.value, c.level);
        EXPECT_EQ(level->nextLevelIndex.value, c.next);
        EXPECT_EQ(level->npcType, c.npc);
        EXPECT_EQ(level->npcDuiHuaChapter, c.chapter);
        // Copied to plain numbers to compare with the row. Vector equality also checks the order
        // in which the dishes are listed.
        std::vector<int> dishes;
        for (auto d : level->openFoodTypes) dishes.push_back(static_cast<int>(d));
        EXPECT_EQ(dishes, c.dishes);
        EXPECT_EQ(level->customerLimit, c.customers);
        EXPECT_EQ(level->timeLimit, c.seconds);
        EXPECT_EQ(level->customerInterval, c.interval);
        EXPECT_EQ(level->customerTimerTotal, c.patience);
        EXPECT_EQ(level->countConditionType, c.goal);
        EXPECT_EQ(std::vector({level->star1Count, level->star2Count, level->star3Count}),
                  std::vector({c.star1, c.star2, c.star3}));
        EXPECT_EQ(std::vector({level->propNoKaoHuState, level->propDoubleCoinState, level->propLiKeShuState,
                               level->propDanGaoState, level->propAutoSendState}),
                  std::vector({c.noKaoHu, c.doubleCoin, c.liKeShu, c.danGao, c.autoSend}));
        EXPECT_EQ(level->noTimeOut, c.noTimeOut);
        EXPECT_EQ(level->noKaoHu, c.noKaoHuRule);
        EXPECT_FALSE(level->noAbandon);
        EXPECT_EQ(level->balanceDoubleCoinEnabled, c.doubleCoinOffer);
        // The same for each level in the table above, so these have no column in Case.
        EXPECT_EQ(level->reviveCount, 2);
        EXPECT_EQ(level->star3RewardDiamondCount, 5);
        // Each flag is checked both ways, so one that opens too early fails too: level 112 must
        // have the first two set and congIsOpen still unset.
        for (auto flag : {"youTiaoIsOpen", "shengCaiIsOpen", "congIsOpen"}) {
            bool expected = std::find(c.flags.begin(), c.flags.end(), flag) != c.flags.end();
            EXPECT_EQ(level->Flag(flag), expected) << flag;
        }
    }
}

TEST_F(Factory, TheEndlessLevelHasNoNextLevelAndItsOwnClock) {
    auto level = test::Level(125);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->levelType, gamecore::LevelType::Endless);
    EXPECT_EQ(level->nextLevelIndex, gamecore::kNoLevel);
    EXPECT_EQ(level->countConditionType, LevelConditionType::Endless_Food_Count);
    EXPECT_EQ(level->endlessTargetCount, 20);
    EXPECT_EQ(level->endlessReward1, gamecore::EndlessRewardType::Customer_Girl_Cut);
    EXPECT_EQ(level->endlessReward2, gamecore::EndlessRewardType::Diamond_10);
    EXPECT_EQ(level->endlessInitTime, 20);
    EXPECT_EQ(level->endlessFoodAddTime, 1);
    // Opening values, read before an order is asked for. Asking for orders changes them: the pace
    // test below sees the interval fall to 2 and the patience to 10 and then 4.
    EXPECT_EQ(level->customerInterval, 3);
    EXPECT_EQ(level->customerTimerTotal, 20);
    EXPECT_TRUE(level->noTimeOut && level->noKaoHu);
    EXPECT_FALSE(level->balanceDoubleCoinEnabled);
    EXPECT_EQ(level->customerLimit + level->timeLimit, 0);
}

TEST_F(Factory, NumbersOutsideTheStoresGiveNothingAndEveryCallAFreshLevel) {
    // The numbers sit at the edges of the stores: 100 and 126 enclose the first store's 101 to
    // 125, 200 and 350 come just before the first levels 201 and 351, and 1747 follows the last
    // level, 1746.
    for (int number : {0, -1, 100, 126, 200, 350, 1747}) {
        EXPECT_EQ(LevelFactory::CreateLevelConfig(LevelNumber{number}), nullptr) << number;
    }
    auto a = test::Level(103), b = test::Level(103);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    // Changes to one level must reach neither a level built before the change nor one built after
    // it, so b and a third level are both read.
    a->customerInterval = 99;
    a->reviveCount = 0;
    EXPECT_EQ(b->customerInterval, 6);
    EXPECT_EQ(test::Level(103)->reviveCount, 2);
}

// The game reads the tables from its bundles: a broken one gives no level of
// its store, and its fault is told once, not for each level asked for.
TEST(FactoryOnBundles, ABrokenTableIsReportedOnceNamingItsFileAndLine) {
    namespace fs = std::filesystem;
    test::TemporaryFolder folder;
    fs::path assets = folder.path() / "assets", store = assets / "stores/JianBing";
    fs::create_directories(store);
    std::ofstream(store / "bundle.yaml") << "bundle: levels\n";
    std::stringstream source;
    source << std::ifstream(fs::path(LL_SOURCE_DIR) / test::kJianBingLevels).rdbuf();
    std::string text = source.str();
    const std::string whole = "goal: {Money: [18, 25, 32]}";  // the second level's
    auto goal = text.find(whole);
    // If the row's text changes in the source table, the search finds nothing; stopping here keeps
    // replace from being called with an invalid position.
    ASSERT_NE(goal, std::string::npos);
    text.replace(goal, whole.size(), "goal: {Money: [18, 25]}");
    // Lines count from 1, hence the added one. The number is worked out from the text, so rows
    // added above the goal do not break the test, and the replacement leaves everything before the
    // goal as it was.
    auto line = 1 + std::count(text.begin(), text.begin() + std::ptrdiff_t(goal), '\n');
    std::ofstream(store / "levels.yaml") << text;
    fs::path bundles = folder.path() / "bundles", index = folder.path() / "levels.json";
    // The temporary stream closes at the end of this statement, so the index is written out in
    // full before LinkBundles reads it.
    std::ofstream(index) << packer::PackBundle({assets, store, bundles / "levels", {}}).dump();
    packer::LinkBundles({{index}, bundles, 1});

    engine::AssetLibrary library(bundles);
    LevelFactory::UseLibrary(&library);
    test::ExpectErrors errors;
    // Twenty-five level requests and one for the table all meet the same fault, yet a single
    // message is expected below.
    for (int level = 101; level <= 125; ++level)
        EXPECT_EQ(LevelFactory::CreateLevelConfig(LevelNumber{level}), nullptr) << level;
    EXPECT_EQ(LevelFactory::TableOf(*gamecore::StoreByKey("JianBing")), nullptr);
    // The factory was given the address of a local library, so it is reset before that library
    // goes out of scope, and ahead of the ASSERT, which would leave the function early.
    LevelFactory::Reset();
    ASSERT_EQ(errors.messages.size(), 1u);
    // The message must give the file, the line and the path of the field. The index counts from
    // zero, so levels[1] is level 102.
    EXPECT_NE(
        errors.messages[0].find(fmt::format("{}:{}: levels[1].goal.Money", test::kJianBingLevels, line)),
        std::string::npos)
        << errors.messages[0];
}

TEST_F(Factory, ListsEveryLevelStoreByStore) {
    auto all = LevelFactory::GetAllLevelIndexs();
    // The numbers have gaps between the stores, so the count is far below the span from 101 to
    // 1746.
    ASSERT_EQ(all.size(), 1019u);
    EXPECT_EQ(all[0].value, 101);
    EXPECT_EQ(all[1].value, 102);
    EXPECT_EQ(all.back().value, 1746);
    // Gives the level listed right after n. It reads one past the element found, so n must be in
    // the list and must not be the last.
    auto after = [&](int n) { return std::find(all.begin(), all.end(), LevelNumber{n})[1].value; };
    EXPECT_EQ(after(125), 201);
    EXPECT_EQ(after(387), 401);
}

TEST(LevelTitles, FollowTheStoreOfTheLevel) {
    // The number within a store is not simply the last two digits: 351 is level 1 of its store,
    // and 1696 is level 46, while 1046 does give 46.
    const std::pair<int, const char*> cases[] = {{101, "1-1"},    {125, "1-25"},  {351, "N1-1"},
                                                 {1046, "10-46"}, {1201, "12-1"}, {1696, "S5-46"}};
    for (auto [level, title] : cases) EXPECT_EQ(gamecore::GetLevelTitle(LevelNumber{level}), title) << level;
    EXPECT_EQ(gamecore::GetLevelName(LevelNumber{351}), 1);
    EXPECT_EQ(gamecore::GetLevelName(LevelNumber{1046}), 46);
}

TEST(LevelTitles, EachStoresIndexIsTheTitlesHead) {
    // Store numbers are not level numbers: store 302 has the head N1, which begins the title of
    // level 351.
    const std::pair<int, const char*> cases[] = {{101, "1"},   {302, "N1"},  {402, "S1"},  {802, "N2"},
                                                 {1001, "10"}, {1302, "S4"}, {1701, "17"}, {0, ""}};
    for (auto [store, index] : cases)
        EXPECT_EQ(gamecore::GetGameTypeIndexStr(gamecore::StoreNumber{store}), index) << store;
}

TEST_F(Factory, CustomersTakeTheOrdersInTurnAndTheListWraps) {
    // Customers count from zero. With three orders in the list, customer 3 takes order 0 again and
    // customer 4 takes order 1.
    auto level = test::Level(102);
    auto order = [&](int customer) { return level->GetNormalCustomerOrder(customer); };
    ASSERT_EQ(order(0).size(), 1u);
    EXPECT_EQ(order(0)[0].type, FoodType::JianBing);
    EXPECT_TRUE(order(0)[0].config->Has("haveYouTiao"));
    EXPECT_FALSE(order(1)[0].config->Has("haveYouTiao"));
    EXPECT_TRUE(order(3)[0].config->Has("haveYouTiao"));  // the 4th customer: "11*100" again
    EXPECT_EQ(order(4)[0].config->values, order(1)[0].config->values);

    auto visitor = test::Level(122)->GetNpcOrder();  // "11*101;14;12"
    ASSERT_EQ(visitor.size(), 3u);
    EXPECT_EQ(visitor[0].config->values, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(visitor[1].type, FoodType::BaoZi);
    // A dish without options carries no record at all, so code that reads options has to test
    // config first.
    EXPECT_EQ(visitor[1].config, nullptr);
    EXPECT_EQ(visitor[2].type, FoodType::DouJiang);
    EXPECT_TRUE(test::Level(103)->GetNpcOrder().empty());
}

TEST(OrderItems, ReadTheDishAndOneDigitPerOption) {
    auto table = test::JianBingTable();
    struct Case {
        const char* item;
        FoodType type;
        std::vector<int> options;  // empty: no option record
    };
    // Digits fill the options from the left. Too few leave the rest at zero (11*1 gives 1, 0, 0),
    // and a digit beyond the third is dropped (11*0111 gives 0, 1, 1). Dish 13 has no options, so
    // its digit is ignored and no record is made. Text that names no dish gives None instead of a
    // failure.
    const Case cases[] = {
        {"11*000", FoodType::JianBing, {0, 0, 0}},
        {"11*100", FoodType::JianBing, {1, 0, 0}},
        {"11*111", FoodType::JianBing, {1, 1, 1}},
        {"11*0111", FoodType::JianBing, {0, 1, 1}},
        {"11*1", FoodType::JianBing, {1, 0, 0}},
        {"11", FoodType::JianBing, {0, 0, 0}},
        {"12", FoodType::DouJiang, {}},
        {"13*1", FoodType::YuMi, {}},
        {"x", FoodType::None, {}},
        {"", FoodType::None, {}},
    };
    for (auto& c : cases) {
        auto dish = table->ParseItem(c.item);
        EXPECT_EQ(dish.type, c.type) << c.item;
        if (c.options.empty()) {
            EXPECT_EQ(dish.config, nullptr) << c.item;
        } else {
            ASSERT_TRUE(dish.config) << c.item;
            EXPECT_EQ(dish.config->values, c.options) << c.item;
        }
    }
}

TEST_F(Factory, PassingStoresStarsOpensTheNextLevelAndRecordsTheStoryAndUnlocks) {
    test::MemoryProgress data;
    auto level = test::Level(101);
    level->SetProgress(&data);
    level->OnLevelPass(LevelState::Star2);
    level->OnLevelPass(LevelState::Star1);  // twice: nothing is lowered or lost
    EXPECT_EQ(data.states[101], LevelState::Star2);
    EXPECT_EQ(data.states[102], LevelState::Open);
    EXPECT_TRUE(data.unlockedNpcs.contains(NpcType::Dog));
    EXPECT_TRUE(data.readChapters.contains({NpcType::Dog, 1}));
    // No guide was shown in this test: the pass itself marks the level's guides as done, so a
    // player who got through without them is not taught again.
    EXPECT_EQ(data.guidesDone, (std::set<int>{1000, 101001, 101002, 101003, 101004, 101005, 101006}));
    EXPECT_EQ(data.openItems, (std::set<int>{114, 115}));
    // Both recommendations are filed under the level just passed, not under the one it opens.
    EXPECT_EQ(data.recommendItem[101], 114);
    EXPECT_EQ(data.recommendCoins[101], 200);
    EXPECT_TRUE(data.flags["Is_Played_Game_Story"]);

    // A second, empty progress, so that nothing recorded by level 101 can satisfy these checks.
    // Level 124 leads to 201 and not to the endless 125, and one star is enough for that.
    test::MemoryProgress next;
    auto last = test::Level(124);
    last->SetProgress(&next);
    last->OnLevelPass(LevelState::Star1);
    EXPECT_EQ(next.states[201], LevelState::Open);
    EXPECT_TRUE(next.unlockedNpcs.contains(NpcType::Woman));
}

TEST_F(Factory, TheEndlessLevelUnlocksItsCustomerOnlyWithThreeStars) {
    for (auto [state, unlocked] : {std::pair{LevelState::Star2, false}, std::pair{LevelState::Star3, true}}) {
        // Made anew for each result, so a flag set by one pass cannot show up in the other.
        test::MemoryProgress data;
        auto level = test::Level(125);
        level->SetProgress(&data);
        level->OnLevelPass(state);
        EXPECT_EQ(data.states.size(), 1u);  // its own state only: there is no next level
        // Asks with contains because operator[] would insert the flag it looks for.
        EXPECT_EQ(data.flags.contains("Is_More_Anim_Girl_Cut_Unlock"), unlocked);
    }
}

TEST_F(Factory, EndlessOrdersDrawFromTheBagAndThePaceRisesByCustomer) {
    auto level = test::Level(125);
    // The seed makes the run repeatable, but the counts below do not depend on it: a full round of
    // the bag holds the same dishes in whatever order they are drawn.
    engine::Random random(7);
    level->SetRandom(random);
    std::map<FoodType, int> drawn;
    for (int customer = 0; customer < 4; ++customer) {
        auto order = level->GetNormalCustomerOrder(customer);
        ASSERT_EQ(order.size(), 3u);
        for (auto& dish : order) {
            ++drawn[dish.type];
            // The first four customers want every topping.
            if (dish.type == FoodType::JianBing) EXPECT_EQ(dish.config->values, (std::vector<int>{1, 1, 1}));
        }
    }
    // Twelve draws are one round of the bag: three of each dish.
    EXPECT_EQ(
        drawn,
        (std::map<FoodType, int>{
            {FoodType::JianBing, 3}, {FoodType::DouJiang, 3}, {FoodType::YuMi, 3}, {FoodType::BaoZi, 3}}));
    EXPECT_EQ(level->toppingChance(), 75);

    // Called for the effect on the level; the orders are dropped. Index 12 is the 13th customer,
    // and once its order is asked for the fields already hold the pace of the 14th.
    for (int customer = 4; customer <= 12; ++customer) level->GetNormalCustomerOrder(customer);
    EXPECT_EQ(level->customerInterval, 2);  // from the 14th customer on
    EXPECT_EQ(level->customerTimerTotal, 10);
    // Goes on from index 13 without a gap, up to the 61st customer, by when patience is down to 4
    // and the topping chance has gone from 75 to 35.
    for (int customer = 13; customer <= 60; ++customer) level->GetNormalCustomerOrder(customer);
    EXPECT_EQ(level->customerTimerTotal, 4);
    EXPECT_FLOAT_EQ(level->endlessFoodAddTime, 0.5f);
    EXPECT_EQ(level->toppingChance(), 35);
    // The pace is kept in the level object, so a level built later does not inherit it.
    EXPECT_EQ(test::Level(125)->customerTimerTotal, 20);  // a new play starts from the beginning
}

// A customer asked about again keeps its dishes, and the bag and the pace move once.
TEST_F(Factory, AnEndlessCustomerAskedTwiceKeepsItsOrder) {
    auto level = test::Level(125);
    engine::Random random(3);
    level->SetRandom(random);
    auto first = level->GetNormalCustomerOrder(0);
    // Read after the first request, so only a change made by the repeated one can fail the
    // comparison.
    float patience = level->customerTimerTotal;
    auto again = level->GetNormalCustomerOrder(0);
    ASSERT_EQ(again.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(again[i].type, first[i].type);
    EXPECT_EQ(level->customerTimerTotal, patience);
    std::map<FoodType, int> drawn;
    // Customer 0 is asked a third time here. Its three kept dishes and nine new draws make twelve,
    // one full round; had the repeats drawn again, the count would run across two rounds and could
    // come out uneven.
    for (int customer = 0; customer < 4; ++customer)
        for (auto& dish : level->GetNormalCustomerOrder(customer)) ++drawn[dish.type];
    // Twelve dishes at three of each also means that four kinds were drawn, though the loop visits
    // only the kinds it finds.
    for (auto& [dish, count] : drawn) EXPECT_EQ(count, 3) << int(dish);  // still one round of the bag
}

}  // namespace
