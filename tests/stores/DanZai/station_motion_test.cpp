// Every station of the dessert stall moves while it works: the bun puffs up
// in its steamer and sits plump when done, the closed waffle iron rocks, the
// milk-tea machine shakes as it pours and the cleaver chops on the board,
// three times as fast on the best board; an emptied iron shows its open
// look again.

#include "stores/DanZai/dan_zai_kitchen.h"
#include "stores/DanZai/stations/items.h"

#include "stores/station_motion.h"

namespace {

constexpr int kDessertLevelWithEveryStation = 734;

using StallMotion = test::StationMotion<test::DanZaiKitchen>;

TEST_F(StallMotion, EveryStationMovesInEachOfItsStates) {
    ExpectEveryStationMoves(
        kDessertLevelWithEveryStation,
        {{"buns",
          "sources/cream_bun",
          {{"the bun steaming", 1, "buns"}, {"the bun done", 7, "buns/cooker_1/steamer/bun"}}},
         {"waffles", "sources/batter", {{"the iron baking", 1, "waffles"}}},
         {"tea", gamecore::GameEvent::Request_Make_NaiCha, {{"the tea pouring", 0.5, "tea"}}},
         {"jelly", "jelly/board", {{"the cleaver chopping", 1, "jelly"}}}});
}

TEST_F(StallMotion, TheCleaverChopsFasterByTheBoardsGrade) {
    ExpectFasterByGrade(
        kDessertLevelWithEveryStation,
        {"the cleaver", danzai::kCaiBan.value, "jelly/board", 1, {"jelly/cleaver"}, "lv", 7.0f / 3});
}

TEST_F(StallMotion, AnEmptiedIronShowsItsOpenLookAgain) {
    Open(kDessertLevelWithEveryStation);
    engine::Object& iron = Waffles().Cookers().at(0)->object();
    EXPECT_LT(ChangeAfterTheMeal(iron, "sources/batter"), kLeastMotion);
}

}  // namespace
