#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_overlay.h"
#include "framework/ui/waiting.h"
#include "support/expect_errors.h"
#include "ui_fixture.h"

namespace {

using namespace framework;
using namespace framework::ui;

class OverlayTest : public test::UiWorld {
protected:
    void SetUp() override {
        engine::Object& top = PopCanvas(500);
        top.rect()->SetSizeDelta({1334, 750});
        overlay.SetTopCanvas(top.Get<engine::Canvas>());
        world.CreateObject("main camera").Add<engine::Camera>();
    }
    UIOverlay& overlay = UIOverlay::Instance();
};

TEST_F(OverlayTest, ReadsDuringTheLoadMakeOneTipAndATipBeforeItIsDroppedWithAWarning) {
    EXPECT_EQ(overlay.SimpleTips(), nullptr);
    EXPECT_EQ(overlay.SimpleTips(), nullptr);
    overlay.ShowCommonTips("too early", 11, 2);
    Frames(2);
    ASSERT_NE(overlay.SimpleTips(), nullptr);
    EXPECT_FALSE(overlay.SimpleTips()->shown());
    EXPECT_EQ(overlay.TopCanvas()->object().childCount(), 1u) << "each read while loading made a tip";

    overlay.ShowCommonTips("Order served!", 11, 2);
    engine::Tooltip& tips = *overlay.SimpleTips();
    EXPECT_TRUE(tips.shown());
    EXPECT_EQ(tips.label->object().Get<engine::Text>()->text, "Order served!");
    Frames(60 * 2 + 5);
    EXPECT_FALSE(tips.shown());
}

TEST_F(OverlayTest, TheAnchorCodeChoosesTheRowAndEmptyTextIsRefused) {
    EXPECT_FLOAT_EQ(UIOverlay::RowOf(11), 0.5f);
    EXPECT_FLOAT_EQ(UIOverlay::RowOf(1), 0.775f);
    EXPECT_FLOAT_EQ(UIOverlay::RowOf(7), 0.275f);
    EXPECT_FLOAT_EQ(UIOverlay::RowOf(-3), 0.5f);
    overlay.SimpleTips();
    Frames(2);
    overlay.ShowCommonTips("top row", 1, 2);
    float y = overlay.SimpleTips()->object().transform().localPosition().y;
    // The canvas's origin is at its centre: the row at 0.775 lies 0.275 of the height above it.
    EXPECT_NEAR(y, 0.275f * 750, 1);
    test::ExpectErrors errors;
    overlay.ShowCommonTips("", 11, 2);
    EXPECT_EQ(errors.messages, (std::vector<std::string>{"UIOverlay 尝试展示空串"}));
}

class WaitingTest : public test::UiWorld {
protected:
    void SetUp() override {
        StartSystem().PopManager().Initialize(PopCanvas(900));
        world.clock().maxDeltaTime = 100;
    }
    bool Shown() const { return Waiting::current() != nullptr; }
};

TEST_F(WaitingTest, TheIndicatorGoesWithTheLastDispose) {
    Waiting::NotifyShow(0.5f, 30);
    Waiting::NotifyShow(0.5f, 30);
    ASSERT_TRUE(RunUntil([] { return Waiting::current()->IsInited(); }));
    Waiting::NotifyDispose();
    EXPECT_TRUE(Shown());
    Waiting::NotifyDispose();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Waiting::HasWaiting());
}

TEST_F(WaitingTest, EachShowEndsByItselfAfterItsOwnTime) {
    Waiting::NotifyShow(0.5f, 30);
    Frames(1, 20);
    Waiting::NotifyShow(0.5f, 30);
    Frames(1, 11);  // 31 s: the first show has ended, the second goes on
    EXPECT_TRUE(Shown());
    Frames(1, 20);  // 51 s: so has the second
    EXPECT_FALSE(Shown());
}

}  // namespace
