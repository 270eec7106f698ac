// Every station of the stir-fry stall moves while it works: the ingredient
// tosses in the wok and sits glossy when done, the dispenser shakes as it
// pours, the wontons bob on the boil, twice as fast and more in the best pot,
// and the steamer puffs as it steams.

#include "stores/ChaoCai/chao_cai_kitchen.h"
#include "stores/ChaoCai/stations/items.h"

#include "stores/station_motion.h"

namespace {

constexpr int kStirFryStallInFull = 832;

using StirFryMotion = test::StationMotion<test::ChaoCaiKitchen>;

TEST_F(StirFryMotion, EveryStationMovesInEachOfItsStates) {
    ExpectEveryStationMoves(
        kStirFryStallInFull,
        {{"woks",
          "sources/tofu",
          {{"the tofu frying", 1, "woks"}, {"the tofu done", 7, "woks/wok_1/wok/food"}}},
         {"juice", gamecore::GameEvent::Request_Make_Cheng_Zhi, {{"the juice pouring", 0.5, "juice"}}},
         {"wontons", "sources/wonton", {{"the wontons boiling", 1, "wontons"}}},
         {"eggs", "eggs/machine", {{"the steamer steaming", 1, "eggs"}}}});
}

TEST_F(StirFryMotion, TheWontonsBoilFasterByThePotsGrade) {
    ExpectFasterByGrade(kStirFryStallInFull, {"the wontons",
                                              chaocai::kChaoShouGuo.value,
                                              "sources/wonton",
                                              1,
                                              {"wontons/pot_1/pot/food", "wontons/pot_0/pot/food"},
                                              "cooking",
                                              2.25f});
}

}  // namespace
