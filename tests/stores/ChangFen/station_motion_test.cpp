// Every station of the rice-roll stall moves while it works: the batter
// trembles in its drawer, the basket's lid lifts on the steam, the noodles
// toss in the wok and steam when done, and the wontons bob in the pot.

#include "stores/ChangFen/chang_fen_kitchen.h"

#include "stores/station_motion.h"

namespace {

constexpr int kRollStallInFull = 1334;

using RollStallMotion = test::StationMotion<test::ChangFenKitchen>;

TEST_F(RollStallMotion, EveryStationMovesInEachOfItsStates) {
    ExpectEveryStationMoves(
        kRollStallInFull,
        {{"rolls",
          "sources/batter",
          {{"the batter waiting for its filling", 0.5, "rolls/drawer_1/drawer/food"}}},
         {"dim_sum", "sources/dim_sum_1", {{"the basket steaming", 1, "dim_sum/basket_0/basket/look"}}},
         {"beef_noodles",
          "sources/noodles",
          {{"the noodles frying", 1, "beef_noodles"},
           {"the noodles done", 7, "beef_noodles/wok_slot/wok/food"}}},
         {"wontons",
          "sources/wonton",
          {{"the wontons boiling", 1, "wontons"}, {"the wontons waiting", 3, "wontons/pot_slot/pot/food"}}}});
}

}  // namespace
