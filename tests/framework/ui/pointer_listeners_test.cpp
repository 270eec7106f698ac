/*
 * Checks the pointer listeners by playing finger presses, holds and drags on a box and counting
 * the callbacks they cause. Press and the counting helper carry most tests: one feeds timed input
 * through the fixture's frames, the other registers a callback that adds to a shared counter. The
 * remaining tests cover how listeners are registered, cleared and removed, and how a drag is
 * handed on to a scroll view.
 */
#include "framework/ui/pointer_listeners.h"

#include "engine/ui/button.h"
#include "support/ui_fixture.h"

namespace {

using framework::ui::PointerClickListener;
using framework::ui::PointerDownListener;
using framework::ui::PointerLongDownListener;
namespace Mgr = framework::ui::UIEventListenerMgr;

class PointerListenersTest : public test::UiFixture {
protected:
    PointerListenersTest() {
        // A 1080 pixel wide screen: a tap may drift 11.25 pixels sideways.
        engine::Input().screenSize = {1080, 720};
        // Has to follow the change of screenSize, because it fits the canvas to the screen.
        canvas->FitScreen();
    }

    // Holds a finger on the object for `seconds` in steps of a tenth, moving it by `drift`, and lifts it.
    void Press(engine::Object& o, double seconds, glm::vec2 drift = {0, 0}) {
        glm::vec2 at = ScreenOf(o);
        Down(at);
        Frame(0.1);
        if (drift != glm::vec2(0)) {
            MoveTo(at + drift);
            Frame(0.1);
            seconds -= 0.1;
        }
        // The first tenth has passed already, so the count starts at 0.1, and a drift has used up
        // one more. The small margin stops rounding in the repeated additions from adding a step:
        // 0.9 seconds gives eight steps here, nine with the first.
        for (double held = 0.1; held < seconds - 1e-9; held += 0.1) Frame(0.1);
        Up(at + drift);
        Frame(0.1);
    }

