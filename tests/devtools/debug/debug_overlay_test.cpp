// The overlay on its real template: what opening places, the four kinds of
// item a handler adds and where their paths put them, and that closing
// leaves nothing behind while the next opening builds everything afresh.

#include "devtools/devtools_fixture.h"

#include "devtools/debug/canvas_checker.h"
#include "devtools/debug/frame_rate_view.h"
#include "devtools/debug/profiler_tree.h"

namespace {

using devtools::DebugCanvas;

class DebugOverlay : public test::DevtoolsScreens {
protected:
    // Handlers are held statically and capture local variables of a test by reference, so they
    // must be gone before another test opens the overlay.
    void TearDown() override {
        DebugCanvas::ClearHandlers(Owner::StaticClass());
        DevtoolsScreens::TearDown();
    }
    // The class the test's handlers belong to.
    class Owner : public engine::Component {
        COMPONENT(Owner, engine::Component)
    };
};
DEFINE_COMPONENT(DebugOverlay::Owner);

TEST_F(DebugOverlay, OpensOnTheSwitchWithTheFrameRateBuiltInItemsAndTheOtherLayersItems) {
    DebugCanvas& overlay = Overlay();
    // Until the first switch the overlay is only a hidden shell without any placed items.
    EXPECT_FALSE(overlay.frameRateView->object().activeInHierarchy());
    EXPECT_FALSE(overlay.itemsContainer->activeInHierarchy());
    EXPECT_TRUE(overlay.addonItems().empty());

    // Switch goes both ways: the same call closes an overlay that is open, as the next test does.
    Switch(overlay);
    ASSERT_TRUE(overlay.opened());
    EXPECT_TRUE(overlay.frameRateView->object().activeInHierarchy());
    auto* checks = Item<engine::Toggle>(overlay, "Checks");
    ASSERT_NE(checks, nullptr) << "the built-in checks share a menu";
    EXPECT_FALSE(checks->isOn);
    auto* rebuilds = Item<devtools::ProfilerItemCanvasChecker>(overlay, "Canvas rebuilds");
    ASSERT_NE(rebuilds, nullptr);
    // The item was found although it is inactive, so the lookup covers collapsed menus as well.
    EXPECT_FALSE(rebuilds->object().activeInHierarchy()) << "a new menu is collapsed";
    EXPECT_EQ(rebuilds->getTextComponent()->text, "Canvas rebuilds");
    EXPECT_NE(Item(overlay, "Overdraw"), nullptr);
    EXPECT_NE(Item<devtools::ProfilerTreeItem>(overlay, "Scene tree"), nullptr);
    EXPECT_NE(Item<engine::Button>(overlay, "Test panel"), nullptr);
    EXPECT_NE(Item<engine::Toggle>(overlay, "iPhone X"), nullptr) << "the screen adapter's shape toggle";

    // Turning a menu's toggle on is what shows the items in its container.
    checks->SetIsOn(true);
    EXPECT_TRUE(rebuilds->object().activeInHierarchy());

    // The frame rate is measured while open.
    Frames(30);
    auto* rate = overlay.frameRateView->txt_fps.get();
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->text, "60.0 fps");
}

