#include "engine/input/collider_2d.h"
#include "engine/input/raycast.h"
#include "engine/ui/canvas_group.h"
#include "support/ui_fixture.h"

#include <string>
#include <vector>

namespace {

using engine::Object;
using engine::PointerEvent;

std::vector<std::string> pointerJournal;

// Writes "object:event" for every pointer event it takes.
class PointerRecorder : public engine::Component,
                        public engine::PointerEnterHandler,
                        public engine::PointerExitHandler,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler,
                        public engine::PointerClickHandler,
                        public engine::BeginDragHandler,
                        public engine::DragHandler,
                        public engine::EndDragHandler {
    COMPONENT(PointerRecorder, engine::Component)

public:
    void OnPointerEnter(PointerEvent&) override { Note("enter"); }
    void OnPointerExit(PointerEvent&) override { Note("exit"); }
    void OnPointerDown(PointerEvent&) override { Note("down"); }
    void OnPointerUp(PointerEvent&) override { Note("up"); }
    void OnPointerClick(PointerEvent&) override { Note("click"); }
    void OnBeginDrag(PointerEvent&) override { Note("begin-drag"); }
    void OnDrag(PointerEvent&) override { Note("drag"); }
    void OnEndDrag(PointerEvent&) override { Note("end-drag"); }

private:
    void Note(const char* what) { pointerJournal.push_back(object().name() + ":" + what); }
};
DEFINE_COMPONENT(PointerRecorder);

// Takes only clicks, so presses on it bubble past for everything else.
class ClickCounter : public engine::Component, public engine::PointerClickHandler {
    COMPONENT(ClickCounter, engine::Component)

public:
    int clicks = 0;
    void OnPointerClick(PointerEvent&) override { ++clicks; }
};
DEFINE_COMPONENT(ClickCounter);

// Stands for a panel that came up at `shownAt`, as a pop-up marks itself.
class CameUpAt : public engine::Component, public engine::SecondClickGate {
    COMPONENT(CameUpAt, engine::Component)

public:
    double shownAt = 0;
    bool AcceptsSecondClick(double firstPressTime) const override { return firstPressTime > shownAt; }
};
DEFINE_COMPONENT(CameUpAt);

class PointerSystemTest : public test::UiFixture {
protected:
    PointerSystemTest() { pointerJournal.clear(); }

    // Drops enter and exit, which most tests do not look at.
    static std::vector<std::string> Presses() {
        std::vector<std::string> out;
        for (auto& line : pointerJournal) {
            if (!line.ends_with(":enter") && !line.ends_with(":exit")) out.push_back(line);
        }
        return out;
    }

