/*
 * Checks the stack of pop-ups from opening to disposal: order by priority, loading, entry and
 * exit, covering, the dim and the blur behind them, and the queue that opens one after another.
 * Most tests show pops on the fixture's own manager, run frames until the content is in, then
 * dispose them and look at the stack, the layout objects and the callbacks. Content arrives over
 * several frames, so state that depends on it is read only after waiting for IsInited. A dispose
 * with true plays an exit first, one with false takes effect at once.
 */
#include "framework/ui/pop_manager.h"
#include "engine/anim/tweens.h"
#include "engine/input/pointer_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "framework/ui/base_stage.h"
#include "framework/ui/pop_layout.h"
#include "framework/ui/pop_layout_stack.h"
#include "framework/ui/ui_hooks.h"
#include "framework/ui/ui_scheduler.h"
#include "support/expect_errors.h"
#include "ui_fixture.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace framework::ui;

constexpr const char* kBundle = "prefab/util";
constexpr const char* kDialog = "positive_confirm_dialog";

class PopManagerTest : public test::UiWorld {
protected:
    // Initialize gives the manager its root, which showing a pop needs, so it runs before each
    // test body.
    void SetUp() override { manager.Initialize(PopCanvas()); }

    // Makes a pop without showing it, so that a test can still change its settings. Blur is turned
    // off here, and the blur test turns it back on for its own pops.
    std::shared_ptr<PopLayout> Pop(int priority, std::string id = {}) {
        auto pop = std::make_shared<PopLayout>(kBundle, kDialog, std::move(id), true, false);
        pop->priority = priority;
        pop->isBlurBackGround = false;
        return pop;
    }
    // Passes the manager explicitly, so the pop does not have to look for a stage or system stack
    // of its own.
    std::shared_ptr<PopLayout> Shown(int priority, std::string id = {}) {
        auto pop = Pop(priority, std::move(id));
        pop->show(&manager);
        return pop;
    }
    // The ids run from the bottom of the stack to the top.
    std::vector<std::string> Order() const {
        std::vector<std::string> ids;
        for (const auto& pop : manager.getPanelList()) ids.push_back(pop->id);
        return ids;
    }
    // Real seconds pass for the pop-ups' tweens and exits.
    void Seconds(double seconds) { Frames(int(std::lround(seconds * 60))); }

    PopManager manager;
};

TEST_F(PopManagerTest, PopsStackByPriorityTheNewestOfEqualPriorityOnTop) {
    Shown(0, "a");
    Shown(5, "b");
    Shown(0, "c");
    // "c" ties with "a" at priority 0 and goes above it, but stays below "b" at 5. "d" at -1 then
    // goes beneath them all, which moves "c" to index 2.
    EXPECT_EQ(Order(), (std::vector<std::string>{"a", "c", "b"}));
    Shown(-1, "d");
    EXPECT_EQ(Order(), (std::vector<std::string>{"d", "a", "c", "b"}));
    EXPECT_EQ(manager.FindFirstPopLayoutByID("c"), manager.getPanelList()[2].get());
    EXPECT_EQ(manager.GetTopPopLayout()->id, "b");
    // Layout objects follow the stack, above the blur object at the root's start.
    Frames(2);
    // Maps each child of the root back to the pop that owns it. Children that belong to no pop,
    // such as the blur object, match nothing and drop out.
    std::vector<std::string> siblings;
    for (const auto& child : manager.PopRoot()->children()) {
        for (const auto& pop : manager.getPanelList()) {
            if (pop->layout_GameObject.get() == child.get()) siblings.push_back(pop->id);
        }
    }
    EXPECT_EQ(siblings, Order());
}

