/*
 * Drives an UnlimitedList through a ScrollRect and checks which entries it shows, where it places
 * them and how far it scrolls. The fixture builds a view 200 wide and 300 high with a content
 * object and a template cell, and the entries are floats that serve as their own sizes. A test
 * calls Init with the template, the spacing and the size function, then SetItemDataList, then
 * scrolls and reads back the shown indices. SetScrollPosition, GoHead and GoTail are checked
 * without stepping a frame, while drags and SetContentPositon are followed by frames.
 */
#include "framework/ui/unlimited_list.h"

#include "engine/scene/world.h"
#include "support/ui_fixture.h"

namespace {

using framework::ui::UnlimitedItem;
using framework::ui::UnlimitedList;

// An item that remembers what it was given.
class SizedItem : public UnlimitedItem {
    COMPONENT(SizedItem, UnlimitedItem)

public:
    int redraws = 0;
    void UpdateUI() override { ++redraws; }
};
DEFINE_COMPONENT(SizedItem);

class UnlimitedListTest : public test::UiFixture {
protected:
    UnlimitedListTest() {
        auto& scroll = listObject.Add<engine::ScrollRect>();
        scroll.horizontal = false;
        // Without inertia the content stays where a drag leaves it, so the position read after the
        // release is settled.
        scroll.inertia = false;
        content.rect()->SetAnchors({0, 1}, {0, 1});
        content.rect()->SetPivot({0, 1});
        scroll.content = engine::Ref<engine::Object>(&content);
        cell.rect()->SetAnchors({0, 1}, {0, 1});
        cell.rect()->SetPivot({0, 1});
        cell.Add<SizedItem>();
        list = &listObject.Add<UnlimitedList>();
    }

    // Entries whose value is their size.
    static std::vector<std::any> Sizes(const std::vector<float>& sizes) {
        return std::vector<std::any>(sizes.begin(), sizes.end());
    }
    // The cast throws unless the entry holds exactly a float, so test data has to come from Sizes
    // or be wrapped as float.
    static float SizeOf(const std::any& entry) { return std::any_cast<float>(entry); }

    std::vector<int> Shown() const {
        std::vector<int> out;
        for (auto& item : list->ShownItems()) out.push_back(item->Index);
        return out;
    }

    // The shown entries are consecutive and reach exactly across the view from p.
    void ExpectInLine(float p) const {
        std::vector<int> shown = Shown();
        ASSERT_FALSE(shown.empty());
        for (size_t k = 1; k < shown.size(); ++k) EXPECT_EQ(shown[k], shown[k - 1] + 1);
        // The numbers assume entries of 100 without spacing, a view of 300 and 20 entries. For p =
        // 1150 the first may be 11 (1100 to 1200) and the last 14 (1400 to 1500).
        EXPECT_LE(float(shown.front()) * 100, p);
        EXPECT_GE(float(shown.front()) * 100 + 100, p);
        EXPECT_LE(float(shown.back()) * 100, p + 300);
        EXPECT_TRUE(float(shown.back()) * 100 + 100 >= p + 300 || shown.back() == 19);
    }

    // The order of these members matters: content takes listObject as its parent, so listObject
    // has to be initialised first.
    engine::Object& listObject = Box("list", {0, 0}, {200, 300});
    engine::Object& content = Box("content", {0, 0}, {200, 0}, &listObject, false);
    engine::Object& cell = Box("cell", {0, 0}, {200, 10});
    UnlimitedList* list = nullptr;
};

TEST_F(UnlimitedListTest, MeasuresContentAndClampsShortContentToTheStart) {
    ASSERT_TRUE(list->Init(cell, 10, SizeOf));
    EXPECT_FALSE(cell.activeSelf());
    list->SetItemDataList(Sizes({100, 200, 50}), true, true);
    // Spacing counts between entries but not after the last: 100 + 200 + 50 + 2 * 10 = 370.
    EXPECT_FLOAT_EQ(list->ContentSize(), 370);
    EXPECT_FLOAT_EQ(content.rect()->sizeDelta().y, 370);

    list->SetItemDataList(Sizes({100, 50}), true, true);
    list->SetScrollPosition(80);
    EXPECT_FLOAT_EQ(list->ContentPositon(), 0) << "shorter than the view";
    list->GoTail();
    EXPECT_FLOAT_EQ(list->ContentPositon(), 0);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1}));
    // Each item is as tall as its entry and starts where the previous one ends.
    EXPECT_FLOAT_EQ(list->ShownItems()[1]->object().rect()->sizeDelta().y, 50);
    // Entry 1 starts after 100 of entry 0 and 10 of spacing, and is negative because a vertical
    // list runs down from the top.
    EXPECT_FLOAT_EQ(list->ShownItems()[1]->Position(), -110);

    list->SetItemDataList({}, true, true);
    EXPECT_FLOAT_EQ(list->ContentSize(), 0);
    EXPECT_EQ(list->GetLastItem(), nullptr);
    Frame();
}

