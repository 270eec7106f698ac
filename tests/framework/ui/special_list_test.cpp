/*
 * Drives a carousel list through real frames and touches, and checks where its items come to rest
 * and which item it reports as the middle one. The fixture lays out five slots that give depth and
 * scale by position, plus five items. A test hands the items over with SetItem, moves them with
 * Drag and Release or by calling the end of a drag directly, and lets Settle run the glides out
 * before it reads final positions. The callback appends to reports, and SetItem itself already
 * reports, so tests that look for a later report clear the vector first.
 */
#include "framework/ui/special_list.h"

#include "actions/action_ticker.h"
#include "engine/scene/world.h"
#include "framework/plugins/object_lists.h"
#include "framework/ui/list_item_behaviour.h"
#include "support/ui_fixture.h"

namespace {

using framework::ui::SpecialList;

// Five slots at x = −400 … 400, deepest and largest in the middle, and five items.
class SpecialListTest : public test::UiFixture {
protected:
    SpecialListTest() {
        world.CreateObject("ticker").Add<actions::ZuvActionBehaviour>();
        const float z[] = {0, -50, -100, -50, 0};
        const float scale[] = {0.6f, 0.8f, 1, 0.8f, 0.6f};
        for (int i = 0; i < 5; ++i) {
            engine::Object& slot = Box("slot" + std::to_string(i), {0, 0}, {10, 10}, &slots, false);
            // Slot i sits at x = -400 + 200 * i, so slot 2 is at 0 with depth -100 and scale 1,
            // and slots 1 and 3 at -200 and 200 share depth -50 and scale 0.8.
            slot.transform().SetLocalPosition({-400.0f + 200.0f * float(i), 0, z[i]});
            slot.transform().SetLocalScale(scale[i]);
        }
        auto& list = listObject.Add<framework::plugins::GameObjectList>();
        // The list tells its two containers apart by position: the content first, the slots
        // second.
        list.GameObjectLst = {engine::Ref<engine::Object>(&content), engine::Ref<engine::Object>(&slots)};
        carousel = &listObject.Add<SpecialList>();
        carousel->StopMiddleCallBack = [this](int index, engine::Object& item) {
            reports.emplace_back(index, item.name());
        };
        for (int i = 0; i < 5; ++i) items.push_back(&Box("item" + std::to_string(i), {0, 0}, {150, 150}));
    }

    float X(int item) const { return items[size_t(item)]->transform().localPosition().x; }
    void Settle() {
        // The tests count on twelve frames being enough for every glide to end and for the report
        // that follows it.
        for (int i = 0; i < 12; ++i) Frame();
    }
    // Drags item 2 (starting in the middle) sideways by real touches, in small steps.
    void Drag(float dx) {
        // The start point is read once, before anything moves, and each step is measured from it.
        // With dx = -260 the finger is 26 left after step 1 and 260 left after step 10, however
        // far the item itself has moved.
        glm::vec2 at = ScreenOf(*items[2]);
        Down(at);
        Frame();
        for (int step = 1; step <= 10; ++step) {
            finger = at + glm::vec2(dx * float(step) / 10, 0);
            MoveTo(finger);
            Frame();
        }
    }
    void Release() {
        Up(finger);
        Frame();
    }

