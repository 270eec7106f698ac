// The fruit bowl, the drinks and the fountain on the real kitchen: a bowl
// goes to the bin only with fruit in it, and a tap on a bowl without its ice
// serves nothing but points at the ice box; a drink goes to the bin only once
// it has its topping, and its machine then pours a fresh one; one fruit
// tapped while the fountain's syrup melts waits for it, and topping the syrup
// up while fruit rolls is instant. A tap on the fountain while its syrup
// melts or a fruit rolls shows the busy sign.

#include "stores/ShuiGuo/shui_guo_kitchen.h"

#include "engine/scene/shown.h"

namespace {

namespace GameEvent = gamecore::GameEvent;

class ShuiGuoBowlsAndDrinks : public test::ShuiGuoKitchen {
protected:
    shuiguo::DoneShuiGuoLao& Bowl() {
        return *Bowls().doneItemRoot->instance()->Get<shuiguo::DoneShuiGuoLao>();
    }
    // A batch of shaved ice from the pot into the ice box.
    void MakeIce() {
        Tap(Find("bowls/ice_pot"));
        Wait(Bowls().p1Guo->cookTime + 0.3);
        Tap(Find("bowls/ice_pot"));
        Frame();
    }
    // The first fruit cut into its box.
    void CutFirstFruit() {
        Tap(Find("sources/raw_1"));
        Wait(6.3);
    }
    std::vector<engine::Object*>& binned = Hear(GameEvent::Request_Abandon_Food);
};

TEST_F(ShuiGuoBowlsAndDrinks, ABowlIsThrownAwayOnlyWithFruitAndWithoutIceATapPointsAtTheIce) {
    Open(test::kWholeStall);
    MakeIce();
    Tap(Find("bowls/ice_box"));
    Wait(0.5);
    ASSERT_TRUE(Bowl().IsWhole());
    DoubleTap(Bowl().object());
    Wait(0.6);
    EXPECT_TRUE(binned.empty()) << "ice alone is not thrown away";
    EXPECT_TRUE(Bowl().IsWhole());

    // The ice goes with the fruit; the fresh bowl takes fruit first.
    CutFirstFruit();
    Tap(Find("bowls/box_1"));
    Wait(0.5);
    DoubleTap(Bowl().object());
    Wait(0.8);
    ASSERT_EQ(binned.size(), 1u) << "a bowl with fruit goes to the bin";
    EXPECT_FALSE(Bowl().HasFood()) << "and a fresh bowl stands in its place";

    Tap(Find("bowls/box_1"));
    Wait(0.5);
    ASSERT_EQ(Bowl().Types(), std::vector<int>{1});
    ASSERT_FALSE(Bowl().IsWhole());
    engine::Object& iceBox = Bowls().srcP1->scaleHintAnim->object();
    const float still = iceBox.transform().localScale().x;
    Tap(Bowl().object());
    Frame();
    Frame();
    EXPECT_NE(iceBox.transform().localScale().x, still) << "a tap on a bowl without ice pulses the ice box";
    Wait(0.5);
    EXPECT_EQ(Bowl().Types(), std::vector<int>{1}) << "and serves nothing";
}

TEST_F(ShuiGuoBowlsAndDrinks, OnlyAToppedDrinkIsThrownAwayAndItsMachinePoursAnother) {
    Open(test::kWholeStall);
    Send(GameEvent::Request_Make_YinLiaoS5);
    Wait(7.6);
    auto* machine = static_cast<shuiguo::MakeYinLiaoS5Item*>(Drinks().Cookers().at(0));
    auto* drink = machine->contentRoot->GetInChildren<shuiguo::DoneYinLiaoS5>();
    ASSERT_NE(drink, nullptr);
    DoubleTap(drink->object());
    Wait(0.6);
    EXPECT_TRUE(binned.empty()) << "a drink without its topping stays";

    Tap(Find("sources/topping"));
    Frame();
    ASSERT_TRUE(kit::Shown(drink->p1)) << "the topping goes onto the drink where it stands";
    DoubleTap(drink->object());
    Wait(0.6);
    EXPECT_EQ(binned.size(), 1u) << "a topped drink goes to the bin";
    EXPECT_TRUE(kit::Shown(machine->snowAnim)) << "and the machine pours a fresh one";
}

TEST_F(ShuiGuoBowlsAndDrinks, OneFruitWaitsForTheMeltingSyrupAndATopUpIsInstant) {
    using shuiguo::PenQuanMakeState;
    Open(test::kWholeStall);
    shuiguo::PenQuanMachine& fountain = Fountain();
    Tap(Find("sources/syrup"));
    Frame();
    ASSERT_EQ(fountain.curState, PenQuanMakeState::Melting);
    Tap(Find("sources/fountain_2"));
    Tap(Find("sources/fountain_3"));
    Frame();
    EXPECT_EQ(fountain.curType, 2) << "one fruit waits while the syrup melts, and only one";
    Wait(fountain.meltingTime + 0.1);
    EXPECT_EQ(fountain.curState, PenQuanMakeState::Rolling)
        << "the waiting fruit rolls once the syrup is ready";
    EXPECT_EQ(fountain.curTangCanUseCount, fountain.maxTangCanUseCount - 1);
    Tap(Find("sources/syrup"));
    Frame();
    EXPECT_EQ(fountain.curTangCanUseCount, fountain.maxTangCanUseCount) << "a top-up fills the pot at once";
    EXPECT_EQ(fountain.curState, PenQuanMakeState::Rolling) << "without melting again";
    Wait(fountain.rollingTime + 0.6);
    auto* plate = fountain.doneItemRoot->instance()->Get<shuiguo::DonePenQuan>();
    EXPECT_EQ(plate->Types(), std::vector<int>{2});
}

// Only a fountain at work says so: not one that waits for its syrup (the tap
// points at the syrup) or for a fruit.
TEST_F(ShuiGuoBowlsAndDrinks, ATapOnTheFountainWhileItWorksShowsTheBusySign) {
    using shuiguo::PenQuanMakeState;
    Open(test::kWholeStall);
    shuiguo::PenQuanMachine& fountain = Fountain();
    engine::Object& area = fountain.tapItem->object();
    auto signs = [&] { return area.Find("busy_sign") != nullptr; };
    Tap(area);
    EXPECT_FALSE(signs()) << "an empty pot points at the syrup";
    Tap(Find("sources/syrup"));
    Wait(0.5);  // past the double-tap window
    ASSERT_EQ(fountain.curState, PenQuanMakeState::Melting);
    Tap(area);
    EXPECT_TRUE(signs()) << "the syrup melts";
    Wait(fountain.meltingTime + 0.1);
    ASSERT_EQ(fountain.curState, PenQuanMakeState::Wait_Fruit);
    EXPECT_FALSE(signs()) << "the sign goes by itself";
    Tap(area);
    EXPECT_FALSE(signs()) << "the fountain waits for a fruit";
    Tap(Find("sources/fountain_2"));
    Wait(0.5);
    ASSERT_EQ(fountain.curState, PenQuanMakeState::Rolling);
    Tap(area);
    EXPECT_TRUE(signs()) << "the fruit rolls";
}

}  // namespace
