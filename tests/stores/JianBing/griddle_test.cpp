// The pancake griddle on the real kitchen: batter, egg, fold and serve by
// taps; a tap while a step is still going on shows the busy sign; a pancake
// left too long burns and a double tap throws it away.

#include "stores/kitchen_fixture.h"

#include "stores/JianBing/stations/done_jian_bing.h"
#include "stores/JianBing/stations/make_jian_bing.h"

#include "gameplay/kit/la_ji_tong.h"

#include "gamecore/bus/game_event.h"

#include "engine/ui/canvas_group.h"

namespace {

using jianbing::MakeJianBing;
using Step = jianbing::MakeJianBingStep;

// Plays the griddle through its steps by touch and checks the step after each tap or wait, along
// with what the step leaves behind: a served order, a busy sign, a pancake in the basket or one
// flying to the bin. The waits carry the timing: 1.6 seconds see the batter spread, 2.0 the egg or
// the fold finished, and 9.1 a waiting pancake burnt. BatterAndEgg stops where toppings and the
// fold are both possible, and needs an opened kitchen with an empty griddle.
class Griddle : public test::KitchenFixture {
protected:
    MakeJianBing& griddle() { return *Find("griddle_station/griddle").Get<MakeJianBing>(); }
    // Batter and egg by taps, up to the step that takes toppings and the fold.
    void BatterAndEgg() {
        Tap(Find("sources/batter"));
        Wait(1.6);
        Tap(Find("sources/eggs"));
        Wait(2.0);
        ASSERT_EQ(griddle().curStep(), Step::Add_Pei_Liao);
    }
};

TEST_F(Griddle, APancakeIsMadeByTapsAndServedToTheMatchingOrder) {
    Open(116);
    engine::Object& plain = Order("need_jian_bing", {-200, 250});
    Tap(Find("sources/batter"));
    EXPECT_EQ(griddle().curStep(), Step::Tan_Mian_Tuan);
    // The early tap must not be stored up either: once the batter is spread, the griddle still
    // waits for an egg.
    Tap(Find("sources/eggs"));  // too early: ignored
    Wait(1.6);
    ASSERT_EQ(griddle().curStep(), Step::Add_Ji_Dan);
    Tap(Find("sources/eggs"));
    Wait(2.0);
    ASSERT_EQ(griddle().curStep(), Step::Add_Pei_Liao);
    Tap(Find("griddle_station/griddle"));
    Wait(2.0);
    ASSERT_EQ(griddle().curStep(), Step::Done);
    // Longer than the nine seconds after which an unfinished pancake burns.
    Wait(10);
    EXPECT_EQ(griddle().curStep(), Step::Done) << "a finished pancake never burns";

    Tap(Find("griddle_station/griddle"));
    Wait(0.5);
    EXPECT_TRUE(plain.Get<jianbing::NeedJianBing>()->isReceived);
    EXPECT_EQ(griddle().curStep(), Step::Add_Mian_Tuan);
    EXPECT_EQ(plain.Get<jianbing::NeedJianBing>()->GetFoodPrice(), 9);
}

TEST_F(Griddle, ATapWhileTheBatterOrTheEggIsGoingOnShowsTheBusySign) {
    Open(116);
    engine::Object& area = griddle().tapArea->object();
    // Looks for the sign's object afresh on each call and tests that it exists, not that it is
    // active, so a sign that was merely hidden would still count as showing.
    auto signs = [&] { return area.Find("busy_sign") != nullptr; };
    Tap(Find("sources/batter"));
    Tap(area);
    EXPECT_TRUE(signs()) << "the batter is being spread";
    EXPECT_EQ(griddle().curStep(), Step::Tan_Mian_Tuan);
    Wait(0.9);
    EXPECT_FALSE(signs()) << "the sign goes by itself";
    // Together with the 0.9 seconds above this makes the batter's 1.6, so the sign is seen to go
    // before the egg is due.
    Wait(0.7);
    ASSERT_EQ(griddle().curStep(), Step::Add_Ji_Dan);
    Tap(Find("sources/eggs"));
    Tap(area);
    EXPECT_TRUE(signs()) << "the egg is being cracked and spread";
    Wait(2.0);
    ASSERT_EQ(griddle().curStep(), Step::Add_Pei_Liao);
    EXPECT_FALSE(signs());
    Tap(area);
    EXPECT_EQ(griddle().curStep(), Step::Shua_Jiang) << "the fold is taken";
    EXPECT_FALSE(signs());
}

TEST_F(Griddle, TheSauceShowsOnlyWhileItIsBrushedOn) {
    Open(116);
    const engine::Object& sauce = Find("griddle_station/griddle/pancake/brush/sauce");
    EXPECT_FALSE(sauce.activeInHierarchy()) << "an empty griddle";
    BatterAndEgg();
    EXPECT_FALSE(sauce.activeInHierarchy()) << "before the fold";
    Tap(Find("griddle_station/griddle"));
    bool brushed = false;
    // The sauce is visible for just part of the fold, so each frame is sampled instead of one
    // chosen moment. The limit of 120 frames ends the loop if the pancake never gets done, and the
    // assertion after it then fails.
    for (int frame = 0; frame < 120 && griddle().curStep() != Step::Done; ++frame) {
        Frame();
        brushed = brushed || sauce.activeInHierarchy();
    }
    ASSERT_EQ(griddle().curStep(), Step::Done);
    EXPECT_TRUE(brushed);
    EXPECT_FALSE(sauce.activeInHierarchy()) << "the finished pancake carries its own";
}

TEST_F(Griddle, ABurntPancakeIsThrownAwayWithADoubleTap) {
    Open(116);
    Tap(Find("sources/batter"));
    // 1.6 seconds to spread the batter, nine until it burns and a tenth to spare.
    Wait(1.6 + 9.1);
    ASSERT_EQ(griddle().curStep(), Step::Kao_Hu_Le);
    Tap(Find("griddle_station/griddle"));
    EXPECT_EQ(griddle().curStep(), Step::Kao_Hu_Le) << "a single tap does nothing";
    // Keeps the single tap from pairing with the first tap of the double tap; a gap of 0.15
    // seconds still counts as a double click in the last test.
    Frame(0.3);
    DoubleTap(Find("griddle_station/griddle"));
    EXPECT_EQ(griddle().curStep(), Step::Add_Mian_Tuan);
    EXPECT_EQ(Find("bin").Get<kit::LaJiTong>()->flyingCount(), 1u);
    Wait(0.5);
    EXPECT_EQ(Find("bin").Get<kit::LaJiTong>()->flyingCount(), 0u);
    EXPECT_EQ(Find("flying_food").childCount(), 0u) << "the burnt pancake is gone";
}

TEST_F(Griddle, ARevivedPancakeComesBackWithItsEggAndExactlyItsToppings) {
    Open(116);
    BatterAndEgg();
    // One topping out of several, so that the revival can be checked both for what it restores and
    // for what it must leave off.
    Tap(Find("sources/lettuce"));
    Wait(9.1);
    ASSERT_EQ(griddle().curStep(), Step::Kao_Hu_Le);
    const engine::Object& burnt = Find("griddle_station/griddle/pancake/burnt");
    EXPECT_EQ(burnt.childCount(), 1u);
    EXPECT_FALSE(Find("griddle_station/griddle/pancake/egg_cooked").activeSelf());

    Send(gamecore::GameEvent::Revive_No_Kao_Hu);
    Frame();
    EXPECT_EQ(griddle().curStep(), Step::Add_Pei_Liao);
    // The step remembered from before the burning is cleared once it has been restored.
    EXPECT_EQ(griddle().preKaoHuStep(), Step::None);
    EXPECT_EQ(burnt.childCount(), 0u) << "the burnt pancake is gone";
    const engine::Object& egg = Find("griddle_station/griddle/pancake/egg_cooked");
    EXPECT_TRUE(egg.activeSelf());
    // An egg still fading in would be active too, so its opacity is checked separately.
    EXPECT_EQ(egg.Get<engine::CanvasGroup>()->alpha, 1) << "at full opacity at once";
    EXPECT_TRUE(Find("griddle_station/griddle/pancake/toppings/lettuce").activeSelf());
    EXPECT_FALSE(Find("griddle_station/griddle/pancake/toppings/youtiao").activeSelf());
    EXPECT_FALSE(Find("griddle_station/griddle/pancake/toppings/scallion").activeSelf());
    EXPECT_TRUE(griddle().daoJiShi->IsCounting()) << "the ring starts again";
}

TEST_F(Griddle, AnUnorderedPancakeGoesToTheBasketAndADoubleTapThrowsOneAway) {
    // With instant making on, the three taps below reach Done with no waits between them.
    playerdata::UserDataMgr::Instance().isInstantMake = true;
    Open(116);
    Tap(Find("sources/batter"));
    Tap(Find("sources/eggs"));
    Tap(Find("griddle_station/griddle"));
    ASSERT_EQ(griddle().curStep(), Step::Done);
    Tap(Find("griddle_station/griddle"));  // nobody ordered it
    Wait(0.5);
    EXPECT_EQ(Find("basket/slot_0").childCount(), 1u);
    EXPECT_EQ(griddle().curStep(), Step::Add_Mian_Tuan);

    engine::Object& parked = *Find("basket/slot_0").child(0);
    Frame(0.3);
    DoubleTap(parked);
    Wait(0.5);
    EXPECT_EQ(Find("basket/slot_0").childCount(), 0u);
}

// A mouse clicks in a few hundredths of a second: both presses of a quick
// double click may reach the game in one frame, or in two frames in a row.
TEST_F(Griddle, ADoubleClickThrowsTheBurntPancakeAwayHoweverQuickItIs) {
    // One kitchen serves all three cases: each throws its pancake away and so leaves the griddle
    // empty for the next.
    Open(116);
    struct Case {
        const char* name;
        double gap;  // seconds between the clicks; 0: both in one frame
    } cases[] = {
        {"both clicks in one frame", 0}, {"the next frame", 1.0 / 60}, {"a slow double click", 0.15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Separates this case's first tap from the clicks that ended the case before.
        Frame(0.3);
        Tap(Find("sources/batter"));
        Wait(1.6 + 9.1);
        ASSERT_EQ(griddle().curStep(), Step::Kao_Hu_Le);
        glm::vec2 at = ScreenOf(Find("griddle_station/griddle"));
        // The presses are sent directly so that the test alone decides where frames fall. With a
        // gap of 0 no frame is asked for between the two clicks, and the single Frame after them
        // has to handle both.
        Down(at);
        Up(at);
        if (c.gap > 0) Frame(c.gap);
        Down(at);
        Up(at);
        Frame();
        EXPECT_EQ(griddle().curStep(), Step::Add_Mian_Tuan);
    }
}

}  // namespace