    // A click on a box "below" that brings a "panel" up over it in the frame
    // that took the click, as a tip's close opens a list in its place.
    struct Clicked {
        Object* below;
        Object* panel;
        glm::vec2 at;
    };
    Clicked ClickBringingUpAPanel() {
        Object& below = Box("below", {0, 0}, {600, 300});
        below.Add<PointerRecorder>();
        glm::vec2 at = ScreenOf(below);
        Down(at);
        Up(at);
        Frame();
        Object& panel = Box("panel", {0, 0}, {600, 300});
        panel.Add<PointerRecorder>();
        panel.Add<CameUpAt>().shownAt = world.clock().realTime;
        return {&below, &panel, at};
    }
};

using Lines = std::vector<std::string>;

TEST_F(PointerSystemTest, TapReachesTheTopmostOfOverlappingImages) {
    Box("under", {0, 0}, {200, 200}).Add<PointerRecorder>();
    Box("over", {50, 0}, {200, 200}).Add<PointerRecorder>();
    Down(ScreenOf(*canvasObject, {-80, 0}));  // only "under" is there
    Up(ScreenOf(*canvasObject, {-80, 0}));
    Down(ScreenOf(*canvasObject, {20, 0}));  // both are; the later sibling is on top
    Up(ScreenOf(*canvasObject, {20, 0}));
    Frame();
    EXPECT_EQ(Presses(),
              (Lines{"under:down", "under:up", "under:click", "over:down", "over:up", "over:click"}));
}

TEST_F(PointerSystemTest, EventsBubbleToTheNearestHandlerAndSkipOthers) {
    Object& panel = Box("panel", {0, 0}, {400, 400});
    panel.Add<PointerRecorder>();
    Object& row = Box("row", {0, 0}, {300, 100}, &panel);
    auto& counter = row.Add<ClickCounter>();
    Object& icon = Box("icon", {0, 0}, {50, 50}, &row);  // no handler of its own
    Tap(icon);
    // The row takes only clicks, so down and up go on to the panel.
    EXPECT_EQ(Presses(), (Lines{"panel:down", "panel:up"}));
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(PointerSystemTest, BlockedGroupsAndNonTargetsAreNotHit) {
    Box("back", {0, 0}, {300, 300}).Add<PointerRecorder>();
    Object& front = Box("front", {0, 0}, {300, 300});
    front.Add<PointerRecorder>();
    auto& group = front.Add<engine::CanvasGroup>();
    group.blocksRaycasts = false;
    Tap(front);
    EXPECT_EQ(Presses(), (Lines{"back:down", "back:up", "back:click"}));

    pointerJournal.clear();
    group.blocksRaycasts = true;
    front.Get<engine::Graphic>()->raycastTarget = false;
    Tap(front);
    EXPECT_EQ(Presses(), (Lines{"back:down", "back:up", "back:click"}));

    pointerJournal.clear();
    front.Get<engine::Graphic>()->raycastTarget = true;
    Tap(front);
    EXPECT_EQ(Presses(), (Lines{"front:down", "front:up", "front:click"}));
}

TEST_F(PointerSystemTest, DragBeyondTheThresholdBeginsADragAndSuppressesTheClick) {
    Object& item = Box("item", {0, 0}, {400, 200});
    item.Add<PointerRecorder>();
    glm::vec2 start = ScreenOf(item);
    Down(start);
    MoveTo(start + glm::vec2(2, 0));  // within the threshold: still a tap
    Frame();
    EXPECT_EQ(Presses(), (Lines{"item:down"}));
    MoveTo(start + glm::vec2(30, 0));
    MoveTo(start + glm::vec2(60, 0));
    Up(start + glm::vec2(60, 0));
    Frame();
    EXPECT_EQ(Presses(),
              (Lines{"item:down", "item:begin-drag", "item:drag", "item:drag", "item:up", "item:end-drag"}));

    pointerJournal.clear();
    Down(start);
    MoveTo(start + glm::vec2(2, 1));
    Up(start + glm::vec2(2, 1));
    Frame();
    EXPECT_EQ(Presses(), (Lines{"item:down", "item:up", "item:click"}));
}

TEST_F(PointerSystemTest, ReleaseOverAnotherObjectGivesNoClick) {
    Object& a = Box("a", {-200, 0}, {100, 100});
    a.Add<PointerRecorder>();
    Box("b", {200, 0}, {100, 100}).Add<ClickCounter>();
    pointers.dragThreshold = 1e9f;  // no drag, only the release position matters
    Down(ScreenOf(a));
    Up(ScreenOf(*canvasObject, {200, 0}));
    Frame();
    EXPECT_EQ(Presses(), (Lines{"a:down", "a:up"}));
}

TEST_F(PointerSystemTest, APressedObjectDestroyedBeforeTheReleaseTakesNothingAndBreaksNothing) {
    Object& panel = Box("panel", {0, 0}, {400, 400});
    panel.Add<PointerRecorder>();
    Object& button = Box("button", {0, 0}, {100, 100}, &panel);
    glm::vec2 at = ScreenOf(button);
    Down(at);
    Frame();
    world.DestroyNow(button);
    // Something new may take the destroyed object's place in memory.
    auto& newcomer = Box("newcomer", {0, 0}, {100, 100}, &panel).Add<ClickCounter>();
    Up(at);
    Frame();
    // What took the press hears of the release, and nothing is clicked.
    EXPECT_EQ(Presses(), (Lines{"panel:down", "panel:up"}));
    EXPECT_EQ(newcomer.clicks, 0);
    Down(ScreenOf(panel, {150, 150}));
    Up(ScreenOf(panel, {150, 150}));
    Frame();
    EXPECT_EQ(Presses(), (Lines{"panel:down", "panel:up", "panel:down", "panel:up", "panel:click"}));
}

TEST_F(PointerSystemTest, FingersAreTrackedSeparately) {
    Object& left = Box("left", {-300, 0}, {100, 100});
    left.Add<PointerRecorder>();
    Object& right = Box("right", {300, 0}, {100, 100});
    right.Add<PointerRecorder>();
    Down(ScreenOf(left), 1);
    Down(ScreenOf(right), 2);
    MoveTo(ScreenOf(right, {40, 0}), 2);
    Up(ScreenOf(left), 1);
    Up(ScreenOf(right, {40, 0}), 2);
    Frame();
    EXPECT_EQ(Presses(), (Lines{"left:down", "right:down", "right:begin-drag", "right:drag", "left:up",
                                "left:click", "right:up", "right:end-drag"}));
}

TEST_F(PointerSystemTest, WithMultiTouchOffASecondFingerIsIgnoredUntilItLifts) {
    Object& left = Box("left", {-300, 0}, {100, 100});
    left.Add<PointerRecorder>();
    Object& right = Box("right", {300, 0}, {100, 100});
    right.Add<PointerRecorder>();
    engine::PointerSystem::Of(world)->multiTouch = false;
    Down(ScreenOf(left), 1);
    Down(ScreenOf(right), 2);
    Up(ScreenOf(left), 1);
    MoveTo(ScreenOf(right, {40, 0}), 2);  // still the ignored finger, though the first has lifted
    Up(ScreenOf(right, {40, 0}), 2);
    Down(ScreenOf(right), 2);  // alone now: it counts
    Up(ScreenOf(right), 2);
    Frame();
    EXPECT_EQ(Presses(),
              (Lines{"left:down", "left:up", "left:click", "right:down", "right:up", "right:click"}));
}

TEST_F(PointerSystemTest, EnterAndExitFollowTheMouseAndTheFinger) {
    Object& panel = Box("panel", {0, 0}, {600, 300});
    panel.Add<PointerRecorder>();
    Object& button = Box("button", {-100, 0}, {100, 100}, &panel);
    button.Add<PointerRecorder>();
    MoveTo(ScreenOf(button), 0);  // the mouse hovers
    MoveTo(ScreenOf(panel, {200, 0}), 0);
    MoveTo(ScreenOf(panel, {2000, 0}), 0);
    Frame();
    EXPECT_EQ(pointerJournal, (Lines{"panel:enter", "button:enter", "button:exit", "panel:exit"}));

    pointerJournal.clear();
    Down(ScreenOf(button), 3);  // a finger is over things only while it is down
    Up(ScreenOf(button), 3);
    Frame();
    EXPECT_EQ(pointerJournal, (Lines{"panel:enter", "button:enter", "button:down", "button:up",
                                     "button:click", "button:exit", "panel:exit"}));
}

TEST_F(PointerSystemTest, RaycastAllListsEverythingTopmostFirstAndExecuteRunsOnAChosenObject) {
    auto& high = world.CreateObject("high", nullptr, true);
    high.Add<engine::Canvas>().sortingOrder = 5;
    Object& a = Box("a", {0, 0}, {300, 300});
    Object& b = Box("b", {0, 0}, {200, 200});
    Object& c = Box("c", {0, 0}, {100, 100}, &high);
    Object& far = Box("far", {400, 0}, {100, 100});
    c.Add<PointerRecorder>();
    glm::vec2 screen = ScreenOf(b);
    auto& stall = world.CreateObject("stall");
    stall.Add<engine::BoxCollider2D>().size = {50, 50};
    stall.transform().SetPosition(glm::vec3(engine::Collider2D::screenToWorld(screen), 0));

    std::vector<Object*> order;
    for (auto& hit : engine::RaycastAll(world, screen)) order.push_back(hit.object);
    EXPECT_EQ(order, (std::vector<Object*>{&c, &b, &a, &stall}));
    (void)far;

    PointerEvent event;
    EXPECT_TRUE(engine::Execute(c, engine::PointerEventKind::Click, event));
    EXPECT_FALSE(engine::Execute(b, engine::PointerEventKind::Click, event));
    EXPECT_EQ(pointerJournal, (Lines{"c:click"}));
}

TEST_F(PointerSystemTest, WorldCollidersTakePressesUnderTheUi) {
    auto& stall = world.CreateObject("stall");
    stall.Add<engine::CircleCollider2D>().radius = 40;
    stall.Add<PointerRecorder>();
    stall.transform().SetPosition({300, -100, 0});
    glm::vec2 centre(1334 / 2 + 300, 750 / 2 + 100);  // the world plane: screen centre, y up
    Down(centre + glm::vec2(30, 0));
    Up(centre + glm::vec2(30, 0));
    Down(centre + glm::vec2(45, 0));  // outside the circle
    Up(centre + glm::vec2(45, 0));
    Frame();
    EXPECT_EQ(Presses(), (Lines{"stall:down", "stall:up", "stall:click"}));

    pointerJournal.clear();
    Object& cover = Box("cover", {0, 0}, {200, 200});
    cover.Add<PointerRecorder>();
    cover.transform().SetPosition(glm::vec3(canvas->ScreenToWorld(centre), 0));
    Down(centre);
    Up(centre);
    Frame();
    EXPECT_EQ(Presses(), (Lines{"cover:down", "cover:up", "cover:click"}));
}

// A click that brings a panel up under the finger: the next press of a quick
// double click was meant for what stood there before, so it reaches nothing.
TEST_F(PointerSystemTest, APanelThatCameUpAfterAClickTakesNoSecondClickOfItsDoubleClick) {
    struct Case {
        const char* what;
        double gap;      // seconds from the first press to the second
        glm::vec2 slip;  // how far from the first the second lands, in pixels
        bool reached;    // the panel takes the second
    };
    const Case cases[] = {
        {"a double click on one spot", 0.1, {0, 0}, false},
        {"a double click that slips a little", 0.2, {20, -10}, false},
        {"a second click after a pause", 0.4, {0, 0}, true},
        {"a quick press elsewhere", 0.1, {120, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame(1);  // no run of presses goes on from the case before
        pointerJournal.clear();
        auto [below, panel, at] = ClickBringingUpAPanel();
        Frame(c.gap - 1.0 / 60);
        Down(at + c.slip);
        Up(at + c.slip);
        Frame();
        Lines expected{"below:down", "below:up", "below:click"};
        if (c.reached) expected.insert(expected.end(), {"panel:down", "panel:up", "panel:click"});
        EXPECT_EQ(Presses(), expected);
        world.DestroyNow(*panel);
        world.DestroyNow(*below);
    }
}

// A triple click is one run: its third press is held back like its second,
// and a press after the run reaches the panel, also one that comes as quickly:
// a finger that never pauses must not be shut out of the panel for good.
TEST_F(PointerSystemTest, ARunOfQuickClicksIsHeldBackWholeFromAPanelThatCameUpInIt) {
    for (double pause : {0.5, 0.2}) {
        SCOPED_TRACE(pause);
        Frame(1);
        pointerJournal.clear();
        auto [below, panel, at] = ClickBringingUpAPanel();
        for (double gap : {0.2, 0.2, pause}) {
            Frame(gap - 1.0 / 60);
            Down(at);
            Up(at);
            Frame();
        }
        EXPECT_EQ(Presses(),
                  (Lines{"below:down", "below:up", "below:click", "panel:down", "panel:up", "panel:click"}));
        world.DestroyNow(*panel);
        world.DestroyNow(*below);
    }
}

TEST_F(PointerSystemTest, BackKeyIsASignal) {
    int backs = 0;
    auto connection = pointers.backPressed.Connect([&] { ++backs; });
    Push(engine::InputEvent::Kind::Back);
    Frame();
    EXPECT_EQ(backs, 1);
}

}  // namespace
