// The lessons of the stall's later levels on the real kitchen and tutorial
// layer: each step comes up on the station's own part and ends on the tap
// that the player would make there, which reaches the station.

#include "stores/JianBing/guided_griddle.h"

#include "stores/JianBing/stations/bao_zi.h"
#include "stores/JianBing/stations/dou_jiang.h"
#include "stores/JianBing/stations/yu_mi.h"

#include "playerdata/localization/localization.h"
#include "playerdata/localization/script_localization.h"

#include "engine/text/font_library.h"

namespace {

using kit::CommonMakeState;

class LevelGuides : public test::GuidedGriddle {
protected:
    void BatterAndEgg() {
        Tap(Find("sources/batter"));
        Wait(1.6);
        Tap(Find("sources/eggs"));
        Wait(2.0);
    }
    // Shows a tip beside the griddle as a lesson's step does.
    void ShowTip(std::string tips) {
        auto step = std::make_shared<gamecore::GuideData>();
        step->target = &griddleArea();
        step->tips = std::move(tips);
        step->isExecuteImmediately = true;
        gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Notify_Guide_In_Game, step);
        Frame();
    }
};

TEST_F(LevelGuides, EachNewToppingIsAskedForAfterTheEgg) {
    struct Case {
        int level;
        const char* source;
        int step;
    };
    for (const Case& c : {Case{102, "sources/youtiao", 102001}, Case{110, "sources/lettuce", 110001},
                          Case{116, "sources/scallion", 116001}}) {
        SCOPED_TRACE(c.level);
        Play(c.level);
        BatterAndEgg();
        ASSERT_EQ(Shown(), c.step);
        EXPECT_EQ(ShownTarget(), &Find(c.source));
        if (overlay->Get<gameplay::Guide>()->tipsBoard->object().activeSelf()) ExpectTipPointsAtTarget();
        Tap(Find(c.source));
        EXPECT_FALSE(overlay->activeSelf());
    }
    EXPECT_TRUE(Done(110001) && Done(116001)) << "these steps save themselves";
}

TEST_F(LevelGuides, TheFriedDoughStickLessonHoldsTheRingAndMarksBothStepsAtTheFold) {
    Play(102);
    BatterAndEgg();
    ASSERT_EQ(Shown(), 102001);
    EXPECT_FALSE(Find("griddle_station/griddle/ring/burn_ring").activeSelf()) << "the burn ring is stopped";
    Tap(Find("sources/youtiao"));
    ASSERT_EQ(Shown(), 102002);
    EXPECT_FALSE(Done(102001));
    Wait(10);
    EXPECT_EQ(griddle().curStep(), Step::Add_Pei_Liao);
    Tap(griddleArea());
    EXPECT_EQ(griddle().curStep(), Step::Shua_Jiang);
    EXPECT_TRUE(Done(102001) && Done(102002));
}

// A dough stick tapped before the egg is cooked asks for no fold: the
// pancake keeps its burn ring, a tap on the griddle leaves the lesson
// unlearnt, and after the egg the lesson runs whole.
TEST_F(LevelGuides, ADoughStickTappedTooEarlyLeavesThePancakeAndTheLessonToGoOn) {
    struct Case {
        const char* when;
        bool egg;      // the egg tapped before the dough stick
        double stick;  // seconds from the batter (or the egg) to the dough stick
        double fold;   // seconds from the dough stick to the tap on the griddle
    };
    for (const Case& c :
         {Case{"the batter spreads", false, 0.5, 1.2}, Case{"the batter is done", false, 1.5, 1.2},
          Case{"later", false, 2.2, 1.2}, Case{"later, quick griddle tap", false, 2.2, 0.5},
          Case{"the egg spreads", true, 0.2, 1.2}}) {
        SCOPED_TRACE(c.when);
        (void)prefs->DeleteAll();  // each case a first play of the lesson
        Play(102);
        Tap(Find("sources/batter"));
        if (c.egg) {
            Wait(1.6);
            Tap(Find("sources/eggs"));
        }
        Wait(c.stick);
        Tap(Find("sources/youtiao"));
        Wait(c.fold);
        Tap(griddleArea());
        Wait(0.3);
        EXPECT_FALSE(Done(102001) || Done(102002)) << "nothing was folded";
        if (!c.egg) {
            Wait(1.6);
            ASSERT_EQ(griddle().curStep(), Step::Add_Ji_Dan);
            EXPECT_TRUE(griddle().daoJiShi->IsCounting()) << "the waiting batter can still burn";
            Tap(Find("sources/eggs"));
        }
        Wait(2.0);
        ASSERT_EQ(Shown(), 102001);
        Tap(Find("sources/youtiao"));
        ASSERT_EQ(Shown(), 102002);
        Tap(griddleArea());
        EXPECT_EQ(griddle().curStep(), Step::Shua_Jiang);
        EXPECT_TRUE(Done(102001) && Done(102002));
    }
}

