// Every station of the stall through its bad moments, as one table: noodles
// left on the griddle and potatoes left in the fryer burn and are thrown into
// the bin by a double tap; a revive brings them back with a fresh countdown;
// and when the story visitor has had its meal every station is empty again,
// with no burnt food, smoke, ring or flash left behind. The drink and the
// cakes never burn. The griddle burns in more than one step, and the cases
// after the table follow it there.

#include "stores/LengMian/leng_mian_kitchen.h"

#include "stores/cooker_checks.h"

namespace {

struct LengMianCase {
    const char* name;
    const char* station;
    bool burns;
};

const LengMianCase kCases[] = {
    {"noodles", "noodles", true},
    {"potatoes", "potatoes", true},
    {"drink", "drinks", false},
    {"cakes", "cakes", false},
};

class LengMianStations : public test::CookerChecks<test::LengMianKitchen> {
protected:
    // From the first tap to done food, at grade 1.
    void MakeOne(std::string_view station) {
        if (station == "noodles") {
            SheetWaiting();
            AddOnion();
            AddSausage();
            Wait(kToDone + 0.1);
        } else if (station == "potatoes") {
            Tap(Find("sources/potato"));
            Wait(7.1);
        } else if (station == "drinks") {
            Send(gamecore::GameEvent::Request_Fill_Suan_Mei_Tang);
            Wait(7.1);
        } else {
            Tap(Cakes().machine->object());
            Wait(7.1);
        }
    }
    size_t Waiting(std::string_view station) {
        if (station == "noodles") return WithFood(Noodles().Plates());
        if (station == "potatoes") return WithFood(Potatoes().Plates());
        if (station == "drinks") return InMachines(Drinks());
        return Standing(Cakes().itemRoots);
    }
};

TEST_F(LengMianStations, BurnBinReviveAndTheVisitorsMealOnEveryStation) {
    for (const LengMianCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Reopen(521);  // every station and topping stands, and burning breaks no rule
        MakeOne(c.station);
        if (!c.burns) {
            NeverBurnsAndTheMealClears([&] { return Waiting(c.station); });
            continue;
        }
        kit::Cooker* cooker = FirstCooker(c.station);
        ASSERT_NE(cooker, nullptr);
        ASSERT_NO_FATAL_FAILURE(BurnReviveAndBin(*cooker, 9));

        // Burnt again, then the visitor is served: nothing of it is left.
        MakeOne(c.station);
        Wait(9.2);
        TheMealTakesTheBurntFood(*cooker, [&] { return Waiting(c.station); });
    }
}

TEST_F(LengMianStations, TheInstantCookFlashGoesWithTheReset) {
    playerdata::UserDataMgr::Instance().isInstantMake = true;
    Open(521);
    ASSERT_NO_FATAL_FAILURE(InstantFlashGoesWithTheReset(*FirstCooker("potatoes"), "sources/potato"));
}

// Which burnt look the griddle shows, and the step a revive brings it back to.
TEST_F(LengMianStations, TheGriddleBurnsWhereItWaitsAndAReviveReturnsThere) {
    struct Case {
        const char* name;
        bool onion, sausage, done;
        std::shared_ptr<const engine::Template> lengmian::MakeLengMianItem::* look;
        Step revivedTo;
    };
    for (const Case& c :
         {Case{"bare sheet", false, false, false, &lengmian::MakeLengMianItem::lengMiangHu1,
               Step::Wait_Pei_Liao},
          Case{"onion only", true, false, false, &lengmian::MakeLengMianItem::lengMiangHu1,
               Step::Wait_Pei_Liao},
          Case{"sausage only", false, true, false, &lengmian::MakeLengMianItem::lengMiangHu2,
               Step::Wait_Pei_Liao},
          Case{"done", true, true, true, &lengmian::MakeLengMianItem::lengMiangHu3, Step::Done}}) {
        SCOPED_TRACE(c.name);
        Reopen(521);
        SheetWaiting();
        if (c.onion) AddOnion();
        if (c.sausage) AddSausage();
        Wait(c.done ? kToDone + 9.2 : 9.2);
        auto& griddle = Griddle();
        ASSERT_EQ(griddle.curStep, Step::Hu);
        EXPECT_EQ(griddle.preKaoHuStep, c.revivedTo);
        ASSERT_TRUE(griddle.curLengMiangHu);
        EXPECT_EQ(griddle.curLengMiangHu, griddle.*c.look);
        ASSERT_EQ(burnt.size(), 1u);

        engine::Ref<engine::Object> portion(burnt[0]);
        Send(gamecore::GameEvent::Revive_No_Abandon);
        Frame();
        EXPECT_EQ(griddle.curStep, c.revivedTo);
        EXPECT_TRUE(!portion || portion->destroying()) << "the burnt portion goes";
        EXPECT_TRUE(griddle.daoJiShi->IsCounting()) << "with a fresh countdown";
        EXPECT_EQ(kit::Shown(griddle.skeletonAnimYangCong), c.onion && !c.done);
        EXPECT_EQ(kit::Shown(griddle.skeletonAnimXiangChang), c.sausage && !c.done);
        if (!c.done) {
            // The toppings that were on stay on; the rest still go on.
            if (!c.onion) AddOnion();
            if (!c.sausage) AddSausage();
            Wait(kToDone + 0.1);
            EXPECT_EQ(griddle.curStep, Step::Done);
        }
    }
}

// The second topping makes the portion whole: its countdown stops there,
// not when the topping has settled half a second later.
TEST_F(LengMianStations, NoBurnOnceBothToppingsAreOn) {
    Open(521);
    SheetWaiting();
    AddOnion();
    Wait(9 - 0.5 / 2);  // a quarter second of the countdown left
    AddSausage();
    EXPECT_FALSE(Griddle().daoJiShi->IsCounting());
    Wait(0.6);
    EXPECT_TRUE(burnt.empty()) << "the settling sausage does not burn";
    EXPECT_EQ(Griddle().curStep, Step::Shua_Jiang_Qie_Duan);
    Wait(2.3);
    EXPECT_EQ(Griddle().curStep, Step::Done);
}

// A revive restarts the countdown of a sheet still waiting for toppings and
// of done noodles, but not of a sheet whose second topping is settling.
TEST_F(LengMianStations, AReviveRestartsOnlyTheCountdownsOfWaitingFood) {
    grades = {{513, 3}};
    Open(521);
    auto cookers = Noodles().Griddles();
    ASSERT_EQ(cookers.size(), 3u);
    for (int i = 0; i < 3; ++i) Tap(Find("sources/sheets"));
    Wait(1.2);  // every sheet waits at grade 3
    AddOnion();
    AddSausage();  // the first sheet now has both
    AddOnion();    // the second has its onion
    cookers[0]->daoJiShi->Stop();
    cookers[1]->daoJiShi->Stop();
    cookers[2]->daoJiShi->Stop();
    Send(gamecore::GameEvent::Revive_No_Kao_Hu);
    EXPECT_FALSE(cookers[0]->daoJiShi->IsCounting()) << "whole already";
    EXPECT_TRUE(cookers[1]->daoJiShi->IsCounting());
    EXPECT_TRUE(cookers[2]->daoJiShi->IsCounting());
}

}  // namespace
