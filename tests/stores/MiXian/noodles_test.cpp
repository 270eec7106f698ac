// The noodle station on the real kitchen: noodles cook in the strainers of
// one pot and are lifted into bowls; a bowl is whole with noodles and
// topping, takes greens and an egg once noodles are in, and is served only to
// an order asking for exactly its greens and egg.

#include "stores/MiXian/mi_xian_kitchen.h"

#include "stores/MiXian/stations/items.h"

#include "gameplay/kit/poses.h"

namespace {

using kit::CommonMakeState;
using mixian::DoneMiXian;

// Tests cook and assemble through taps alone, then read the strainers' states, the bowls' contents
// and the pose of the pot they share. Grades are set before Open, so the kitchen is built with
// them. Bowls asks the station anew each time because serving puts a fresh bowl in the old one's
// place, and a list kept from before would still name the old one.
class NoodleStation : public test::MiXianKitchen {
protected:
    std::vector<DoneMiXian*> Bowls() { return Noodles().Plates(); }
    kit::Cooker& Strainer(size_t i) { return *Noodles().Cookers().at(i); }
    std::string_view Pot() { return kit::ShownPose(Noodles().guoZhuMianAnim); }
    void Cook() {
        Tap(Find("sources/noodles"));
        // The best pot is done within 3.5 s and the first one needs 7.73 s. A single wait would
        // either fall short of the slow pot or leave fast noodles standing on their way to
        // burning.
        Wait(kit::Grade(mixian::kMiXianGuo) == 3 ? 3.5 : 7.9);
    }
};

TEST_F(NoodleStation, GradeOneStandsTheMiddleStrainerAndBowlAndCooksInSevenSeconds) {
    Open(201);
    ASSERT_EQ(Noodles().Cookers().size(), 1u);
    EXPECT_EQ(Strainer(0).object().parent()->name(), "cooker_1");
    ASSERT_EQ(Bowls().size(), 1u);
    EXPECT_EQ(Bowls()[0]->object().parent()->name(), "bowl_1");
    EXPECT_FALSE(Find("sources/greens").activeSelf()) << "level 201 opens no greens";
    EXPECT_EQ(Pot(), "zhumian1_standby");

    Tap(Find("sources/noodles"));
    EXPECT_EQ(Pot(), "zhumian1");
    Tap(Find("sources/noodles"));  // no free strainer: the tap does nothing
    // This wait and the next bracket the cooking time: 7.6 s falls just short of 7.73 s and 7.9 s
    // just past it.
    Wait(7.6);
    EXPECT_EQ(Strainer(0).curState, CommonMakeState::Making) << "7.73 s from tap to done";
    Wait(0.3);
    ASSERT_EQ(Strainer(0).curState, CommonMakeState::Done);

    Tap(Strainer(0).tapArea->object());
    EXPECT_EQ(Strainer(0).curState, CommonMakeState::Reset);
    EXPECT_TRUE(Bowls()[0]->IsHaveMianNoTang());
    EXPECT_EQ(Pot(), "zhumian1_standby") << "no strainer is busy any more";
}

TEST_F(NoodleStation, AWholeBowlWithGreensAndEggGoesOnlyToTheOrderAskingForBoth) {
    for (int item : {211, 212, 213, 214, 215}) grades[item] = 3;
    Open(224);
    // The order that must be refused is placed first, so matching by dish alone, without comparing
    // options, would be caught serving it.
    auto* greensOnly = Order("need_mi_xian", {-300, 250}).Get<mixian::NeedMiXian>();
    greensOnly->InitUI(mixian::MiXianConfig{true, false});
    auto* both = Order("need_mi_xian", {300, 250}).Get<mixian::NeedMiXian>();
    both->InitUI(mixian::MiXianConfig{true, true});

    Tap(Find("sources/broth"));  // topping first, into the first bowl
    Tap(Find("sources/greens"));
    EXPECT_FALSE(Bowls()[0]->GetConfig().haveCai) << "greens need noodles in the bowl";
    Cook();
    Tap(Strainer(0).tapArea->object());
    DoneMiXian* bowl = Bowls()[0];
    ASSERT_TRUE(bowl->IsWhole()) << "the noodles went to the bowl waiting with topping";
    Tap(Find("sources/greens"));
    Tap(Find("sources/egg"));
    EXPECT_EQ(bowl->GetConfig(), (mixian::MiXianConfig{true, true}));

    Tap(bowl->object());
    Wait(0.5);
    EXPECT_FALSE(greensOnly->isReceived);
    EXPECT_TRUE(both->isReceived);
    // The dish itself brings 26 and its two options 10 and 15, 51 in all.
    EXPECT_EQ(both->GetFoodPrice(), 26 + 10 + 15);
    ASSERT_EQ(Bowls().size(), 3u) << "a fresh bowl stands where it was";
    EXPECT_FALSE(Bowls()[0]->HasFood());
}

TEST_F(NoodleStation, ToppingGoesToNoodlesWaitingForItAndAHalfBowlIsOnlyThrownAway) {
    for (int item : {211, 212}) grades[item] = 3;
    Open(224);
    auto& binned = Hear(gamecore::GameEvent::Request_Abandon_Food);
    Cook();  // three strainers: the first one cooks
    Tap(Strainer(0).tapArea->object());
    DoneMiXian* first = Bowls()[0];
    ASSERT_TRUE(first->IsHaveMianNoTang());
    // The first strainer was just emptied, so these two batches cook in strainers 0 and 1, the
    // ones tapped below.
    Tap(Find("sources/noodles"));
    Tap(Find("sources/noodles"));
    EXPECT_EQ(Pot(), "zhumian3");
    Wait(3.5);
    Tap(Strainer(0).tapArea->object());
    EXPECT_EQ(Pot(), "zhumian3") << "the second strainer is still busy";
    Tap(Strainer(1).tapArea->object());
    EXPECT_EQ(Pot(), "zhumian3_standby");

    engine::Object& order = Order("need_mi_xian");
    // The order asks for no options, so the missing topping is the only reason left to refuse the
    // bowl.
    order.Get<mixian::NeedMiXian>()->InitUI(mixian::MiXianConfig{});
    Tap(first->object());
    Wait(0.3);
    EXPECT_FALSE(order.Get<mixian::NeedMiXian>()->isReceived) << "noodles alone are no dish";
    // One tap offers a bowl to the customers; a double tap throws it away.
    DoubleTap(first->object());
    EXPECT_EQ(binned.size(), 1u);

    // The first bowl is now empty and the next two hold the noodles lifted above, so a topping
    // that simply took the first bowl would land in the wrong one.
    Tap(Find("sources/broth"));
    EXPECT_TRUE(Bowls()[1]->IsWhole()) << "the topping skipped the empty bowl for the noodles";
}

}  // namespace
