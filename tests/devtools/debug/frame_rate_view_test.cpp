/*
 * Feeds hand-picked frame times and a frame cap straight into the view's Measure, so the expected
 * figures follow from arithmetic and not from the machine's speed. The fixture hangs the view and
 * its two text children in a bare world, and the tests read both the running counters and the
 * texts of the report. The reset test is the one that also steps the world, since the view has to
 * start before its button is pressed.
 */
#include "devtools/debug/frame_rate_view.h"

#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace {

class FrameRateViewTest : public testing::Test {
protected:
    FrameRateViewTest() {
        engine::Object& o = world.CreateObject("fps", nullptr, true);
        view = &o.Add<devtools::FrameRateView>();
        fps = &world.CreateObject("rate", &o, true).Add<engine::Text>();
        over = &world.CreateObject("over", &o, true).Add<engine::Text>();
        view->txt_fps.Reset(fps);
        view->txt_over.Reset(over);
    }
    engine::World world;
    devtools::FrameRateView* view = nullptr;
    engine::Text* fps = nullptr;
    engine::Text* over = nullptr;
};

TEST_F(FrameRateViewTest, FramesOverTheCapsBudgetAddTheirOverrunAndReportEveryPeriod) {
    view->updateRate = 0.31f;  // 19 frames in: clear of rounding at the edge
    view->Measure(1.0f / 60, 60);
    EXPECT_FLOAT_EQ(view->overTime, 0) << "a frame within the budget";
    view->Measure(1.0f / 30, 60);
    EXPECT_NEAR(view->overTime, 1.0f / 60, 1e-5);
    EXPECT_NEAR(view->maxOverTime, 1.0f / 60, 1e-5);
    EXPECT_EQ(fps->text, "") << "no report before the period is up";

    for (int i = 0; i < 16; ++i) view->Measure(1.0f / 60, 60);
    // The 18 calls cover 1/60 + 1/30 + 16/60 = 0.3167 s, the first total past 0.31, and 18 /
    // 0.3167 gives 56.8.
    EXPECT_EQ(fps->text, "56.8 fps");
    // One frame overran by 16.67 ms: 0.0167 s in all prints as 0.0, 16.67 / 18 frames as 0.93 and
    // the worst as 0.02.
    EXPECT_EQ(over->text, "0.0#0.93#0.02") << "seconds in all, milliseconds a frame, the worst in seconds";
    EXPECT_EQ(view->deltaCounter, 0);
    EXPECT_EQ(view->overFrameCounter, 18) << "the overrun figures run on until reset";
}

TEST_F(FrameRateViewTest, ThePausedGameAddsNoTimeAndAViewWithoutTextsStillMeasures) {
    for (int i = 0; i < 100; ++i) view->Measure(0, 60);
    EXPECT_EQ(fps->text, "");
    EXPECT_FLOAT_EQ(view->deltaTime, 0);

    view->txt_fps.Reset();
    view->txt_over.Reset();
    for (int i = 0; i < 30; ++i) view->Measure(1.0f / 20, 30);
    // A 50 ms frame against a budget of 33.3 ms overruns by 16.7 ms, so thirty of them add up to
    // 0.5 s.
    EXPECT_NEAR(view->overTime, 30 * (1.0f / 20 - 1.0f / 30), 1e-4);
}

TEST_F(FrameRateViewTest, TheResetButtonClearsOnlyTheOverrunFigures) {
    auto& reset = world.CreateObject("reset", &view->object(), true).Add<engine::Button>();
    view->btn_reset.Reset(&reset);
    world.Step(1.0 / 60);  // the view starts
    view->Measure(0.1f, 60);
    reset.onClick();
    EXPECT_FLOAT_EQ(view->overTime, 0);
    EXPECT_FLOAT_EQ(view->maxOverTime, 0);
    EXPECT_EQ(view->overFrameCounter, 0);
    EXPECT_GT(view->deltaCounter, 0);
}

}  // namespace
