// The wheel-cake pans: batter to the first free pan, a filling to the first
// pan waiting for one, the one ring that runs from the baked batter through
// the filling, the basket the cakes move into and are served from, and the
// order bubble's filling and price.

#include "stores/SiChuan/si_chuan_kitchen.h"

namespace {

using sichuan::DanHongGaoMakeState;
using State = DanHongGaoMakeState;

class SiChuanWheelCakes : public test::SiChuanKitchen {};

TEST_F(SiChuanWheelCakes, AFillingGoesToTheFirstPanWaitingAndTheCakeMovesToTheBasket) {
    grades[sichuan::kDanHongGaoGuo.value] = 2;
    Open(test::kWholeSiChuanStall);
    EXPECT_TRUE(Find("wheel_cakes/pan_3").activeSelf()) << "grade 2 stands four pans";
    EXPECT_FALSE(Find("wheel_cakes/pan_4").activeSelf());
    EXPECT_EQ(Basket().OpenSlots(), 4u);

    TapFilling(1);
    EXPECT_EQ(Pan(0).State(), State::Reset) << "a filling with no pan waiting changes nothing";
    TapSource("batter");
    Frame();
    TapSource("batter");
    EXPECT_EQ(Pan(0).State(), State::Cooking);
    EXPECT_EQ(Pan(1).State(), State::Cooking);
    EXPECT_EQ(Pan(2).State(), State::Reset);
    Wait(5.2);
    ASSERT_EQ(Pan(0).State(), State::Wait_Type);
    ASSERT_EQ(Pan(1).State(), State::Wait_Type);

    TapFilling(3);
    EXPECT_EQ(Pan(0).State(), State::Done) << "the first pan in station order takes it";
    EXPECT_EQ(Pan(0).curType, 3);
    EXPECT_EQ(Pan(1).State(), State::Wait_Type);
    ASSERT_TRUE(Pan(0).curDoneItem);
    EXPECT_FALSE(Pan(0).curDoneItem->object().activeSelf()) << "the cake waits hidden on its pan";

    sichuan::DoneDanHongGao* cake = Pan(0).curDoneItem.get();
    Tap(Pan(0).tapArea->object());
    EXPECT_EQ(Pan(0).State(), State::Reset);
    EXPECT_TRUE(Basket().Holds(*cake));
    Wait(0.5);
    EXPECT_TRUE(cake->CanTap()) << "tappable once it has landed";
    EXPECT_EQ(cake->GetConfig().type, 3);
}

}  // namespace
