// Every station of the cake shop moves while it works: the egg and the bacon
// hop on the griddle, the cake swells in the oven, the coffee stream ripples
// and the salad is tossed and dressed; done food sits glossy under its steam.
// An emptied oven shows its set-up pose again.

#include "stores/DanGao/dan_gao_kitchen.h"

#include "stores/station_motion.h"

#include "engine/anim/skeleton.h"

namespace {

constexpr int kShopWithEveryStation = 424;

using ShopMotion = test::StationMotion<test::DanGaoKitchen>;

TEST_F(ShopMotion, EveryStationMovesInEachOfItsStates) {
    ExpectEveryStationMoves(
        kShopWithEveryStation,
        {{"egg", "sources/egg", {{"the egg frying", 1, "bread"}, {"the egg done", 7, "bread"}}},
         {"bacon", "sources/bacon", {{"the bacon frying", 1, "bread"}}},
         {"cakes", "sources/cake", {{"the cake baking", 1, "cakes"}, {"the cake done", 7, "cakes"}}},
         {"coffee", gamecore::GameEvent::Request_Make_Ka_Fei.data(), {{"the coffee pouring", 0.5, "coffee"}}},
         {"salad", "salad/machine", {{"the salad tossed", 1, "salad"}}}});
}

TEST_F(ShopMotion, AnEmptiedOvenShowsItsSetUpPose) {
    Open(kShopWithEveryStation);
    engine::Object& oven = Cakes().Cookers().at(0)->object();
    EXPECT_LT(ChangeAfterTheMeal(*oven.Find("oven"), "sources/cake"), kLeastMotion);
    EXPECT_EQ(oven.Find("cake")->Get<engine::Skeleton>()->CurrentClip(), "");
}

}  // namespace