    engine::Object& target = Box("target", {0, 0}, {200, 100});
    int notified = 0;
    // The kind argument is passed for its type alone; its value is not used.
    engine::Connection counting(engine::Object& o, auto kind) {
        return Mgr::RegisterEventListener<decltype(kind)>(
            &o, [this](engine::Object&, engine::PointerEvent&) { ++notified; });
    }
};

TEST_F(PointerListenersTest, ClickListenerReportsOnlyShortPresses) {
    auto& button = target.Add<engine::Button>();
    auto connection = counting(target, PointerClickListener{});
    Press(target, 0.9);
    EXPECT_EQ(notified, 1);
    EXPECT_FLOAT_EQ(button.colors.pressed.r, 0.78f) << "the tint is back for the next press";

    Down(ScreenOf(target));
    // Eleven tenths carry the hold past one second, while the press of 0.9 above stayed below it.
    for (int i = 0; i < 11; ++i) Frame(0.1);
    EXPECT_FLOAT_EQ(button.colors.pressed.r, 1.0f) << "a long hold loses the press tint";
    Up(ScreenOf(target));
    Frame(0.1);
    EXPECT_EQ(notified, 1);
}

TEST_F(PointerListenersTest, ShortDragsWithinToleranceAreTaps) {
    struct Case {
        glm::vec2 drift;
        int taps;
    };
    for (Case c : {Case{{5, 0}, 1}, Case{{12, 0}, 0}, Case{{0, 9}, 1}, Case{{0, 11}, 0}}) {
        notified = 0;
        // The connection ends with each pass. If it did not, the third case would be counted by
        // the callbacks of the first two as well and give 3 instead of 1.
        auto connection = counting(target, PointerClickListener{});
        Press(target, 0.5, c.drift);
        EXPECT_EQ(notified, c.taps) << "drift " << c.drift.x << ", " << c.drift.y;
    }
}

TEST_F(PointerListenersTest, LongPressReportsOnceUnlessTheFingerWandered) {
    auto connection = counting(target, PointerLongDownListener{});
    Down(ScreenOf(target));
    for (int i = 0; i < 9; ++i) Frame(0.1);
    EXPECT_EQ(notified, 0) << "not before a full second";
    // Two frames, so that the hold is clearly past a full second even if ten added tenths come out
    // slightly short.
    Frame(0.1);
    Frame(0.1);
    EXPECT_EQ(notified, 1);
    for (int i = 0; i < 20; ++i) Frame(0.1);
    Up(ScreenOf(target));
    Frame(0.1);
    EXPECT_EQ(notified, 1) << "one report per press";

    Press(target, 2.0, {30, 0});
    EXPECT_EQ(notified, 1) << "a finger that left the tolerance makes no long press";
}

TEST_F(PointerListenersTest, OneListenerPerKindRemovesItselfWithItsLastCallback) {
    int first = 0, second = 0;
    auto a = Mgr::RegisterEventListener<PointerDownListener>(
        &target, [&](engine::Object& o, engine::PointerEvent&) { first += &o == &target; });
    auto b = Mgr::RegisterEventListener<PointerDownListener>(
        &target, [&](engine::Object&, engine::PointerEvent&) { ++second; });
    EXPECT_EQ(target.GetAll<PointerDownListener>().size(), 1u);
    Tap(target);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    // The second callback still needs the listener, so this must remove one callback and leave the
    // component in place.
    a.Disconnect();
    Tap(target);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    b.Disconnect();
    EXPECT_EQ(target.Get<PointerDownListener>(), nullptr) << "gone with its last callback";

    auto c = counting(target, PointerDownListener{});
    // Clearing drops the callbacks but not the component, unlike disconnecting the last callback,
    // which takes the component away too.
    Mgr::ClearEventCallBack<PointerDownListener>(&target);
    EXPECT_NE(target.Get<PointerDownListener>(), nullptr) << "clearing all keeps the listener";
    Tap(target);
    EXPECT_EQ(notified, 0);
    Mgr::ClearAllEventListener(&target);
    EXPECT_EQ(target.Get<PointerDownListener>(), nullptr);
    c.Disconnect();  // a connection to a removed listener does nothing

    // A null object gives no listener, and registering on one gives a connection that is not
    // connected.
    EXPECT_EQ(Mgr::AddEventListener<PointerDownListener>(nullptr), nullptr);
    EXPECT_FALSE(Mgr::RegisterEventListener<PointerDownListener>(nullptr, {}).connected());
}

TEST_F(PointerListenersTest, ClickListenerPassesDragsToItsScrollRect) {
    engine::Object& view = Box("view", {0, 0}, {400, 300});
    auto& scroll = view.Add<engine::ScrollRect>();
    engine::Object& content = Box("content", {0, 0}, {400, 900}, &view, false);
    scroll.content = engine::Ref<engine::Object>(&content);
    scroll.horizontal = false;
    engine::Object& item = Box("item", {0, 0}, {200, 100}, &content);
    // The listener sits on the item the finger hits, so it is handed the scroll view to pass drags
    // to.
    auto connection = Mgr::RegisterEventListener<PointerClickListener>(
        &item, [this](engine::Object&, engine::PointerEvent&) { ++notified; }, &scroll);

    glm::vec2 at = ScreenOf(item);
    Down(at);
    Frame();
    // Five moves of 20 pixels, a frame apart, make a drag of 100 in all. That is far past the tap
    // tolerance, so the release must not count as a click.
    for (int step = 1; step <= 5; ++step) {
        MoveTo(at - glm::vec2(0, 20.0f * float(step)));
        Frame();
    }
    Up(at - glm::vec2(0, 100));
    Frame();
    EXPECT_GT(content.rect()->anchoredPosition().y, 50.0f) << "the drag scrolled the content up";
    EXPECT_EQ(notified, 0);
}

}  // namespace
