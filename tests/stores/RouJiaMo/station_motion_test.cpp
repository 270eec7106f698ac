// Every station of the meat-bun stall moves while it works: the bun hops on
// the griddle and flips, the rice is tossed in the wok, the drink machine
// shakes as it pours, the sausages roll on the grill and the knife chops the
// meat. The best griddle plays its clips three times as fast, and an emptied
// griddle shows its set-up pose again. An instant batch of sausages grills
// ten times as fast. The wok starts each of its clips from its set-up pose.

#include "stores/RouJiaMo/rou_jia_mo_kitchen.h"
#include "stores/RouJiaMo/stations/items.h"

#include "stores/station_motion.h"

#include "engine/anim/skeleton.h"

namespace {

using BunStallMotion = test::StationMotion<test::RouJiaMoKitchen>;

TEST_F(BunStallMotion, EveryStationMovesInEachOfItsStates) {
    ExpectEveryStationMoves(
        326,  // every station stands
        {{"buns",
          "sources/dough",
          {{"the bun frying", 1, "buns/cooker_1/griddle"},
           {"the bun turning over", 3.5, "buns/cooker_1/griddle"},
           {"the bun done", 5, "buns/cooker_1/griddle"},
           {"the bun burnt", 9.5, "buns/cooker_1/griddle", true}}},
         {"rice",
          "sources/rice",
          {{"the rice tossed", 1, "rice/wok_1/wok"}, {"the rice done", 7, "rice/wok_1/wok"}}},
         {"drinks",
          gamecore::GameEvent::Request_Make_Yin_Liao,
          {{"the machine pouring", 0.5, "drinks/slot_0/machine"}}},
         {"sausages", "sausages/machine", {{"the sausages grilling", 1, "sausages/machine"}}},
         {"board", "sources/board", {{"the knife chopping", 0.5, "sources/board"}}}});
}

TEST_F(BunStallMotion, TheBestGriddlePlaysItsClipsThreeTimesAsFast) {
    float played[2] = {};
    for (int grade : {1, 3}) {
        grades[roujiamo::kMoMoGuo.value] = grade;
        if (kitchen) world.DestroyNow(*kitchen);
        Open(326);
        Tap(Find("sources/dough"));
        Wait(0.1);
        auto* bun = Buns().Cookers().at(0)->object().Find("bun")->Get<engine::Skeleton>();
        EXPECT_EQ(bun->CurrentClip(), "put");
        played[grade == 3] = bun->TrackTime();
    }
    EXPECT_NEAR(played[1], 3 * played[0], 0.03f);
}

TEST_F(BunStallMotion, AnInstantBatchOfSausagesGrillsTenTimesAsFast) {
    playerdata::UserDataMgr::Instance().isInstantMake = true;
    Open(326);
    Tap(Find("sausages/machine"));
    auto* machine = Sausages().machine->skeletonAnim->Get<engine::Skeleton>();
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->CurrentClip(), "animation");
    EXPECT_FLOAT_EQ(machine->speed, 10);
}

TEST_F(BunStallMotion, TheWokStartsEachClipAfreshAtSpeedOne) {
    Open(326);
    Tap(Find("sources/rice"));
    Wait(1);
    auto* wok = Rice().Cookers().at(0)->object().Find("rice")->Get<engine::Skeleton>();
    ASSERT_NE(wok, nullptr);
    // Whatever else the wok's skeleton was doing goes when the rice is done.
    ASSERT_TRUE(wok->Play("done", true, 1));
    wok->speed = 2;
    Wait(7);
    EXPECT_EQ(wok->CurrentClip(), "lv3_chaofan_1_done");
    EXPECT_EQ(wok->CurrentClip(1), "");
    EXPECT_FLOAT_EQ(wok->speed, 1);
}

TEST_F(BunStallMotion, AnEmptiedGriddleShowsItsSetUpPose) {
    Open(326);
    engine::Object& griddle = Buns().Cookers().at(0)->object();
    EXPECT_LT(ChangeAfterTheMeal(*griddle.Find("griddle"), "sources/dough"), kLeastMotion);
    EXPECT_EQ(griddle.Find("bun")->Get<engine::Skeleton>()->CurrentClip(), "");
}

}  // namespace