TEST_F(PopManagerTest, APopStaysInvisibleUntilItsContentHasLoadedThenDimsItsLayer) {
    auto pop = Shown(0);
    ASSERT_TRUE(pop->layout_GameObject);
    // The layout object exists as soon as show returns, before the content does, so its name has
    // no panel part yet.
    EXPECT_EQ(pop->layout_GameObject->name(), "[UIPanel] ");
    // While it is there, this group keeps the loading pop invisible. Its removal, checked below,
    // is what reveals the pop.
    EXPECT_NE(pop->layout_GameObject->Get<engine::CanvasGroup>(), nullptr);
    bool loadedBeforeShow = false;
    // The callback records IsInited at the moment it runs, which shows that the pop already counts
    // as loaded when its listeners hear of it.
    pop->AddNotifyLoadedCB([&] { loadedBeforeShow = pop->IsInited(); });
    ASSERT_TRUE(RunUntil([&] { return pop->IsInited(); }));
    EXPECT_TRUE(loadedBeforeShow);
    // Shown once the entry has started, in the next frame.
    Frames(1);
    EXPECT_EQ(pop->layout_GameObject->Get<engine::CanvasGroup>(), nullptr);
    EXPECT_EQ(pop->layout_GameObject->name(), "[UIPanel] positive_confirm_dialog");
    ASSERT_TRUE(pop->Holder());
    EXPECT_EQ(pop->Holder()->GetPopLayout(), pop.get());
    // Leaves the dim time to fade in; its alpha is read only once it has settled at 0.68.
    Seconds(0.5);
    auto* dim = pop->layout_GameObject->Get<engine::Image>();
    ASSERT_TRUE(dim);
    EXPECT_NEAR(dim->color.a, 0.68f, 1e-3);
    EXPECT_EQ(pop->layout_GameObject->rect()->anchorMax(), glm::vec2(1, 1));
    // A callback added after the load runs at once.
    bool atOnce = false;
    pop->AddNotifyLoadedCB([&] { atOnce = true; });
    EXPECT_TRUE(atOnce);
}

// Pop-ups mostly open from inside a frame, from the game's routines and
// delayed calls, where what they make starts only in the next frame.
TEST_F(PopManagerTest, ThePopsFirstDrawnFrameShowsTheStartOfItsEntryNotTheBareTemplate) {
    auto pop = Pop(0);
    // A delayed call of zero runs show inside a frame, where the new parts have to wait for the
    // next frame to start. Calling show directly from the test would miss that case.
    UiScheduler::After(0, true, [&] { pop->show(&manager); });
    auto drawn = [&] {
        // Drawn means that the object exists, is active up through its parents and has a combined
        // group alpha above 0. The loop stops on the first frame where this holds, so the values
        // below belong to that frame.
        return pop->layout_GameObject && pop->layout_GameObject->activeInHierarchy() &&
               engine::CanvasGroup::AlphaOf(*pop->layout_GameObject) > 0;
    };
    ASSERT_TRUE(RunUntil(drawn));
    ASSERT_TRUE(pop->IsInited());
    engine::Object& content = *pop->panel()->content();
    // One frame into the entry: still near its start of (0.6, 0.9) and alpha
    // 0.5, the dim only beginning, and the content's own parts started.
    glm::vec3 scale = content.transform().localScale();
    // A template drawn before its entry would have a scale of 1 and fail the upper bounds. The
    // lower bound catches a scale that starts below 0.6.
    EXPECT_GE(scale.x, 0.6f);
    EXPECT_LT(scale.x, 0.7f);
    EXPECT_LT(scale.y, 0.93f);
    auto* fade = content.Get<engine::TweenAlpha>();
    ASSERT_TRUE(fade);
    EXPECT_LT(fade->value(), 0.6f);
    auto* dim = pop->layout_GameObject->Get<engine::Image>();
    ASSERT_TRUE(dim);
    EXPECT_LT(dim->color.a, 0.1f);
    // Collects the path and class of each part that has not started, rather than a flag, so that a
    // failure names them.
    std::vector<std::string> unstarted;
    for (auto* part : content.GetAllInChildren<engine::Component>()) {
        if (!part->started())
            unstarted.push_back(part->object().Path() + " " + std::string(part->GetClass().name));
    }
    EXPECT_EQ(unstarted, std::vector<std::string>{});
}

TEST_F(PopManagerTest, APopCoveredInTheFrameItLoadsIsShownWhenItsCoverGoes) {
    auto lower = Pop(0, "lower");
    auto upper = Pop(0, "upper");
    // Both pops are shown in the same call, so the lower one is covered before its entry has had a
    // frame to run. Its reveal must not be lost along with that frame.
    UiScheduler::After(0, true, [&] {
        lower->show(&manager);
        upper->show(&manager);
    });
    ASSERT_TRUE(RunUntil([&] { return lower->IsInited() && upper->IsInited(); }));
    Frames(2);
    upper->dispose(false);
    Frames(2);
    ASSERT_TRUE(lower->layout_GameObject->activeInHierarchy());
    EXPECT_GT(engine::CanvasGroup::AlphaOf(*lower->layout_GameObject), 0) << "the pop below never showed";
}

