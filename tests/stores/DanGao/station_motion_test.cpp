// Every station of the cake shop moves while it works: the egg and the bacon
// hop on the griddle, the cake swells in the oven, the coffee stream ripples
// and the machine shakes as it pours, and the salad is tossed and dressed
// while its machine rocks; done food sits glossy under its steam, and a cake
// left too long chars and sinks once. The cake swells faster in a better
// oven, the instant cook fills the salad machine at ten times the speed, and
// an emptied oven shows its set-up pose again.

#include "stores/DanGao/dan_gao_kitchen.h"
#include "stores/DanGao/stations/items.h"
#include "stores/DanGao/stations/sha_la.h"

#include "stores/station_motion.h"

#include "engine/anim/skeleton.h"

namespace {

constexpr int kShopWithEveryStation = 424;

class ShopMotion : public test::StationMotion<test::DanGaoKitchen> {
protected:
    static void HideMoving(engine::Object& look) {
        for (auto& part : look.children()) {
            if (part->name().find("_cooking") != std::string::npos || part->name() == "dressing")
                part->SetActive(false);
            HideMoving(*part);
        }
    }
};

TEST_F(ShopMotion, EveryStationMovesInEachOfItsStates) {
    ExpectEveryStationMoves(
        kShopWithEveryStation,
        {{"egg",
          "sources/egg",
          {{"the egg frying", 1, "bread"}, {"the egg done", 7, "bread/cooker_1/griddle/food"}}},
         {"bacon", "sources/bacon", {{"the bacon frying", 1, "bread"}}},
         {"cakes",
          "sources/cake",
          {{"the cake baking", 1, "cakes"}, {"the cake done", 7, "cakes/oven_1/oven/cake"}}},
         {"coffee", gamecore::GameEvent::Request_Make_Ka_Fei, {{"the coffee pouring", 0.5, "coffee"}}},
         {"salad", "salad/machine", {{"the salad tossed", 1, "salad"}}}});
}

TEST_F(ShopMotion, TheCoffeeMachineShakesAsItPours) {
    Open(kShopWithEveryStation);
    Send(gamecore::GameEvent::Request_Make_Ka_Fei);
    Wait(0.5);
    engine::Object& machine = Find("coffee/machine_0/machine/machine");
    // Without its stream, so that only the body's own shake counts.
    for (auto& part : machine.children())
        if (part->name().ends_with("_cooking")) part->SetActive(false);
    Wait(0.05);
    ExpectMoving(machine, "the machine's body");
}

TEST_F(ShopMotion, TheSaladMachineRocksAsItTosses) {
    Open(kShopWithEveryStation);
    Tap(Find("salad/machine"));
    Wait(1);
    // Without the greens and the dressing, so that only the body's own rocking counts.
    HideMoving(Find("salad/machine"));
    Wait(0.05);
    engine::Object& machine = Find("salad/machine/machine");
    ExpectMoving(machine, "the machine's body");
}

TEST_F(ShopMotion, ABurntCakeCharsOnceOverTheCakeThrownAway) {
    Open(kShopWithEveryStation);
    auto& oven = *Cakes().Cookers().at(0);
    Tap(Find("sources/cake"));
    for (int step = 0; step < 200 && oven.curState != kit::CommonMakeState::Hu; ++step) Wait(0.1);
    ASSERT_EQ(oven.curState, kit::CommonMakeState::Hu);
    engine::Object& cake = *oven.object().Find("cake");
    auto* clip = cake.Get<engine::Skeleton>();
    EXPECT_EQ(clip->CurrentClip(), "kaohu");
    EXPECT_FALSE(clip->IsComplete());
    ExpectMoving(cake, "the cake burning", 0.2, true);

    Wait(1);
    EXPECT_TRUE(clip->IsComplete()) << "the burn plays once";
    engine::Object* burnt = oven.object().Find("oven_burnt");
    ASSERT_NE(burnt, nullptr);
    EXPECT_LT(burnt->siblingIndex(), cake.siblingIndex()) << "the sunk cake would hide the burnt one";
}

TEST_F(ShopMotion, TheCakeSwellsFasterByTheOvensGrade) {
    ExpectFasterByGrade(kShopWithEveryStation, {"the cake",
                                                dangao::kDanGaoGuo.value,
                                                "sources/cake",
                                                1,
                                                {"cakes/oven_0/oven/cake", "cakes/oven_1/oven/cake"},
                                                "cooking",
                                                3});
}

TEST_F(ShopMotion, TheInstantCookFillsTheSaladMachineTenTimesAsFast) {
    playerdata::UserDataMgr::Instance().isInstantMake = true;
    Open(kShopWithEveryStation);
    Tap(Find("salad/machine"));
    auto* body = Find("salad/machine/machine").Get<engine::Skeleton>();
    EXPECT_EQ(body->CurrentClip(), Find("salad/machine").Get<dangao::ShaLaMachine>()->putAnimName);
    EXPECT_FLOAT_EQ(body->speed, 10);
}

TEST_F(ShopMotion, AnEmptiedOvenShowsItsSetUpPose) {
    Open(kShopWithEveryStation);
    engine::Object& oven = Cakes().Cookers().at(0)->object();
    EXPECT_LT(ChangeAfterTheMeal(*oven.Find("oven"), "sources/cake"), kLeastMotion);
    EXPECT_EQ(oven.Find("cake")->Get<engine::Skeleton>()->CurrentClip(), "");
}

}  // namespace
