// The mung-bean cake from the beans to the customer: the pot's time and
// tray places by grade, a full tray refusing a batch, the plate's order of
// topping, stamp and extra, the stamp's moment before which the cake cannot
// go, what an order accepts, the tray's pulse and the prices.

#include "stores/LvDouGao/lv_dou_gao_kitchen.h"

#include "engine/anim/tweens.h"
#include "engine/ui/image.h"

namespace {

using lvdougao::LvDouGaoConfig;
using lvdougao::LvDouGaoShape;
using lvdougao::LvDouGaoType;
using State = kit::CommonMakeState;

class LvDouGaoCakes : public test::LvDouGaoKitchen {};

TEST_F(LvDouGaoCakes, ThePotsGradeSetsItsTimeAndTheTraysPlaces) {
    struct Case {
        int grade;
        float seconds;
        size_t places;
    };
    for (const Case& c : {Case{1, 7, 2}, Case{2, 5, 3}, Case{3, 3, 4}}) {
        SCOPED_TRACE(c.grade);
        grades = {{lvdougao::kLvDouGaoGuo.value, c.grade}};
        OpenFresh(kLvDouGaoWholeStall);
        Tap(Find("sources/beans"));
        Wait(c.seconds - 0.2);
        EXPECT_EQ(BeanPot().curState, State::Making);
        Tap(Find("sources/beans"));
        Wait(0.4);
        ASSERT_EQ(BeanPot().curState, State::Done) << "a second tap while it cooks changes nothing";
        Tap(BeanPot().tapArea->object());
        EXPECT_EQ(BeanPot().curState, State::Reset);
        EXPECT_EQ(Tray().canUseCount(), c.places);
        EXPECT_EQ(Tray().Capacity(), c.places);
    }
}

// A full tray leaves the pot done and burning; one place emptied takes the
// whole next batch, and the tray is full again.
TEST_F(LvDouGaoCakes, AFullTrayRefusesTheBatchAndOneEmptyPlaceTakesIt) {
    Open(kLvDouGaoWholeStall);
    CookBeansIntoTheTray();
    Tap(Find("sources/beans"));
    Wait(7.2);
    Tap(BeanPot().tapArea->object());
    EXPECT_EQ(BeanPot().curState, State::Done) << "the full tray refuses the batch";
    EXPECT_TRUE(BeanPot().daoJiShi->IsCounting()) << "and its countdown runs on";
    Tap(Tray().object());
    Frame();
    ASSERT_EQ(Tray().canUseCount(), 1u);
    Tap(Tray().object());
    Frame();
    EXPECT_EQ(Tray().canUseCount(), 1u) << "the plate holds a cake, so the tray keeps its own";
    Wait(0.3);
    Tap(BeanPot().tapArea->object());
    EXPECT_EQ(BeanPot().curState, State::Reset);
    EXPECT_EQ(Tray().canUseCount(), 2u);
}

TEST_F(LvDouGaoCakes, ThePlateTakesOneToppingThenAStampThenTheExtra) {
    Open(kLvDouGaoWholeStall);
    CookBeansIntoTheTray();
    auto tap = [&](const char* source) {
        Tap(Find(std::string("sources/") + source));
        Frame();
    };
    lvdougao::DoneLvDouGao* plate = CakePlate();
    tap("s1");
    EXPECT_EQ(plate->GetConfig().shape, LvDouGaoShape::None) << "no stamp without a cake";
    Tap(Tray().object());
    Frame();
    tap("cake_p1");
    EXPECT_FALSE(plate->GetConfig().haveP1) << "no extra before the stamp";
    tap("cake_t1");
    tap("cake_t2");
    EXPECT_EQ(plate->curType, LvDouGaoType::T1) << "one topping at most";
    tap("s2");
    tap("s1");
    tap("cake_t2");
    EXPECT_EQ(plate->GetConfig(), (LvDouGaoConfig{LvDouGaoType::T1, LvDouGaoShape::S2, false}));
    EXPECT_FALSE(plate->IsWhole()) << "the stamp is still coming down";
    tap("cake_p1");
    EXPECT_TRUE(plate->GetConfig().haveP1) << "the extra goes on while it stamps";
    Wait(0.25);
    EXPECT_TRUE(plate->IsWhole()) << "shaped after 0.2 seconds";
    EXPECT_TRUE(kit::Shown(plate->typesRoot->t1s2));
    EXPECT_FALSE(kit::Shown(plate->t0BeforeShape));
    Wait(0.2);
    engine::Object& stamp = *plate->gaiZhangAnim2;
    EXPECT_EQ(stamp.transform().localPosition(), glm::vec3(0, 64, 0)) << "the stamp has lifted";
    EXPECT_EQ(stamp.Get<engine::Image>()->color.a, 0.f) << "and faded";
    EXPECT_TRUE(stamp.GetAll<engine::Tween>().empty()) << "its moves are gone with it";
}

// An order takes only the same cake; a cake stamped but not yet shaped
// waits on the plate, as does one nobody ordered.
TEST_F(LvDouGaoCakes, AnOrderTakesOnlyTheSameCakeOnceItIsShaped) {
    Open(kLvDouGaoWholeStall);
    engine::Object& dish = Order("need_lv_dou_gao");
    dish.Get<lvdougao::NeedLvDouGao>()->InitUI(LvDouGaoConfig{LvDouGaoType::T1, LvDouGaoShape::S1, false});
    auto* need = dish.Get<kit::NeedBase>();
    CookBeansIntoTheTray();
    MakeCake(2, 1);
    lvdougao::DoneLvDouGao* wrong = CakePlate();
    Tap(wrong->object());
    Frame();
    EXPECT_EQ(CakePlate(), wrong) << "a T2 cake stays on the plate";
    EXPECT_EQ(need->flyingFood(), nullptr);
    DoubleTap(wrong->object());
    Frame();
    Tap(Tray().object());
    Frame();
    Tap(Find("sources/cake_t1"));
    Tap(Find("sources/s1"));
    Frame(0.1);
    lvdougao::DoneLvDouGao* right = CakePlate();
    Tap(right->object());
    Frame();
    EXPECT_EQ(CakePlate(), right) << "not before the stamp has shaped it";
    Wait(0.3);
    Tap(right->object());
    Frame();
    EXPECT_TRUE(need->flyingFood() || need->isReceived) << "the T1 cake stamped 1 flies to its order";
    EXPECT_NE(CakePlate(), right) << "served, and a fresh plate stands";
    EXPECT_FALSE(CakePlate()->HasFood());
}

// The pulse, and the bounce as the beans land, settle at the size the tray
// was laid out at, rather than growing it over its neighbours.
TEST_F(LvDouGaoCakes, AnOptionWithNoCakePulsesTheTrayOnlyWhenACakeWaitsThere) {
    Open(kLvDouGaoWholeStall);
    engine::Object& tray = Tray().object();
    const glm::vec3 laidOut = tray.transform().localScale();
    Tap(Find("sources/cake_t1"));
    Frame(0.05);
    EXPECT_EQ(tray.transform().localScale(), laidOut) << "no pulse over an empty tray";
    CookBeansIntoTheTray();
    Wait(0.5);
    EXPECT_EQ(tray.transform().localScale(), laidOut) << "the beans' bounce settles where it began";
    Tap(Find("sources/s1"));
    Frame(0.05);
    EXPECT_NE(tray.transform().localScale().x, laidOut.x) << "the tray pulses";
    Wait(0.5);
    EXPECT_EQ(tray.transform().localScale(), laidOut) << "and settles where it began";
}

TEST_F(LvDouGaoCakes, TheCakesPriceFollowsItsShapeAndExtra) {
    struct Case {
        LvDouGaoConfig cake;
        int shape1, shape2, p1;  // grades
        int price;
    };
    Open(kLvDouGaoWholeStall);
    for (const Case& c : {Case{{LvDouGaoType::T0, LvDouGaoShape::S1, false}, 1, 3, 3, 5},
                          Case{{LvDouGaoType::T2, LvDouGaoShape::S1, true}, 3, 1, 2, 17},
                          Case{{LvDouGaoType::T1, LvDouGaoShape::S2, true}, 1, 2, 3, 17},
                          Case{{LvDouGaoType::T0, LvDouGaoShape::S2, false}, 3, 1, 1, 5}}) {
        grades = {{lvdougao::kLvDouGaoShape1.value, c.shape1},
                  {lvdougao::kLvDouGaoShape2.value, c.shape2},
                  {lvdougao::kLvDouGaoP1.value, c.p1}};
        engine::Object& dish = Order("need_lv_dou_gao");
        dish.Get<lvdougao::NeedLvDouGao>()->InitUI(c.cake);
        EXPECT_EQ(dish.Get<kit::NeedBase>()->GetFoodPrice(), c.price);
    }
}

}  // namespace
