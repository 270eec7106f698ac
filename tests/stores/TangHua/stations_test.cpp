// Every station of the stall through its bad moments, as one table: syrup
// left in its pot burns after 4.5 seconds and a double tap throws it away, a
// revive brings it back with a fresh countdown, and a pot being poured cannot
// burn; a painting poured on the slab, a skewer with fruit or a cotton candy
// with a topping goes to the bin by a double tap, while haws alone, a skewer
// being poured and plain floss cannot be thrown away; and when the story
// visitor has had its meal every station is empty and ready again, the
// spatula too, even in the middle of a scoop.

#include "stores/TangHua/stations/items.h"
#include "stores/TangHua/tang_hua_kitchen.h"

#include "stores/cooker_checks.h"

namespace {

using tanghua::DoneTangHuLuStep;

class TangHuaStations : public test::CookerChecks<test::TangHuaKitchen> {
protected:
    void SetUp() override { Reopen(486); }  // every dish and source stands, and burning breaks no rule

    tanghua::MakeTangHuLuItem& Pot() { return *static_cast<tanghua::MakeTangHuLuItem*>(Haws().Cookers()[0]); }
    tanghua::DoneTangHuLu& Skewer() { return *Haws().Plates().at(0); }
    void BoilSyrup() {
        Tap(Find("sources/sugar"));
        Wait(7.2);
    }
};

TEST_F(TangHuaStations, SyrupBurnsIsBinnedAndRevivedButNotWhileItIsPoured) {
    BoilSyrup();
    ASSERT_NO_FATAL_FAILURE(BurnReviveAndBin(Pot(), 4.5));

    // Done syrup handed to a skewer: the pot's body hides and it burns no more.
    Tap(Find("sources/haws"));
    BoilSyrup();
    Tap(Pot().tapArea->object());
    EXPECT_TRUE(Pot().isPouring);
    EXPECT_FALSE(Pot().root->activeSelf());
    Send(gamecore::GameEvent::Revive_No_Kao_Hu);
    EXPECT_FALSE(Pot().daoJiShi->IsCounting()) << "a revive gives a pouring pot no countdown";
    Wait(1.1);
    EXPECT_EQ(Pot().curState, kit::CommonMakeState::Reset) << "the pour empties the pot";
    EXPECT_TRUE(Pot().root->activeSelf());
    EXPECT_EQ(Skewer().curStep, DoneTangHuLuStep::Done);
}

// What a double tap throws away, station by station.
TEST_F(TangHuaStations, OnlyDishesWithSomethingOnThemGoToTheBin) {
    struct Case {
        const char* name;
        std::function<void()> make;
        std::function<engine::Object&()> target;
        bool binned;
    };
    const Case cases[] = {
        {"haws alone", [&] { Tap(Find("sources/haws")); },
         [&]() -> engine::Object& { return Skewer().object(); }, false},
        {"haws with fruit", [&] { Tap(Find("sources/fruit")); },
         [&]() -> engine::Object& { return Skewer().object(); }, true},
        {"plain floss",
         [&] {
             Tap(Find("sources/floss_sugar"));
             Wait(5.9);
         },
         [&]() -> engine::Object& { return Floss().Candies().at(0)->object(); }, false},
        {"floss with a topping", [&] { Tap(Find("sources/topping")); },
         [&]() -> engine::Object& { return Floss().Candies().at(0)->object(); }, true},
        {"a painting on the slab", [&] { Draw("Circle"); },
         [&]() -> engine::Object& { return Painting().tapArea->object(); }, true},
    };
    grades[tanghua::kMianHuaTangGuo.value] = 2;
    Reopen(486);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        binned.clear();
        c.make();
        DoubleTap(c.target());
        Wait(0.3);
        EXPECT_EQ(binned.size(), c.binned ? 1u : 0u);
    }
    EXPECT_EQ(Painting().curMakeConfig.shape, tanghua::TangHuaShape::None)
        << "the slab waits for a stroke again";
    EXPECT_TRUE(Painting().drawDetector->object().activeSelf());
}

TEST_F(TangHuaStations, TheVisitorsMealLeavesEveryStationEmptyAndTheSpatulaPutAway) {
    Tap(Find("sources/haws"));
    Tap(Find("sources/sugar"));
    Tap(Find("sources/floss_sugar"));
    Draw("Circle");
    Wait(0.2);
    ASSERT_EQ(Painting().curMakeConfig.shape, tanghua::TangHuaShape::O);
    Tap(Find("painting/sticks"));
    Wait(0.25);  // halfway through the scoop
    ASSERT_TRUE(Painting().chan->activeSelf());

    Send(gamecore::GameEvent::NPC_All_Food_Received);
    Frame();
    EXPECT_FALSE(Painting().chan->activeSelf()) << "the spatula does not stay frozen over the slab";
    EXPECT_FALSE(Painting().gunZi->activeSelf());
    EXPECT_EQ(Painting().curMakeConfig.shape, tanghua::TangHuaShape::None);
    Wait(1);
    EXPECT_EQ(Painting().doneTransform->childCount(), 0u) << "the stopped scoop makes no plate";
    ExpectEmptyAndReady(Pot());
    EXPECT_EQ(Skewer().curStep, DoneTangHuLuStep::Wait_Shan_Zha);
    EXPECT_TRUE(Floss().Candies().empty());
    EXPECT_EQ(Floss().Cookers()[0]->curState, kit::CommonMakeState::Reset);
}

}  // namespace
