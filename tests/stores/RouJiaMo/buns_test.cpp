// The bun from dough to customer on the real kitchen: the griddle's four
// steps, the board's chop filling the stock, meat and garnish landing on the
// right plates, and the served bun paying by its grades.

#include "stores/RouJiaMo/rou_jia_mo_kitchen.h"

#include "framework/config/app_context.h"

namespace {

using kit::CommonMakeState;
using roujiamo::DoneRouJiaMo;

class BunKitchen : public test::RouJiaMoKitchen {
protected:
    kit::Cooker& Griddle(size_t i) { return *Buns().Cookers().at(i); }
    DoneRouJiaMo& Plate(size_t i) { return *Buns().Plates().at(i); }
    // A bun fried and lifted onto the next free plate.
    void BunOnPlate() {
        Tap(Find("sources/dough"));
        Wait(9);
        for (kit::Cooker* griddle : Buns().Cookers())
            if (griddle->curState == CommonMakeState::Done) Tap(griddle->tapArea->object());
        Frame();
    }
};

TEST_F(BunKitchen, TheGriddleFriesInFourStepsAndAGradeSpeedsThemUp) {
    struct Case {
        int grade;
        double done;  // seconds from the tap
    };
    for (const Case& c : {Case{1, 8.867}, Case{3, 3.622}}) {
        SCOPED_TRACE(c.grade);
        grades[311] = c.grade;
        if (kitchen) world.DestroyNow(*kitchen);
        Open(326);
        ASSERT_EQ(Buns().Cookers().size(), size_t(c.grade)) << "one griddle at grade 1, three at grade 3";
        Tap(Find("sources/dough"));
        Wait(c.done - 0.1);
        EXPECT_EQ(Griddle(0).curState, CommonMakeState::Making);
        Wait(0.2);
        EXPECT_EQ(Griddle(0).curState, CommonMakeState::Done);
    }
}

// Room left for the griddles of higher grades shows a lock, so that each
// grade looks better than the last.
TEST_F(BunKitchen, EverySlotShowsAGriddleOrALockNeverBoth) {
    for (int grade : {1, 2, 3}) {
        SCOPED_TRACE(grade);
        grades[311] = grade;
        if (kitchen) world.DestroyNow(*kitchen);
        Open(326);
        int locks = 0;
        for (int slot = 0; slot < 3; ++slot) {
            bool griddle = Find("buns/cooker_" + std::to_string(slot)).activeSelf();
            bool lock = Find("buns/lock_" + std::to_string(slot)).activeSelf();
            EXPECT_NE(griddle, lock) << "slot " << slot;
            locks += lock;
        }
        EXPECT_EQ(locks, 3 - grade);
    }
}

TEST_F(BunKitchen, TheFirstChopIsShortAndLaterOnesChopInFourStages) {
    Open(326);
    Tap(Find("sources/board"));
    Wait(3.2);
    EXPECT_EQ(Stock().canUseCount(), 0u);
    Wait(0.2);
    EXPECT_EQ(Stock().canUseCount(), 3u) << "the first chop of a life fills at 3.33 s";
    Wait(0.4);
    EXPECT_FALSE(Board().isInMake);
    EXPECT_EQ(framework::Preferences()->GetInt("Is_First_Use_Cai_Ban", 1), 0);

    Tap(Find("sources/stock"));  // no bare bun waits: the portion stays
    EXPECT_EQ(Stock().canUseCount(), 3u);
    BunOnPlate();
    Tap(Find("sources/stock"));
    EXPECT_EQ(Stock().canUseCount(), 2u);
    EXPECT_TRUE(Plate(0).HasFilling());
    Tap(Find("sources/stock"));
    EXPECT_EQ(Stock().canUseCount(), 2u) << "a filled bun takes no second portion";

    Tap(Find("sources/board"));
    Wait(7.2);
    EXPECT_EQ(Stock().canUseCount(), 2u) << "a later chop fills only at 7.33 s";
    Wait(0.2);
    EXPECT_EQ(Stock().canUseCount(), 3u);
}

TEST_F(BunKitchen, GarnishGoesToAFilledBunFirstAndTheOrderMustMatch) {
    grades[311] = 2;
    grades[312] = 2;
    Open(326);
    BunOnPlate();
    BunOnPlate();
    Tap(Find("sources/board"));
    Wait(4);
    Tap(Find("sources/stock"));  // the first plate's bun is filled
    ASSERT_TRUE(Plate(0).HasFilling());
    ASSERT_FALSE(Plate(1).HasFilling());
    Tap(Find("sources/garnish"));
    EXPECT_TRUE(Plate(0).GetConfig().haveDianCai);
    EXPECT_FALSE(Plate(1).GetConfig().haveDianCai);
    Tap(Find("sources/garnish"));
    EXPECT_TRUE(Plate(1).GetConfig().haveDianCai) << "then on a bare bun";

    auto& plain = Order("need_rou_jia_mo");
    plain.Get<roujiamo::NeedRouJiaMo>()->InitUI(roujiamo::RouJiaMoConfig{false});
    Tap(Plate(1).object());
    EXPECT_TRUE(Plate(1).CanTap()) << "a bare bun is never served";
    Tap(Plate(0).object());
    EXPECT_TRUE(Plate(0).CanTap()) << "a garnished bun does not answer a plain order";

    auto& garnished = Order("need_rou_jia_mo", {0, 150});
    garnished.Get<roujiamo::NeedRouJiaMo>()->InitUI(roujiamo::RouJiaMoConfig{true});
    grades[313] = 2;
    grades[314] = 3;
    EXPECT_EQ(garnished.Get<roujiamo::NeedRouJiaMo>()->GetFoodPrice(), 18 + 15);
    EXPECT_EQ(plain.Get<roujiamo::NeedRouJiaMo>()->GetFoodPrice(), 18);
    engine::Ref<engine::Object> served(Plate(0).object());
    Wait(0.3);  // not a double tap, which would throw the bun away
    Tap(Plate(0).object());
    Frame();
    EXPECT_TRUE(garnished.Get<roujiamo::NeedRouJiaMo>()->flyingFood() || !served || served->destroying());
    EXPECT_EQ(Buns().Plates().size(), 2u) << "a fresh plate stands in the served one's place";
}

TEST_F(BunKitchen, AFullPlateRowLeavesTheDoneBunOnTheGriddle) {
    Open(326);
    BunOnPlate();
    Tap(Find("sources/dough"));
    Wait(9);
    Tap(Griddle(0).tapArea->object());
    EXPECT_EQ(Griddle(0).curState, CommonMakeState::Done) << "the only plate holds a bun";
    DoubleTap(Plate(0).object());
    Frame();
    Tap(Griddle(0).tapArea->object());
    EXPECT_EQ(Griddle(0).curState, CommonMakeState::Reset) << "the thrown plate was replaced";
}

}  // namespace
