// The lolly's road: frozen in a mould, put on a dipping station, dipped by
// the arm and served, put into the freezer or thrown away; and what melts.

#include "stores/XueGao/xue_gao_kitchen.h"

namespace {

using State = xuegao::MakeXueGaoItem::XueGaoMakeState;
using xuegao::XueGaoColor;
using xuegao::XueGaoShape;

class Lollies : public test::XueGaoKitchen {};

TEST_F(Lollies, ADipTakesTheArmsTimeByGrade) {
    for (auto [grade, seconds] : {std::pair{1, 2.0}, {2, 1.0}, {3, 0.5}}) {
        SCOPED_TRACE(grade);
        AllAt(grade);
        if (kitchen) world.DestroyNow(*kitchen);
        Open(1060);
        LollyOnStation();
        xuegao::MakeXueGaoItem& dip = *LollyStation().Items().front();
        ASSERT_EQ(dip.curState, State::Wait_Color);
        Tap(dip.srcColor1->object());
        EXPECT_EQ(dip.curState, State::Moving);
        Wait(seconds - 0.1);
        EXPECT_EQ(dip.curState, State::Moving);
        Wait(0.2);
        EXPECT_EQ(dip.curState, State::Done);
        ASSERT_NE(dip.Plate(), nullptr);
        EXPECT_EQ(dip.Plate()->GetConfig().color, XueGaoColor::Color1);
    }
}

}  // namespace

namespace {

TEST_F(Lollies, ATapPutsALollyNobodyWantsIntoTheFreezer) {
    AllAt(3);
    Open(1060);
    LollyOnStation();
    Tap(Mould(1).object());
    Tap(Mould(1).object());
    auto items = LollyStation().Items();
    for (auto* dip : items) {
        ASSERT_EQ(dip->curState, State::Wait_Color);
        Tap(dip->srcColor1->object());
    }
    Wait(0.6);
    std::reverse(items.begin(), items.end());
    for (auto* dip : items) {
        SCOPED_TRACE(dip->object().Path());
        ASSERT_EQ(dip->curState, State::Done);
        xuegao::DoneXueGao* plate = dip->Plate();
        Tap(plate->object());
        EXPECT_TRUE(plate->isInContainer);
        EXPECT_EQ(dip->curState, State::Wait_Shape);
    }
}

}  // namespace
