/*
 * Checks a list that takes ready-made items, lays them out in a grid and sizes its scrolled
 * content to the rows. SetList hands over a whole set and releases the one before, while the
 * editing calls change single items in place. The other tests send pointer events through the
 * items' behaviours and scroll the content to see when more items are asked for. Input tests run a
 * frame first, since the grid places the items only then.
 */
#include "framework/ui/list.h"

#include "engine/ui/button.h"
#include "framework/plugins/object_lists.h"
#include "framework/ui/list_item_behaviour.h"
#include "support/ui_fixture.h"

namespace {

using framework::ui::List;
using framework::ui::ListItemBehaviour;

// A vertical list 1100 wide and 300 high whose grid of 200 x 100 cells with
// 10 units of spacing holds five items to a row.
class ListTest : public test::UiFixture {
protected:
    ListTest() {
        scroll.content = engine::Ref<engine::Object>(&content);
        scroll.horizontal = false;
        // Anchored and pivoted at the top left, the content's y is the distance it has been
        // scrolled down.
        content.rect()->SetAnchors({0, 1}, {0, 1});
        content.rect()->SetPivot({0, 1});
        content.rect()->SetAnchoredPosition({0, 0});
        grid.cellSize = {200, 100};
        grid.spacing = {10, 10};
        listObject.Add<framework::plugins::GameObjectList>().GameObjectLst = {
            engine::Ref<engine::Object>(&content)};
    }

    std::vector<engine::Object*> Items(int count) {
        std::vector<engine::Object*> items;
        for (int i = 0; i < count; ++i) {
            engine::Object& item = Box("item" + std::to_string(i), {0, 0}, {200, 100});
            // The behaviour is added before the item joins the list; the input test later hangs
            // its callbacks on it.
            item.Add<ListItemBehaviour>();
            items.push_back(&item);
        }
        return items;
    }

    // These members are built in order and each uses earlier ones, so their order matters. Five
    // cells and four gaps take 1040 of the 1100 units; a sixth cell would need 1250.
    engine::Object& listObject = Box("list", {0, 0}, {1100, 300});
    engine::ScrollRect& scroll = listObject.Add<engine::ScrollRect>();
    engine::Object& content = Box("content", {0, 0}, {1100, 300}, &listObject, false);
    engine::GridLayout& grid = content.Add<engine::GridLayout>();
    List& list = listObject.Add<List>();
};

TEST_F(ListTest, ScrollsTheItemsRowToTheTopAsFarAsTheContentReaches) {
    struct Case {
        int items, index;
        float y;
    };
    // 30 items: 6 rows, 660 high, row 2 at 220. 15 items: 330 high, stops 30 below the end. 5 items fit.
    for (Case c : {Case{30, 12, 220}, Case{30, 4, 0}, Case{30, 0, 0}, Case{15, 12, 30}, Case{5, 3, 0}}) {
        list.Clear(true);
        list.SetList(Items(c.items), true, false);
        // Item 12 is in row 12 / 5 = 2, whose top is 2 x 110 = 220 down. With 15 items the content
        // can move only 330 - 300 = 30, so the scroll stops there.
        list.ScrollItemToViewPort(c.index, 5);
        EXPECT_FLOAT_EQ(content.rect()->anchoredPosition().y, c.y) << c.items << " items, item " << c.index;
    }
    EXPECT_EQ(list.GetRows(), 1);
    // The last case left five items, so 5 is the first index past the end.
    EXPECT_EQ(list.GetListItemByIndex(5), nullptr) << "outside the list";
    EXPECT_EQ(list.GetListItemByIndex(-1), nullptr);
}

TEST_F(ListTest, SizesTheContentByRows) {
    list.SetList(Items(11), true, false);
    EXPECT_EQ(list.GetRows(), 3);
    // Eleven items need three rows: one cell, two more cells each with its spacing, and a margin
    // of 10, 330 in all.
    EXPECT_FLOAT_EQ(content.rect()->sizeDelta().y, 100 + 110 * 2 + 10);
    for (auto& item : list.GetListItemGroup()) EXPECT_EQ(item->parent(), &content);

    grid.padding.top = 20;
    list.SetList({}, true, false);
    EXPECT_FLOAT_EQ(content.rect()->sizeDelta().y, 20 + 10 - 10)
        << "no rows: padding and margin less one spacing";

    // Two cells with their gap would need 410, yet a row never holds fewer than one item.
    content.rect()->SetSizeDelta({300, 300});  // narrower than two cells: one to a row
    list.SetList(Items(3), true, false);
    EXPECT_EQ(list.GetRows(), 3);
}

// The last argument of SetList concerns the set being handed over and takes effect when the next
// set replaces it.
TEST_F(ListTest, ReplacedItemsAreDestroyedOnlyWhenAskedBefore) {
    auto first = Items(2);
    // A Ref turns empty once its object is destroyed, so it can be tested afterwards, where the
    // raw pointer in first would dangle.
    engine::Ref<engine::Object> destroyed(first[0]);
    list.SetList(first, true, true);
    auto second = Items(2);
    list.SetList(second, true, false);
    Frame();
    EXPECT_FALSE(destroyed) << "the first set was given with auto-destroy";
    engine::Ref<engine::Object> kept(second[0]);
    list.SetList(Items(1), true, false);
    Frame();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->parent(), nullptr) << "detached, not destroyed";
}

