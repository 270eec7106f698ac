// Every station of the snail-noodle stall moves while it works: the snails
// toss in the broth pot's pan and the broth simmers, the noodles swirl, a
// shrimp cake sizzles in its pan, the steamer's lid puffs and the tea
// machine shakes as it pours.

#include "stores/LuoSiFen/luo_si_fen_kitchen.h"
#include "stores/LuoSiFen/stations/items.h"

#include "stores/station_motion.h"

namespace {

using LuoSiFenMotion = test::StationMotion<test::LuoSiFenKitchen>;

TEST_F(LuoSiFenMotion, EveryStationMovesInEachOfItsStates) {
    ExpectEveryStationMoves(
        test::kSnailStallInFull,
        {{"broth pot",
          "sources/snails",
          {{"the snails frying", 1, "noodles/broth_1/pot"},
           {"the snails waiting", 3, "noodles/broth_1/pot"}}},
         {"noodle pot", "sources/noodles", {{"the noodles boiling", 1, "noodles/noodle_1/pot"}}},
         {"pan", "sources/cakes", {{"the cake frying", 1, "cakes/pan_1/pan"}}},
         {"steamer", "dumplings/steamer", {{"the steamer steaming", 1, "dumplings/steamer"}}},
         {"tea machine",
          gamecore::GameEvent::Request_Fill_Guo_Cha,
          {{"the machine coming down", 0.3, "tea/place_1/place"},
           {"the tea pouring", 1.5, "tea/place_1/place"}}}});
}

TEST_F(LuoSiFenMotion, TheStewingBrothMovesToo) {
    Open(test::kSnailStallInFull);
    Tap(Find("sources/snails"));
    Wait(3.5);
    Tap(Find("sources/stock"));
    Wait(0.5);
    ExpectMoving(Find("noodles/broth_1/pot"), "the broth stewing", 0.2, true);
}

}  // namespace
