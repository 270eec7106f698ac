// Every station of the stall through its bad moments, as one table: a skewer
// left waiting for its flip or for its serving burns, and so do meat and eggs
// left on the iron; a single tap leaves burnt food alone, a revive brings it
// back to the wait it burnt in with a fresh countdown, and a double tap
// throws it into the bin; when the story visitor has had its meal every
// station is empty again, with no burnt food, puff, smoke or ring left
// behind. Beer and edamame never burn.

#include "stores/ShaoKao/shao_kao_kitchen.h"

#include "stores/ShaoKao/stations/items.h"

#include "stores/cooker_checks.h"

#include "gameplay/kit/poses.h"

namespace {

using shaokao::ShaoKaoMakeState;

struct ShaoKaoCase {
    const char* name;
    const char* station;
    const char* source;  // what starts cooking; empty: the taps fill by themselves
    double cookSeconds;  // from the tap to done food, at grade 1
    bool burns;
};

const ShaoKaoCase kShaoKaoCases[] = {
    {"skewer", "grill", "sources/yu_mi", 6.2 + 0.4, true}, {"meat", "tieban", "sources/niu_pai", 7.2, true},
    {"egg", "tieban", "sources/egg", 7.2, true},           {"beer", "beer", "", 7, false},
    {"edamame", "maodou", "maodou/machine", 7, false},
};

class ShaoKaoStations : public test::CookerChecks<test::ShaoKaoKitchen> {
protected:
    void Start(const ShaoKaoCase& c) {
        if (*c.source)
            Tap(Find(c.source));
        else
            Send(gamecore::GameEvent::Request_Make_Pi_Jiu);
        // A skewer is flipped as soon as its first side is done.
        if (c.station == std::string_view("grill")) {
            Wait(3.3);
            Tap(Place(0).tapArea->object());
        }
    }
    kit::Cooker* Cooking(const ShaoKaoCase& c) {
        if (c.source == std::string_view("sources/egg")) return IronPlate().EggCookers().at(0);
        return FirstCooker(c.station);
    }
    size_t Waiting(std::string_view station) {
        if (station == "grill") return Rack().Count();
        if (station == "tieban") return WithFood(IronPlate().Plates());
        if (station == "beer") return InMachines(Beer());
        return Standing(Edamame().itemRoots);
    }
};

TEST_F(ShaoKaoStations, BurnBinReviveAndTheVisitorsMealOnEveryStation) {
    for (const ShaoKaoCase& c : kShaoKaoCases) {
        SCOPED_TRACE(c.name);
        Reopen(785);  // every station and source stands, and burning breaks no rule
        Start(c);
        Wait(c.cookSeconds + 0.2 - (c.station == std::string_view("grill") ? 3.3 : 0));
        if (!c.burns) {
            NeverBurnsAndTheMealClears([&] { return Waiting(c.station); });
            continue;
        }
        kit::Cooker* cooker = Cooking(c);
        ASSERT_NE(cooker, nullptr);
        ASSERT_NO_FATAL_FAILURE(BurnReviveAndBin(*cooker, shaokao::kBurnSeconds));

        // Burnt again, then the visitor is served: nothing of it is left.
        Start(c);
        Wait(c.cookSeconds + 6.4);
        TheMealTakesTheBurntFood(*cooker, [&] { return Waiting(c.station); });
    }
}

TEST_F(ShaoKaoStations, ASkewerBurntWaitingForItsFlipComesBackToThatWait) {
    Open(785);
    Tap(Find("sources/dou_jin"));
    Tap(Find("sources/yu_mi"));
    Wait(3.3);
    auto& burntFirst = Place(0);
    auto& waiting = Place(1);
    ASSERT_EQ(burntFirst.State(), ShaoKaoMakeState::Wait_Flip);
    Wait(6.2);
    ASSERT_EQ(burntFirst.State(), ShaoKaoMakeState::Hu) << "not flipped within 6 s";
    EXPECT_EQ(kit::ShownPose(burntFirst.douJinAnim), "lv1_hu1");
    ASSERT_EQ(burnt.size(), 2u);

    Send(gamecore::GameEvent::Revive_No_Kao_Hu);
    for (auto* place : {&burntFirst, &waiting}) {
        EXPECT_EQ(place->State(), ShaoKaoMakeState::Wait_Flip) << "back to the wait it burnt in";
        EXPECT_TRUE(place->daoJiShi->IsCounting()) << "with a fresh countdown";
        EXPECT_TRUE(place->smokeMake->activeSelf());
    }
    Wait(3);
    Tap(burntFirst.tapArea->object());
    Wait(0.4 + 3.2);
    EXPECT_EQ(burntFirst.State(), ShaoKaoMakeState::Done) << "the flip leads on to the second side";
    EXPECT_EQ(waiting.State(), ShaoKaoMakeState::Hu) << "the other burns 6 s after the revive";
}

TEST_F(ShaoKaoStations, ATapWhileTheSkewerTurnsOverStartsNoSecondFlip) {
    Open(785);
    Tap(Find("sources/yu_mi"));
    Wait(3.3);
    auto& place = Place(0);
    Tap(place.tapArea->object());
    EXPECT_FALSE(place.daoJiShi->IsCounting()) << "the flip stops the countdown";
    Wait(0.3);
    Tap(place.tapArea->object());  // later than a double tap, still turning over
    Wait(0.1 + 3.1);
    ASSERT_EQ(place.State(), ShaoKaoMakeState::Done);
    // One flip, one second side and one done moment: the skewer burns 6 s
    // after it, not after a second one.
    Wait(6.0);
    EXPECT_EQ(place.State(), ShaoKaoMakeState::Hu);
}

TEST_F(ShaoKaoStations, AResetWhileFoodGoesOnTakesItsPuff) {
    Open(785);
    Tap(Find("sources/yu_mi"));
    Tap(Find("sources/you_yu"));
    Frame();
    auto& place = Place(0);
    auto* meat = dynamic_cast<shaokao::TieBanCooker*>(IronPlate().Cookers().at(0));
    ASSERT_TRUE(place.smokeStart->activeSelf() && meat->smokeStart->activeSelf());
    Send(gamecore::GameEvent::NPC_All_Food_Received);
    Wait(1);
    for (const kit::Cooker* cooker : {static_cast<kit::Cooker*>(&place), static_cast<kit::Cooker*>(meat)})
        ExpectEmptyAndReady(*cooker);
    EXPECT_FALSE(place.smokeStart->activeSelf());
    EXPECT_FALSE(meat->smokeStart->activeSelf());
}

TEST_F(ShaoKaoStations, TheInstantCookFlashGoesWithTheReset) {
    playerdata::UserDataMgr::Instance().isInstantMake = true;
    Open(785);
    ASSERT_NO_FATAL_FAILURE(InstantFlashGoesWithTheReset(*IronPlate().Cookers().at(0), "sources/you_yu"));
    Tap(Find("sources/xia"));
    EXPECT_EQ(Place(0).State(), ShaoKaoMakeState::Wait_Flip) << "straight to its flip";
    EXPECT_TRUE(Place(0).daoJiShi->IsCounting());
    Tap(Place(0).tapArea->object());
    Wait(0.45);
    EXPECT_EQ(Place(0).State(), ShaoKaoMakeState::Done) << "done as the flip ends";
}

}  // namespace
