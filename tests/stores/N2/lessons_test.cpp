// The stall's lessons on the real kitchen and tutorial layer: the first
// painted lantern and dumplings of level 851, with the dumpling source that
// waits for its step only while that step is still to come, and the river
// lanterns of 855, whose second lantern teaches the second topping.

#include "stores/N2/n2_kitchen.h"

#include "stores/guided_kitchen.h"

namespace {

class LanternLessons : public test::GuidedKitchen {
protected:
    LanternLessons() { store = "N2"; }
    n2::MakeHuaDeng& Painting() { return *Find("painting").Get<n2::MakeHuaDeng>(); }
    n2::MakeTangYuan& Pots() { return *Find("dumplings").Get<n2::MakeTangYuan>(); }
    n2::MakeHeDeng& River() { return *Find("river").Get<n2::MakeHeDeng>(); }
    bool DumplingsTappable() { return Pots().srcTangYuan->isCanTap; }
    void Rub() {
        n2::HuaDengDrawDetector& cover = *Painting().drawDetector;
        engine::Object& rubbed = cover.maskImage->object();
        const glm::vec2 half = glm::vec2(cover.mWidth, cover.mHeight) / 2.0f;
        for (int row = 0; row < 5; ++row) {
            float y = half.y - (float(row) + 0.5f) * half.y * 2 / 5;
            Down(ScreenOf(rubbed, {-half.x, y}));
            for (int i = 1; i <= 12; ++i) MoveTo(ScreenOf(rubbed, {-half.x + half.x * 2 * float(i) / 12, y}));
            Up(ScreenOf(rubbed, {half.x, y}));
            Frame();
        }
    }
};

TEST_F(LanternLessons, TheFirstLanternAndDumplingsAreTaughtStepByStep) {
    Play(851);
    VisitorOrders();
    EXPECT_FALSE(DumplingsTappable()) << "the dumplings wait for their step";
    ASSERT_EQ(Shown(), 851001);
    EXPECT_EQ(ShownTarget(), Painting().srcT1.get());
    Tap(*Painting().srcT1);
    EXPECT_TRUE(Painting().huaDengGuide->object().activeSelf()) << "the hand shows how to rub";
    Rub();
    EXPECT_FALSE(Painting().huaDengGuide->object().activeSelf());
    ASSERT_EQ(Shown(), 851002);
    Tap(*Painting().srcDengXin);
    ASSERT_EQ(Shown(), 851003);
    Tap(Painting().tapArea->object());
    Wait(0.6);
    ASSERT_EQ(Shown(), 851004);
    auto* lantern = Painting().container->Slots()[0]->GetInChildren<n2::DoneHuaDeng>();
    ASSERT_NE(lantern, nullptr);
    EXPECT_EQ(ShownTarget(), &lantern->object());
    Tap(lantern->object());
    ASSERT_EQ(Shown(), 851005);
    EXPECT_TRUE(DumplingsTappable()) << "its step opens the source";
    Tap(Pots().srcTangYuan->object());
    Wait(7.4);
    ASSERT_EQ(Shown(), 851006);
    Tap(*ShownTarget());
    ASSERT_EQ(Shown(), 851007);
    Tap(*ShownTarget());
    Frame();
    for (int id = 851001; id <= 851007; ++id) EXPECT_TRUE(Done(id)) << id;

    Play(851);  // a replay shows no step, but the hand still shows how to rub
    VisitorOrders();
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(DumplingsTappable());
    Tap(*Painting().srcT1);
    EXPECT_TRUE(Painting().huaDengGuide->object().activeSelf());
}

// A player who finished the lesson but left before the visitor had its
// second lantern meets the visitor again: the dumplings it wants stay open.
TEST_F(LanternLessons, TheVisitorLocksTheDumplingsOnlyWhileTheirStepIsToCome) {
    for (int id = 851001; id <= 851007; ++id) playerdata::UserDataMgr::Instance().UpdateGuideIdDone(id);
    Play(851);
    VisitorOrders();
    EXPECT_TRUE(DumplingsTappable());
    Tap(Pots().srcTangYuan->object());
    EXPECT_EQ(Pots().Cookers().at(0)->curState, kit::CommonMakeState::Making);
}

// Dumplings boiled before any lantern reached the basket (the visitor had
// already been) take the basket lantern's step out of that play.
TEST_F(LanternLessons, DumplingsTaughtFirstLeaveOutTheBasketLanternsStep) {
    Play(851);
    Tap(Pots().srcTangYuan->object());
    Wait(7.4);
    ASSERT_EQ(Shown(), 851006);
    Tap(*ShownTarget());
    ASSERT_EQ(Shown(), 851007);
    engine::Object& lantern = Painting().object();
    game->StationHook("OnHuaDengOutDone", Painting(), &lantern);
    EXPECT_EQ(Shown(), 851007) << "the basket lantern's step does not come";
}

TEST_F(LanternLessons, TheSecondRiverLanternTeachesTheSecondTopping) {
    Play(855);
    VisitorOrders();
    ASSERT_EQ(Shown(), 855001);
    Tap(*River().srcT1);
    ASSERT_EQ(Shown(), 855002) << "the first lantern: the candle";
    Tap(*River().srcP1);
    ASSERT_EQ(Shown(), 855004);
    Tap(*ShownTarget());
    Frame();
    Tap(*River().srcT1);
    ASSERT_EQ(Shown(), 855003) << "the next: the wish";
    Tap(*River().srcP2);
    Frame();
    for (int id = 855001; id <= 855004; ++id) EXPECT_TRUE(Done(id)) << id;
}

}  // namespace