TEST_F(PopManagerTest, APopClosedBeforeItsEntryStartedIsNeverSeen) {
    auto pop = Pop(0);
    UiScheduler::After(0, true, [&] { pop->show(&manager); });
    ASSERT_TRUE(RunUntil([&] { return pop->IsInited(); }));
    // Called in the frame the load completes, before the entry has made the pop visible. The exit
    // still runs, and it must run unseen.
    pop->dispose(true);
    // The loop ends when the layout object goes. Thirty frames are half a second, more than the
    // 0.3 seconds an exit takes, and the alpha is checked before each of them.
    for (int frame = 0; frame < 30 && pop->layout_GameObject; ++frame) {
        EXPECT_EQ(engine::CanvasGroup::AlphaOf(*pop->layout_GameObject), 0) << "frame " << frame;
        Frames(1);
    }
    EXPECT_EQ(manager.getPopCount(), 0);
}

TEST_F(PopManagerTest, ANewerPopHidesTheOnesBelowThatAskForItUntilItGoes) {
    auto lower = Shown(0, "lower");
    int hidden = 0, shown = 0;
    lower->OnHideCB = [&] { ++hidden; };
    ASSERT_TRUE(RunUntil([&] { return lower->IsInited(); }));
    // Set only after the load, so the first showing is not counted and the 1 expected below is the
    // return after being covered.
    lower->OnShowCB = [&] { ++shown; };
    auto dialogLike = Pop(0, "stays");
    // The flag is about the pop that carries it: this one stays visible under newer pops, but it
    // still hides the one below when it opens itself.
    dialogLike->HideWhenNewDialog = false;
    dialogLike->show(&manager);
    ASSERT_TRUE(RunUntil([&] { return dialogLike->IsInited(); }));
    EXPECT_FALSE(lower->layout_GameObject->activeSelf());
    EXPECT_EQ(hidden, 1);
    auto upper = Shown(0, "upper");
    ASSERT_TRUE(RunUntil([&] { return upper->IsInited(); }));
    EXPECT_TRUE(dialogLike->layout_GameObject->activeSelf()) << "a pop that stays visible was hidden";

    int emptied = 0;
    manager.PopEmptyCallBack = [&] { ++emptied; };
    upper->dispose(false);
    // The lower pop comes back only now. Disposing "upper" alone would leave it covered by
    // "stays".
    dialogLike->dispose(false);
    EXPECT_TRUE(lower->layout_GameObject->activeSelf());
    EXPECT_EQ(shown, 1);
    lower->dispose(false);
    // Nothing runs between the dispose and this check, so the callback for an empty stack has to
    // fire inside the last dispose.
    EXPECT_EQ(emptied, 1);
    EXPECT_EQ(manager.getPopCount(), 0);
}

TEST_F(PopManagerTest, APopGoesThreeTenthsOfASecondAfterItsDisposeEvenWhenCoveredMeanwhile) {
    auto first = Shown(0, "first");
    ASSERT_TRUE(RunUntil([&] { return first->IsInited(); }));
    int disposed = 0;
    // The counter also checks the repeated dispose below: two calls must still lead to one
    // callback.
    first->DisposeCallback = [&] { ++disposed; };
    first->dispose(true);
    {
        // A second dispose during the exit only says so.
        first->dispose(true);
    }
    // A newer pop covers the closing one, which hides it, in the middle of its exit.
    auto cover = Shown(0, "cover");
    ASSERT_TRUE(RunUntil([&] { return cover->IsInited(); }));
    // The cover has loaded while the exit is still running, so what follows tests an exit on a
    // hidden object. If the exit depended on that object's own updates, the pop would stay in the
    // stack.
    EXPECT_TRUE(manager.HasPopPanel(first.get()));
    Seconds(0.35);
    EXPECT_FALSE(manager.HasPopPanel(first.get()));
    EXPECT_FALSE(first->layout_GameObject);
    EXPECT_EQ(disposed, 1);
    EXPECT_EQ(Order(), (std::vector<std::string>{"cover"}));
}

