// The stall's lessons on the real kitchen and tutorial layer: the first
// noodle bowl step by step in level 201, and each later station or option
// asked for the first time it can be used, under the ids the lessons carry.

#include "stores/guided_kitchen.h"

#include "stores/MiXian/stations/ba_ba.h"
#include "stores/MiXian/stations/jian_jiao.h"
#include "stores/MiXian/stations/mi_xian.h"

namespace {

// Each test opens a level with Play, makes food by tapping the objects a player would tap, and
// reads back which step is shown and which object it points at. The helpers look up the first
// strainer and bowl afresh on each call, so nothing found in one Play is carried into the next.
class Lessons : public test::GuidedKitchen {
protected:
    Lessons() { store = "MiXian"; }
    kit::Cooker& Strainer() { return *Find("noodles").Get<mixian::MakeMiXian>()->Cookers().at(0); }
    mixian::DoneMiXian& Bowl() { return *Find("noodles").Get<mixian::MakeMiXian>()->Plates().at(0); }
};

TEST_F(Lessons, TheFirstBowlIsTaughtFromTheNoodlesToTheCustomer) {
    Play(201);
    VisitorOrders();
    ASSERT_EQ(Shown(), 201001);
    EXPECT_EQ(ShownTarget(), &Find("sources/noodles"));
    Tap(Find("sources/noodles"));
    // Just past the 7.73 s that noodles take in the first pot; a shorter wait would find them
    // still cooking.
    Wait(7.8);
    ASSERT_EQ(Shown(), 201002);
    EXPECT_EQ(ShownTarget(), &Strainer().tapArea->object());
    // Ten more seconds would burn done noodles in ordinary play, so a strainer still at Done shows
    // that the open step stops the clock.
    Wait(10);
    EXPECT_EQ(Strainer().curState, kit::CommonMakeState::Done) << "the lesson holds the burn";
    Tap(Strainer().tapArea->object());
    ASSERT_EQ(Shown(), 201003);
    EXPECT_EQ(ShownTarget(), &Find("sources/broth"));
    EXPECT_FALSE(Done(201001)) << "no step is saved before the lesson ends";
    Tap(Find("sources/broth"));
    ASSERT_EQ(Shown(), 201004);
    EXPECT_EQ(ShownTarget(), &Bowl().object());
    Tap(Bowl().object());
    Frame();
    for (int id : {201001, 201002, 201003, 201004}) EXPECT_TRUE(Done(id)) << id;

    Play(201);  // a replay shows nothing
    VisitorOrders();
    EXPECT_EQ(Shown(), 0);
}

TEST_F(Lessons, EachNewOptionIsAskedForOnTheFirstWholeDish) {
    struct Case {
        int level;
        const char* source;
        int step;
        bool dumplings;
    };
    // Step ids do not follow the level numbers (level 207 shows 208001), so each pair is spelled
    // out.
    for (const Case& c : {Case{207, "sources/greens", 208001, false}, Case{224, "sources/egg", 220001, false},
                          Case{211, "sources/sauce", 212001, true}}) {
        SCOPED_TRACE(c.level);
        Play(c.level);
        Tap(Find(c.dumplings ? "sources/dumplings" : "sources/broth"));
        // A bowl needs topping and noodles to be whole, while dumplings need one source. With the
        // broth already in, lifting the noodles completes the dish, and that brings up the step.
        if (!c.dumplings) Tap(Find("sources/noodles"));
        Wait(7.8);
        auto* station = Find(c.dumplings ? "dumplings" : "noodles").Get<kit::Station>();
        Tap(station->Cookers().at(0)->tapArea->object());
        ASSERT_EQ(Shown(), c.step);
        EXPECT_EQ(ShownTarget(), &Find(c.source));
        Tap(Find(c.source));
        EXPECT_FALSE(overlay->activeSelf());
        EXPECT_TRUE(Done(c.step)) << "these steps save themselves";
    }
}

TEST_F(Lessons, TheVisitorsOrderTeachesOnlyTheStationItIsAbout) {
    Play(217);
    VisitorOrders();
    ASSERT_EQ(Shown(), 216001);
    EXPECT_EQ(ShownTarget(), &Find("cakes/machine"));
    Tap(Find("cakes/machine"));
    EXPECT_FALSE(overlay->activeSelf());
    // The tap that answers the step also starts the machine; the lesson does not swallow it.
    EXPECT_TRUE(Find("cakes").Get<mixian::MakeBaBa>()->isInMake);
}

}  // namespace
