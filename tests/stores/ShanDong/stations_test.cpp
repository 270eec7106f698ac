// Every cooker of the Shandong stall through its bad moments, as one table:
// a skewer left on the grill, soup left in its pot, chicken left in the
// fryer or the braising pot and a pancake left on the griddle burn, wait
// burnt through a single tap, come back with a revive and go to the bin on a
// double tap; the pancake burns also while it waits for its vegetables or
// its cover, and a revive returns it to that step. When the story visitor
// has had its meal every cooker is empty again, with no burnt food, smoke or
// ring behind, even in the middle of grilling or of the chicken's hand-over.
// And each grade stands its places, with a lock on those a later one opens.

#include "stores/ShanDong/shan_dong_kitchen.h"

#include "stores/cooker_checks.h"

#include "engine/anim/tweens.h"

namespace {

using shandong::CaiJianBingMakeState;
namespace GameEvent = gamecore::GameEvent;

// Every dish, kind and topping stands, and burning or the bin breaks no rule.
constexpr int kWholeStall = 1533;

struct ShanDongCase {
    const char* name;
    const char* station;
    double cookSeconds;  // from the first tap to done food, at grade 1
};

const ShanDongCase kCases[] = {
    {"skewer", "wrap", 6.1},           {"soup", "soup", 7.1},
    {"fried chicken", "chicken", 6.1}, {"braised chicken", "chicken", 6.1 + 0.667 + 0.2 + 0.55 + 5.45},
    {"pancake", "pancake", 6.1},
};

class ShanDongStations : public test::CookerChecks<test::ShanDongKitchen> {
protected:
    kit::Cooker& Start(const ShanDongCase& c) {
        std::string_view name = c.name;
        if (name == "skewer") Tap(Find("sources/chuan1"));
        if (name == "soup") Tap(Find("sources/bones"));
        if (name == "fried chicken") Tap(Find("sources/chicken"));
        if (name == "braised chicken") FryAndHandOver(6);
        if (name == "pancake") SheetVegetablesAndCover();
        Wait(name == "braised chicken" ? 6.1 : c.cookSeconds);
        if (name == "braised chicken") return BraisingPot();
        if (name == "fried chicken") return Fryer();
        return *FirstCooker(c.station);
    }
    size_t Waiting(std::string_view station) {
        if (station == "wrap") return Stock(1).canUseCount();
        if (station == "soup") return WithFood(Soup().Plates());
        if (station == "chicken") return WithFood(Chicken().Plates());
        return WithFood(Pancakes().Plates());
    }
};

TEST_F(ShanDongStations, BurnBinReviveAndTheVisitorsMealOnEveryCooker) {
    for (const ShanDongCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Reopen(kWholeStall);
        kit::Cooker& cooker = Start(c);
        ASSERT_NO_FATAL_FAILURE(BurnReviveAndBin(cooker, 9));
        if (std::string_view(c.name) == "braised chicken") {
            Wait(0.3);
            EXPECT_FALSE(BraisingPot().object().activeSelf()) << "the emptied pot leaves the spot";
            EXPECT_TRUE(Fryer().object().activeSelf()) << "and the fryer comes back";
        }
        kit::Cooker& again = Start(c);
        Wait(9.4);
        TheMealTakesTheBurntFood(again, [&] { return Waiting(c.station); });
    }
}

// The pancake's ring runs from the first sheet until the cover goes on:
// left waiting for its vegetables or its cover it burns at that step, and a
// revive brings it back to the same step with a fresh ring.
TEST_F(ShanDongStations, APancakeBurntBeforeItsCoverComesBackToItsStep) {
    struct Step {
        int taps;  // sheet, then vegetables
        CaiJianBingMakeState state;
        const char* burntPose;
    };
    for (const Step& step : {Step{1, CaiJianBingMakeState::Wait_Cai, "bing_di_hu"},
                             Step{2, CaiJianBingMakeState::Wait_Flip, "bing_di_cai_hu"}}) {
        SCOPED_TRACE(step.burntPose);
        Reopen(kWholeStall);
        shandong::CaiJianBingGuo& griddle = Griddle();
        Tap(Find("sources/sheet"));
        Wait(4);
        if (step.taps == 2) Tap(Find("sources/veg"));
        ASSERT_EQ(griddle.curState(), step.state);
        Wait(5.2);
        ASSERT_EQ(griddle.curState(), CaiJianBingMakeState::Hu) << "nine seconds after the first sheet";
        EXPECT_TRUE(Find(std::string("pancake/griddle/griddle/food/") + step.burntPose).activeSelf());

        Send(GameEvent::Revive_No_Kao_Hu);
        EXPECT_EQ(griddle.curState(), step.state) << "the revive returns to the step it burnt in";
        Wait(8.8);
        EXPECT_EQ(griddle.curState(), step.state) << "with the whole nine seconds again";
        Wait(0.4);
        ASSERT_EQ(griddle.curState(), CaiJianBingMakeState::Hu);
        ASSERT_EQ(burnt.size(), 2u);
        DoubleTap(griddle.tapArea->object());
        EXPECT_EQ(griddle.curState(), CaiJianBingMakeState::Reset);
        EXPECT_EQ(binned.size(), 1u);
    }
}

// The visitor's meal ends while the strainer holds the chicken up and the
// two cookers change places: the fryer is back on its spot, whole and shown,
// and fries the next chicken.
TEST_F(ShanDongStations, AMealDuringTheHandOverPutsTheFryerBack) {
    Open(kWholeStall);
    shandong::PaJiZhaGuo& fryer = Fryer();
    engine::Object& look = Find("chicken/spot/cookers/fryer/look");
    glm::vec3 spot = fryer.object().transform().localPosition();
    Tap(Find("sources/chicken"));
    Wait(6.1);
    Tap(fryer.tapArea->object());
    Wait(0.667 + 0.1);
    ASSERT_TRUE(fryer.IsLifting());
    ASSERT_NE(look.Get<engine::TweenAlpha>()->value(), 1.0f) << "half faded, half slid away";

    Send(GameEvent::NPC_All_Food_Received);
    Wait(0.5);
    EXPECT_TRUE(fryer.object().activeSelf());
    EXPECT_FALSE(fryer.IsLifting());
    EXPECT_EQ(fryer.curState, kit::CommonMakeState::Reset);
    EXPECT_EQ(look.Get<engine::TweenAlpha>()->value(), 1.0f) << "not faded";
    EXPECT_EQ(fryer.object().transform().localPosition(), spot) << "on its spot";
    EXPECT_FALSE(BraisingPot().object().activeSelf());
    EXPECT_FALSE(Find("chicken/spot/cookers/fryer/look/strainer").activeSelf());

    Tap(Find("sources/chicken"));
    EXPECT_EQ(fryer.curState, kit::CommonMakeState::Making) << "the next chicken fries";
}

// A skewer still grilling when the visitor's meal ends leaves no puff over the grill.
TEST_F(ShanDongStations, AMealMidGrillingTakesThePuffAway) {
    Open(kWholeStall);
    Tap(Find("sources/chuan1"));
    Wait(1);
    auto& grill = static_cast<shandong::MakeZiBoChuanItem&>(Grill(0));
    ASSERT_EQ(grill.curState, kit::CommonMakeState::Making);
    ASSERT_TRUE(grill.smokeStart->activeSelf());
    Send(GameEvent::NPC_All_Food_Received);
    Frame();
    ExpectEmptyAndReady(grill);
    EXPECT_FALSE(grill.smokeStart->activeSelf());
}

// Each grade stands its grills, pots and plates and a lock badge on every
// place a later grade opens; the soup's pots and bowls open from the middle.
TEST_F(ShanDongStations, EachGradeStandsItsPlacesAndLocksTheRest) {
    struct Row {
        const char* place;
        const char* lock;
        const char* open[3];  // the places standing at grades 1, 2 and 3
    };
    const Row rows[] = {
        {"wrap/grill_", "wrap/lock_", {"100", "110", "111"}},
        {"soup/pot_", "soup/lock_", {"010", "110", "111"}},
        {"soup/bowl_", "soup/plate_lock_", {"010", "110", "111"}},
        {"chicken/plate_", "chicken/plate_lock_", {"100", "110", "111"}},
        {"pancake/plate_", "pancake/plate_lock_", {"100", "110", "111"}},
    };
    for (int grade = 1; grade <= 3; ++grade) {
        SCOPED_TRACE("grade " + std::to_string(grade));
        for (gamecore::UpgradeItem item :
             {shandong::kZiBoBingGuo, shandong::kYangTangGuo, shandong::kYangTangPan, shandong::kPaJiGuo,
              shandong::kCaiJianBingGuo})
            grades[item.value] = grade;
        Reopen(kWholeStall);
        for (const Row& row : rows) {
            for (int i = 0; i < 3; ++i) {
                std::string place = row.place + std::to_string(i), lock = row.lock + std::to_string(i);
                bool open = row.open[grade - 1][i] == '1';
                EXPECT_EQ(Find(place).activeSelf(), open) << place;
                EXPECT_EQ(Find(lock).activeSelf(), !open) << lock;
            }
        }
    }
}

TEST_F(ShanDongStations, TheInstantCookFlashGoesWithTheReset) {
    playerdata::UserDataMgr::Instance().isInstantMake = true;
    Open(kWholeStall);
    ASSERT_NO_FATAL_FAILURE(InstantFlashGoesWithTheReset(Grill(0), "sources/chuan1", 0.3));
    ASSERT_NO_FATAL_FAILURE(InstantFlashGoesWithTheReset(*FirstCooker("soup"), "sources/bones", 0.3));
}

}  // namespace