TEST_F(PopManagerTest, APressOnTheDimClosesTheTopPopOnlyWhenItsModeAllows) {
    auto pop = Shown(0);
    ASSERT_TRUE(RunUntil([&] { return pop->IsInited(); }));
    // Screen points on the content and beside it, on the dim, whatever the screen's size.
    auto& canvas = manager.PopRoot()->Get<engine::Canvas>()->rootCanvas();
    // The points are taken from the content's real rectangle and turned into screen coordinates.
    // Moving left from the middle by box.z leaves the content and lands on the dim beside it.
    glm::vec4 box = pop->prefab_GameObject->rect()->rect();
    glm::vec3 middle = pop->prefab_GameObject->transform().position();
    engine::PointerEvent centre;
    centre.position = canvas.WorldToScreen({middle.x, middle.y});
    engine::PointerEvent corner;
    corner.position = canvas.WorldToScreen({middle.x - box.z, middle.y});

    manager.TouchOutOfBounds(corner);
    EXPECT_FALSE(pop->IsDisposed()) << "mode true keeps the pop";
    pop->mode = false;
    manager.TouchOutOfBounds(centre);
    EXPECT_FALSE(pop->IsDisposed()) << "a press on the content closes nothing";
    manager.TouchOutOfBounds(corner);
    // The pop counts as disposed right away, but it leaves the stack only after its exit, hence
    // the wait before the count is read.
    EXPECT_TRUE(pop->IsDisposed());
    Seconds(0.35);
    EXPECT_EQ(manager.getPopCount(), 0);
}

// A pop that opens under a player's double click (a tip's close opening a
// list in its place) takes neither click: the second reaches none of its
// buttons, nor its dim; a press after the double click does.
TEST_F(PopManagerTest, APopThatCameUpUnderADoubleClickTakesNotItsSecondClick) {
    engine::PointerSystem pointers(world);
    // Waits for the content and for the loading group to go, since the pop is not visible before
    // that, and then returns the first button in the content.
    auto shownButton = [&](const std::shared_ptr<PopLayout>& pop) {
        EXPECT_TRUE(
            RunUntil([&] { return pop->IsInited() && !pop->layout_GameObject->Get<engine::CanvasGroup>(); }));
        return pop->prefab_GameObject->GetInChildren<engine::Button>();
    };
    auto click = [&](glm::vec2 at) {
        // Press and release are queued together and handled in one frame, with the same pointer
        // number so that they form one click.
        for (auto kind : {engine::InputEvent::Kind::PointerDown, engine::InputEvent::Kind::PointerUp}) {
            engine::InputEvent event{};
            event.kind = kind;
            event.pointer = 1;
            event.position = at;
            engine::Input().Push(event);
        }
        Frames(1);
    };
    // Where the pop's button stands once up, from a pop shown before.
    auto probe = Shown(0);
    engine::Button* probed = shownButton(probe);
    ASSERT_TRUE(probed);
    // The entry scales the content, which moves the button on the screen. The position is read
    // only after that has ended.
    Seconds(0.5);
    glm::vec3 place = probed->transform().position();
    glm::vec2 at = manager.PopRoot()->Get<engine::Canvas>()->rootCanvas().WorldToScreen({place.x, place.y});
    probe->dispose(false);
    // Puts time between the probe and the first click, so the probe plays no part in the double
    // click that follows.
    Seconds(1);

    click(at);  // the first click: on whatever stood there, and the pop opens
    auto pop = Shown(0);
    // Makes the IsDisposed check below mean something: with mode true, a click that fell through
    // to the dim would leave the pop open anyway.
    pop->mode = false;  // a press on the dim would close it
    engine::Button* button = shownButton(pop);
    ASSERT_TRUE(button);
    int clicks = 0;
    auto counted = button->onClick.Connect([&] { ++clicks; });
    // Only a few frames pass after the pop is up, so the next click still follows the first
    // closely enough to be its second half.
    Frames(3);
    click(at);
    EXPECT_EQ(clicks, 0) << "the double click's second reached the new pop";
    EXPECT_FALSE(pop->IsDisposed());
    // After half a second the next click no longer belongs to the double click, so the same spot
    // must work again.
    Seconds(0.5);
    click(at);
    EXPECT_EQ(clicks, 1) << "a press after the double click is the player's own";
}