TEST_F(ListTest, EditsKeepOrderAndIgnoreWhatIsNotThere) {
    auto items = Items(3);
    list.SetList(items, true, false);
    // A null item is ignored, so the list still has three items when extra comes.
    list.AddItemBasedIndex(nullptr, 0);
    engine::Object& extra = Box("extra", {0, 0}, {200, 100});
    // An index past the end appends: extra lands at 3, right after the three items.
    list.AddItemBasedIndex(&extra, 99);
    EXPECT_EQ(list.GetListItemByIndex(3), &extra);
    // Moving an item also moves it among the content's children, which is the order the grid lays
    // them out in.
    list.ResetItemIndex(&extra, 0);
    EXPECT_EQ(list.GetListItemByIndex(0), &extra);
    EXPECT_EQ(extra.siblingIndex(), 0);
    // The list's own object isn't one of its items, so the count stays at three items plus extra.
    list.RemoveListItem(&listObject);
    EXPECT_EQ(list.GetListItemCount(), 4);
    list.RemoveListItem(items[0]);
    EXPECT_EQ(list.GetListItemCount(), 3);
}

TEST_F(ListTest, ItemsTellTapsLongPressesAndDragsApart) {
    auto items = Items(10);
    auto& button = items[0]->Add<engine::Button>();
    list.SetList(items, true, false);
    Frame();  // the grid places the items
    auto& behaviour = *items[0]->Get<ListItemBehaviour>();
    int taps = 0, longs = 0;
    behaviour.OnItemPointerClick = [&](engine::PointerEvent&) { ++taps; };
    behaviour.OnItemLongDown = [&](engine::PointerEvent&) { ++longs; };
    // Taken before any drag moves the content, so the later presses all start from the item's
    // resting place.
    glm::vec2 at = ScreenOf(*items[0]);

    Tap(*items[0]);
    EXPECT_EQ(taps, 1);

    Down(at);
    // Held for 1.5 seconds, well past the long-press time, to show that the callback doesn't
    // repeat and that the release adds no tap.
    for (int i = 0; i < 15; ++i) Frame(0.1);
    Up(at);
    Frame(0.1);
    EXPECT_EQ(longs, 1) << "once per press";
    EXPECT_EQ(taps, 1) << "no tap after a long press";

    // Even with nobody listening for long presses, a press of 1.2 seconds must not end as a tap.
    behaviour.OnItemLongDown = nullptr;
    Down(at);
    for (int i = 0; i < 12; ++i) Frame(0.1);
    EXPECT_FLOAT_EQ(button.colors.pressed.r, 1.0f) << "the tint goes after the click time";
    Up(at);
    Frame(0.1);
    EXPECT_EQ(taps, 1);

    Down(at);  // a 6-pixel drag is still a tap
    Frame();
    MoveTo(at + glm::vec2(6, 0));
    Frame();
    Up(at + glm::vec2(6, 0));
    Frame();
    EXPECT_EQ(taps, 2);

    Down(at);  // a long drag scrolls the list and is no tap
    Frame();
    // Moves in five steps of 30 with a frame after each, so the scroll view sees a continuous
    // drag. Pulling down the screen's y by 150 in all has to raise the content's y.
    for (int step = 1; step <= 5; ++step) {
        MoveTo(at - glm::vec2(0, 30.0f * float(step)));
        Frame();
    }
    Up(at - glm::vec2(0, 150));
    Frame();
    EXPECT_EQ(taps, 2);
    EXPECT_GT(content.rect()->anchoredPosition().y, 50.0f);
}

TEST_F(ListTest, AsksForMoreItemsAsTheContentScrolls) {
    list.SetList(Items(10), true, false);
    list.IsLoadedHead = true;
    // The first request starts at the initial count, 10, and the next one a buffer further on, at
    // 10 + 5 = 15.
    list.InitialItemNum = 10;
    list.BufferSize = 5;
    std::vector<int> asked;
    list.LoadHeadCallBack = [&](int start) { asked.push_back(start); };
    Frame();
    // The second frame shows that an unmoved list doesn't ask again.
    Frame();
    EXPECT_EQ(asked, std::vector<int>{10}) << "the first request comes at once, the next needs scrolling";
    content.rect()->SetAnchoredPosition({0, 560});
    Frame();
    EXPECT_EQ(asked, (std::vector<int>{10, 15}));
}

}  // namespace
