// The plated dishes: one pour of tofu pudding fills as many empty bowls as
// the pot's grade allows, the oven's flatbread goes to the bowl that suits it
// best, ice jelly takes its topping only on jelly, and egg rolls go into the
// stock and onto the plate three at a time. The order bubbles take only the
// dish as ordered, at its price by grade.

#include "stores/SiChuan/si_chuan_kitchen.h"

#include "gameplay/kit/need_base.h"

namespace {

using kit::CommonMakeState;
using sichuan::DoneBingFen;
using sichuan::DoneDouHua;
using sichuan::DouHuaConfig;
using sichuan::ToppingConfig;

// Bowls are looked up through the stations on each call and not kept as members, because a bowl
// thrown away is replaced by a new one and an old pointer would no longer show what stands on the
// counter.
class SiChuanDishes : public test::SiChuanKitchen {
protected:
    std::vector<DoneDouHua*> Bowls() { return Tofu().Plates(); }
    std::vector<DoneBingFen*> JellyBowls() { return kit::WaitingPlates<DoneBingFen>(Jelly().doneItemRoots); }
    // After a wait, so that the tap is not read as the second of a double tap.
    void CookPudding() {
        // The same tap area both starts a batch and pours it, so a tap that came too soon after a
        // pour could pair up with it.
        Wait(0.5);
        Tap(Pot().tapArea->object());
        // Long enough for the pudding to be done, yet short of the moment it burns, so callers get
        // a pot that is ready to pour with its burn ring running.
        Wait(7.5);
        ASSERT_EQ(Pot().curState, CommonMakeState::Done);
    }
    // Leaves the oven done with its pieces still in it; the callers then tap it again to hand them
    // out. It needs an idle oven, as a tap on a done one serves bread and does not start a bake.
    void BakeFlatbread() {
        Tap(Oven().tapArea->object());
        Wait(7.5);
        ASSERT_EQ(Oven().curState, CommonMakeState::Done);
    }
};

// The pot at grade 3 pours three portions while the grade 2 counter has only two bowls, so a
// single pour covers both the filling of several bowls and the loss of what does not fit.
TEST_F(SiChuanDishes, APourFillsEmptyBowlsUpToThePotsGradeAndTheRestIsLost) {
    grades[sichuan::kDouHuaGuo.value] = 3;
    grades[sichuan::kDouHuaPan.value] = 2;
    Open(test::kWholeSiChuanStall);
    ASSERT_EQ(Bowls().size(), 2u);
    CookPudding();
    Tap(Pot().tapArea->object());
    EXPECT_TRUE(Bowls()[0]->Holds("douHua"));
    EXPECT_TRUE(Bowls()[1]->Holds("douHua"));
    EXPECT_EQ(Pot().curState, CommonMakeState::Reset) << "the third portion is lost";

    // Both bowls still hold pudding from the first pour, so this second batch has nowhere to go. A
    // pour with at least one empty bowl resets the pot, while a pour with none leaves it done.
    CookPudding();
    Tap(Pot().tapArea->object());
    EXPECT_EQ(Pot().curState, CommonMakeState::Done) << "no empty bowl: the batch stays and burns on";
    EXPECT_TRUE(Pot().daoJiShi->IsCounting());

    // Both bowls hold plain pudding here, so only their order on the counter decides which one is
    // topped.
    TapSource("tofu_topping");
    EXPECT_TRUE(Bowls()[0]->Holds("p1")) << "the topping goes on the first bowl of pudding";
    EXPECT_FALSE(Bowls()[1]->Holds("p1"));
}

// The bowls are prepared against their order on the counter: bowl 0 is empty, bowl 1 has pudding,
// bowl 2 has pudding and topping. Bread given simply to the first bowl with room would land in
// bowl 0 and fail the first check.
TEST_F(SiChuanDishes, TheFlatbreadGoesToAToppedBowlThenToPuddingThenToAnyAndEachTapUsesTwoPieces) {
    grades[sichuan::kDouHuaPan.value] = 3;
    grades[sichuan::kDouHuaP2Guo.value] = 2;
    Open(test::kWholeSiChuanStall);
    ASSERT_TRUE(Oven().object().activeInHierarchy());
    auto bowls = Bowls();
    ASSERT_EQ(bowls.size(), 3u);
    bowls[1]->Add("douHua");
    bowls[2]->Add("douHua");
    bowls[2]->Add("p1");
    BakeFlatbread();
    // Counts the bread pieces still visible in the oven. At grade 2 a bake shows 4, and each
    // served tap hides 2, so the count goes 4, 2 and then the oven resets.
    auto shown = [&] {
        return std::count_if(Oven().shuList.begin(), Oven().shuList.end(),
                             [](auto& p) { return p->activeSelf(); });
    };
    EXPECT_EQ(shown(), 4);
    Tap(Oven().tapArea->object());
    EXPECT_TRUE(bowls[2]->Holds("p2")) << "the topped bowl first";
    EXPECT_EQ(shown(), 2);
    // The gap is kept very short on purpose: two taps this close must count as two servings, not
    // as one double tap.
    Frame(0.05);
    Tap(Oven().tapArea->object());
    EXPECT_TRUE(bowls[1]->Holds("p2")) << "a quick second tap counts too: pudding next";
    EXPECT_EQ(Oven().curState, CommonMakeState::Reset) << "four pieces make two flatbreads";

    // Bowls 1 and 2 already have their bread, so only bowl 0 can take a piece from this bake. The
    // first tap leaves 2 of the 4 pieces, and the next finds no bowl and changes nothing.
    BakeFlatbread();
    Tap(Oven().tapArea->object());
    EXPECT_TRUE(bowls[0]->Holds("p2")) << "then the empty bowl";
    Tap(Oven().tapArea->object());
    EXPECT_EQ(shown(), 2) << "no bowl takes another: the pieces stay";
    EXPECT_FALSE(bowls[0]->IsWhole()) << "a flatbread alone is not served";
    // The other two bowls already hold pudding, which makes bowl 0 the only one this pour can
    // reach.
    CookPudding();
    Tap(Pot().tapArea->object());
    EXPECT_TRUE(bowls[0]->Holds("douHua")) << "the bowl with only a flatbread takes pudding";
}

TEST_F(SiChuanDishes, TheOvenStandsOnlyWhereTheLevelOpensIt) {
    Open(1411);
    EXPECT_FALSE(Oven().object().activeInHierarchy());
    // Both events also reach a stall whose oven is switched off, and the oven must come through
    // them still in its idle state.
    Send(gamecore::GameEvent::NPC_All_Food_Received);
    Send(gamecore::GameEvent::Game_End);
    EXPECT_EQ(Oven().curState, CommonMakeState::Reset);
}

TEST_F(SiChuanDishes, IceJellyTakesItsToppingOnlyOnJellyAndOnlyAToppedBowlGoesToTheBin) {
    grades[sichuan::kBingFenWan.value] = 2;
    Open(test::kWholeSiChuanStall);
    auto bowls = JellyBowls();
    ASSERT_EQ(bowls.size(), 2u);
    TapSource("jelly_topping");
    EXPECT_FALSE(bowls[0]->HasFood()) << "no topping without jelly";
    // Three taps for two bowls: the first two fill one bowl each and the third finds no room.
    TapSource("jelly");
    TapSource("jelly");
    TapSource("jelly");
    EXPECT_TRUE(bowls[0]->Holds("bingFen"));
    EXPECT_TRUE(bowls[1]->Holds("bingFen"));
    DoubleTap(bowls[0]->object());
    EXPECT_TRUE(bowls[0]->Holds("bingFen")) << "plain jelly ignores a double tap";
    // Keeps the ignored double tap apart from the taps that follow, so that they are judged on
    // their own.
    Frame(0.5);
    TapSource("jelly_topping");
    EXPECT_TRUE(bowls[0]->Holds("p1"));
    // Listening has to begin before the double tap. The list is held by reference, so it shows the
    // events that arrive later.
    auto& binned = Hear(gamecore::GameEvent::Request_Abandon_Food);
    DoubleTap(bowls[0]->object());
    Wait(0.5);
    EXPECT_EQ(binned.size(), 1u) << "a topped bowl goes to the bin";
    // The bowls are fetched again because the earlier list still points at the bowl that was
    // thrown away.
    EXPECT_FALSE(JellyBowls()[0]->HasFood()) << "and a fresh bowl stands in its place";
}

TEST_F(SiChuanDishes, EggRollsGoIntoTheStockAndOntoThePlateThreeAtATime) {
    grades[sichuan::kDanJuanGuo.value] = 3;
    Open(test::kWholeSiChuanStall);
    // One tap of the batter fills one pan, so three taps set all three pans cooking.
    for (int i = 0; i < 3; ++i) TapSource("egg_batter");
    Wait(2.5);
    for (size_t i = 0; i < 3; ++i)
        ASSERT_EQ(EggPan(i).curState, CommonMakeState::Done) << "grade 3 cooks in 2 s";
    Tap(EggPan(0).tapArea->object());
    Tap(EggPan(1).tapArea->object());
    EXPECT_EQ(Stock().canUseCount(), 2u);
    EXPECT_EQ(EggPan(0).curState, CommonMakeState::Reset);
    // The stock gives out rolls only in threes: with 2 in it the tap takes nothing, and once the
    // third roll arrives the same request takes it from 3 to 0.
    Tap(Stock().object());
    EXPECT_EQ(Stock().canUseCount(), 2u) << "two rolls are not a plate";
    auto* plate = EggRolls().Plates().at(0);
    EXPECT_FALSE(plate->Holds("danJuan"));
    TapSource("egg_topping");
    EXPECT_TRUE(plate->Holds("p1")) << "the topping needs no rolls";
    EXPECT_FALSE(plate->IsWhole()) << "but the plate is served only with rolls";
    Tap(EggPan(2).tapArea->object());
    Tap(Stock().guideArea->object());
    EXPECT_EQ(Stock().canUseCount(), 0u) << "the lesson's tap area takes three as well";
    EXPECT_TRUE(plate->Holds("danJuan"));
}

TEST_F(SiChuanDishes, AFullStockLeavesTheRollBurningOnItsPan) {
    Open(test::kWholeSiChuanStall);
    // Fills the stock directly, without cooking, so that the roll made next has no place to go.
    for (size_t i = 0; i < Stock().Capacity(); ++i) Stock().FillOne();
    TapSource("egg_batter");
    Wait(6.5);
    Tap(EggPan(0).tapArea->object());
    EXPECT_EQ(EggPan(0).curState, CommonMakeState::Done) << "the roll stays on the pan";
    // The burn countdown began when the roll was done, before the refused tap, so this wait
    // carries it past its end.
    Wait(sichuan::kBurnSeconds);
    EXPECT_EQ(EggPan(0).curState, CommonMakeState::Hu) << "and burns";
}

// Each bubble takes only its dish as ordered and pays by the grade of its item.
TEST_F(SiChuanDishes, OrdersTakeOnlyTheirOptionsAndPayByGrade) {
    grades[sichuan::kDanHongGao5.value] = 2;
    grades[sichuan::kDouHuaP1.value] = 1;
    grades[sichuan::kDouHuaP2.value] = 3;
    grades[sichuan::kBingFenP1.value] = 3;
    grades[sichuan::kDanJuanP1.value] = 2;
    Open(test::kWholeSiChuanStall);
    struct Case {
        const char* item;
        const char* need;
        int price;
    };
    // The grades set above show in the differences: the flatbread at grade 3 lifts pudding from 8
    // to 20, the jelly topping at grade 3 lifts 3 to 8, and the egg roll topping at grade 2 lifts
    // 8 to 13.
    for (const Case& c : {Case{"1*5", "need_dan_hong_gao", 12}, Case{"1*1", "need_dan_hong_gao", 4},
                          Case{"2*10", "need_dou_hua", 8}, Case{"2*11", "need_dou_hua", 20},
                          Case{"3*0", "need_bing_fen", 3}, Case{"3*1", "need_bing_fen", 8},
                          Case{"4*0", "need_dan_juan", 8}, Case{"4*1", "need_dan_juan", 13}}) {
        SCOPED_TRACE(c.item);
        gamecore::FoodConfig food = level->ParseFoodConfig(c.item);
        engine::Object& dish = Order(c.need);
        auto* need = dish.Get<kit::NeedBase>();
        ASSERT_NE(need, nullptr);
        need->InitUI(food.config.get());
        EXPECT_EQ(need->GetFoodPrice(), c.price);
    }
    // A bowl is matched on both of its options.
    auto bowls = Bowls();
    // Pudding with topping answers 2*10 but not 2*11, whose second digit asks for the flatbread
    // too.
    bowls[0]->Add("douHua");
    bowls[0]->Add("p1");
    engine::Object& topped = Order("need_dou_hua");
    auto* want = topped.Get<sichuan::NeedDouHua>();
    want->InitUI(level->ParseFoodConfig("2*11").config.get());
    EXPECT_FALSE(want->Matches(bowls[0]->object())) << "the flatbread is missing";
    bowls[0]->Add("p2");
    EXPECT_TRUE(want->Matches(bowls[0]->object()));
}

}  // namespace
