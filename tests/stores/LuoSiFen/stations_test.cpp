// Every station of the stall through its bad moments, as one table: broth,
// noodles, a shrimp cake and fried fish balls left too long burn, are
// revived with a fresh countdown and go to the bin by a double tap; when the
// story visitor has had its meal every station is empty again, with no burnt
// food, smoke or ring left behind. Dumplings and tea never burn. Then what
// each station does particularly: the broth pot's two stages and their
// times, the bowl's two bases in either order and its P1, the pans' two
// recipes and the tray, the lesson that fries at once, the tea machine's
// lead-in, the steamer's places and what each dish costs.

#include "stores/LuoSiFen/luo_si_fen_kitchen.h"

#include "stores/LuoSiFen/stations/items.h"
#include "stores/cooker_checks.h"

namespace {

using luosifen::LuoSiFenConfig;
using State = kit::CommonMakeState;
namespace GameEvent = gamecore::GameEvent;

class LuoSiFenStations;

struct SnailStallCase {
    const char* name;
    const char* station;
    bool burns;
    void (*make)(LuoSiFenStations&);  // from nothing to done food, at grade 1
};

class LuoSiFenStations : public test::CookerChecks<test::LuoSiFenKitchen> {
protected:
    // The cooker of a case that burns: the broth pot, the noodle pot or the pan.
    kit::Cooker& CookerOf(const SnailStallCase& c) {
        std::string_view name = c.name;
        if (name == "broth") return BrothPot();
        if (name == "noodles") return NoodlePot();
        return Pan();
    }
    // What the station holds for the customers: bowls, plates and the tray, dumplings, teas.
    std::function<size_t()> Waiting(std::string_view station) {
        return [this, station]() -> size_t {
            if (station == "noodles") return WithFood(Noodles().Plates());
            if (station == "cakes") return WithFood(Cakes().Plates()) + Tray().canUseCount();
            if (station == "dumplings") return DumplingPlates().size();
            return Teas().size();
        };
    }

public:
    void TapAndCook(const char* source) {
        Tap(Find(source));
        Wait(7.2);
    }
    void Pour() {
        Send(GameEvent::Request_Fill_Guo_Cha);
        Wait(7.2);
    }
    void Broth() { MakeBroth(); }
};

const SnailStallCase kSnailStallCases[] = {
    {"broth", "noodles", true, [](LuoSiFenStations& k) { k.Broth(); }},
    {"noodles", "noodles", true, [](LuoSiFenStations& k) { k.TapAndCook("sources/noodles"); }},
    {"shrimp cake", "cakes", true, [](LuoSiFenStations& k) { k.TapAndCook("sources/cakes"); }},
    {"fish balls", "cakes", true, [](LuoSiFenStations& k) { k.TapAndCook("sources/balls"); }},
    {"dumplings", "dumplings", false, [](LuoSiFenStations& k) { k.TapAndCook("dumplings/steamer"); }},
    {"fruit tea", "tea", false, [](LuoSiFenStations& k) { k.Pour(); }},
};

TEST_F(LuoSiFenStations, PotsAndPansBurnAreRevivedBinnedAndClearedByTheVisitorsMeal) {
    for (const SnailStallCase& c : kSnailStallCases) {
        if (!c.burns) continue;
        SCOPED_TRACE(c.name);
        Reopen(test::kSnailStallInFull);
        auto make = [&] { c.make(*this); };
        make();
        kit::Cooker& cooker = CookerOf(c);
        ASSERT_NO_FATAL_FAILURE(BurnReviveAndBin(cooker, luosifen::kBurnSeconds));

        // One moved on to its bowl, plate or tray and the next burnt beside it
        // (the only bowl, plate or slot refuses it): the meal leaves nothing.
        make();
        Tap(cooker.tapArea->object());
        make();
        Tap(cooker.tapArea->object());
        EXPECT_EQ(cooker.curState, State::Done) << "nowhere to go, it stays in the pot or pan";
        Wait(luosifen::kBurnSeconds + 0.2);
        ASSERT_EQ(Waiting(c.station)(), 1u) << "the first went on";
        TheMealTakesTheBurntFood(cooker, Waiting(c.station));
    }
}

TEST_F(LuoSiFenStations, DumplingsAndTeaNeverBurnAndTheVisitorsMealClearsThem) {
    for (const SnailStallCase& c : kSnailStallCases) {
        if (c.burns) continue;
        SCOPED_TRACE(c.name);
        Reopen(test::kSnailStallInFull);
        c.make(*this);
        NeverBurnsAndTheMealClears(Waiting(c.station));
    }
}

// Fried snails wait for stock under a ring; burnt there, a revive brings them
// back to wait again, sizzling, with a full countdown, and stock still stews them.
TEST_F(LuoSiFenStations, SnailsWaitingForStockBurnAndComeBackToWait) {
    using Step = luosifen::MakeLuoSiTangItem::MakeLuoSiTangStep;
    Reopen(test::kSnailStallInFull);
    auto& pot = BrothPot();
    EXPECT_EQ(pot.curStep(), Step::Wait_Luo_Si);
    Tap(Find("sources/snails"));
    EXPECT_EQ(pot.curStep(), Step::Chao_Luo_Si);
    Wait(3.5);
    EXPECT_EQ(pot.curStep(), Step::Wait_Gao_Tang);
    EXPECT_TRUE(pot.WaitsFor("gaoTang"));
    EXPECT_TRUE(pot.daoJiShi->IsCounting()) << "the ring runs while the snails wait";
    Wait(luosifen::kBurnSeconds + 0.2);
    ASSERT_EQ(pot.curState, State::Hu);
    EXPECT_EQ(pot.curStep(), Step::Hu);
    Tap(Find("sources/stock"));
    EXPECT_EQ(pot.curState, State::Hu) << "burnt snails take no stock";
    Send(GameEvent::Revive_No_Abandon);
    EXPECT_EQ(pot.curStep(), Step::Wait_Gao_Tang);
    EXPECT_TRUE(pot.WaitsFor("gaoTang"));
    EXPECT_TRUE(pot.daoJiShi->IsCounting());
    Tap(Find("sources/stock"));
    EXPECT_EQ(pot.curStep(), Step::Ao_Tang);
    EXPECT_FALSE(pot.daoJiShi->object().activeSelf()) << "stewing, nothing burns";
    Wait(2.8);
    EXPECT_EQ(pot.curState, State::Done);
    EXPECT_EQ(pot.curStep(), Step::Done);
}

// What the sources ask of a pot or pan, asked of it directly: each takes
// only what its step waits for, and a busy pan takes nothing.
TEST_F(LuoSiFenStations, PotsAndPansTakeOnlyWhatTheyWaitFor) {
    Reopen(test::kSnailStallInFull);
    auto& pot = BrothPot();
    EXPECT_FALSE(pot.TryAddGaoTang()) << "no stock into an empty pot";
    EXPECT_TRUE(pot.TryAddLuoSi());
    EXPECT_FALSE(pot.TryAddLuoSi()) << "one helping of snails";
    Wait(3.5);
    EXPECT_TRUE(pot.TryAddGaoTang());
    EXPECT_FALSE(pot.TryAddGaoTang());

    auto& pan = static_cast<luosifen::MakeXiaBingItem&>(Pan());
    EXPECT_TRUE(pan.StartMakeP1());
    EXPECT_FALSE(pan.isCookXiaBing());
    EXPECT_FALSE(pan.StartMakeXiaBing()) << "a busy pan takes nothing";
    Wait(7.2);
    EXPECT_EQ(pan.curState, State::Done);

    auto& noodles = static_cast<luosifen::MakeLuoSiFenItem&>(NoodlePot());
    noodles.StartMake();
    EXPECT_EQ(noodles.curState, State::Making);
}

TEST_F(LuoSiFenStations, ThePotsTimesFollowTheirGradeAndTheInstantProp) {
    struct Case {
        int grade;
        bool instant;
        double fry, stew, noodles;
    };
    for (const Case& c : {Case{1, false, 3.34, 2.6, 7}, Case{2, false, 2.362, 1.839, 5},
                          Case{3, false, 1.67, 1.3, 3}, Case{1, true, 0.34, 0, 0.2}}) {
        SCOPED_TRACE(std::to_string(c.grade) + (c.instant ? " instant" : ""));
        grades = {{1111, c.grade}};
        playerdata::UserDataMgr::Instance().isInstantMake = c.instant;
        Reopen(test::kSnailStallInFull);
        auto& pot = BrothPot();
        Tap(Find("sources/snails"));
        Wait(c.fry - 0.1);
        EXPECT_FALSE(pot.WaitsFor("gaoTang")) << "still frying";
        Wait(0.2);
        EXPECT_TRUE(pot.WaitsFor("gaoTang")) << "fried";
        Tap(Find("sources/stock"));
        if (c.stew > 0) {
            Wait(c.stew - 0.1);
            EXPECT_NE(pot.curState, State::Done) << "still stewing";
        }
        Wait(0.2);
        EXPECT_EQ(pot.curState, State::Done);

        kit::Cooker& noodles = NoodlePot();
        Tap(Find("sources/noodles"));
        Wait(c.noodles - 0.1);
        EXPECT_NE(noodles.curState, State::Done);
        Wait(0.2);
        EXPECT_EQ(noodles.curState, State::Done);
    }
    playerdata::UserDataMgr::Instance().isInstantMake = false;
}

// Broth and noodles go into a bowl in either order, each to the bowl that
// holds the other already; the toppings go only on a whole bowl, and a
// whole bowl without P1 is not served but makes the P1 source pulse.
TEST_F(LuoSiFenStations, TheBowlTakesItsBasesInEitherOrderAndNeedsP1) {
    grades = {{1111, 2}, {1112, 3}};
    Open(test::kSnailStallInFull);
    auto bowls = Noodles().Plates();
    ASSERT_EQ(bowls.size(), 3u);
    ASSERT_TRUE(bowls[0]->Add("fen")) << "the first bowl has noodles";
    Tap(Find("sources/egg"));
    EXPECT_FALSE(bowls[0]->Holds("p2")) << "no topping on half a bowl";
    MakeBroth();
    Tap(BrothPot().tapArea->object());
    EXPECT_EQ(BrothPot().curState, State::Reset);
    EXPECT_TRUE(bowls[0]->IsWholeBowl()) << "the broth joins the noodles";
    EXPECT_TRUE(bowls[0]->tangAndFen->activeSelf());

    ASSERT_TRUE(bowls[1]->Add("tang"));
    Tap(Find("sources/noodles"));
    Wait(5.2);
    Tap(NoodlePot().tapArea->object());
    EXPECT_TRUE(bowls[1]->IsWholeBowl()) << "the noodles join the broth, not the empty bowl";
    EXPECT_FALSE(bowls[2]->HasFood());

    auto& order = *Order("need_luo_si_fen").Get<luosifen::NeedLuoSiFen>();
    order.InitUI(level->ParseFoodConfig("1*11").config.get());
    Tap(Find("sources/egg"));
    EXPECT_TRUE(bowls[0]->Holds("p2")) << "P2 may go on before P1";
    engine::Object& p1 = Find("sources/tofu_skin");
    float rest = p1.transform().localScale().x;
    Tap(TapOn(*bowls[0]));
    Wait(0.05);
    EXPECT_NE(p1.transform().localScale().x, rest) << "without P1 the bowl makes the P1 source pulse";
    EXPECT_TRUE(bowls[0]->CanTap()) << "and is not served";
    Wait(0.5);
    Tap(p1);
    EXPECT_EQ(bowls[0]->GetConfig(), (LuoSiFenConfig{true, true}));
    Tap(TapOn(*bowls[0]));
    EXPECT_FALSE(bowls[0]->CanTap()) << "a bowl with P1 is served";
    Wait(1);
    EXPECT_TRUE(order.isReceived);
}

// A cake goes to a plate and fried fish balls to the tray, slot by slot; a
// tapped slot tops the first cake without them, a double-tapped one is thrown away.
TEST_F(LuoSiFenStations, ThePansFryCakesForThePlatesAndFishBallsForTheTray) {
    grades = {{1131, 3}, {1132, 3}};
    Open(test::kSnailStallInFull);
    Tap(Find("sources/cakes"));
    Tap(Find("sources/balls"));
    Tap(Find("sources/balls"));
    Wait(3.2);
    auto pans = Cakes().Cookers();
    for (kit::Cooker* pan : pans) Tap(pan->tapArea->object());
    EXPECT_EQ(WithFood(Cakes().Plates()), 1u);
    EXPECT_EQ(Tray().canUseCount(), 2u);

    engine::Object* first = Tray().GetFirstValidItem();
    ASSERT_NE(first, nullptr);
    Tap(*first);
    EXPECT_EQ(Tray().canUseCount(), 1u);
    EXPECT_TRUE(Cakes().Plates()[0]->Holds("p1"));
    engine::Object* second = Tray().GetFirstValidItem();
    ASSERT_NE(second, nullptr);
    Tap(*second);
    EXPECT_EQ(Tray().canUseCount(), 1u) << "no cake lacks fish balls: the slot keeps them";
    size_t thrown = binned.size();
    DoubleTap(*second);
    EXPECT_EQ(Tray().canUseCount(), 0u);
    EXPECT_EQ(binned.size(), thrown + 1) << "a slot is thrown away on its own";
}

TEST_F(LuoSiFenStations, TheLessonFriesAtOnce) {
    Open(1118);
    auto* lesson = dynamic_cast<luosifen::XiaBingLesson*>(level);
    ASSERT_NE(lesson, nullptr);
    lesson->xiaBingInstantForGuide = true;
    Tap(Find("sources/cakes"));
    EXPECT_EQ(Pan().curState, State::Done) << "done in the same frame";
    EXPECT_TRUE(Pan().daoJiShi->IsCounting());
}

TEST_F(LuoSiFenStations, TheTeaMachineComesDownEvenForTheInstantProp) {
    playerdata::UserDataMgr::Instance().isInstantMake = true;
    Open(test::kSnailStallInFull);
    Send(GameEvent::Request_Fill_Guo_Cha);
    Wait(1.0);
    EXPECT_TRUE(Teas().empty()) << "the machine takes 1.133 s to come down";
    Wait(0.3);
    ASSERT_EQ(Teas().size(), 1u);
    playerdata::UserDataMgr::Instance().isInstantMake = false;

    auto& tea = *Teas()[0];
    size_t thrown = binned.size();
    DoubleTap(TapOn(tea));
    EXPECT_EQ(binned.size(), thrown) << "a plain tea is not thrown away";
    Tap(Find("sources/jelly"));
    EXPECT_TRUE(tea.GetConfig().haveP1);
    DoubleTap(TapOn(tea));
    EXPECT_EQ(binned.size(), thrown + 1) << "a topped tea is";
}

TEST_F(LuoSiFenStations, TheSteamerFillsTheMiddlePlaceFirstAndOnlyToppedDumplingsAreThrown) {
    Open(test::kSnailStallInFull);
    EXPECT_EQ(ShownIndices(Dumplings().itemRoots), std::vector<size_t>{1});
    Tap(Find("dumplings/steamer"));
    Wait(7.2);
    auto plates = DumplingPlates();
    ASSERT_EQ(plates.size(), 1u);
    size_t thrown = binned.size();
    DoubleTap(TapOn(*plates[0]));
    EXPECT_EQ(binned.size(), thrown) << "plain dumplings stay";
    Tap(Find("sources/chili_oil"));
    EXPECT_TRUE(plates[0]->GetConfig().haveP1);
    DoubleTap(TapOn(*plates[0]));
    EXPECT_EQ(binned.size(), thrown + 1);

    grades = {{1121, 3}};
    Reopen(test::kSnailStallInFull);
    EXPECT_EQ(ShownIndices(Dumplings().itemRoots), (std::vector<size_t>{0, 1, 2}));
}

TEST_F(LuoSiFenStations, GradesOpenThePotPairsBowlsPansAndCups) {
    for (int grade : {1, 2, 3}) {
        SCOPED_TRACE(grade);
        for (int item : {1111, 1112, 1131, 1132, 1141}) grades[item] = grade;
        Reopen(test::kSnailStallInFull);
        std::vector<size_t> shown =
            grade == 1 ? std::vector<size_t>{1}
                       : (grade == 2 ? std::vector<size_t>{0, 1} : std::vector<size_t>{0, 1, 2});
        EXPECT_EQ(ShownIndices(Noodles().makeItemsRoot), shown);
        EXPECT_EQ(ShownIndices(Noodles().makeFenItemsRoot), shown)
            << "each noodle pot stands with its broth pot";
        EXPECT_EQ(Noodles().Plates().size(), shown.size());
        EXPECT_EQ(ShownIndices(Cakes().makeItemsRoot), shown);
        EXPECT_EQ(Cakes().Plates().size(), shown.size());
        EXPECT_EQ(ShownIndices(Tea().itemRoots), shown);
    }
}

TEST_F(LuoSiFenStations, PricesFollowTheGradesOfEachPart) {
    Open(1146);
    ExpectPrices({{{}, "need_luo_si_fen", "1*10", 6},
                  {{}, "need_luo_si_fen", "1*11", 9},
                  {{{1113, 3}, {1114, 2}, {1115, 3}}, "need_luo_si_fen", "1*11", 26},
                  {{}, "need_fen_jiao", "2*0", 3},
                  {{{1122, 2}}, "need_fen_jiao", "2*1", 8},
                  {{}, "need_xia_bing", "3*11", 7},
                  {{{1133, 3}, {1134, 2}}, "need_xia_bing", "3*10", 14},
                  {{{1142, 3}, {1143, 2}}, "need_guo_cha", "4*1", 14},
                  {{{1142, 2}}, "need_guo_cha", "4*0", 6}});
}

}  // namespace
