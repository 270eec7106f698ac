// The stall's levels as the factory builds them from the table: noodles open
// by a flag and never by the level's dishes, the third and fourth
// ingredients come with their flags, where the passes lead and what the
// first opens, and the endless level's bowls of one to three portions.

#include "stores/MaLaTang/ma_la_tang_kitchen.h"
#include "stores/store_levels.h"

#include "stores/MaLaTang/stations/ma_la_tang_config.h"

#include "gamecore/level/store_level.h"

#include <algorithm>

namespace {

using gamecore::FoodType;
using gamecore::LevelNumber;
using malatang::MaLaTangConfig;

using MaLaTangLevels = test::StoreLevels<test::MaLaTangKitchen>;

// Checks levels as data: most are built on their own and read for flags, links and food configs,
// and no dish is cooked. The test of passes also opens a kitchen, because it needs a level that
// can be passed and then reads what the pass left in the player data shared through UserDataMgr.
// The endless test draws many orders and judges the bowls by their shares.
TEST_F(MaLaTangLevels, NoodlesAndTheLaterIngredientsOpenByTheirFlags) {
    struct Case {
        int level;
        bool noodles, third, fourth;
    };
    for (const Case& c :
         {Case{1009, false, false, false}, Case{1010, true, false, false}, Case{1021, true, true, false},
          Case{1031, true, true, true}, Case{1046, true, true, true}}) {
        SCOPED_TRACE(c.level);
        auto level = Level(c.level);
        // Flag() is reached through StoreLevel, so a level built as another kind ends the test
        // here instead of being read through a null pointer.
        auto* store = dynamic_cast<gamecore::StoreLevel*>(level.get());
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->Flag("maLaTangMianIsOpen"), c.noodles);
        EXPECT_EQ(store->Flag("maLaTang3IsOpen"), c.third);
        EXPECT_EQ(store->Flag("maLaTang4IsOpen"), c.fourth);
        EXPECT_EQ(std::ranges::count(level->openFoodTypes, FoodType::MaLaTangMian), 0);
    }
}

TEST_F(MaLaTangLevels, PassesLeadOnToTheNextStoreAndTheFirstOpensThePots) {
    EXPECT_EQ(Level(1001)->nextLevelIndex, LevelNumber{1002});
    EXPECT_EQ(Level(1045)->nextLevelIndex, LevelNumber{1101});
    EXPECT_EQ(Level(1046)->nextLevelIndex, gamecore::kNoLevel);
    auto& data = playerdata::UserDataMgr::Instance();
    Open(1001);
    level->OnLevelPass(gamecore::LevelState::Star1);
    for (int item : {1011, 1013, 1014})
        EXPECT_TRUE(data.GetItemIsOpenUpgrade(gamecore::UpgradeItem{item})) << item;
    EXPECT_EQ(data.GetUpgradeRecommendItem(gamecore::StoreNumber{1001}), 1011);
    // No lesson is played here: passing the level is enough to find all four steps of its lesson
    // saved as done.
    for (int id : {1001001, 1001002, 1001003, 1001004}) EXPECT_TRUE(data.GetGuideIdIsDone(id)) << id;
}

TEST_F(MaLaTangLevels, EndlessBowlsHoldOneTwoOrThreePortionsOfAnyKind) {
    auto level = Level(1046);
    int bowls = 0, byCount[4] = {};
    DrawEndless(*level, 600, [&](const gamecore::FoodConfig& food) {
        if (food.type != FoodType::MaLaTang) return;
        auto config = MaLaTangConfig::From(food.config.get());
        // An ASSERT inside the lambda leaves only that call, but it does so before byCount is
        // indexed, so a bowl of four portions fails the test without writing past the array's last
        // index, 3.
        ASSERT_GE(config.types.size(), 1u);
        ASSERT_LE(config.types.size(), 3u);
        for (auto kind : config.types) EXPECT_TRUE(malatang::IsIngredient(kind));
        ++bowls;
        ++byCount[config.types.size()];
    });
    // The shares below divide by this count and need a fair sample: with 300 bowls, 192 to 228 of
    // them may hold two portions.
    ASSERT_GT(bowls, 200);
    // 21, 70 and 9 in a hundred, within a few points.
    EXPECT_NEAR(100.0 * byCount[1] / bowls, 21, 6);
    EXPECT_NEAR(100.0 * byCount[2] / bowls, 70, 6);
    EXPECT_NEAR(100.0 * byCount[3] / bowls, 9, 4);

    auto first = level->GetNormalCustomerOrder(0), again = level->GetNormalCustomerOrder(0);
    // Equal lengths are required first, since the loop uses one index for both orders. The bowls
    // are then compared by their portions through Compare, not by the identity of their configs.
    ASSERT_EQ(first.size(), again.size());
    for (size_t i = 0; i < first.size(); ++i)
        if (first[i].type == FoodType::MaLaTang)
            EXPECT_TRUE(MaLaTangConfig::From(first[i].config.get())
                            .Compare(MaLaTangConfig::From(again[i].config.get())))
                << "a customer asked again keeps its bowl";
}

}  // namespace
