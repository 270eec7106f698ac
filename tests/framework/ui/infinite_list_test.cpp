/*
 * Checks a scrolling list that shows many entries through a small set of reused items. Data gives
 * it the entries, it makes at most one page of items plus a buffer, and scrolling moves whole
 * lines of items to new entries. NumberItem records the entry it was last given, so the tests can
 * compare what is visible with the data. Scroll positions take effect in a frame, which is why
 * ScrollTo always runs one.
 */
#include "framework/ui/infinite_list.h"

#include "engine/scene/world.h"
#include "support/ui_fixture.h"

namespace {

using framework::ui::InfiniteList;

// An item that shows the number of its entry.
class NumberItem : public engine::Component, public framework::ui::IInfiniteListItem {
    COMPONENT(NumberItem, engine::Component)

public:
    // Stays at -1 until the list hands the item an entry, so an item never updated can't pass for
    // entry 0.
    int shown = -1;
    int refreshed = 0;
    void UpdateItem(int, engine::Object&, const std::any& data, engine::ScrollRect*) override {
        // The cast throws for anything but an int, so the data has to come from Entries or hold
        // ints likewise.
        shown = std::any_cast<int>(data);
    }
    void RefreshItemUI() override { ++refreshed; }
};
DEFINE_COMPONENT(NumberItem);

class InfiniteListTest : public test::UiFixture {
protected:
    InfiniteListTest() {
        listObject.Add<engine::ScrollRect>().horizontal = false;
        engine::Object& content = Box("Content", {0, 0}, {300, 400}, &listObject, false);
        // Anchor and pivot at the top left make a positive y mean scrolled down by that much.
        content.rect()->SetAnchors({0, 1}, {0, 1});
        content.rect()->SetPivot({0, 1});
        // The cell is only the template for the items, so it is kept out of sight itself.
        cell.SetActive(false);
        list = &listObject.Add<InfiniteList>();
        list->m_Cell = engine::Ref<engine::Object>(&cell);
        // Four lines of three items, with two more lines as buffer: (4 + 2) x 3 = 18 items at
        // most.
        list->m_Page = {4, 3};
        list->m_BufferNo = 2;
        // The item type is given by name, so this string has to follow any renaming of the class
        // above.
        list->itemType = "NumberItem";
    }

    // Each entry holds its own index, so the number an item shows is also its place in the data.
    static std::vector<std::any> Entries(int count) {
        std::vector<std::any> data;
        data.reserve(size_t(count));
        for (int i = 0; i < count; ++i) data.emplace_back(i);
        return data;
    }
    // The entries the active items show, in set order.
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (auto& item : list->GetListItemGroup()) {
            if (item && item->activeSelf()) out.push_back(item->Get<NumberItem>()->shown);
        }
        return out;
    }
    void ScrollTo(float y) {
        list->ContentGo()->rect()->SetAnchoredPosition({0, y});
        Frame();
    }

    engine::Object& listObject = Box("list", {0, 0}, {300, 400});
    engine::Object& cell = Box("cell", {0, 0}, {100, 100});
    InfiniteList* list = nullptr;
};

TEST_F(InfiniteListTest, MakesOnePageAndItsBufferAtMost) {
    list->Data(Entries(100));
    EXPECT_EQ(list->GetListItemGroup().size(), 18u);
    list->Data(Entries(10));
    ASSERT_EQ(list->GetListItemGroup().size(), 10u);
    ScrollTo(300);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}))
        << "four lines fit a page: nothing moves";

    list->paddingTop = 7;
    list->m_ItemSpacing = {0, 10};
    list->Data({});
    EXPECT_TRUE(list->GetListItemGroup().empty());
    // Without lines the height is a fixed 5 plus the top padding, less one spacing: 5 + 7 - 10 =
    // 2.
    EXPECT_FLOAT_EQ(list->ContentGo()->rect()->sizeDelta().y, 5 + 7 - 10);
}

TEST_F(InfiniteListTest, ScrollingMovesWholeLinesAndReachesTheLastOne) {
    // Spacing as tall as a cell: a line is 200 apart, 20 lines of 3 for 60 entries.
    list->m_ItemSpacing = {0, 100};
    list->Data(Entries(60));
    // The last of 20 lines starts at 19 x 200 = 3800. Steps of 50 pass each line boundary
    // gradually instead of jumping over several lines.
    for (float y = 0; y <= 3800; y += 50) ScrollTo(y);
    std::vector<int> shown = Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), 59) << "the last line comes into view";
    // An unbroken run shows that no entry was skipped or shown twice while items changed places.
    for (size_t k = 1; k < shown.size(); ++k) EXPECT_EQ(shown[k], shown[k - 1] + 1);
    EXPECT_EQ(list->GetListItemGroup().size(), 18u) << "nothing made while scrolling";

    ScrollTo(0);
    for (int i = 0; i < 30; ++i) Frame();  // one line a pass, all caught up in a frame
    EXPECT_EQ(Shown().front(), 0);
    // Entry k sits in its own row and column.
    engine::Object& fourth = *list->GetListItemGroup()[4];
    // Entry 4 is in row 1, column 1. Its centre is 100 + 50 across and 200 + 50 down, and down is
    // negative.
    EXPECT_EQ(fourth.rect()->anchoredPosition(), glm::vec2(150, -250));
}

TEST_F(InfiniteListTest, APartLineHidesItsExtraItems) {
    // Three to a line, 40 entries need 14 lines, and the last line holds entry 39 alone.
    list->Data(Entries(40));
    for (float y = 0; y <= 1400; y += 50) ScrollTo(y);
    std::vector<int> shown = Shown();
    EXPECT_EQ(shown.back(), 39);
    size_t hidden = 0;
    for (auto& item : list->GetListItemGroup()) hidden += !item->activeSelf();
    // Lines 10 to 15 are made: 30 to 39 shown, the two cells after 39 and the two lines beyond hidden.
    EXPECT_EQ(shown.front(), 30);
    EXPECT_EQ(hidden, 2u + 6u);
}

TEST_F(InfiniteListTest, EndOfDragReportsOverflowAndEnd) {
    list->Data(Entries(30));  // 10 lines: content 1005 high, its end at 605 in a 400 view
    int overflow = 0, end = 0;
    list->MoveOverFlowCB = [&] { ++overflow; };
    list->MoveToEndCB = [&] { ++end; };
    engine::PointerEvent event;
    // Scrolls, ends the drag there, then gives the list two frames to report.
    auto release = [&](float y) {
        ScrollTo(y);
        engine::Execute(listObject, engine::PointerEventKind::EndDrag, event);
        Frame();
        Frame();
    };
    release(700);  // 95 past the end: more than two thirds of an item
    EXPECT_EQ(overflow, 1);
    EXPECT_EQ(end, 1);
    // 55 short of the end counts as near it, so the end is reported but no overflow.
    release(550);
    EXPECT_EQ(overflow, 1);
    EXPECT_EQ(end, 2);
    release(300);
    Frame();
    EXPECT_EQ(end, 2) << "far from the end: the test waits";
    ScrollTo(560);
    EXPECT_EQ(end, 3) << "the pending test reports once the end is near";
    // The earlier report used up the pending test, so staying near the end without a new drag
    // reports nothing more.
    ScrollTo(560);
    EXPECT_EQ(end, 3);

    list->RefreshItemUI();
    EXPECT_EQ(list->GetListItemGroup()[0]->Get<NumberItem>()->refreshed, 1);
    list->Clear();
    Frame();
    EXPECT_TRUE(list->GetListItemGroup().empty());
}

}  // namespace
