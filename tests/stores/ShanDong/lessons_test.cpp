// The stall's lessons on the real kitchen and tutorial layer: the first
// skewer wrap of 1501 from the pancake to the customer, and the first
// vegetable pancake of 1509 with the hints that follow the griddle.

#include "stores/guided_kitchen.h"

#include "stores/ShanDong/stations/cai_jian_bing.h"
#include "stores/ShanDong/stations/zi_bo_bing.h"

namespace {

// The helpers look their stations up by path on each call and keep no pointers, so after another
// Play() they ask the counter again instead of holding on to an earlier kitchen's objects.
class ShanDongLessons : public test::GuidedKitchen {
protected:
    ShanDongLessons() { store = "ShanDong"; }
    shandong::MakeZiBoBing& Wraps() { return *Find("wrap").Get<shandong::MakeZiBoBing>(); }
    shandong::CaiJianBingGuo& Griddle() {
        return *Find("pancake").Get<shandong::MakeCaiJianBing>()->Griddle();
    }
    // Reads whether the scale tween is running, so no time passes and it can be asked between two
    // steps of a lesson. A source that carries no tween counts as not pulsing.
    bool Pulsing(std::string_view source) {
        auto* tween = Find(source).Get<engine::TweenScale>();
        return tween && tween->enabled();
    }
};

TEST_F(ShanDongLessons, TheFirstWrapIsTaughtFromThePancakeToTheCustomer) {
    Play(1501);
    VisitorOrders();
    ASSERT_EQ(Shown(), 1501001);
    EXPECT_EQ(ShownTarget(), &Find("sources/bing"));
    ExpectTipPointsAtTarget();
    Tap(Find("sources/bing"));
    Frame();
    ASSERT_EQ(Shown(), 1501002);
    EXPECT_EQ(ShownTarget(), &Find("sources/jiang"));
    ExpectTipPointsAtTarget();
    Tap(Find("sources/jiang"));
    Frame();
    ASSERT_EQ(Shown(), 1501003);
    EXPECT_EQ(ShownTarget(), &Find("sources/chuan1"));
    ExpectTipPointsAtTarget();
    Tap(Find("sources/chuan1"));
    // The grill has to finish within this wait, because the next step points at the grill itself
    // and not at a source.
    Wait(6.2);
    ASSERT_EQ(Shown(), 1501004);
    kit::Cooker* grill = Wraps().Cookers().front();
    EXPECT_EQ(ShownTarget(), &grill->tapArea->object());
    ExpectTipPointsAtTarget();
    Tap(grill->tapArea->object());
    Frame();
    ASSERT_EQ(Shown(), 1501005);
    EXPECT_EQ(ShownTarget(), &Find("wrap/stock_1"));
    ExpectTipPointsAtTarget();
    Tap(Find("wrap/stock_1"));
    Frame();
    ASSERT_EQ(Shown(), 1501006);
    shandong::DoneZiBoBing* plate = Wraps().Plate();
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(ShownTarget(), &plate->tapItem->object());
    // Five steps are behind the player here and even the first is still unsaved. The tap that
    // serves the plate saves all six ids together, which the loop below checks.
    EXPECT_FALSE(Done(1501001)) << "no step is saved before the lesson ends";
    Tap(plate->tapItem->object());
    Frame();
    for (int id = 1501001; id <= 1501006; ++id) EXPECT_TRUE(Done(id)) << id;

    Play(1501);  // a replay shows nothing
    VisitorOrders();
    EXPECT_EQ(Shown(), 0);
}

TEST_F(ShanDongLessons, TheFirstPancakeIsTaughtStepByStepWithItsHints) {
    using State = shandong::CaiJianBingMakeState;
    Play(1509);
    // The hints hang on this switch and on the griddle's state, not on an order: the sheet already
    // pulses before the visitor has come.
    game->SetIsCanCooking(true);
    EXPECT_TRUE(Pulsing("sources/sheet")) << "the empty griddle wants a sheet";
    EXPECT_FALSE(Pulsing("sources/veg"));
    VisitorOrders();
    // Each row holds the step, the source it asks for and the griddle's state after the tap. The
    // sheet comes twice, first as the base and then as the cover. After the first tap only the
    // vegetables pulse, after the second only the sheet, and after the third neither, since the
    // griddle is cooking.
    for (auto [id, source, next] : {std::tuple{1509001, "sources/sheet", State::Wait_Cai},
                                    std::tuple{1509002, "sources/veg", State::Wait_Flip},
                                    std::tuple{1509003, "sources/sheet", State::Cooking}}) {
        SCOPED_TRACE(id);
        ASSERT_EQ(Shown(), id);
        EXPECT_EQ(ShownTarget(), &Find(source));
        ExpectTipPointsAtTarget();
        Tap(Find(source));
        Frame();
        EXPECT_EQ(Griddle().curState(), next);
        EXPECT_EQ(Pulsing("sources/veg"), next == State::Wait_Cai)
            << "the vegetables' hint follows the griddle";
        EXPECT_EQ(Pulsing("sources/sheet"), next == State::Wait_Flip);
    }
    Wait(6.1);
    ASSERT_EQ(Shown(), 1509004);
    EXPECT_EQ(ShownTarget(), &Griddle().tapArea->object());
    ExpectTipPointsAtTarget();
    Tap(Griddle().tapArea->object());
    Wait(0.1);
    ASSERT_EQ(Shown(), 1509005);
    // The griddle has just been emptied, a state in which the sheet pulsed at the start of the
    // lesson, so its stillness now can only come from the switch.
    game->SetIsCanCooking(false);
    EXPECT_FALSE(Pulsing("sources/sheet")) << "no hint while cooking is off";
}

// The soup lesson chops the mutton, boils the bones and pours the soup; the
// chicken lesson fries, hands over and serves from the pot.
TEST_F(ShanDongLessons, TheSoupAndTheChickenAreTaughtStepByStep) {
    Play(1503);
    VisitorOrders();
    ASSERT_EQ(Shown(), 1503001);
    EXPECT_EQ(ShownTarget(), &Find("board"));
    ExpectTipPointsAtTarget();
    Tap(Find("board"));
    Frame();
    ASSERT_EQ(Shown(), 1503002) << "the bones follow the board at once";
    EXPECT_EQ(ShownTarget(), &Find("sources/bones"));
    ExpectTipPointsAtTarget();
    Tap(Find("sources/bones"));
    // One wait covers both the chopping and the boiling, which run side by side. The meat must be
    // in the bowl before the pot is tapped, or the pour would leave broth alone and no whole soup
    // to serve.
    Wait(7.2);
    ASSERT_EQ(Shown(), 1503003);
    ExpectTipPointsAtTarget();
    // The target is dereferenced unchecked, so the assertion that a step is shown has to come
    // first.
    Tap(*ShownTarget());
    Frame();
    EXPECT_EQ(Shown(), 1503004) << "the whole soup is served";

    Play(1506);
    VisitorOrders();
    ASSERT_EQ(Shown(), 1506001);
    EXPECT_EQ(ShownTarget(), &Find("sources/chicken"));
    ExpectTipPointsAtTarget();
    Tap(Find("sources/chicken"));
    Wait(6.2);
    ASSERT_EQ(Shown(), 1506002);
    ExpectTipPointsAtTarget();
    Tap(*ShownTarget());
    // The first two terms are the hand-over that FryAndHandOver() also waits out; the others let
    // the pot finish. Together they make 7.067 s in one wait, as no step is expected between
    // lifting the chicken and the finished pot.
    Wait(0.667 + 0.2 + 0.55 + 5.45 + 0.2);
    ASSERT_EQ(Shown(), 1506003);
    ExpectTipPointsAtTarget();
    Tap(*ShownTarget());
    Wait(0.1);
    EXPECT_EQ(Shown(), 1506004);
}

}  // namespace