TEST_F(LevelGuides, TheSoyMilkLessonWaitsForTheFirstFullCup) {
    Play(104);
    engine::Object& order = Order("need_dou_jiang");
    VisitorOrders();
    EXPECT_EQ(Shown(), 0) << "no cup yet";
    gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Rush_Time_Started);
    Wait(7.3);
    ASSERT_EQ(Shown(), 104001);
    kit::Cooker* machine = Find("soy_milk").Get<jianbing::MakeDouJiang>()->Cookers()[0];
    ASSERT_EQ(ShownTarget(), machine->contentRoot->child(0)) << "the cup itself";
    Tap(*machine->contentRoot->child(0));
    Wait(0.3);
    EXPECT_TRUE(order.Get<jianbing::NeedDouJiang>()->isReceived);
    EXPECT_TRUE(Done(104001));
}

TEST_F(LevelGuides, TheCornAndBunLessonsPointAtTheSourceAndThenAtTheDonePot) {
    struct Case {
        int level;
        const char* station;
        const char* order;
        int first;
    };
    for (const Case& c :
         {Case{107, "corn", "need_yu_mi", 107001}, Case{113, "buns", "need_bao_zi", 113001}}) {
        SCOPED_TRACE(c.level);
        Play(c.level);
        Order(c.order);
        VisitorOrders();
        ASSERT_EQ(Shown(), c.first);
        engine::Object& source = Find(std::string(c.station) + "/source");
        EXPECT_EQ(ShownTarget(), &source);
        Tap(source);
        auto* station = Find(c.station).Get<kit::Station>();
        kit::Cooker* pot = station->Cookers()[0];
        EXPECT_EQ(pot->curState, CommonMakeState::Making);
        for (double waited = 0; !overlay->activeSelf() && waited < 10; waited += 0.1) Wait(0.1);
        ASSERT_EQ(Shown(), c.first + 1);
        EXPECT_EQ(ShownTarget(), &pot->object());
        Tap(pot->object());
        EXPECT_FALSE(overlay->activeSelf());
        EXPECT_EQ(pot->curState, CommonMakeState::Reset) << "the tap took the food out";
        EXPECT_TRUE(Done(c.first) && Done(c.first + 1));
    }
}

// Every tip, in the languages of the longest and the shortest words, shows at
// the board's full size: a long one makes the board taller instead.
TEST_F(LevelGuides, EveryTipKeepsItsFullSizeInEveryLanguage) {
    playerdata::Localization texts(playerdata::Localization::Read(library));
    Play(101);
    const auto* guide = overlay->Get<gameplay::Guide>();
    for (const char* language : {"en", "de", "zh-Hans"}) {
        ASSERT_TRUE(texts.SetLanguage(language));
        engine::FontLibrary::Get().SetLanguage(language);
        for (std::string_view term : playerdata::kTerms) {
            if (!term.starts_with("guide_")) continue;
            ShowTip(texts.Text(term));
            EXPECT_EQ(guide->tipsTxt->shownFontSize(), guide->tipsTxt->maxSize) << language << ": " << term;
        }
    }
    engine::FontLibrary::Get().SetLanguage("en");
}

// The first lesson's tips read in two long lines, not three or four short
// ones: a board that would need more widens first.
TEST_F(LevelGuides, TheFirstLessonsTipsReadInTwoLines) {
    playerdata::Localization texts(playerdata::Localization::Read(library));
    Play(101);
    const auto* guide = overlay->Get<gameplay::Guide>();
    for (const char* language : {"en", "de", "fr", "es", "pt", "ja", "zh-Hans"}) {
        ASSERT_TRUE(texts.SetLanguage(language));
        engine::FontLibrary::Get().SetLanguage(language);
        for (std::string_view term :
             {"guide_add_jian_bing_mian", "guide_add_jian_bing_dan", "guide_guo_jian_bing",
              "guide_send_jian_bing", "guide_kao_hu_ti_shi", "guide_kao_hu_diu_qi"}) {
            ShowTip(texts.Text(term));
            EXPECT_LE(guide->tipsTxt->shownLineCount(), 2) << language << ": " << guide->tipsTxt->text;
        }
    }
    engine::FontLibrary::Get().SetLanguage("en");
}

}  // namespace
