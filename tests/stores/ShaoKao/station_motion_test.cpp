// Every station of the barbecue stall moves while it works: skewers hop as
// they sizzle on both sides and sit glossy when done, meat and eggs jump on
// the hot iron, the beer cup swells as it fills, and the edamame pot's lid
// rattles as it boils. A grill place emptied by the visitor's meal shows its
// set-up pose again.

#include "stores/ShaoKao/shao_kao_kitchen.h"

#include "stores/station_motion.h"

#include "engine/anim/skeleton.h"

namespace {

constexpr int kBarbecueLevelWithEveryStation = 785;

using BarbecueMotion = test::StationMotion<test::ShaoKaoKitchen>;

TEST_F(BarbecueMotion, EveryStationMovesInEachOfItsStates) {
    ExpectEveryStationMoves(
        kBarbecueLevelWithEveryStation,
        {{"skewer",
          "sources/yu_mi",
          {{"the first side sizzling", 1, "grill/place_0/cooker/yu_mi"},
           {"waiting for its flip", 3.2, "grill/place_0/cooker/yu_mi"}}},
         {"meat",
          "sources/niu_pai",
          {{"the steak frying", 1, "tieban/meat_0/cooker/niu_pai"},
           {"the steak done", 7, "tieban/meat_0/cooker/niu_pai"}}},
         {"egg", "sources/egg", {{"the egg frying", 1, "tieban/egg_0/cooker/egg"}}},
         {"beer", gamecore::GameEvent::Request_Make_Pi_Jiu, {{"the beer filling", 1, "beer/tap_0/tap/cup"}}},
         {"edamame", "maodou/machine", {{"the edamame boiling", 2, "maodou/machine/body"}}}});
}

TEST_F(BarbecueMotion, AFlippedSkewerSizzlesAndSitsGlossyWhenDone) {
    Open(kBarbecueLevelWithEveryStation);
    Tap(Find("sources/ji_rou"));
    Wait(3.3);
    Tap(Find("grill/place_0/cooker"));
    Wait(1);
    ExpectMoving(Find("grill/place_0/cooker/ji_rou"), "the second side", 0.2, true);
    Wait(2.5);
    ExpectMoving(Find("grill/place_0/cooker/ji_rou"), "the done skewer", 0.3, true);
}

TEST_F(BarbecueMotion, AnEmptiedGrillPlaceShowsItsSetUpPose) {
    Open(kBarbecueLevelWithEveryStation);
    engine::Object& place = Grill().Cookers().at(0)->object();
    EXPECT_LT(ChangeAfterTheMeal(place, "sources/dou_jin"), kLeastMotion);
    EXPECT_EQ(place.Find("dou_jin")->Get<engine::Skeleton>()->CurrentClip(), "");
}

}  // namespace
