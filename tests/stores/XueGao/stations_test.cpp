// Every station of the stall through its bad moments, as one table: a lolly
// left on its dipping station (dipped or not) and shaved ice left under its
// shaver melt, a single tap leaves them melted, a revive brings them back
// whole with a fresh countdown and a double tap throws them into the bin;
// the milk and the drink never spoil. When the story visitor has had its
// meal every station is empty again. Besides, the revived ice stays whole
// although its fade had started, and a station with no plate or bowl under
// it takes nothing.

#include "stores/XueGao/xue_gao_kitchen.h"

#include "engine/anim/tweens.h"
#include "stores/cooker_checks.h"

#include <functional>

namespace {

using DipState = xuegao::MakeXueGaoItem::XueGaoMakeState;

// One dish that can go off, as the table drives it.
struct Melting {
    std::function<void()> makeDone;         // from nothing to done food on the first station
    std::function<bool()> melted;           // its food has melted
    std::function<bool()> ringCounts;       // its countdown runs
    std::function<engine::Object*()> food;  // what a tap or a double tap goes to
    std::function<size_t()> waiting;        // dishes of it on the stations
};

class XueGaoStations : public test::CookerChecks<test::XueGaoKitchen> {
protected:
    xuegao::MakeXueGaoItem& FirstDip() { return *LollyStation().Items().front(); }
    xuegao::MakeBaoBingItem& FirstShaver() {
        return *static_cast<xuegao::MakeBaoBingItem*>(Ice().Cookers().front());
    }
    size_t Lollies() {
        size_t n = 0;
        for (auto* dip : LollyStation().Items()) n += dip->curState != DipState::Wait_Shape;
        return n;
    }
    size_t Bowls() {
        size_t n = 0;
        for (kit::Cooker* c : Ice().Cookers()) n += c->curState != kit::CommonMakeState::Reset;
        return n;
    }

    Melting Lolly(bool dipped) {
        return {[this, dipped] {
                    LollyOnStation();
                    if (dipped) {
                        Tap(FirstDip().srcColor1->object());
                        Wait(0.6);
                    }
                },
                [this] { return FirstDip().curState == DipState::Hu; },
                [this] { return FirstDip().daoJiShi->IsCounting(); },
                [this]() -> engine::Object* { return &FirstDip().Plate()->object(); },
                [this] { return Lollies(); }};
    }
    Melting ShavedIce() {
        return {[this] {
                    Tap(Find("sources/ice"));
                    Wait(3.2);
                },
                [this] { return FirstShaver().curState == kit::CommonMakeState::Hu; },
                [this] { return FirstShaver().daoJiShi->IsCounting(); },
                [this]() -> engine::Object* { return &FirstShaver().Bowl()->object(); },
                [this] { return Bowls(); }};
    }
};

TEST_F(XueGaoStations, MeltBinReviveAndTheVisitorsMealOnEveryStation) {
    AllAt(3);
    for (const char* name : {"undipped lolly", "dipped lolly", "shaved ice"}) {
        SCOPED_TRACE(name);
        Reopen(1083);  // every station and source stands, and melting breaks no rule
        std::string_view kind = name;
        Melting dish = kind == "shaved ice" ? ShavedIce() : Lolly(kind == "dipped lolly");
        dish.makeDone();
        ASSERT_TRUE(dish.ringCounts());
        Wait(9.2);
        ASSERT_TRUE(dish.melted()) << "left nine seconds, it melts";
        EXPECT_EQ(burnt.size(), 1u);
        Tap(*dish.food());
        EXPECT_TRUE(dish.melted()) << "a single tap neither serves nor stores it";

        for (auto revive : {gamecore::GameEvent::Revive_No_Kao_Hu, gamecore::GameEvent::Revive_No_Abandon}) {
            Send(revive);
            EXPECT_FALSE(dish.melted()) << "a revive brings it back";
            EXPECT_TRUE(dish.ringCounts()) << "with a fresh countdown";
            Wait(9.2);
            ASSERT_TRUE(dish.melted());
        }
        DoubleTap(*dish.food());
        EXPECT_EQ(binned.size(), 1u) << "a double tap throws it away";
        EXPECT_EQ(dish.waiting(), 0u);

        // Done again, then the visitor has had its meal: nothing is left.
        dish.makeDone();
        EXPECT_EQ(dish.waiting(), 1u);
        Send(gamecore::GameEvent::NPC_All_Food_Received);
        Frame();
        EXPECT_EQ(dish.waiting(), 0u);
        EXPECT_FALSE(dish.ringCounts());
    }
    for (const char* name : {"milk", "drink"}) {
        SCOPED_TRACE(name);
        Reopen(1083);
        if (name == std::string_view("milk")) {
            Tap(Milk().machine->object());
            Wait(3.2);
        } else {
            Send(gamecore::GameEvent::Rush_Time_Started);
            Wait(3.5);
        }
        auto& places = name == std::string_view("milk") ? Milk().itemRoots : Drink().itemRoots;
        size_t full = 0;
        NeverBurnsAndTheMealClears([&] {
            full = 0;
            for (auto& place : places)
                if (place->activeSelf() && place->GetInChildren<kit::DoneBase>()) ++full;
            return std::min(full, size_t(1));
        });
    }
}

// The melt fades start as the ice melts; a revive in that same moment
// (the no-burn rule pauses the level as the fade starts) leaves it whole.
TEST_F(XueGaoStations, RevivedIceStaysWholeThoughItsFadeHadStarted) {
    AllAt(3);
    Reopen(1083);
    ShavedIce().makeDone();
    Wait(9.05);
    xuegao::DoneBaoBing* bowl = FirstShaver().Bowl();
    ASSERT_TRUE(bowl->isHu);
    Send(gamecore::GameEvent::Revive_No_Kao_Hu);
    Wait(1);
    EXPECT_FLOAT_EQ(bowl->bingAnim->value(), 1) << "the fresh ice shows";
    EXPECT_FLOAT_EQ(bowl->huaAnim->value(), 0) << "the melted ice does not";
    EXPECT_FALSE(bowl->huaRoot->activeSelf());
}

// Without a plate to put it on, a dipping station leaves the lolly in its
// mould, and a shaver with no bowl under it goes idle again.
TEST_F(XueGaoStations, NoPlateTakesNothing) {
    AllAt(1);
    Reopen(1083);
    xuegao::MakeXueGaoItem& dip = FirstDip();
    world.DestroyNow(dip.Plate()->object());
    LollyOnStation();
    EXPECT_EQ(dip.curState, DipState::Wait_Shape);
    EXPECT_EQ(Mould(1).curState, xuegao::SrcXueGaoShape::Frozen) << "the lolly stays in its mould";

    xuegao::MakeBaoBingItem& shaver = FirstShaver();
    world.DestroyNow(shaver.Bowl()->object());
    Tap(Find("sources/ice"));
    Wait(7.2);
    EXPECT_EQ(shaver.curState, kit::CommonMakeState::Reset);
    EXPECT_NE(shaver.Bowl(), nullptr) << "with a fresh bowl";
}

}  // namespace
