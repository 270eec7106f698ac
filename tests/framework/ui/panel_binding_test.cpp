/*
 * Checks how a panel's marked members are bound to named children of its content, and how panels
 * load and replace that content. The binding tests build a tree by hand, pass it with a panel to
 * InitObjectProperty and read back what the setters stored. The other tests work on live panels:
 * one starts a load and runs frames until it is done, the other takes a PanelManager through show,
 * hide and close.
 */
#include "engine/ui/text.h"
#include "framework/plugins/object_lists.h"
#include "framework/ui/ui_panel.h"
#include "ui_fixture.h"

#include <utility>

namespace {

using namespace framework::ui;

// A panel that names the parts of its content it needs.
class ScorePanel : public UIPanel {
    COMPONENT(ScorePanel, UIPanel)

public:
    engine::Ref<engine::Object> frame;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> notAText;
    void SetFrame(engine::Ref<engine::Object> o) { frame = std::move(o); }
    void SetTitle(engine::Ref<engine::Text> t) { title = std::move(t); }
    void SetNotAText(engine::Ref<engine::Text> t) { notAText = std::move(t); }
    MEMBERS(m) {
        m.WriteOnly<&Self::SetFrame, engine::Ref<engine::Object>>("frame", UIObject<engine::Object>("frame"));
        m.WriteOnly<&Self::SetTitle, engine::Ref<engine::Text>>("title", UIObject<engine::Text>("title"));
        // The child "icon" exists in the test tree but carries no Text, so here the name matches
        // and the component does not.
        m.WriteOnly<&Self::SetNotAText, engine::Ref<engine::Text>>("notAText",
                                                                   UIObject<engine::Text>("icon"));
    }
};
DEFINE_COMPONENT(ScorePanel);

class PanelBindingTest : public test::UiWorld {
protected:
    // root / frame / { icon, deep / title }, and, when asked, a direct child "title".
    engine::Object& Tree(bool directTitle) {
        engine::Object& root = world.CreateObject("root", nullptr, true);
        engine::Object& frame = world.CreateObject("frame", &root, true);
        world.CreateObject("icon", &frame, true);
        engine::Object& deep = world.CreateObject("deep", &frame, true);
        world.CreateObject("title", &deep, true).Add<engine::Text>().text = "deep";
        if (directTitle) world.CreateObject("title", &root, true).Add<engine::Text>().text = "direct";
        return root;
    }
};

TEST_F(PanelBindingTest, MarkedMembersFindTheirChildrenDepthFirstPreferringDirectOnes) {
    // Each pass adds another root and panel to the same world. The root handed to the binding
    // keeps the second pass from finding the first one's children.
    for (bool direct : {false, true}) {
        engine::Object& root = Tree(direct);
        auto& panel = world.CreateObject("panel", nullptr, true).Add<ScorePanel>();
        ZuvUIBehaviour::InitObjectProperty(panel, root);
        ASSERT_TRUE(panel.title);
        // With a direct "title" the tree holds two. The direct one is created after "frame", so a
        // plain depth-first walk would reach "deep" first; getting "direct" shows that the root's
        // own children are tried before deeper ones.
        EXPECT_EQ(panel.title->text, direct ? "direct" : "deep");
        EXPECT_EQ(panel.frame.get(), root.Find("frame"));
        EXPECT_FALSE(panel.notAText) << "a child without the member's component binds none";
    }
}

TEST_F(PanelBindingTest, AnObjectListOnTheRootIsTheOnlyPlaceLookedIn) {
    engine::Object& root = Tree(false);
    auto& list = root.Add<framework::plugins::GameObjectList>();
    // The empty first entry has to be stepped over. The tree does hold a "title", but the list
    // leaves it out, and the list outranks the tree.
    list.GameObjectLst = {engine::Ref<engine::Object>(), engine::Ref<engine::Object>(root.Find("frame"))};
    auto& panel = world.CreateObject("panel", nullptr, true).Add<ScorePanel>();
    ZuvUIBehaviour::InitObjectProperty(panel, root);
    EXPECT_TRUE(panel.frame);
    EXPECT_FALSE(panel.title) << "bound to an object the list does not hold";
}

TEST_F(PanelBindingTest, APanelBindsItsContentAndRunsItsHooksEvenWhileHidden) {
    StartSystem();
    engine::Object& holder = world.CreateObject("holder", nullptr, true);
    holder.SetActive(false);
    auto& panel = holder.Add<UIPanel>();
    engine::Object* notified = nullptr;
    auto connection = panel.AddLoadedNotify([&](UIPanel&, engine::Object* content) { notified = content; });
    panel.LoadPanel("prefab/util", "simple_tips");
    ASSERT_TRUE(RunUntil([&] { return panel.Loaded; }));
    EXPECT_EQ(notified, panel.content());
    EXPECT_EQ(holder.name(), "[UIPanel] simple_tips");
    EXPECT_EQ(panel.content()->parent(), &holder);
}

TEST_F(PanelBindingTest, AScreenPanelReplacesTheLastAndHidingWaitsForContent) {
    engine::Object& uiList = world.CreateObject("UIList", nullptr, true);
    PanelManager panels;
    panels.Initialize(uiList);
    auto* first = panels.ShowScreenPanel<UIScreen>(nullptr);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->object().name(), "UIScreen");
    // Shown without a descriptor, the screen has no content yet, so this hide has to wait.
    first->Hide();
    EXPECT_TRUE(first->object().activeSelf()) << "hidden before it had content";
    first->Close();
    Frames(1);
    ASSERT_EQ(panels.screenPanel(), first) << "a screen does not close";
    PanelDescriptor desc("Prefab/Util", "Simple_Tips");
    EXPECT_EQ(desc.Path, "prefab/util");
    EXPECT_EQ(desc.Name, "Simple_Tips");
    auto* second = panels.ShowScreenPanel<UIScreen>(&desc);
    EXPECT_EQ(panels.screenPanel(), second);
    // Counted with no frame run since the second show, so the first screen must leave the list at
    // once.
    EXPECT_EQ(uiList.childCount(), 1u);
}

}  // namespace
