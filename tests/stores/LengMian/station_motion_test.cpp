// Every station of the cold-noodle stall moves while it works: the egg
// spreads and the sheet sizzles on the griddle, the potatoes tumble in the
// oil and sit glossy when done, the drink machine's spout shakes as it pours
// while the cup fills, and the steamer's lid rattles. An emptied griddle
// shows its set-up pose again.

#include "stores/LengMian/leng_mian_kitchen.h"

#include "stores/station_motion.h"

namespace {

constexpr int kStallWithEveryStation = 521;

using ColdNoodleMotion = test::StationMotion<test::LengMianKitchen>;

TEST_F(ColdNoodleMotion, EveryStationMovesInEachOfItsStates) {
    ExpectEveryStationMoves(kStallWithEveryStation,
                            {{"noodles",
                              "sources/sheets",
                              {{"the egg spreading", 0.9, "noodles/cooker_1/griddle/food"},
                               {"the sheet waiting for its toppings", 1.5, "noodles/cooker_1/griddle/food"}}},
                             {"potatoes",
                              "sources/potato",
                              {{"the potatoes frying", 1, "potatoes/fryer_0/fryer/food"},
                               {"the potatoes done", 7, "potatoes/fryer_0/fryer/food"}}},
                             {"drink",
                              gamecore::GameEvent::Request_Fill_Suan_Mei_Tang,
                              {{"the drink pouring", 1, "drinks/machine_0"}}},
                             {"cakes", "cakes/steamer_1", {{"the cakes steaming", 1, "cakes/steamer_1"}}}});
}

TEST_F(ColdNoodleMotion, AnEmptiedGriddleShowsItsSetUpPose) {
    Open(kStallWithEveryStation);
    EXPECT_LT(ChangeAfterTheMeal(Find("noodles/cooker_1/griddle"), "sources/sheets"), kLeastMotion);
}

}  // namespace