TEST_F(PopManagerTest, APopWhoseContentIsMissingClosesAtOnceAndAsksForARestart) {
    std::vector<std::string> events;
    // The hook is shared by the whole program and this function refers to a local list, so it is
    // cleared again before the test ends.
    UiHooks::fireGameEvent = [&](std::string_view id) {
        events.emplace_back(id);
        return true;
    };
    auto pop = std::make_shared<PopLayout>(kBundle, "no_such_panel", "", true, false);
    pop->show(&manager);
    // Collects the errors reported from here on; the load fails in the frames that follow, not
    // inside show.
    test::ExpectErrors errors;
    ASSERT_TRUE(RunUntil([&] { return pop->IsDisposed(); }));
    UiHooks::fireGameEvent = nullptr;
    EXPECT_EQ(events, (std::vector<std::string>{"Asset_Error_Need_Restart"}));
    EXPECT_EQ(manager.getPopCount(), 0);
    // The bundle names the missing asset, and the pop-up says whose content it was.
    ASSERT_FALSE(errors.messages.empty());
    // Looks at the last message, because the bundle reports the asset first and the pop-up adds
    // its own line afterwards.
    EXPECT_NE(errors.messages.back().find("name:no_such_panel"), std::string::npos);
}

TEST_F(PopManagerTest, ANonSystemPopWithoutAStageGoesNowhereAndASystemDialogGoesToTheSystemStack) {
    auto& system = StartSystem();
    system.PopManager().Initialize(PopCanvas(200));
    auto loose = std::make_shared<PopLayout>(kBundle, kDialog, "", true, false);
    // Called without a manager, the pop has to find its own stack. It is not a system pop and
    // there is no stage, so no layout object is made.
    loose->show();
    // The last argument, true here and false above, is what makes this a system dialog and sends
    // it to the system's manager.
    auto systemDialog = std::make_shared<PopLayout>(kBundle, kDialog, "", true, true);
    systemDialog->show();
    EXPECT_FALSE(loose->layout_GameObject);
    EXPECT_TRUE(system.PopManager().HasPopPanel(systemDialog.get()));
    EXPECT_TRUE(RunUntil([&] { return systemDialog->IsInited(); }));
}

TEST_F(PopManagerTest, TheBlurLiesUnderTheHighestBlurredPopAndOnlyBlurredPopsHideTheStage) {
    int stageHidden = 0;
    manager.HideCurStageDelegate = [&] { ++stageHidden; };
    Frames(2);  // the blur object arrives
    engine::Object* blur = manager.blurObject();
    ASSERT_TRUE(blur);
    // With nothing blurred the blur object rests at the bottom of the root, switched off.
    EXPECT_EQ(blur->siblingIndex(), 0);
    EXPECT_FALSE(blur->activeSelf());

    auto dimmed = Shown(0, "dimmed");
    EXPECT_EQ(stageHidden, 0) << "a dimmed pop keeps the stage";
    auto blurred = [&](std::string id) {
        auto pop = Pop(0, std::move(id));
        pop->isBlurBackGround = true;
        pop->show(&manager);
        return pop;
    };
    auto low = blurred("low");
    auto high = blurred("high");
    EXPECT_FALSE(manager.curStageShowState());
    EXPECT_TRUE(blur->activeSelf());
    // The blur must lie directly beneath the highest blurred pop, so that "low" is blurred along
    // with the stage while "high" stays sharp.
    EXPECT_EQ(blur->siblingIndex() + 1, high->layout_GameObject->siblingIndex());
    ASSERT_TRUE(RunUntil([&] { return low->IsInited() && high->IsInited(); }));

    high->dispose(false);
    EXPECT_TRUE(blur->activeSelf());
    // When the highest blurred pop goes, the blur moves down to the next one instead of switching
    // off.
    EXPECT_EQ(blur->siblingIndex() + 1, low->layout_GameObject->siblingIndex());
    EXPECT_FALSE(manager.curStageShowState()) << "a blurred pop still covers the stage";
    low->dispose(false);
    EXPECT_FALSE(blur->activeSelf());
    // The stage returns with the last blurred pop, although "dimmed" is still open.
    EXPECT_TRUE(manager.curStageShowState());
    dimmed->dispose(false);
    EXPECT_FALSE(blur->activeSelf());
    // The captured picture is let go once the blur is no longer needed.
    EXPECT_EQ(blur->Get<engine::RawImage>()->texture, nullptr);
}

