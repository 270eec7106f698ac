/*
 * Taps tab buttons and checks which panel shows, how often the callback tells of it, and what
 * adding and removing tabs does to the pairs. The fixture builds three toggles and three panels
 * that belong together by index and hands both parents to the tab through a GameObjectList.
 * MakeTab then adds the tab in plain or transparent mode, connects the recorder and runs a frame,
 * so it comes before any tap. The last test skips it and looks at single tab buttons.
 */
#include "framework/ui/tab.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/plugins/object_lists.h"
#include "support/expect_errors.h"
#include "support/ui_fixture.h"

namespace {

using framework::ui::Tab;
using framework::ui::TabToggle;

// Three tab buttons in a row over three panels, in one toggle group.
class TabTest : public test::UiFixture {
protected:
    TabTest() {
        auto& group = toggles.Add<engine::ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            engine::Object& button =
                Box("tab" + std::to_string(i), {-200.0f + 200.0f * float(i), 0}, {150, 60}, &toggles);
            auto& toggle = button.Add<engine::Toggle>();
            toggle.SetGroup(&group);
            // Tab 0 starts on, so a tap on any other button is a real change within the group.
            toggle.SetIsOn(i == 0, false);
            // The off and the on label.
            Box("off", {0, 0}, {100, 40}, &button, false).Add<engine::Text>();
            // The order of the two labels matters: the off label is child 0 and the on label child
            // 1, which is how the tests find them.
            Box("on", {0, 0}, {100, 40}, &button, false).Add<engine::Text>();
            Box("panel" + std::to_string(i), {0, -200}, {600, 300}, &panels);
        }
        auto& list = tabObject.Add<framework::plugins::GameObjectList>();
        // The toggles' parent goes first and the panels' parent second.
        list.GameObjectLst = {engine::Ref<engine::Object>(&toggles), engine::Ref<engine::Object>(&panels)};
    }

    Tab& MakeTab(bool transparent) {
        Tab& tab = tabObject.Add<Tab>();
        tab.usingTransparency = transparent;
        // Connected before the first frame, yet the tests find just the tapped panel in shown, so
        // the opening state must not be reported.
        connection =
            tab.TabClickCallBack.Connect([this](engine::Object& panel) { shown.push_back(panel.name()); });
        Frame();
        return tab;
    }
    // Button and Panel index the scene's children, not the tab's own lists, which change as tabs
    // are added and removed.
    engine::Object& Button(int i) const { return *toggles.child(size_t(i)); }
    engine::Object& Panel(int i) const { return *panels.child(size_t(i)); }

    engine::Object& tabObject = Box("tabs", {0, 0}, {10, 10}, nullptr, false);
    engine::Object& toggles = Box("toggles", {0, 250}, {600, 60}, nullptr, false);
    engine::Object& panels = Box("panels", {0, 0}, {600, 300}, nullptr, false);
    std::vector<std::string> shown;
    engine::Connection connection;
};

TEST_F(TabTest, ATapShowsItsPanelOnly) {
    Tab& tab = MakeTab(false);
    ASSERT_EQ(tab.toggleList.size(), 3u);
    ASSERT_EQ(tab.panelList.size(), 3u);
    EXPECT_TRUE(Button(0).child(1)->activeSelf()) << "the on label shows on the toggle that is on";
    EXPECT_FALSE(Button(1).child(1)->activeSelf());

    // This tap changes two toggles, 0 going off and 2 coming on, but must lead to one call.
    Tap(Button(2));
    EXPECT_EQ(shown, (std::vector<std::string>{"panel2"})) << "told once, for the panel shown";
    EXPECT_FALSE(Panel(0).activeSelf());
    EXPECT_FALSE(Panel(1).activeSelf());
    EXPECT_TRUE(Panel(2).activeSelf());

    tab.HideToggle(1);
    // There is no toggle 7; an index out of range has to be passed over.
    tab.HideToggle(7);
    EXPECT_FALSE(Button(1).activeSelf());
}

TEST_F(TabTest, TransparentTabsKeepPanelsLiveButOnlyTheShownOneCatchesTouches) {
    MakeTab(true);
    Tap(Button(1));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Panel(i).activeSelf());
        auto* group = Panel(i).Get<engine::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        EXPECT_FLOAT_EQ(group->alpha, i == 1 ? 1.0f : 0.0f);
        // Alpha alone would not do: an invisible panel that still blocked raycasts would catch
        // touches meant for the shown one.
        EXPECT_EQ(group->blocksRaycasts, i == 1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"panel1"}));
}

TEST_F(TabTest, AddedAndRemovedTabsListenOnce) {
    Tab& tab = MakeTab(false);
    engine::Object& extra = Box("tab3", {400, 250}, {150, 60});
    auto& toggle = extra.Add<engine::Toggle>();
    // Joining the group makes a tap on the new toggle switch the others off.
    toggle.SetGroup(toggles.Get<engine::ToggleGroup>());
    engine::Object& panel = Box("panel3", {0, -200}, {600, 300});
    tab.AddTab(toggle, panel);
    Tap(extra);
    EXPECT_EQ(shown, (std::vector<std::string>{"panel3"}));

    // Removing by toggle drops the panel of the same index too, so both lists go from 4 back to 3
    // and stay paired.
    tab.RemoveTab(toggle);
    EXPECT_EQ(tab.toggleList.size(), 3u);
    EXPECT_EQ(tab.panelList.size(), 3u);
    shown.clear();
    Tap(Button(0));
    EXPECT_EQ(shown, (std::vector<std::string>{"panel0"}));
    // Removing by panel works the other way round and takes the toggle along.
    tab.RemoveTab(Panel(2));
    EXPECT_EQ(tab.toggleList.size(), 2u);

    test::ExpectErrors errors;
    // Both were already removed above, so neither is found; each call logs its own message.
    tab.RemoveTab(toggle);
    tab.RemoveTab(panel);
    EXPECT_EQ(errors.messages,
              (std::vector<std::string>{"Tab :: RemoveTab(Toggle toggle) : (index < 0)",
                                        "Tab :: RemoveTab(GameObject panel) : (index < 0)"}));
}

TEST_F(TabTest, TabButtonLabelsAndRedPoint) {
    engine::Object& button = Box("button", {0, 0}, {100, 40});
    // The labels and the red point are found by these exact child names.
    for (const char* name : {"TextOff-Name", "TextOn-Name"})
        Box(name, {0, 0}, {100, 40}, &button).Add<engine::Text>();
    Box("RedPoint", {40, 15}, {10, 10}, &button);
    auto& tabButton = button.Add<TabToggle>();
    tabButton.SetName("汤面");
    EXPECT_EQ(tabButton.GetName(), "汤面");
    EXPECT_EQ(button.Find("TextOff-Name")->Get<engine::Text>()->text, "汤面");
    tabButton.SetRedPointVisible(false);
    EXPECT_FALSE(button.Find("RedPoint")->activeSelf());

    // This button has neither labels nor a red point, and both setters must cope with that.
    auto& bare = Box("bare", {0, 0}, {10, 10}).Add<TabToggle>();
    bare.SetName("x");
    bare.SetRedPointVisible(true);
    EXPECT_EQ(bare.GetName(), "");
}

}  // namespace
