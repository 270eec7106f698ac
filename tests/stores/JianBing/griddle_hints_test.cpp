// The griddle's helpers on the real kitchen: on the first levels the source
// the griddle waits for pulses, later levels stay still, the sauces lean in
// while the pancake is brushed, and the smoke rises puff by puff.

#include "stores/kitchen_fixture.h"

#include "stores/JianBing/stations/griddle_hints.h"
#include "stores/JianBing/stations/make_jian_bing.h"

#include "gameplay/running/game_logic.h"

namespace {

using Step = jianbing::MakeJianBingStep;

// Opens the kitchen at a chosen level or grade, drives the griddle by taps and waits, then reads
// back whether a source pulses, how large the sauces stand and how many puffs show. The griddle's
// step is asserted before most hints are read, so that a hint is judged at a known point of the
// cooking.
class GriddleHints : public test::KitchenFixture {
protected:
    bool Pulsing(std::string_view source) {
        return Find(source).Get<jianbing::MakeJianBingHintAnim>()->IsPlaying();
    }
    Step step() { return Find("griddle_station/griddle").Get<jianbing::MakeJianBing>()->curStep(); }
};

TEST_F(GriddleHints, TheAwaitedSourcePulsesUntilItIsTapped) {
    Open(102);
    game->SetIsCanCooking(true);
    EXPECT_TRUE(Pulsing("sources/batter"));
    Tap(Find("sources/batter"));
    EXPECT_FALSE(Pulsing("sources/batter"));
    // The tap can land in mid-pulse, so stopping the animation is not enough: the source must also
    // return to a scale of 1.
    EXPECT_EQ(Find("sources/batter").transform().localScale(), glm::vec3(1)) << "back to its size";
    Wait(1.6);
    ASSERT_EQ(step(), Step::Add_Ji_Dan);
    EXPECT_TRUE(Pulsing("sources/eggs"));
    Tap(Find("sources/eggs"));
    Wait(2.0);
    ASSERT_EQ(step(), Step::Add_Pei_Liao);
    EXPECT_FALSE(Pulsing("sources/eggs"));
    EXPECT_FALSE(Pulsing("sources/youtiao")) << "the toppings are shown on the first level alone";
}

TEST_F(GriddleHints, OnlyTheFirstSixLevelsPulse) {
    // 106 and 107 stand on either side of the limit. Cooking is switched on in each case, so a
    // source that stays still does so because of its level.
    struct Case {
        int level;
        bool hints;
    } cases[] = {{106, true}, {107, false}, {125, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Open(c.level);
        game->SetIsCanCooking(true);
        EXPECT_EQ(Pulsing("sources/batter"), c.hints);
    }
}

TEST_F(GriddleHints, TheSaucesLeanInWhileThePancakeIsBrushed) {
    Open(116);
    engine::Object& sauces = Find("condiments");
    Tap(Find("sources/batter"));
    Wait(1.6);
    Tap(Find("sources/eggs"));
    Wait(2.0);
    ASSERT_EQ(step(), Step::Add_Pei_Liao);
    EXPECT_FLOAT_EQ(sauces.transform().localScale().x, 0.6f);
    Tap(Find("griddle_station/griddle"));
    // Long enough for the sauces to grow by a tenth, from 0.6 to 0.66, yet short enough to find
    // the griddle still brushing.
    Wait(0.3);
    ASSERT_EQ(step(), Step::Shua_Jiang);
    EXPECT_FLOAT_EQ(sauces.transform().localScale().x, 0.66f);
    Wait(2.0);
    ASSERT_EQ(step(), Step::Done);
    EXPECT_FLOAT_EQ(sauces.transform().localScale().x, 0.6f) << "back when the brushing ends";
}

TEST_F(GriddleHints, CookingStoppedStopsThePulse) {
    Open(102);
    game->SetIsCanCooking(true);
    ASSERT_TRUE(Pulsing("sources/batter"));
    game->SetIsCanCooking(false);
    EXPECT_FALSE(Pulsing("sources/batter"));
}

TEST_F(GriddleHints, TheSmokeRisesInFourPuffsFasterOnABetterGriddle) {
    struct Case {
        int grade;
        // Seconds from one puff to the next, about 0.089 at grade 3. The counts are taken at 1.5
        // gaps, with one puff up, and at 4.5 gaps, with all four; sampling between puffs keeps
        // frame rounding from changing the result.
        double gap;
    } cases[] = {{1, 0.25}, {3, 0.25 / 2.8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        grades[114] = c.grade;  // the griddle
        Open(116);
        engine::Object& smoke = Find("griddle_station/griddle/smoke");
        auto shown = [&] {
            int n = 0;
            for (int i = 1; i <= 4; ++i) n += smoke.Find("puff_" + std::to_string(i))->activeSelf();
            return n;
        };
        smoke.SetActive(true);
        EXPECT_EQ(shown(), 0);
        Wait(c.gap * 1.5);
        EXPECT_EQ(shown(), 1);
        Wait(c.gap * 3);
        EXPECT_EQ(shown(), 4);
        smoke.SetActive(false);
        smoke.SetActive(true);
        EXPECT_EQ(shown(), 0) << "each time it shows, the puffs start again";
    }
}

}  // namespace
