// Every station of the coffee stall through its bad moments, as one table:
// brewed coffee left under the kettle and baked shells left in the closed
// machine burn, are revived with a fresh countdown and go to the bin by a
// double tap; when the story visitor has had its meal every station is
// empty again, with no burnt food, smoke or ring left behind. Cups to take
// home never burn. Then what each station does particularly: the kettle's
// swing, the servings a brew fills, the plates' rules, the puffs' shells
// and shelves, the rack of finished cups, and what each dish costs.

#include "stores/KaFei/ka_fei_kitchen.h"

#include "stores/KaFei/stations/items.h"
#include "stores/cooker_checks.h"

#include <algorithm>

namespace {

using kafei::KaFei12Config;
using kafei::KaFei12Type;
using kafei::PaoFuMachineState;
using State = kit::CommonMakeState;

// A level with every station and source whose only rule is that no customer leaves.
constexpr int kKaFeiInFull = 1241;

struct KaFeiCase {
    const char* name;
    const char* station;
    const char* source;  // the tap that starts the cooking
    double cookSeconds;  // from the tap to done food, at grade 1
};

const KaFeiCase kKaFeiCases[] = {
    {"drip coffee", "coffee", "coffee/kettle/move/body", 0.2 + 7},
    {"cream puffs", "puffs", "sources/dough", 7},
};

class CoffeeStations : public test::CookerChecks<test::KaFeiKitchen> {
protected:
    // What the station holds for the customers: full servings, filled puffs and plates.
    std::function<size_t()> Waiting(std::string_view station) {
        return [this, station]() -> size_t {
            if (station == "coffee") return FullServings() + CoffeePlate().CheckIsHaveBei();
            if (station == "puffs") return Shelved(true) + Shelved(false) + PuffPlate().HasFood();
            return Standing(Rack().Slots()) + MugPlate().HasFood();
        };
    }
    void Bake() {
        Tap(Find("sources/dough"));
        Wait(7.2);
        Tap(Machine().tapArea->object());
    }
};

TEST_F(CoffeeStations, CoffeeAndShellsBurnAreRevivedBinnedAndClearedByTheVisitorsMeal) {
    for (const KaFeiCase& c : kKaFeiCases) {
        SCOPED_TRACE(c.name);
        Reopen(kKaFeiInFull);
        kit::Cooker* cooker = FirstCooker(c.station);
        ASSERT_NE(cooker, nullptr);
        Tap(Find(c.source));
        Wait(c.cookSeconds + 0.2);
        ASSERT_NO_FATAL_FAILURE(BurnReviveAndBin(*cooker, kafei::kBurnSeconds));

        // Burnt a second time, then the visitor has had its meal: nothing of it is left.
        Tap(Find(c.source));
        Wait(c.cookSeconds + kafei::kBurnSeconds + 0.4);
        ASSERT_EQ(cooker->curState, State::Hu);
        TheMealTakesTheBurntFood(*cooker, Waiting(c.station));
    }
}

TEST_F(CoffeeStations, CupsToTakeHomeNeverBurnAndTheVisitorsMealClearsThem) {
    Reopen(kKaFeiInFull);
    Tap(Find("sources/mug_t1"));
    NeverBurnsAndTheMealClears(Waiting("mugs"));
}

TEST_F(CoffeeStations, TheInstantCookPropBrewsAndBakesAtOnce) {
    playerdata::UserDataMgr::Instance().isInstantMake = true;
    Open(kKaFeiInFull);
    ASSERT_NO_FATAL_FAILURE(InstantFlashGoesWithTheReset(Pot(), "coffee/kettle/move/body", 0.45));
    ASSERT_NO_FATAL_FAILURE(InstantFlashGoesWithTheReset(Machine(), "sources/dough", 0.25));
}

// Burnt coffee: the kettle takes no tap, and the double tap that clears the
// pot puts the kettle back at rest at once.
TEST_F(CoffeeStations, BurntCoffeeHoldsTheKettleUntilThePotIsCleared) {
    Open(kKaFeiInFull);
    Brew(0.2 + 7 + kafei::kBurnSeconds + 0.4);
    ASSERT_EQ(Pot().curState, State::Hu);
    Tap(Kettle().tapArea->object());
    Wait(0.3);
    EXPECT_EQ(Pot().curState, State::Hu);
    EXPECT_EQ(FullServings(), 0u) << "burnt coffee fills nothing";
    DoubleTap(Pot().tapArea->object());
    EXPECT_EQ(Pot().curState, State::Reset);
    EXPECT_FALSE(Kettle().isInMoving);
    EXPECT_LT(glm::distance(glm::vec2(Kettle().moveRoot->transform().localPosition()), Kettle().oriPos),
              0.01f);
}

// The visitor's meal during the kettle's swing onto the pot stops the swing
// there: left running, the kettle would land after the reset and brew while
// nobody may cook, then burn.
TEST_F(CoffeeStations, TheMealDuringTheKettlesSwingStopsIt) {
    Open(kKaFeiInFull);
    Tap(Kettle().tapArea->object());
    Wait(0.05);
    ASSERT_TRUE(Kettle().isInMoving);
    Send(gamecore::GameEvent::NPC_All_Food_Received);
    Wait(0.5);
    EXPECT_EQ(Pot().curState, State::Reset) << "no brew begins";
    EXPECT_FALSE(Kettle().isInMoving);
    EXPECT_FALSE(Kettle().shuiLiuParticle->activeSelf());
    EXPECT_LT(glm::distance(glm::vec2(Kettle().moveRoot->transform().localPosition()), Kettle().oriPos),
              0.01f);
    Tap(Kettle().tapArea->object());
    Wait(0.3);
    EXPECT_EQ(Pot().curState, State::Making) << "and the kettle swings on again at the next tap";
}

// A brew fills every serving in use; the kettle comes off only while one is
// empty, so with all of them full the coffee burns.
TEST_F(CoffeeStations, ABrewFillsEveryServingAndTheKettleStaysWhileAllAreFull) {
    for (int grade : {1, 3}) {
        SCOPED_TRACE(grade);
        grades = {{kafei::kKaFei12Ji.value, grade}};
        Reopen(kKaFeiInFull);
        ASSERT_EQ(Servings().canUseList.size(), size_t(grade));
        Brew(0.2 + kafei::kBrewSeconds.Now() + 0.2);
        ASSERT_EQ(Pot().curState, State::Done);
        Tap(Kettle().tapArea->object());
        Wait(0.3);
        EXPECT_EQ(FullServings(), size_t(grade)) << "one brew fills them all";
        EXPECT_EQ(Pot().curState, State::Reset);
        Brew(0.2 + kafei::kBrewSeconds.Now() + 0.2);
        Tap(Kettle().tapArea->object());
        Wait(0.3);
        EXPECT_EQ(Pot().curState, State::Done) << "every serving full: the kettle stays on";
        Wait(kafei::kBurnSeconds);
        EXPECT_EQ(Pot().curState, State::Hu);
        EXPECT_EQ(burnt.size(), 1u);
    }
}

// The coffee board takes a cup, then plain coffee, then milk or lemon once;
// the biscuit at any time. A pour the plate refuses keeps the serving.
TEST_F(CoffeeStations, TheCoffeeBoardTakesACupCoffeeThenOneKind) {
    Open(kKaFeiInFull);
    Brew(7.4);
    Tap(Kettle().tapArea->object());
    Wait(0.3);
    kafei::DoneKaFei12& plate = CoffeePlate();
    Tap(Find("sources/milk"));
    EXPECT_EQ(plate.GetConfig().type, KaFei12Type::None) << "no milk before coffee";
    Tap(Servings().object());
    EXPECT_EQ(FullServings(), 1u) << "no cup: the serving stays full";
    Tap(Find("sources/biscuit"));
    EXPECT_TRUE(plate.GetConfig().haveP1) << "the biscuit needs no cup";
    EXPECT_FALSE(plate.HasFood()) << "a board with a biscuit alone is not served";
    Tap(Find("sources/cup2"));
    Tap(Find("sources/cup1"));
    EXPECT_FALSE(plate.GetConfig().isT1) << "one cup a board";
    Tap(Servings().object());
    EXPECT_EQ(FullServings(), 0u);
    EXPECT_EQ(plate.GetConfig().type, KaFei12Type::Mei_Shi);
    EXPECT_FALSE(plate.putAnim2->activeSelf()) << "the coffee covers the ice";
    Tap(Find("sources/milk"));
    Tap(Find("sources/lemon"));
    EXPECT_EQ(plate.GetConfig(), (KaFei12Config{false, KaFei12Type::Niu_Nai, true}));
}

// Milk poured into iced coffee squashes from its foot and then stands
// where it stood, with its pivot back in the middle.
TEST_F(CoffeeStations, MilkInIcedCoffeeSquashesFromItsFootAndSettlesBack) {
    Open(kKaFeiInFull);
    kafei::DoneKaFei12& plate = CoffeePlate();
    ASSERT_TRUE(plate.AddBei2());
    ASSERT_TRUE(plate.AddKaFei(Coffee()));
    engine::Object& milk = *plate.typesRoot2->niuNai;
    glm::vec3 rest = milk.transform().localPosition();
    ASSERT_TRUE(plate.AddType(KaFei12Type::Niu_Nai));
    Wait(0.2);
    EXPECT_EQ(milk.rect()->pivot(), glm::vec2(0.5f, 0));
    EXPECT_NE(milk.transform().localScale().y, 1.0f) << "squashing";
    EXPECT_FLOAT_EQ(milk.transform().localScale().x, 1.0f) << "upwards only";
    Wait(0.5);
    EXPECT_EQ(milk.rect()->pivot(), glm::vec2(0.5f));
    EXPECT_LT(glm::distance(milk.transform().localPosition(), rest), 0.01f);
    EXPECT_FLOAT_EQ(milk.transform().localScale().y, 1.0f);
}

// Two fills under way at once, each taking the machine's last shells: the
// first to end empties the machine, a bake begins before the second ends,
// and the second leaves that bake alone instead of resetting it under way.
TEST_F(CoffeeStations, TheSecondOfTwoFillsLeavesANewBakeAlone) {
    Open(kKaFeiInFull);
    Bake();
    ASSERT_EQ(Machine().State(), PaoFuMachineState::Done);
    ASSERT_EQ(Machine().canUseCountInMachie, 4) << "four shells at grade 1";
    auto baked = [&] {
        return std::ranges::count_if(Machine().itemsList, [](const auto& shell) {
            return shell && shell->curState == kafei::PaoFuMachineItemState::Shu;
        });
    };
    EXPECT_EQ(baked(), 4);
    Tap(Find("sources/custard"));
    EXPECT_EQ(baked(), 2) << "the custard fill takes two shells";
    Wait(0.1);
    Tap(Find("sources/choco"));
    EXPECT_EQ(Machine().canUseCountInMachie, 0) << "two puffs, two shells each";
    EXPECT_EQ(baked(), 0);
    Wait(0.3);
    ASSERT_EQ(Machine().State(), PaoFuMachineState::Reset) << "the custard fill has ended";
    Tap(Find("sources/dough"));
    ASSERT_EQ(Machine().State(), PaoFuMachineState::Making);
    Wait(0.2);
    EXPECT_EQ(Shelved(false), 1u) << "the chocolate fill has ended too";
    EXPECT_EQ(Machine().State(), PaoFuMachineState::Making) << "and the new bake runs on";
    Wait(7);
    EXPECT_EQ(Machine().State(), PaoFuMachineState::Wait_Open) << "once, to its end";
}

TEST_F(CoffeeStations, ShellsAndShelvesFollowTheMachinesGrade) {
    for (int grade : {1, 2, 3}) {
        SCOPED_TRACE(grade);
        grades = {{kafei::kPaoFuJi.value, grade}};
        Reopen(kKaFeiInFull);
        Bake();
        EXPECT_EQ(Machine().canUseCountInMachie, 2 * grade + 2);
        size_t slots = std::count_if(Machine().srcShuT1Root.begin(), Machine().srcShuT1Root.end(),
                                     [](auto& s) { return s->activeSelf(); });
        EXPECT_EQ(slots, size_t(grade));
        // Custard until its shelf is full: the next tap is refused with the shelf's hint.
        for (int i = 0; i < grade + 1; ++i) {
            Tap(Find("sources/custard"));
            Wait(0.4);
        }
        EXPECT_EQ(Shelved(true), size_t(grade));
        for (int i = 0; i < grade + 1; ++i) {
            Tap(Find("sources/choco"));
            Wait(0.4);
        }
        EXPECT_EQ(Shelved(false), 1u) << "the last two shells";
        EXPECT_EQ(Machine().State(), PaoFuMachineState::Reset) << "the last shells used, it can bake again";
    }
}

TEST_F(CoffeeStations, APuffGoesFromItsShelfOntoThePlateWithItsToppings) {
    Open(kKaFeiInFull);
    Bake();
    Tap(Find("sources/choco"));
    Wait(0.4);
    ASSERT_EQ(Shelved(false), 1u);
    Tap(Find("sources/berry"));
    auto* puff = Machine().srcShuT2Root[0]->GetInChildren<kafei::SrcShuPaoFu>();
    Tap(puff->object());
    Frame();
    EXPECT_EQ(Shelved(false), 0u) << "the puff left its shelf";
    EXPECT_EQ(PuffPlate().GetConfig(), (kafei::PaoFuConfig{false, false, true}));
    // A shelf puff with the plate taken stays where it is.
    Tap(Find("sources/choco"));
    Wait(0.4);
    Tap(Machine().srcShuT2Root[0]->GetInChildren<kafei::SrcShuPaoFu>()->object());
    EXPECT_EQ(Shelved(false), 1u);
}

// A finished cup nobody ordered slides into the rack and a fresh tray comes;
// with the rack full it stays on its tray. The meal empties the rack.
TEST_F(CoffeeStations, FinishedCupsNobodyOrderedWaitInTheRack) {
    Open(kKaFeiInFull);
    for (size_t made = 1; made <= 4; ++made) {
        SCOPED_TRACE(made);
        Tap(Find("sources/bow"));
        EXPECT_FALSE(MugPlate().HasFood()) << "no topping without a cup";
        Tap(Find("sources/mug_t2"));
        Tap(Find("sources/bow"));
        Tap(Find("sources/charm"));
        EXPECT_EQ(MugPlate().GetConfig(), (kafei::ZhouBianConfig{false, true}));
        kafei::DoneZhouBian* cup = &MugPlate();
        Tap(cup->object());
        Wait(0.6);
        EXPECT_EQ(Standing(Rack().Slots()), std::min<size_t>(made, 3));
        EXPECT_EQ(cup->isInContainer, made <= 3);
        if (made == 4) EXPECT_EQ(&MugPlate(), cup) << "the rack is full: the cup stays on its tray";
    }
    Send(gamecore::GameEvent::NPC_All_Food_Received);
    Wait(0.1);
    EXPECT_EQ(Standing(Rack().Slots()), 0u);
    EXPECT_FALSE(MugPlate().HasFood());
}

// A cup waiting in the rack takes a tap a fingertip wide, and no two cups'
// taps, nor a cup's and the fresh tray's, overlap.
TEST_F(CoffeeStations, CupsInTheRackTakeAFingertipWideTapEachApart) {
    Open(kKaFeiInFull);
    struct Box {
        glm::vec2 low{1e9f}, high{-1e9f};
        bool Apart(const Box& other) const {
            return high.x <= other.low.x || other.high.x <= low.x || high.y <= other.low.y ||
                   other.high.y <= low.y;
        }
    };
    auto onScreen = [&](const engine::Object& object) {
        Box box;
        for (const glm::vec3& corner : object.rect()->WorldCorners()) {
            glm::vec2 at(canvasObject->transform().InverseTransformPoint(corner));
            box.low = glm::min(box.low, at);
            box.high = glm::max(box.high, at);
        }
        return box;
    };
    std::vector<kafei::DoneZhouBian*> waiting;
    for (int made = 0; made < 3; ++made) {
        Tap(Find(made % 2 ? "sources/mug_t2" : "sources/mug_t1"));
        Tap(Find("sources/bow"));
        waiting.push_back(&MugPlate());
        Tap(MugPlate().object());
        Wait(0.6);
    }
    Wait(1);  // landed and done bouncing
    ASSERT_EQ(Standing(Rack().Slots()), 3u);
    const Box tray = onScreen(MugPlate().object());
    for (size_t i = 0; i < waiting.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(waiting[i]->isInContainer);
        Box cup = onScreen(waiting[i]->object());
        EXPECT_GE(cup.high.x - cup.low.x, 80 - 0.5f);
        EXPECT_TRUE(cup.Apart(tray));
        for (size_t j = i + 1; j < waiting.size(); ++j)
            EXPECT_TRUE(cup.Apart(onScreen(waiting[j]->object()))) << j;
    }
}

TEST_F(CoffeeStations, PricesFollowTheGradesOfEachPart) {
    Open(kKaFeiInFull);
    struct Case {
        int grade;
        const char* templ;
        const char* item;
        int price;
    };
    for (const Case& c : {Case{1, "need_ka_fei_12", "1*210", 4}, Case{2, "need_ka_fei_12", "1*210", 7},
                          Case{3, "need_ka_fei_12", "1*131", 26}, Case{1, "need_ka_fei_12", "1*121", 8},
                          Case{3, "need_pao_fu", "2*211", 24}, Case{1, "need_pao_fu", "2*100", 2},
                          Case{1, "need_zhou_bian", "3*12", 3}, Case{3, "need_zhou_bian", "3*12", 13}}) {
        SCOPED_TRACE(c.item);
        for (int item = 1211; item <= 1234; ++item) grades[item] = c.grade;
        EXPECT_EQ(OrderPrice(c.templ, c.item), c.price);
    }
}

}  // namespace