TEST_F(DebugOverlay, HandlersItemsGoWhereTheirPathsSayAndCloseAndReopenBuildsThemAfresh) {
    DebugCanvas& overlay = Overlay();
    // chosen starts at -1, which is no valid index, so a callback that ran too early would show.
    int opened = 0, clicks = 0, chosen = -1;
    std::vector<bool> flips;
    int asked = 0;
    DebugCanvas::addOpenHandler(
        [&](DebugCanvas& o) {
            ++opened;
            // The first piece of a path names the menu and the second the item's label.
            o.AddDebugButton("Cheats/Win now/extra", [&] { ++clicks; });
            o.AddDebugToggle("Cheats/God mode", true, [&](bool on) { flips.push_back(on); });
            // The options are split at the semicolons, so index 2 is "fast", with an empty option
            // between the two words.
            o.AddDebugDropdown("Speed", "slow;;fast", 2, [&](int index) { chosen = index; });
            // The text counts how often it was asked for, which exposes any refresh that nobody
            // requested.
            o.AddDebugInfo("Frame", [&] { return "asked " + std::to_string(++asked); });
        },
        &Owner::StaticClass());
    Switch(overlay);
    ASSERT_EQ(opened, 1);

    auto* win = Item<engine::Button>(overlay, "Win now");
    auto* god = Item<engine::Toggle>(overlay, "God mode");
    auto* cheats = Item<engine::Toggle>(overlay, "Cheats");
    ASSERT_TRUE(win && god && cheats);
    EXPECT_EQ(win->object().parent(), god->object().parent()) << "one container for the menu";
    // The container hangs below the menu's own toggle and is found by its name.
    EXPECT_EQ(win->object().parent(), cheats->object().Find("itemsContainer"));
    EXPECT_EQ(win->object().GetInChildren<engine::Text>(true)->text, "Win now")
        << "the third piece is ignored";
    // Two paths begin with "Cheats", but only the first may create the menu; the second has to
    // reuse it.
    int menus = 0;
    for (auto& item : overlay.addonItems()) menus += item && item->object().name() == "Cheats";
    EXPECT_EQ(menus, 1);
    EXPECT_TRUE(god->isOn);
    EXPECT_TRUE(flips.empty()) << "the initial value runs nothing";
    god->SetIsOn(false);
    EXPECT_EQ(flips, std::vector<bool>{false});
    win->onClick();
    EXPECT_EQ(clicks, 1);

    auto* speed = Item<engine::Dropdown>(overlay, "Speed");
    ASSERT_NE(speed, nullptr);
    // A path without a slash puts the item straight into the overlay's main container.
    EXPECT_EQ(speed->object().parent(), overlay.itemsContainer.get());
    ASSERT_EQ(speed->options.size(), 3u);
    EXPECT_EQ(speed->options[1].text, "") << "two semicolons in a row give an empty option";
    EXPECT_EQ(speed->value, 2);
    // Setting the initial selection does not run the callback; only the later change to 0 does.
    EXPECT_EQ(chosen, -1);
    speed->SetValue(0);
    EXPECT_EQ(chosen, 0);

    auto* frame = Item<engine::Button>(overlay, "Frame");
    ASSERT_NE(frame, nullptr);
    // The info text sits in the last child of the button's object, apart from the button's own
    // label.
    engine::Object* info = frame->object().child(frame->object().childCount() - 1);
    auto* line = info->GetInChildren<engine::Text>(true);
    EXPECT_EQ(line->text, "asked 1");
    Frames(3);
    EXPECT_EQ(line->text, "asked 1") << "refreshed only by a click";
    frame->onClick();
    EXPECT_EQ(line->text, "asked 2");

    // Closing destroys every placed item; opening again makes new ones and asks the handlers again.
    std::vector<engine::Ref<engine::Component>> before = overlay.addonItems();
    // The list was copied before closing. Its references turn false once their components are
    // destroyed, which is how the loop below recognises leftovers.
    Switch(overlay);
    EXPECT_FALSE(overlay.frameRateView->object().activeInHierarchy());
    for (auto& item : before) EXPECT_FALSE(item) << "left after closing";
    Switch(overlay);
    // The handler ran again, so items come from asking the handlers at each opening and not from a
    // stored list.
    EXPECT_EQ(opened, 2);
    EXPECT_NE(Item(overlay, "Win now"), nullptr);
    EXPECT_NE(Item(overlay, "Canvas rebuilds"), nullptr);

    // Without the handler the next opening has none of its items.
    DebugCanvas::ClearHandlers(Owner::StaticClass());
    // The overlay is still open here, so the first call closes it and the second opens it again.
    Switch(overlay);
    Switch(overlay);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(Item(overlay, "Win now"), nullptr);
    EXPECT_NE(Item(overlay, "Test panel"), nullptr) << "a handler of no class stays";
}

}  // namespace
