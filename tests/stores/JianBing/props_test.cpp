// The props on the pancake griddle, played by taps: with the no-burn prop a
// pancake waits for its egg as long as it must, and with auto-serve a
// finished pancake goes, with no tap, to the customer who ordered it, or
// else to the basket.

#include "stores/kitchen_fixture.h"

#include "stores/JianBing/stations/done_jian_bing.h"
#include "stores/JianBing/stations/make_jian_bing.h"

#include "engine/anim/tweens.h"

namespace {

using jianbing::MakeJianBing;
using Step = jianbing::MakeJianBingStep;

class Props : public test::KitchenFixture {
protected:
    MakeJianBing& griddle() { return *Find("griddle_station/griddle").Get<MakeJianBing>(); }
    // Batter, egg and the fold, each when the griddle is ready for it.
    void MakePancake() {
        Tap(Find("sources/batter"));
        Wait(1.6);
        Tap(Find("sources/eggs"));
        Wait(2.0);
        Tap(Find("griddle_station/griddle"));
        Wait(2.0);
    }
};

TEST_F(Props, WithTheNoBurnPropTheBatterWaitsForItsEggAndStillTakesIt) {
    playerdata::UserDataMgr::Instance().isBuHuiKaoHu = true;
    Open(116);
    Tap(Find("sources/batter"));
    Wait(1.6 + 20);  // well past the burn time
    ASSERT_EQ(griddle().curStep(), Step::Add_Ji_Dan);
    Tap(Find("sources/eggs"));
    Wait(2.0);
    EXPECT_EQ(griddle().curStep(), Step::Add_Pei_Liao);
}

TEST_F(Props, WithAutoServeAFinishedPancakeGoesToItsOrderWithoutATap) {
    playerdata::UserDataMgr::Instance().isAutoSend = true;
    Open(116);
    game->isRushTimeStarted = true;  // the prop serves only once the customers come
    engine::Object& order = Order("need_jian_bing", {-200, 250});
    MakePancake();
    Wait(1.0);
    EXPECT_TRUE(order.Get<jianbing::NeedJianBing>()->isReceived);
    EXPECT_EQ(griddle().curStep(), Step::Add_Mian_Tuan) << "the griddle is free for the next one";

    MakePancake();  // nobody wants this one: it goes where a tap would send it
    Wait(1.0);
    EXPECT_EQ(Find("basket/slot_0").childCount(), 1u);
    EXPECT_EQ(griddle().curStep(), Step::Add_Mian_Tuan);
}

TEST_F(Props, AnEndlessPropsLastSecondsPulseOnlyWhileTheLevelRuns) {
    Open(125);
    ASSERT_TRUE(game->IsEndless());
    engine::Object& item =
        world.Instantiate(*library.Load<engine::Template>("gameplay/common/prop_item"), canvasObject);
    Wait(59);  // into the last four seconds of its 62
    auto* pulse = item.Get<engine::TweenScale>();
    ASSERT_TRUE(pulse && pulse->playing());
    game->OnPause();
    glm::vec3 size = item.transform().localScale();
    Wait(1);
    EXPECT_EQ(item.transform().localScale(), size) << "the pulse beats on under the pop-up";
    game->OnResume();
    Wait(0.1);
    EXPECT_NE(item.transform().localScale(), size);
}

}  // namespace