    engine::Object& listObject = Box("carousel", {0, 0}, {1000, 300}, nullptr, false);
    engine::Object& content = Box("items", {0, 0}, {1000, 300}, &listObject, false);
    engine::Object& slots = Box("slots", {0, 0}, {1000, 300}, &listObject, false);
    SpecialList* carousel = nullptr;
    std::vector<engine::Object*> items;
    std::vector<std::pair<int, std::string>> reports;
    // The last point Drag touched. Release lifts the finger there, so it has to follow a Drag.
    glm::vec2 finger{0};
};

TEST_F(SpecialListTest, SlotsSetDepthAndScaleAndTheMiddleItemIsToldAtOnce) {
    carousel->SetItem(items, 0);
    // Depth is blended between neighbouring slots. x = 100 is halfway from slot 2 (-100) to slot 3
    // (-50), hence -75; x = 350 is three quarters of the way from -50 to 0, hence -12.5. Past the
    // last slot its own value holds.
    EXPECT_FLOAT_EQ(carousel->DepthAt(100), -75);
    EXPECT_FLOAT_EQ(carousel->DepthAt(350), -12.5);
    EXPECT_FLOAT_EQ(carousel->DepthAt(1000), 0) << "never above the screen";
    EXPECT_FLOAT_EQ(carousel->ScaleAt(100), 0.9f);
    EXPECT_EQ(reports, (std::vector<std::pair<int, std::string>>{{2, "item2"}}));
    // Items beyond the last slot queue up at the slot pitch.
    EXPECT_FLOAT_EQ(X(4), 400);

    reports.clear();
    // The second argument is the slot that takes the first item. Starting at slot 2 puts item 0 in
    // the middle at depth -100, so it is item 0 that is reported.
    carousel->SetItem({items[0], items[1]}, 2);
    EXPECT_EQ(reports, (std::vector<std::pair<int, std::string>>{{0, "item0"}}));
    EXPECT_EQ(items[0]->transform().localPosition(), glm::vec3(0, 0, -100));
}

TEST_F(SpecialListTest, ReleaseSnapsTheNearestItemToTheMiddle) {
    carousel->SetItem(items, 0);
    reports.clear();
    Drag(-260);  // item 3 ends about 60 left of the middle
    float moved = X(2);
    ASSERT_LT(moved, -150) << "the items follow the finger";
    ASSERT_GT(moved, -300);
    EXPECT_FLOAT_EQ(items[3]->transform().localPosition().z, carousel->DepthAt(X(3)));
    Release();
    EXPECT_TRUE(reports.empty()) << "told only when every glide has ended";
    Settle();
    EXPECT_NEAR(X(3), 0, 0.01);
    EXPECT_NEAR(items[3]->transform().localScale().x, 1, 1e-4);
    EXPECT_NEAR(X(2), -200, 0.01);
    EXPECT_NEAR(X(4), 200, 0.01);
    // Item 0 is three places left of item 3, so it rests at -3 * 200 = -600, although the slots
    // end at -400.
    EXPECT_NEAR(X(0), -600, 0.01) << "beyond the first slot it keeps its distance";
    EXPECT_EQ(reports, (std::vector<std::pair<int, std::string>>{{3, "item3"}}));
}

TEST_F(SpecialListTest, TheScreenScalerFactorScalesTheFingersMovement) {
    carousel->SetItem(items, 0);
    carousel->SetScreenScalerFactor(0.5f);
    Drag(-260);
    // These bounds are half of the -150 and -300 used for the same drag without a factor.
    EXPECT_LT(X(2), -75);
    EXPECT_GT(X(2), -150) << "half as far as the finger went";
}

TEST_F(SpecialListTest, PulledTooFarEachWayTheEndItemComesToTheMiddle) {
    carousel->SetItem(items, 0);
    reports.clear();
    // Item 4 starts at 400, so a pull of 900 carries even the last item past the middle and leaves
    // nothing to its right.
    Drag(-900);  // everything left of the middle: the last item comes back to it
    Release();
    Settle();
    EXPECT_NEAR(X(4), 0, 0.01);
    EXPECT_NEAR(X(3), -200, 0.01);
    EXPECT_NEAR(X(2), -400, 0.01);
    EXPECT_NEAR(X(1), -600, 0.01);
    EXPECT_EQ(reports.back(), (std::pair<int, std::string>{4, "item4"}));

    // Item 0 now starts in slot 3 at x = 200. No touch is needed: calling the end of a drag is
    // enough to bring it back to the middle.
    carousel->SetItem(items, 3);  // every item right of the middle
    reports.clear();
    engine::PointerEvent event;
    auto* drag = content.Get<framework::ui::ListItemBehaviour>();
    ASSERT_NE(drag, nullptr);
    drag->OnItemEndDrag(content, event);
    Settle();
    EXPECT_NEAR(X(0), 0, 0.01);
    EXPECT_NEAR(X(2), 400, 0.01);
    EXPECT_NEAR(X(3), 600, 0.01) << "later items keep their spacing";
    EXPECT_NEAR(X(4), 800, 0.01);
    EXPECT_EQ(reports.back(), (std::pair<int, std::string>{0, "item0"}));
}

TEST_F(SpecialListTest, DisabledScrollIgnoresDragsAndFewSlotsDoNothing) {
    carousel->SetItem(items, 0);
    carousel->DisableScroll();
    Drag(-300);
    Release();
    Settle();
    EXPECT_FLOAT_EQ(X(2), 0);

    // Slots are taken off from the end, so the smaller indexes still name the same children. Two
    // slots remain.
    slots.child(4)->SetParent(nullptr);
    slots.child(3)->SetParent(nullptr);
    slots.child(2)->SetParent(nullptr);
    SpecialList& small = Box("small", {0, 0}, {10, 10}).Add<SpecialList>();
    small.SetItem(items, 0);  // no lists: nothing to do
    Frame();
}

}  // namespace
