// The scene tree and its inspector items on their real templates, opened
// from the overlay as a developer opens them, over a small scene of our own.

#include "devtools/devtools_fixture.h"

#include "devtools/debug/node_items.h"
#include "devtools/debug/profiler_tree.h"

#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"

namespace {

using devtools::ProfilerSceneTree;
using devtools::ProfilerTreeNode;

// Builds the scene first and then opens the tree through the overlay's own toggle, so the rows
// that the tests find were made from the real templates. Objects that a test adds later need a
// resetRootList and a frame before the rows take account of them.
class SceneTree : public test::DevtoolsScreens {
protected:
    void SetUp() override {
        DevtoolsScreens::SetUp();
        // A stall with three children, the first with a picture of its own, and an empty object.
        stall = &world.CreateObject("stall", nullptr, true);
        stall->Add<engine::Canvas>();
        for (const char* name : {"A", "B", "C"}) world.CreateObject(name, stall, true);
        // The picture hangs under A, which makes five objects in the stall's subtree: stall, A, B,
        // C and picture. The object counter's test depends on that number.
        engine::Object& picture = world.CreateObject("picture", stall->child(0), true);
        picture.rect()->SetSizeDelta({40, 40});
        image = &picture.Add<engine::Image>();
        empty = &world.CreateObject("empty");

        overlay = &Overlay();
        Switch(*overlay);
        auto* item = Item<devtools::ProfilerTreeItem>(*overlay, "Scene tree");
        ASSERT_NE(item, nullptr);
        // Switching the item on is what brings up the tree's panel; it is looked up through the
        // static Tree() after two frames.
        item->tog_tree->SetIsOn(true);
        Frames(2);
        ASSERT_NE(devtools::ProfilerTreeItem::Tree(), nullptr);
        tree = devtools::ProfilerTreeItem::Tree()->object().GetInChildren<ProfilerSceneTree>();
        ASSERT_NE(tree, nullptr);
    }
    void TearDown() override {
        // The panel is reached through a static and is destroyed while the world still stands,
        // before the base fixture takes the rest down.
        if (auto* panel = devtools::ProfilerTreeItem::Tree()) world.DestroyNow(panel->object());
        DevtoolsScreens::TearDown();
    }

    // Finds the row by the object it stands for, not by name. Rows already being destroyed are
    // passed over, because after a reset or a collapse they can still sit in the content beside
    // their replacements. Returns null when the object has no row, which several tests expect.
    ProfilerTreeNode* RowOf(const engine::Object& node) {
        engine::Object* content = tree->scrollRect->content.get();
        for (const auto& child : content->children()) {
            auto* row = child->Get<ProfilerTreeNode>();
            if (row && !child->destroying() && row->node.get() == &node) return row;
        }
        return nullptr;
    }
    // Null means that the row was given no item of this type, so the tests also use it to check
    // that an item is absent.
    template <class T>
    T* ItemOf(ProfilerTreeNode& row) {
        return row.panel_container->GetInChildren<T>(true);
    }
    // Names come in the order of the content's children, which is the order of the rows on screen.
    // Rows whose object is gone are left out, since there is no name to read.
    std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        for (const auto& child : tree->scrollRect->content->children()) {
            auto* row = child->Get<ProfilerTreeNode>();
            if (row && !child->destroying() && row->node) names.push_back(row->node->name());
        }
        return names;
    }

    engine::Object* stall = nullptr;
    engine::Object* empty = nullptr;
    engine::Image* image = nullptr;
    devtools::DebugCanvas* overlay = nullptr;
    ProfilerSceneTree* tree = nullptr;
};

TEST_F(SceneTree, ListsTheActiveScenesRootsAndExpandsAndCollapsesRowsInPlace) {
    ProfilerTreeNode* row = RowOf(*stall);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(RowOf(overlay->object()), nullptr) << "objects kept across scenes get no rows";
    EXPECT_EQ(row->txt_name->text, "stall");

    row->tog_children->SetIsOn(true);
    auto names = RowNames();
    auto at = std::find(names.begin(), names.end(), "stall");
    ASSERT_LT(at + 3, names.end());
    // The children's rows must follow their parent's directly, in the order of the objects
    // themselves, and not be added at the end of the list.
    EXPECT_EQ(std::vector<std::string>(at + 1, at + 4), (std::vector<std::string>{"A", "B", "C"}));
    ProfilerTreeNode* a = RowOf(*stall->child(0));
    ASSERT_NE(a, nullptr);
    // One level deeper moves the expand box right by exactly one indent; the row's place in the
    // list does not show its depth by itself.
    EXPECT_EQ(a->tog_children->rect()->anchoredPosition().x,
              row->tog_children->rect()->anchoredPosition().x + ProfilerTreeNode::kIndent);
    // Asks an open row to open again, which must leave the list as it is.
    row->doSwitchChildren(true);
    EXPECT_EQ(RowNames().size(), names.size()) << "no second set of rows";

    a->tog_children->SetIsOn(true);
    // The image's parent is A and its first child is the picture, so this checks that the second
    // level got its row too.
    ASSERT_NE(RowOf(*image->object().parent()->child(0)), nullptr);
    // A is still expanded at this point, so collapsing the stall has to reach down through A to
    // the picture's row.
    row->tog_children->SetIsOn(false);
    Frames(1);
    EXPECT_EQ(RowOf(*stall->child(0)), nullptr);
    EXPECT_EQ(RowOf(image->object()), nullptr) << "collapsing takes the whole subtree's rows";

    // A reset lists new roots, every row collapsed.
    world.CreateObject("late");
    // The tree is told to list anew because an object created after it was opened has no row yet.
    tree->resetRootList();
    Frames(1);
    ASSERT_NE(RowOf(*stall), nullptr);
    EXPECT_FALSE(RowOf(*stall)->tog_children->isOn);
    EXPECT_NE(std::find(RowNames().begin(), RowNames().end(), "late"), RowNames().end());
}