TEST_F(PopManagerTest, DestroyingAStageWithOpenPopsLeavesNothingBehind) {
    StartSystem();
    engine::Object& stageObject = world.CreateObject("stage", nullptr, true);
    auto& stage = stageObject.Add<BaseStage>();
    stage.Initialize();
    auto open = Pop(0, "open");
    auto closing = Pop(0, "closing");
    // Both pops go on the stage's own manager, not the fixture's, so they have to go down with the
    // stage.
    for (const auto& pop : {open, closing}) pop->show(stage.PopMgr.get());
    ASSERT_TRUE(RunUntil([&] { return open->IsInited() && closing->IsInited(); }));
    int openDisposed = 0, closingDisposed = 0;
    open->DisposeCallback = [&] { ++openDisposed; };
    closing->DisposeCallback = [&] { ++closingDisposed; };
    // A button that closes its pop-up and then leaves the stage: the stage
    // goes while the pop's exit still runs, its fade going with it.
    closing->dispose(true);
    // Destroys the stage at once, with one pop open and the other in its exit. The exit can no
    // longer finish by itself, yet each pop must still run its callback exactly once.
    world.DestroyNow(stageObject);
    Seconds(0.5);
    EXPECT_EQ(openDisposed, 1);
    EXPECT_EQ(closingDisposed, 1);
    EXPECT_FALSE(open->layout_GameObject);
    EXPECT_FALSE(closing->layout_GameObject);
}

}  // namespace

namespace {

// Adds a queue of pop-ups to the manager tests. What it opens goes on the same manager, so the top
// pop there is the one the queue is waiting for.
class PopOpenerTest : public PopManagerTest {
protected:
    void SetUp() override {
        PopManagerTest::SetUp();
        opener = &world.CreateObject("opener").Add<PopLayoutStackMgr>();
    }
    // Returns a factory that notes its id when it runs, not when it is queued, so the list shows
    // the real order of opening.
    PopLayoutStackMgr::Factory Opening(std::string id) {
        return [this, id = std::move(id)] {
            opened.push_back(id);
            return Shown(0, id);
        };
    }
    PopLayoutStackMgr* opener = nullptr;
    std::vector<std::string> opened;
};

TEST_F(PopOpenerTest, QueuedPopsOpenOneAfterTheOtherAndTheCallbacksRunOnceAfterTheLast) {
    int done = 0;
    opener->SetDelayShow(true);
    // The callback is pushed with the first entry but waits for the whole queue, not just for
    // "held".
    opener->PushPopLayout(Opening("held"), [&] { ++done; });
    Frames(3);
    EXPECT_TRUE(opened.empty()) << "opened while held back";
    opener->PushPopLayout(Opening("first"), {});
    // A factory may return null. The queue must then go on to the next entry, as no pop exists
    // whose closing could move it along.
    opener->PushPopLayout([] { return std::shared_ptr<PopLayout>(); }, {});  // makes nothing: skipped
    opener->PushPopLayout(Opening("second"), {});
    opener->SetDelayShow(false);
    // Released in the order pushed, each a frame after the one before it went.
    for (std::string next : {"held", "first", "second"}) {
        Frames(1);
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.back(), next);
        EXPECT_EQ(done, 0);
        // The last pop stays open here, so that the checks after the loop can show that the
        // callback waits for it to close.
        if (next != "second") manager.GetTopPopLayout()->dispose(false);
        Frames(1);  // the factory that makes nothing is passed over on the way
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"held", "first", "second"}));
    EXPECT_EQ(done, 0);
    manager.GetTopPopLayout()->dispose(false);
    // The callback runs inside the last dispose, with no frame in between, and only once for the
    // whole queue.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(opener->IsShowing());
}

}  // namespace
