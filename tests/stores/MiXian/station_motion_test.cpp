// Every station of the rice-noodle stall moves while it works: the strainer
// bobs in the boiling pot, the pan's food hops as it fries, the porridge
// lid rattles and the cake steamer's steam rises; done food glints or
// steams and burnt food smokes. A better pot plays the strainer's clips
// faster, and an emptied strainer shows its set-up pose again.

#include "stores/MiXian/mi_xian_kitchen.h"
#include "stores/MiXian/stations/items.h"

#include "stores/station_motion.h"

#include "engine/anim/skeleton.h"

namespace {

using NoodleStallMotion = test::StationMotion<test::MiXianKitchen>;

TEST_F(NoodleStallMotion, EveryStationMovesInEachOfItsStates) {
    ExpectEveryStationMoves(224,  // every station stands
                            {{"noodles",
                              "sources/noodles",
                              {{"noodles in the boil", 1, "noodles/cooker_1/strainer"},
                               {"the pot on the boil", 0, "noodles/pot/zhumian1"},
                               {"done noodles", 7, "noodles/cooker_1/strainer"},
                               {"burnt noodles", 9.5, "noodles/cooker_1/strainer"}}},
                             {"dumplings",
                              "sources/dumplings",
                              {{"dumplings frying", 1, "dumplings/pan_1/pan"},
                               {"done dumplings", 7, "dumplings/pan_1/pan"},
                               {"burnt dumplings", 9.5, "dumplings/pan_1/pan"}}},
                             {"porridge", "porridge", {{"porridge on the boil", 1, "porridge/pot"}}},
                             {"cakes", "cakes/machine", {{"cakes steaming", 1, "cakes", true}}}});
}

TEST_F(NoodleStallMotion, TheBestPotPlaysTheStrainersClipsTwiceAsFast) {
    float played[2] = {};
    for (int grade : {1, 3}) {
        grades[mixian::kMiXianGuo.value] = grade;
        if (kitchen) world.DestroyNow(*kitchen);
        Open(224);
        Tap(Find("sources/noodles"));
        Wait(0.1);
        auto* cooker = dynamic_cast<mixian::MakeMiXianItem*>(Noodles().Cookers()[0]);
        ASSERT_NE(cooker, nullptr);
        ASSERT_FALSE(cooker->isCanFill);
        auto* strainer = cooker->louAnim->Get<engine::Skeleton>();
        ASSERT_NE(strainer, nullptr);
        EXPECT_EQ(strainer->CurrentClip(), "fangmian");
        played[grade == 3] = strainer->TrackTime();
    }
    EXPECT_NEAR(played[1], 2 * played[0], 0.02f);
}

// Served into a bowl, the noodles leave the strainer as it stood.
TEST_F(NoodleStallMotion, AnEmptiedStrainerShowsItsSetUpPose) {
    Open(224);
    Wait(0.5);
    engine::Object& strainer = Find("noodles/cooker_1/strainer");
    Box box = OnScreen(*strainer.Find("basket"), 0);  // clear of the bowl's steam below
    std::vector<uint8_t> still = Picture();
    Tap(Find("sources/noodles"));
    Wait(8);
    Tap(strainer);
    Wait(0.5);
    EXPECT_EQ(strainer.Find("basket")->Get<engine::Skeleton>()->CurrentClip(), "");
    EXPECT_LT(Differing(still, Picture(), box), kLeastMotion);
}

}  // namespace