TEST_F(SceneTree, TheActiveBoxSwitchesTheObjectAndRowsGreyOutAndARowOfAGoneObjectDoesNothing) {
    ProfilerTreeNode* row = RowOf(*stall);
    row->tog_children->SetIsOn(true);
    ProfilerTreeNode* b = RowOf(*stall->child(1));
    // Taken before anything is switched off, as the colour that the row must return to.
    engine::Color active = row->back->color;
    row->tog_active->SetIsOn(false);
    EXPECT_FALSE(stall->activeSelf());
    Frames(1);
    // The colour is checked after a frame, while the object's flag above changes at once with the
    // box.
    EXPECT_EQ(row->back->color, ProfilerTreeNode::inactiveColor);
    // B itself is still switched on and is inactive through its parent alone, so its row greys out
    // while its box stays ticked.
    EXPECT_EQ(b->back->color, ProfilerTreeNode::inactiveColor);
    EXPECT_TRUE(b->tog_active->isOn) << "the box shows the object's own flag";
    row->tog_active->SetIsOn(true);
    Frames(1);
    EXPECT_EQ(b->back->color, active);

    // The row outlives its object here: b still points to a live row, but the node it refers to is
    // gone. Both boxes must then do nothing, and the list of children stays unset instead of
    // becoming an empty one.
    world.DestroyNow(*stall->child(1));
    b->tog_active->SetIsOn(false);
    b->tog_children->SetIsOn(true);
    EXPECT_FALSE(b->children().has_value());
}

TEST_F(SceneTree, RowsGetTheItemsThatFitTheirObjectAndTheCountersCount) {
    ProfilerTreeNode* bare = RowOf(*empty);
    ASSERT_NE(bare, nullptr);
    // A bare object has nothing to draw below it, so the object counter is its one item.
    EXPECT_EQ(bare->panel_container->childCount(), 1u);
    EXPECT_NE(ItemOf<devtools::TreeItemGameObjectSt>(*bare), nullptr);

    ProfilerTreeNode* row = RowOf(*stall);
    // The items go by what the whole subtree holds: the stall has no image of its own, but the
    // picture under A is enough for the UI items. There is no sprite renderer or text below it, so
    // those items are absent.
    EXPECT_NE(ItemOf<devtools::TreeItemUICap>(*row), nullptr);
    EXPECT_NE(ItemOf<devtools::TreeItemImageMat>(*row), nullptr);
    EXPECT_EQ(ItemOf<devtools::TreeItemRenderCap>(*row), nullptr);
    EXPECT_EQ(ItemOf<devtools::TreeItemTextMat>(*row), nullptr);

    auto* objects = ItemOf<devtools::TreeItemGameObjectSt>(*row);
    objects->tog->SetIsOn(true);
    Frames(1);
    EXPECT_EQ(objects->info->text, "Objects\n5");
    stall->child(2)->SetActive(false);
    Frames(1);
    EXPECT_EQ(objects->info->text, "Objects\n5") << "what was seen stays counted";
    objects->tog->SetIsOn(false);
    EXPECT_EQ(objects->info->text, "Objects");
    objects->tog->SetIsOn(true);
    Frames(1);
    // Switching off drops what was seen, so the new count starts over from the active objects:
    // stall, A, picture and B, without C.
    EXPECT_EQ(objects->info->text, "Objects\n4");
}

