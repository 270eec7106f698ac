/*
 * Simulates finger presses on a UI button frame by frame and checks what a long press reports,
 * then the tooltip that a held press brings up. The second fixture derives from the first, so both
 * share one button and the same Hold helper. A press is Down, some frames, then Up and one more
 * Frame before the result of letting go is read.
 */
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "framework/ui/press_behaviour.h"
#include "framework/ui/tool_tips_behaviour.h"
#include "support/ui_fixture.h"

namespace {

using framework::ui::PressBehaviour;
using framework::ui::ToolTipsBehaviour;

class PressTest : public test::UiFixture {
protected:
    // Holds a finger on the button for that many real seconds, in frames of a tenth.
    void Hold(float seconds) {
        // The 1e-4 slack absorbs the rounding of repeated 0.1f additions, so Hold(0.7f) runs seven
        // frames and not an eighth.
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) Frame(0.1);
    }
    engine::Object& button = Box("button", {0, 0}, {120, 120});
};

TEST_F(PressTest, ALongPressIsReportedWhenReadyAndWhenLetGo) {
    std::vector<bool> reports;
    PressBehaviour& press = PressBehaviour::Get(button);
    EXPECT_EQ(&PressBehaviour::Get(button), &press);
    press.Init(
        [&](engine::Object& o, bool ready) {
            EXPECT_EQ(&o, &button);
            reports.push_back(ready);
        },
        1, 0);
    Down(ScreenOf(button));
    Frame();
    Hold(0.7f);
    EXPECT_TRUE(reports.empty());
    // No Up came in between, so the press is now 0.7 + 0.5 = 1.2 seconds old, past the 1 second
    // given to Init.
    Hold(0.5f);
    EXPECT_EQ(reports, (std::vector<bool>{true}));
    Hold(1);
    EXPECT_EQ(reports.size(), 1u) << "told once";
    Up(ScreenOf(button));
    Frame();
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));

    // A short press says nothing; a press harder than any touch reports never comes.
    reports.clear();
    Tap(button);
    // With a time of 0 only the last argument, the pressure of 2, can hold the report back.
    press.Init([&](engine::Object&, bool ready) { reports.push_back(ready); }, 0, 2);
    Down(ScreenOf(button));
    Hold(1);
    Up(ScreenOf(button));
    Frame();
    EXPECT_TRUE(reports.empty());

    PressBehaviour::Remove(button);
    Frame();
    EXPECT_EQ(button.Get<PressBehaviour>(), nullptr);
}

class TipsTest : public PressTest {
protected:
    TipsTest() {
        Box("label", {0, 0}, {200, 40}, &tipObject, false);
        tooltip.label = engine::Ref<engine::Graphic>(&tipObject.child(0)->Add<engine::Text>());
        tipObject.SetActive(false);
        auto& content = button.Add<framework::ui::CommonTipsContent>();
        content.TipsContent = "Soy milk";
        content.tipsAnchor = framework::ui::TipsAnchor::LowerCenter;
        tips.SetToolTip(&tooltip);
    }

    // Members initialise in this order, before the constructor body: tooltip is added to
    // tipObject, so tipObject must stay above it.
    engine::Object& tipObject = Box("tip", {0, 0}, {220, 60}, nullptr, false);
    engine::Tooltip& tooltip = tipObject.Add<engine::Tooltip>();
    ToolTipsBehaviour& tips = button.Add<ToolTipsBehaviour>();
};

TEST_F(TipsTest, OnlyAHeldPressShowsTheTip) {
    Down(ScreenOf(button));
    Frame();
    // 0.3 seconds is too short and 0.6 below is enough, which brackets the tip's hold time.
    Hold(0.3f);
    Up(ScreenOf(button));
    Frame();
    EXPECT_FALSE(tooltip.shown());
    EXPECT_FALSE(tips.tipsEnabled());

    Down(ScreenOf(button));
    Frame();
    Hold(0.6f);
    ASSERT_TRUE(tooltip.shown());
    EXPECT_EQ(tooltip.label->object().Get<engine::Text>()->text, "Soy milk");
    Hold(3);
    EXPECT_TRUE(tooltip.shown()) << "stays while held without AutoClose";
    Up(ScreenOf(button));
    Frame();
    EXPECT_FALSE(tooltip.shown());
}

TEST_F(TipsTest, WithoutContentOrTooltipNothingShows) {
    tips.SetToolTip(nullptr);
    Down(ScreenOf(button));
    Hold(1);
    Up(ScreenOf(button));
    Frame();
    // The first press had content but no tooltip; this one has the tooltip but no content.
    world.DestroyNow(*button.Get<framework::ui::CommonTipsContent>());
    tips.SetToolTip(&tooltip);
    Down(ScreenOf(button));
    Hold(1);
    EXPECT_FALSE(tooltip.shown());
    EXPECT_FALSE(tips.tipsEnabled());
    Up(ScreenOf(button));
    Frame();
}

}  // namespace