TEST_F(UnlimitedListTest, ShowsOnlyTheEntriesOverlappingTheView) {
    ASSERT_TRUE(list->Init(cell, 0, SizeOf));
    list->SetItemDataList(Sizes(std::vector<float>(10, 100)), true, true);
    list->SetScrollPosition(150);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(list->FirstShownIndex(), 1);
    EXPECT_EQ(list->LastShownIndex(), 4);
    list->SetScrollPosition(5000);
    // Ten entries make 1000, less the view of 300, so 700 is the furthest position. Entry 6 ends
    // exactly there and is not shown.
    EXPECT_FLOAT_EQ(list->ContentPositon(), 700);
    EXPECT_EQ(Shown(), (std::vector<int>{7, 8, 9}));
    list->GoHead();
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3})) << "entry 3 starts at the view's end, not beyond it";
    list->UpdateShow();
    // A count of exactly 1 shows that UpdateShow redrew the item once and that placing it had not
    // called UpdateUI.
    EXPECT_EQ(list->GetLastItem()->object().Get<SizedItem>()->redraws, 1);
}

TEST_F(UnlimitedListTest, DraggingRecyclesItemsThroughThePool) {
    ASSERT_TRUE(list->Init(cell, 0, SizeOf));
    list->SetItemDataList(Sizes(std::vector<float>(20, 100)), true, true);
    size_t made = content.childCount();
    glm::vec2 start = ScreenOf(listObject);
    Down(start);
    Frame();
    // One item's size per frame keeps the set exact.
    for (int step = 1; step <= 12; ++step) {
        MoveTo(start + glm::vec2(0, -100.0f * step));  // screen y grows downwards: dragging up
        Frame();
    }
    Up(start + glm::vec2(0, -1200));
    Frame();
    float p = list->ContentPositon();
    // The bound is below the 1200 dragged, so the test does not depend on the drag arriving in
    // full.
    ASSERT_GT(p, 900);
    ExpectInLine(p);
    size_t pooled = listObject.Find("cache_root")->childCount();
    EXPECT_LE(content.childCount() + pooled, made + 2) << "scrolling reuses objects";

    // Jumping back fills in from the far end over a few frames, one item per frame.
    list->SetContentPositon(150);
    Frame();
    EXPECT_NE(Shown().front(), 1) << "one item a frame";
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(UnlimitedListTest, HorizontalListsRunRightwards) {
    list->_direction = framework::ui::ListDirection::Horizontal;
    listObject.Get<engine::ScrollRect>()->horizontal = true;
    ASSERT_TRUE(list->Init(cell, 5, SizeOf));
    list->SetItemDataList(Sizes(std::vector<float>(5, 60)), true, true);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
    // Entries start every 65, at 0, 65, 130, 195 and 260, so entry 3 just enters the 200 wide view
    // and entry 4 does not. Positions grow to the right here.
    EXPECT_FLOAT_EQ(list->ShownItems()[2]->Position(), 130);
    list->SetScrollPosition(-1000);
    // A horizontal list scrolls into negative positions: content of 320 in a view of 200 stops at
    // -120, and anything above 0 is clamped to 0.
    EXPECT_FLOAT_EQ(list->ContentPositon(), -(5 * 60 + 4 * 5 - 200));
    list->SetScrollPosition(50);
    EXPECT_FLOAT_EQ(list->ContentPositon(), 0);
}

TEST_F(UnlimitedListTest, RefusesATemplateWithoutItem) {
    engine::Object& bare = Box("bare", {0, 0}, {10, 10});
    // Init reports the lack of an UnlimitedItem by returning false, yet still hides the template.
    EXPECT_FALSE(list->Init(bare, 0, SizeOf));
    EXPECT_FALSE(bare.activeSelf());
}

}  // namespace
