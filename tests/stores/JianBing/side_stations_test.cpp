// Steamed buns, corn and soy milk on the real kitchen: a source tap starts
// the first free cooker, a tap on it while it cooks shows the busy sign, the
// food waits in it and a tap serves it to the order that wants it; grades decide how many cookers stand, how
// long they take and what the dish pays.

#include "stores/kitchen_fixture.h"

#include "stores/JianBing/stations/bao_zi.h"
#include "stores/JianBing/stations/dou_jiang.h"
#include "stores/JianBing/stations/yu_mi.h"

#include <set>

namespace {

using jianbing::MakeBaoZi;
using jianbing::MakeDouJiang;
using jianbing::MakeYuMi;
using kit::CommonMakeState;

class SideStations : public test::KitchenFixture {};

// A level that keeps who told it of the orders shown.
class HeardOrders : public gamecore::GameLevel {
public:
    void OnCustomerDianCan(engine::Component* station) override { tellers.push_back(station); }
    std::vector<engine::Component*> tellers;
};

TEST_F(SideStations, CornIsBoiledServedAndThePotIsFreeAgain) {
    Open(116);
    engine::Object& order = Order("need_yu_mi");
    auto* need = order.Get<jianbing::NeedYuMi>();
    Tap(Find("corn/source"));
    auto* corn = Find("corn").Get<MakeYuMi>();
    ASSERT_EQ(corn->Cookers().size(), 1u) << "grade 1 stands the middle pot alone";
    kit::Cooker* pot = corn->Cookers()[0];
    EXPECT_EQ(pot->curState, CommonMakeState::Making);
    Tap(pot->tapArea->object());
    EXPECT_NE(pot->tapArea->object().Find("busy_sign"), nullptr) << "a tap while it boils is answered";
    EXPECT_EQ(pot->curState, CommonMakeState::Making);
    Wait(7.2);
    EXPECT_EQ(pot->curState, CommonMakeState::Making)
        << "the corn is lifted out half a second after the boil";
    Wait(0.4);
    ASSERT_EQ(pot->curState, CommonMakeState::Done);

    Tap(pot->object());
    EXPECT_EQ(pot->curState, CommonMakeState::Reset);
    Wait(0.3);
    EXPECT_TRUE(need->isReceived);
    EXPECT_EQ(need->GetFoodPrice(), 4);
}

TEST_F(SideStations, GradesSetCookersCookTimesAndPrices) {
    struct Case {
        int grade;
        std::vector<std::string> steamers, machines;
        float seconds;
        int bun, corn, soy;
    };
    for (const Case& c : std::vector<Case>{
             {1, {"slot_1"}, {"slot_0"}, 7, 4, 4, 3},
             {2, {"slot_0", "slot_1"}, {"slot_0", "slot_1"}, 5, 8, 8, 6},
             {3, {"slot_0", "slot_1", "slot_2"}, {"slot_0", "slot_1", "slot_2"}, 3, 15, 15, 10}}) {
        SCOPED_TRACE(c.grade);
        for (int item : {121, 122, 131, 132, 141, 142}) grades[item] = c.grade;
        Open(116);
        std::vector<std::string> steamers, machines;
        for (auto* cooker : Find("buns").Get<MakeBaoZi>()->Cookers())
            steamers.push_back(cooker->object().parent()->name());
        for (auto* cooker : Find("soy_milk").Get<MakeDouJiang>()->Cookers())
            machines.push_back(cooker->object().parent()->name());
        EXPECT_EQ(steamers, c.steamers);
        EXPECT_EQ(machines, c.machines);
        EXPECT_FLOAT_EQ(Find("buns").Get<MakeBaoZi>()->Cookers()[0]->cookTime, c.seconds);
        EXPECT_EQ(Order("need_bao_zi").Get<jianbing::NeedBaoZi>()->GetFoodPrice(), c.bun);
        EXPECT_EQ(Order("need_yu_mi").Get<jianbing::NeedYuMi>()->GetFoodPrice(), c.corn);
        EXPECT_EQ(Order("need_dou_jiang").Get<jianbing::NeedDouJiang>()->GetFoodPrice(), c.soy);
        world.Destroy(*kitchen);
        world.Destroy(game->object());  // each grade is a play of its own
        game = nullptr;
        Frame();
    }
}

TEST_F(SideStations, ThreeCornTapsOnTwoPotsStartTwo) {
    grades[132] = 2;
    Open(116);
    for (int i = 0; i < 3; ++i) {
        Tap(Find("corn/source"));
        Wait(0.3);
    }
    auto cookers = Find("corn").Get<MakeYuMi>()->Cookers();
    ASSERT_EQ(cookers.size(), 2u);
    for (auto* pot : cookers) EXPECT_EQ(pot->curState, CommonMakeState::Making);
}

TEST_F(SideStations, InstantCornIgnoresATapBeforeItsCornExists) {
    playerdata::UserDataMgr::Instance().isInstantMake = true;
    Open(116);
    engine::Object& order = Order("need_yu_mi");
    Tap(Find("corn/source"));
    kit::Cooker* pot = Find("corn").Get<MakeYuMi>()->Cookers()[0];
    EXPECT_EQ(pot->curState, CommonMakeState::Done);
    Tap(pot->object());
    Wait(0.2);
    EXPECT_FALSE(order.Get<jianbing::NeedYuMi>()->isReceived) << "no corn yet: the tap does nothing";
    EXPECT_EQ(pot->curState, CommonMakeState::Done);
    Wait(0.4);
    Tap(pot->object());
    Wait(0.3);
    EXPECT_TRUE(order.Get<jianbing::NeedYuMi>()->isReceived);
}

TEST_F(SideStations, SoyMilkFillsAtRushTimeAndAgainAfterAServe) {
    Open(116);
    engine::Object& order = Order("need_dou_jiang");
    gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Rush_Time_Started);
    kit::Cooker* machine = Find("soy_milk").Get<MakeDouJiang>()->Cookers()[0];
    Wait(7.3);
    engine::Object* cup = machine->contentRoot->child(0);
    ASSERT_NE(cup, nullptr);
    Tap(*cup);
    EXPECT_EQ(machine->curState, CommonMakeState::Making) << "the machine fills again at once";
    Wait(0.3);
    EXPECT_TRUE(order.Get<jianbing::NeedDouJiang>()->isReceived);
}

TEST_F(SideStations, AClosedDishShowsNoCookersAndNoSource) {
    Open(107);  // pancakes, soy milk and corn
    EXPECT_TRUE(Find("buns").Get<MakeBaoZi>()->Cookers().empty());
    EXPECT_FALSE(Find("buns/source").activeSelf());
    EXPECT_FALSE(Find("buns/lock_0").activeSelf());
}

// A customer showing its order is told to the level by each station that
// hears it, as itself: tutorial steps on that moment name their station.
TEST_F(SideStations, EachStationTellsTheLevelOfACustomersOrderAsItself) {
    Open(116);
    auto heard = std::make_unique<HeardOrders>();
    HeardOrders& level = *heard;
    game->gameLevel = std::move(heard);
    gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Customer_Dian_Can);
    std::set<engine::Component*> tellers(level.tellers.begin(), level.tellers.end());
    EXPECT_EQ(tellers,
              (std::set<engine::Component*>{Find("buns").Get<MakeBaoZi>(), Find("corn").Get<MakeYuMi>(),
                                            Find("soy_milk").Get<MakeDouJiang>()}));
    EXPECT_EQ(level.tellers.size(), 3u);
}

}  // namespace