TEST_F(SceneTree, TheImageSelectorSwitchesImagesOffAndDefaultPutsBackWhatWasThere) {
    engine::Object& second = world.CreateObject("second", stall->child(1), true);
    auto& off = second.Add<engine::Image>();
    // Disabled before the selector touches it, to show that the default choice restores a state
    // and does not simply enable everything.
    off.SetEnabled(false);
    engine::Object& masked = world.CreateObject("masked", stall->child(2), true);
    auto& maskImage = masked.Add<engine::Image>();
    masked.Add<engine::Mask>();
    auto own = engine::Material::Make("ui/default");
    image->material = own;
    // The stall's row is built again so that its items are made after the new images and the
    // image's own material are in place.
    tree->resetRootList();
    Frames(1);

    auto* selector = ItemOf<devtools::TreeItemImageMat>(*RowOf(*stall));
    ASSERT_NE(selector, nullptr);
    engine::Dropdown& choice = *selector->dop_selector;
    // Option 0 is the default and has no entry among the items, so option n stands for
    // getItems()[n - 1]: choosing 2 applies item 1, and choosing 1 switches the images off.
    ASSERT_EQ(choice.options.size(), 4u);
    EXPECT_EQ(choice.options[0].text, "default");
    EXPECT_EQ(choice.options[1].text, "不渲染");

    choice.SetValue(2);  // the overdraw shader
    ASSERT_NE(selector->getItems()[1], nullptr);
    EXPECT_EQ(image->material, selector->getItems()[1]) << "the template's own material, not a copy";
    EXPECT_EQ(selector->getItems()[1]->shader, "shaders/overdraw");
    EXPECT_TRUE(off.enabled()) << "a chosen material is drawn";
    EXPECT_TRUE(maskImage.material == nullptr) << "a mask's image is left alone";
    // Goes from one choice straight to another without passing through the default; what the later
    // default restores must still be the state from before the first choice.
    choice.SetValue(1);
    EXPECT_FALSE(image->enabled());
    EXPECT_TRUE(maskImage.enabled());

    choice.SetValue(0);
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->material, own);
    EXPECT_FALSE(off.enabled()) << "what was off before stays off";
    auto* caption = dynamic_cast<engine::Text*>(choice.captionText.get());
    // rfind with position 0 tests for a prefix: the caption has to begin with "0+", whatever
    // follows.
    EXPECT_EQ(caption->text.rfind("0+", 0), 0u) << caption->text;

    // Destroying the row restores what a selector changed.
    choice.SetValue(1);
    tree->resetRootList();
    Frames(1);
    EXPECT_TRUE(image->enabled());
}

TEST_F(SceneTree, TheShaderSelectorChangesTheSharedMaterialEverywhereAndDefaultPutsItBack) {
    auto shared = engine::Material::Make("shaders/effect");
    auto& inside = world.CreateObject("sprite", stall->child(1), true).Add<engine::SpriteRenderer>();
    auto& outside = world.CreateObject("elsewhere").Add<engine::SpriteRenderer>();
    // One material on two renderers, one inside the stall and one outside it, separates what is
    // changed on the material from what is changed on a renderer.
    inside.material = outside.material = shared;
    tree->resetRootList();
    Frames(1);

    auto* selector = ItemOf<devtools::TreeItemRenderShader>(*RowOf(*stall));
    ASSERT_NE(selector, nullptr);
    ASSERT_EQ(selector->getItems().size(), 3u);
    EXPECT_EQ(selector->getItemName(selector->getItems()[0]), "不渲染");
    engine::Dropdown& choice = *selector->dop_selector;
    // Option 2 is item 1, here a shader name that is written into the shared material. The
    // renderer outside the row therefore changes its look as well, although it stays enabled.
    choice.SetValue(2);
    EXPECT_EQ(inside.material, shared) << "the material itself changes, not a copy";
    EXPECT_EQ(shared->shader, selector->getItems()[1]);
    EXPECT_TRUE(outside.enabled());
    choice.SetValue(1);
    EXPECT_FALSE(inside.enabled());
    EXPECT_TRUE(outside.enabled()) << "only the row's renderers switch off";
    // The default has two things to undo, the renderer's enabled flag and the material's shader,
    // since both choices were made in turn.
    choice.SetValue(0);
    EXPECT_TRUE(inside.enabled());
    EXPECT_EQ(shared->shader, "shaders/effect");
}

TEST_F(SceneTree, ADrawingTestShowsTenStepsThenTheirMeanAndFreesItsTextureWithTheItem) {
    auto* test = ItemOf<devtools::TreeItemUICap>(*RowOf(*stall));
    ASSERT_NE(test, nullptr);
    // The click is called directly and must already give a texture and a first reading, before
    // another frame runs.
    test->btn_test->onClick();
    ASSERT_NE(test->texture(), nullptr);
    auto* picture = dynamic_cast<engine::RawImage*>(test->btn_test->targetGraphic.get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->texture, test->texture()->texture()) << "the button shows the last render";
    std::string first = test->txt_test->text;
    EXPECT_NE(first, "-");
    // Enough frames for the ten steps to finish and the mean to replace the single readings.
    Frames(11);
    EXPECT_NE(test->txt_test->text.find('.'), std::string::npos);
    // From the point to the end is four characters, the point and three digits: for "1.234" that
    // is 5 - 1 = 4.
    EXPECT_EQ(test->txt_test->text.size() - test->txt_test->text.find('.'), 4u) << "three decimals";

    // Kept for its address alone; the item lets go of the texture when its row is destroyed below.
    engine::RenderTexture* used = test->texture();
    glm::ivec2 size = engine::ScreenSize();
    tree->resetRootList();
    Frames(1);
    // A temporary texture of the same size comes from the pool, so getting the same address back
    // proves that it was released. The size has to match the screen's for that.
    auto again = engine::RenderTexture::GetTemporary(size.x, size.y);
    EXPECT_EQ(again.get(), used) << "the item gave its texture back";
    engine::RenderTexture::ReleaseTemporary(again);
}

}  // namespace
