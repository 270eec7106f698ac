// Every station of the stall through its bad moments, as one table: batter
// left without its filling, a steamed roll, the wok's noodles and wontons
// left without their noodles burn, are revived into the step they burnt in
// with a fresh countdown and go to the bin by a double tap; the story
// visitor's meal leaves every station empty, a roll still sliding onto its
// plate included. Dim sum never burns. Then what each station does
// particularly: how the grades open its places and set its times, what the
// plates, the tray and the bowls take, and what each dish costs.

#include "stores/ChangFen/chang_fen_kitchen.h"

#include "stores/ChangFen/stations/items.h"
#include "stores/cooker_checks.h"

#include "gameplay/kit/poses.h"

namespace {

using changfen::ChangFenConfig;
using changfen::MakeChangFenStep;
using changfen::ZaoChaType;
using State = kit::CommonMakeState;

// Every station, topping and dim-sum kind, and no rule that burning breaks.
constexpr int kChangFenInFull = 1334;

struct BurnCase {
    const char* name;
    const char* station;
    std::vector<const char*> sources;  // tapped in turn to bring the food to where it waits
    double untilWaiting;               // seconds from the last tap, at grade 1
    State waiting;                     // the food waits done, or in a step for an ingredient
};

const BurnCase kBurnCases[] = {
    {"batter without its filling", "rolls", {"sources/batter"}, 0.1, State::Making},
    {"a steamed roll", "rolls", {"sources/batter", "sources/filling"}, 6.9, State::Done},
    {"beef noodles", "beef_noodles", {"sources/noodles"}, 7.1, State::Done},
    {"wontons without their noodles", "wontons", {"sources/wonton"}, 3.6, State::Making},
};

class RollStallStations : public test::CookerChecks<test::ChangFenKitchen> {
protected:
    void BringToWaiting(const BurnCase& c) {
        for (const char* source : c.sources) Tap(Find(source));
        Wait(c.untilWaiting);
    }
    // What the station holds for the customers: plates, the tray and bowls with food.
    size_t Waiting(std::string_view station) {
        if (station == "rolls") return WithFood(Rolls().Plates());
        if (station == "beef_noodles") return WithFood(Noodles().Plates());
        if (station == "wontons") return WithFood(Wontons().Plates());
        return Tray().GetConfig().types.size();
    }
};

TEST_F(RollStallStations, FoodLeftWaitingBurnsIsRevivedIntoItsStepAndBinned) {
    for (const BurnCase& c : kBurnCases) {
        SCOPED_TRACE(c.name);
        Reopen(kChangFenInFull);
        BringToWaiting(c);
        kit::Cooker& cooker = *FirstCooker(c.station);
        ASSERT_EQ(cooker.curState, c.waiting);
        EXPECT_TRUE(cooker.daoJiShi->IsCounting());
        Wait(changfen::kBurnSeconds + 0.2);
        ASSERT_EQ(cooker.curState, State::Hu) << "it burns after 9 s";
        ASSERT_EQ(burnt.size(), 1u);
        Tap(cooker.tapArea->object());
        EXPECT_EQ(cooker.curState, State::Hu) << "a single tap does nothing to burnt food";

        Send(gamecore::GameEvent::Revive_No_Abandon);
        EXPECT_EQ(cooker.curState, c.waiting) << "a revive brings back the step it burnt in";
        EXPECT_TRUE(cooker.daoJiShi->IsCounting());
        Wait(changfen::kBurnSeconds + 0.2);
        ASSERT_EQ(cooker.curState, State::Hu) << "with a fresh countdown";
        DoubleTap(cooker.tapArea->object());
        EXPECT_EQ(cooker.curState, State::Reset);
        EXPECT_EQ(binned.size(), 1u) << "the burnt food goes to the bin";

        // Waiting food, then the visitor's meal: nothing of it is left.
        BringToWaiting(c);
        Send(gamecore::GameEvent::NPC_All_Food_Received);
        Frame();
        ExpectEmptyAndReady(cooker);
        EXPECT_EQ(Waiting(c.station), 0u);
    }
}

TEST_F(RollStallStations, ARevivedDrawerAndPotWaitAgainAsTheyDidBeforeBurning) {
    Open(kChangFenInFull);
    Tap(Find("sources/batter"));
    Tap(Find("sources/wonton"));
    Wait(3.6);
    Wait(changfen::kBurnSeconds);
    ASSERT_EQ(Drawer().curStep(), MakeChangFenStep::Hu);
    EXPECT_EQ(Drawer().preKaoHuStep(), MakeChangFenStep::Wait_Xian_Liao);
    ASSERT_EQ(Pot().curState, State::Hu);
    EXPECT_TRUE(Pot().tapArea->object().activeSelf()) << "the pot takes taps only on burnt food";
    Send(gamecore::GameEvent::Revive_No_Kao_Hu);
    EXPECT_EQ(Drawer().curStep(), MakeChangFenStep::Wait_Xian_Liao);
    EXPECT_EQ(kit::ShownPose(Drawer().skeletonAnim), "fang_mian_standby");
    EXPECT_TRUE(Pot().WaitsFor("mian"));
    EXPECT_EQ(kit::ShownPose(Pot().skeletonAnim), "yuntun1_cooking") << "the wontons boil again";
    EXPECT_FALSE(Pot().tapArea->object().activeSelf());
    // The batter takes its filling now, and the roll steams.
    Tap(Find("sources/filling"));
    EXPECT_EQ(Drawer().curStep(), MakeChangFenStep::Cooking);
}

TEST_F(RollStallStations, DimSumNeverBurnsAndTheVisitorsMealClearsBasketsAndTray) {
    Open(kChangFenInFull);
    Tap(Find("sources/dim_sum_1"));
    Tap(Find("sources/dim_sum_2"));
    Wait(7.1);
    Tap(Basket(0).tapArea->object());
    ASSERT_EQ(Waiting("tray"), 1u);
    NeverBurnsAndTheMealClears([this] { return Waiting("tray"); });
    EXPECT_EQ(Basket(1).curState, State::Reset) << "the basket left done is emptied too";
    EXPECT_FALSE(Basket(1).smokeDone->activeSelf());
}

// A roll slides out for one second at grade 1 before it lands. The
// visitor's meal in that second leaves the plate empty and free: the roll
// does not land after it, and the next roll is not swallowed by the plate.
TEST_F(RollStallStations, ARollOnItsWayIsDroppedByTheVisitorsMeal) {
    Open(kChangFenInFull);
    SteamARoll();
    changfen::DoneChangFen& plate = *Rolls().Plates().at(0);
    Tap(Drawer().tapArea->object());
    ASSERT_FALSE(plate.isCanFill) << "the plate waits for the roll";
    EXPECT_EQ(Drawer().curStep(), MakeChangFenStep::Outing);
    Tap(Find("sources/sauce"));
    EXPECT_FALSE(plate.GetConfig().haveP1) << "a roll on its way takes no topping";
    Send(gamecore::GameEvent::NPC_All_Food_Received);
    Wait(1.2);
    EXPECT_FALSE(plate.HasFood());
    EXPECT_TRUE(plate.isCanFill);
    EXPECT_EQ(Drawer().curStep(), MakeChangFenStep::Wait_Mian);

    SteamARoll();
    Tap(Drawer().tapArea->object());
    Wait(1.1);
    EXPECT_TRUE(plate.HasFood()) << "the next roll lands";
    EXPECT_EQ(Drawer().curStep(), MakeChangFenStep::Wait_Mian) << "and the drawer is empty";
}

TEST_F(RollStallStations, GradesOpenThePlacesAndSetTheTimes) {
    struct Case {
        int grade;
        std::vector<size_t> drawers, rollPlates, baskets, noodlePlates, bowls;
        double rollSeconds, dimSumSeconds, wokSeconds, halfBoilSeconds;
    };
    for (const Case& c :
         {Case{1, {1}, {1}, {0, 1, 2, 3}, {0}, {0}, 6.8, 7, 7, 3.5},
          Case{2, {0, 1}, {0, 1}, {0, 1, 2, 3, 4, 5}, {0, 1}, {0, 1}, 4.8, 5, 5, 2.5},
          Case{3, {0, 1, 2}, {0, 1, 2}, {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2}, {0, 1, 2}, 2.8, 3, 3, 1.5}}) {
        SCOPED_TRACE(c.grade);
        for (int item : {1311, 1312, 1321, 1331, 1341}) grades[item] = c.grade;
        Reopen(kChangFenInFull);
        EXPECT_EQ(ShownIndices(Rolls().makeItemsRoot), c.drawers);
        EXPECT_EQ(ShownHolders(Rolls().doneItemsRoot), c.rollPlates);
        EXPECT_EQ(ShownIndices(DimSum().makeItemsRoot), c.baskets);
        EXPECT_EQ(ShownHolders(Noodles().doneItemsRoot), c.noodlePlates);
        EXPECT_EQ(ShownHolders(Wontons().doneItemsRoot), c.bowls);
        EXPECT_FALSE(DimSum().lock12->activeSelf());
        EXPECT_EQ(DimSum().lock3->activeSelf(), c.grade < 2);
        EXPECT_EQ(DimSum().lock4->activeSelf(), c.grade < 3);

        // Each cooker's time, from the tap that starts it to done food.
        Tap(Find("sources/batter"));
        Tap(Find("sources/filling"));
        Tap(Find("sources/dim_sum_1"));
        Tap(Find("sources/noodles"));
        std::vector<std::tuple<double, kit::Cooker*, const char*>> times = {
            {c.rollSeconds, &Drawer(), "roll"},
            {c.dimSumSeconds, &Basket(0), "dim sum"},
            {c.wokSeconds, &Wok(), "wok"}};
        double elapsed = 0;
        for (double seconds : {c.rollSeconds, c.dimSumSeconds, c.wokSeconds}) {
            if (seconds + 0.15 <= elapsed) continue;  // a time seen already
            Wait(seconds - 0.15 - elapsed);
            for (auto& [at, cooker, what] : times)
                if (at == seconds) EXPECT_NE(cooker->curState, State::Done) << what << " before its time";
            Wait(0.3);
            for (auto& [at, cooker, what] : times)
                if (at == seconds) EXPECT_EQ(cooker->curState, State::Done) << what;
            elapsed = seconds + 0.15;
        }

        // The wonton pot cooks in two halves and pours into every empty bowl by itself.
        Tap(Find("sources/wonton"));
        Wait(c.halfBoilSeconds + 0.1);
        ASSERT_TRUE(Pot().WaitsFor("mian"));
        Tap(Find("sources/wonton_noodles"));
        Wait(c.halfBoilSeconds - 0.2);
        EXPECT_EQ(WithFood(Wontons().Plates()), 0u);
        Wait(0.3);
        EXPECT_EQ(WithFood(Wontons().Plates()), c.bowls.size()) << "every bowl filled";
        EXPECT_EQ(Pot().curState, State::Reset);
    }
}

TEST_F(RollStallStations, BatterAndFillingGoToTheFirstDrawerWaitingAndTheRollToTheFirstFreePlate) {
    grades = {{1311, 3}, {1312, 2}};
    Open(kChangFenInFull);
    Tap(Find("sources/filling"));
    EXPECT_EQ(Drawer(0).curStep(), MakeChangFenStep::Wait_Mian) << "no drawer waits for the filling";
    Tap(Find("sources/batter"));
    Tap(Find("sources/batter"));
    EXPECT_EQ(Drawer(1).curStep(), MakeChangFenStep::Wait_Xian_Liao);
    Tap(Find("sources/filling"));
    EXPECT_EQ(Drawer(0).curStep(), MakeChangFenStep::Cooking);
    EXPECT_EQ(Drawer(1).curStep(), MakeChangFenStep::Wait_Xian_Liao)
        << "the filling went to the first drawer";
    Tap(Find("sources/batter"));
    Tap(Find("sources/batter"));
    EXPECT_EQ(Drawer(2).curStep(), MakeChangFenStep::Wait_Xian_Liao) << "the fourth batter finds no drawer";

    // Three rolls, two plates: the third stays in its drawer, done, and burns there.
    Tap(Find("sources/filling"));
    Tap(Find("sources/filling"));
    Wait(2.9);
    for (size_t i = 0; i < 3; ++i) Tap(Drawer(i).tapArea->object());
    EXPECT_EQ(Drawer(2).curStep(), MakeChangFenStep::Done);
    Wait(1);
    auto plates = Rolls().Plates();
    EXPECT_EQ(WithFood(plates), 2u);
    EXPECT_EQ(Drawer(0).curStep(), MakeChangFenStep::Wait_Mian);
    Wait(changfen::kBurnSeconds);
    EXPECT_EQ(Drawer(2).curStep(), MakeChangFenStep::Hu);
    EXPECT_EQ(kit::ShownPose(Drawer(2).skeletonAnim), "fang_cai_hu");

    // Toppings go on the first plate without them, once each; the order takes the same toppings only.
    Tap(Find("sources/sauce"));
    Tap(Find("sources/sauce"));
    Tap(Find("sources/sauce"));
    EXPECT_EQ(plates[0]->GetConfig(), (ChangFenConfig{true, false}));
    EXPECT_EQ(plates[1]->GetConfig(), (ChangFenConfig{true, false})) << "the third sauce found no plate";
    Tap(Find("sources/scallion"));
    EXPECT_EQ(plates[0]->GetConfig(), (ChangFenConfig{true, true}));
    auto& sauceOnly = *Order("need_chang_fen").Get<changfen::NeedChangFen>();
    sauceOnly.InitUI(level->ParseFoodConfig("1*10").config.get());
    EXPECT_FALSE(sauceOnly.OnCheckIsCanExec(plates[0]->object())) << "an extra topping does not match";
    EXPECT_TRUE(sauceOnly.OnCheckIsCanExec(plates[1]->object()));
    EXPECT_TRUE(sauceOnly.p1->activeSelf());
    EXPECT_FALSE(sauceOnly.p2->activeSelf());
}

TEST_F(RollStallStations, DimSumFillsBasketsInSlotOrderAndTheTrayServesTheSameKindsInAnyOrder) {
    grades = {{1321, 2}};
    Open(kChangFenInFull);
    for (const char* source :
         {"sources/dim_sum_2", "sources/dim_sum_1", "sources/dim_sum_3", "sources/dim_sum_4"})
        Tap(Find(source));
    Wait(5.1);
    Tap(Basket(0).tapArea->object());
    Tap(Basket(1).tapArea->object());
    EXPECT_EQ(Basket(0).curState, State::Reset);
    Tap(Find("sources/dim_sum_1"));
    EXPECT_EQ(Basket(0).curType(), ZaoChaType::Type1) << "the next kind takes the first free basket";
    Tap(Find("sources/dim_sum_1"));
    Tap(Find("sources/dim_sum_1"));
    Tap(Find("sources/dim_sum_1"));
    EXPECT_EQ(Basket(5).curType(), ZaoChaType::Type1);
    EXPECT_EQ(Basket(1).curType(), ZaoChaType::Type1) << "six baskets at grade 2, all busy now";

    changfen::DoneZaoCha& tray = Tray();
    auto order = [&](const char* item, glm::vec2 at) {
        auto& need = *Order("need_zao_cha", at).Get<changfen::NeedZaoCha>();
        need.InitUI(level->ParseFoodConfig(item).config.get());
        return &need;
    };
    auto* twoOne = order("2*120", {0, 250});
    auto* oneTwo = order("2*210", {0, 120});
    auto* twoOnes = order("2*112", {0, 0});
    auto* one = order("2*100", {0, -120});
    for (auto* need : {twoOne, oneTwo}) EXPECT_TRUE(need->OnCheckIsCanExec(tray.object()));
    for (auto* need : {twoOnes, one}) EXPECT_FALSE(need->OnCheckIsCanExec(tray.object()));
    EXPECT_FLOAT_EQ(twoOne->posList[0]->object().transform().localPosition().x, -twoOne->spacing);
    EXPECT_FLOAT_EQ(one->posList[0]->object().transform().localPosition().x, 0);
    EXPECT_FALSE(one->posList[1]->object().activeSelf());

    // A third basket fills the tray; a fourth stays done in its basket, for good.
    Tap(Basket(2).tapArea->object());
    EXPECT_EQ(tray.GetConfig().types,
              (std::vector<ZaoChaType>{ZaoChaType::Type2, ZaoChaType::Type1, ZaoChaType::Type3}));
    Tap(Basket(3).tapArea->object());
    EXPECT_EQ(Basket(3).curState, State::Done);
    Wait(20);
    EXPECT_EQ(Basket(3).curState, State::Done);

    // Thrown away, the tray goes to the bin and exactly one empty tray takes its place.
    DoubleTap(tray.object());
    EXPECT_EQ(binned.size(), 1u);
    Frame();
    EXPECT_NE(&Tray(), &tray);
    EXPECT_TRUE(Tray().GetConfig().types.empty());
    EXPECT_EQ(DimSum().doneItemRoot->object().childCount(), 1u);
}

TEST_F(RollStallStations, TheWokFillsEveryEmptyPlateAndAFullRowLeavesItDone) {
    grades = {{1331, 3}};
    Open(kChangFenInFull);
    Tap(Find("sources/noodles"));
    Tap(Find("sources/noodles"));
    Wait(3.1);
    Tap(Wok().tapArea->object());
    EXPECT_EQ(WithFood(Noodles().Plates()), 3u) << "one batch fills all three plates";
    EXPECT_EQ(Wok().curState, State::Reset);
    Tap(Find("sources/noodles"));
    Wait(3.1);
    Tap(Wok().tapArea->object());
    EXPECT_EQ(Wok().curState, State::Done) << "every plate full: the noodles stay in the wok";

    // One plate thrown away: the next tap fills that one only.
    DoubleTap(Noodles().Plates().at(1)->object());
    Frame();
    Tap(Wok().tapArea->object());
    EXPECT_EQ(WithFood(Noodles().Plates()), 3u);
    EXPECT_EQ(Wok().curState, State::Reset);
}

TEST_F(RollStallStations, ThePotTakesNoodlesOnlyAfterWontonsAndLosesWhatNoBowlTakes) {
    grades = {{1341, 3}, {1343, 2}};
    Open(kChangFenInFull);
    Tap(Find("sources/wonton_noodles"));
    EXPECT_EQ(Pot().curState, State::Reset) << "noodles alone are not taken";
    Tap(Find("sources/wonton"));
    Tap(Find("sources/wonton_noodles"));
    EXPECT_EQ(Pot().StepName(), "wontons") << "nor while the wontons boil";
    Wait(1.6);
    Tap(Find("sources/wonton"));
    Tap(Find("sources/wonton_noodles"));
    EXPECT_EQ(kit::ShownPose(Pot().skeletonAnim), "yuntun1_mian23_cooking");
    Wait(1.6);
    EXPECT_EQ(WithFood(Wontons().Plates()), 3u);

    // Every bowl full: the next pot is poured out into none and is empty again.
    Tap(Find("sources/wonton"));
    Wait(1.6);
    Tap(Find("sources/wonton_noodles"));
    Wait(1.6);
    EXPECT_EQ(Pot().curState, State::Reset);
    EXPECT_EQ(WithFood(Wontons().Plates()), 3u);
}

TEST_F(RollStallStations, TheBinsLidSlidesAsideWhileFoodFliesIn) {
    Open(kChangFenInFull);
    auto& bin = *Find("bin").Get<changfen::LaJiTongLv13>();
    engine::Object& lid = Find("bin/lid");
    EXPECT_EQ(glm::vec2(lid.transform().localPosition()), bin.closePos);
    SteamARoll();
    Tap(Drawer().tapArea->object());
    Wait(1.1);
    DoubleTap(Rolls().Plates().at(0)->object());
    Frame();
    EXPECT_EQ(glm::vec2(lid.transform().localPosition()), bin.openPos);
    Wait(2);
    EXPECT_EQ(glm::vec2(lid.transform().localPosition()), bin.closePos);
}

TEST_F(RollStallStations, EachDishIsPricedByTheGradesOfItsParts) {
    struct Case {
        const char* item;
        const char* need;
        int grade1, grade3;
    };
    for (const Case& c : {Case{"1*11", "need_chang_fen", 7, 23}, Case{"1*00", "need_chang_fen", 4, 10},
                          Case{"1*01", "need_chang_fen", 6, 18}, Case{"2*134", "need_zao_cha", 8, 26},
                          Case{"2*112", "need_zao_cha", 6, 24}, Case{"3", "need_niu_he", 4, 10},
                          Case{"4", "need_yun_tun", 4, 14}}) {
        SCOPED_TRACE(c.item);
        grades.clear();
        Reopen(kChangFenInFull);
        auto& need = *Order(c.need).Get<kit::NeedBase>();
        need.InitUI(level->ParseFoodConfig(c.item).config.get());
        EXPECT_EQ(need.GetFoodPrice(), c.grade1);
        for (int item = 1311; item <= 1343; ++item) grades[item] = 3;
        EXPECT_EQ(need.GetFoodPrice(), c.grade3) << "read as the customer pays";
    }
}

}  // namespace
