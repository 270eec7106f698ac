/*
 * Runs paging views, a mesh modifier and several small behaviours in a test world, then reads back
 * positions, meshes and active states. The paging tests build a view with MakePages, which records
 * its scroll rect and collects its page reports. ReleaseAt then imitates a drag by moving the
 * scroll position between the begin and end events. The scroll rect belongs to the view made last,
 * so a test must finish with one view before it makes the next.
 */
#include "actions/effects/page_view.h"
#include "actions/effects/main_camera.h"
#include "actions/effects/ui_behaviours.h"

#include "engine/ui/scrollbar.h"
#include "engine/ui/toggle.h"
#include "support/ui_fixture.h"

namespace {

using namespace engine;
using namespace effects;

class PageViewTest : public test::UiFixture {
protected:
    // A 100-unit-wide view with `pages` pages and a toggle for each.
    PageView& MakePages(int pages) {
        Object& view = Box("pages", {0, 0}, {100, 80});
        // Kept inactive until content and toggleList are set. The tests read posList right after
        // this method with no frame between, so the pages must already be in place when the view
        // is activated.
        view.SetActive(false);  // fields first, as a template sets them
        Object& content = world.CreateObject("content", &view, true);
        content.rect()->SetPivot({0, 0.5f});
        content.rect()->SetAnchors({0, 0.5f}, {0, 0.5f});
        for (int i = 0; i < pages; ++i) world.CreateObject("page", &content, true);
        Object& toggles = world.CreateObject("dots", canvasObject, true);
        for (int i = 0; i < pages; ++i) world.CreateObject("dot", &toggles, true).Add<Toggle>();
        auto& scroll = view.Add<ScrollRect>();
        scroll.content = &content;
        scroll.vertical = false;
        // Without inertia, no leftover drag speed competes with the snap whose end position the
        // tests measure.
        scroll.inertia = false;
        auto& pageView = view.Add<PageView>();
        pageView.content = &content;
        pageView.toggleList = &toggles;
        view.SetActive(true);
        // Hooked up after activation, so `changes` holds reports from the test's own drags and
        // jumps and none from start-up.
        pageView.OnPageChanged = [this](int page) { changes.push_back(page); };
        scrollRect = &scroll;
        return pageView;
    }
    // Takes the drag length from the scroll position alone, as the event carries no coordinates.
    // `view` must be the one made last, because the position is set on the shared scrollRect.
    void ReleaseAt(PageView& view, float from, float to) {
        scrollRect->SetNormalizedPosition(from, 0);
        PointerEvent event;
        view.OnBeginDrag(event);
        scrollRect->SetNormalizedPosition(to, 0);
        view.OnEndDrag(event);
    }
    float Position() const { return scrollRect->normalizedPosition().x; }
    ScrollRect* scrollRect = nullptr;
    std::vector<int> changes;
};

TEST_F(PageViewTest, SnapsToTheNearestPageAfterADrag) {
    PageView& view = MakePages(4);
    ASSERT_EQ(view.posList.size(), 4u);
    // Pages are spread evenly over 0 to 1, page i at i / (count - 1): 0, 1/3, 2/3 and 1 for four
    // pages.
    EXPECT_FLOAT_EQ(view.posList[1], 1.0f / 3);
    EXPECT_FLOAT_EQ(view.posList[3], 1);

    struct Case {
        float from, to, sensitivity;
        int page;
    };
    // With sensitivity 0 the nearest page wins: 0.45 is 0.12 from page 1 and 0.22 from page 2.
    // Sensitivity carries the release onward in the drag's direction: 0.4 by itself is nearest
    // page 1, but the drag of 0.2 takes it to page 2. The last case would overshoot the end and
    // stays on page 3.
    for (Case c :
         {Case{0, 0.45f, 0, 1}, Case{0, 0.55f, 0, 2}, Case{0.2f, 0.4f, 1, 2}, Case{0.2f, 0.9f, 5, 3}}) {
        view.sensitivity = c.sensitivity;
        ReleaseAt(view, c.from, c.to);
        EXPECT_EQ(view.getCurrentPageIndex(), c.page) << c.from << " to " << c.to;
        for (int i = 0; i < 16; ++i) Frame();
        EXPECT_NEAR(Position(), view.posList[size_t(c.page)], 1e-4) << "snapped within 0.25 s";
        EXPECT_TRUE(view.stopMove);
    }
    // Page 2 is listed twice because the third drag ends on the page that was already current, and
    // that is reported too.
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 2, 3}));
    auto* dots = view.toggleList.get();
    EXPECT_TRUE(dots->child(3)->Get<Toggle>()->isOn);
}

TEST_F(PageViewTest, JumpsToAPageAndIgnoresOthers) {
    PageView& view = MakePages(4);
    view.pageTo(2);
    // Read without running a frame, so the jump is immediate, unlike the snap after a drag.
    EXPECT_NEAR(Position(), 2.0f / 3, 1e-4);
    // One past the last page and one below the first: neither moves the view nor reports a change.
    view.pageTo(4);
    view.pageTo(-1);
    EXPECT_EQ(view.getCurrentPageIndex(), 2);
    EXPECT_EQ(changes, (std::vector<int>{2}));
}

TEST_F(PageViewTest, OnePageSitsAtZeroAndNoPagesIgnoreDrags) {
    PageView& one = MakePages(1);
    ASSERT_EQ(one.posList.size(), 1u);
    EXPECT_EQ(one.posList[0], 0) << "no division by zero";
    PageView& none = MakePages(0);
    // scrollRect now belongs to the empty view, whose index stays at -1 because there is no page
    // to snap to.
    ReleaseAt(none, 0, 0.5f);
    EXPECT_EQ(none.getCurrentPageIndex(), -1);
}

// A graphic with one vertex above and one below its origin.
class TwoPoints : public Graphic {
    COMPONENT(TwoPoints, Graphic)
public:
    void PopulateMesh(MeshBuilder& mesh) override {
        mesh.vertices = {Vertex({0, 10}, {0, 0}), Vertex({4, -5}, {0, 0})};
    }
};
DEFINE_COMPONENT(TwoPoints);

TEST_F(PageViewTest, ItalicLeansVerticesAboveTheOriginRight) {
    Object& label = Box("title", {0, 0}, {100, 40}, nullptr, false);
    auto& graphic = label.Add<TwoPoints>();
    auto& italic = label.Add<Italic>();
    italic.slope = 2;
    // The sideways shift is slope * y / 10: the vertex at y = 10 moves from 0 to 2, and the one at
    // y = -5 moves back from 4 to 3.
    EXPECT_FLOAT_EQ(graphic.Mesh().vertices[0].position.x, 2);
    EXPECT_FLOAT_EQ(graphic.Mesh().vertices[1].position.x, 3);
    italic.slope = 4;  // a changed slope rebuilds the mesh
    EXPECT_FLOAT_EQ(graphic.Mesh().vertices[0].position.x, 4);
    italic.SetEnabled(false);
    EXPECT_FLOAT_EQ(graphic.Mesh().vertices[0].position.x, 0);
}

TEST_F(PageViewTest, SmallBehaviours) {
    Object& holder = Box("coins", {0, 0}, {10, 10}, nullptr, false);
    Object& coin = world.CreateObject("coin", &holder, true);
    int told = 0;
    holder.Add<AutoDestroyIfNoChild>().destroyCallback = [&] { ++told; };
    // The Ref turns false once the holder is destroyed, which a plain reference could not show.
    Ref<Object> alive = &holder;
    Frame();
    world.Destroy(coin);
    Frame();
    // The holder outlives the frame after its last child was destroyed and goes within the next
    // two, with the callback run once.
    EXPECT_TRUE(alive);
    Frame();
    Frame();
    EXPECT_FALSE(alive);
    EXPECT_EQ(told, 1);

    auto& bar = Box("bar", {0, 0}, {10, 100}).Add<Scrollbar>();
    bar.object().Add<ConstScrollbarSize>().constSize = 0;
    bar.SetSize(0.7f);
    Frame();
    // The 0.7 set before the frame is overwritten, so constSize wins over the scrollbar's own
    // changes.
    EXPECT_EQ(bar.size, 0);

    // A static hook shared by the whole program, so it is cleared again right after use. While it
    // returns true, adding the component hides the object at once; with no hook the object stays
    // active.
    AutoInvalid::isInConfirm = [] { return true; };
    Object& shop = Box("review_hidden", {0, 0}, {10, 10});
    shop.Add<AutoInvalid>();
    AutoInvalid::isInConfirm = nullptr;
    EXPECT_FALSE(shop.activeSelf());
    Object& other = Box("shown", {0, 0}, {10, 10});
    other.Add<AutoInvalid>();
    EXPECT_TRUE(other.activeSelf());
}

TEST_F(PageViewTest, DragItemTracksThePointerInTheWorld) {
    Object& cameraObject = world.CreateObject("camera");
    cameraObject.SetTag(kMainCameraTag);
    cameraObject.Add<Camera>();  // 375 units above and below the centre of the 1334 x 750 screen
    auto& drag = world.CreateObject("drag").Add<DragItem>();
    // Screen y runs downwards, so 50 pixels above the centre becomes y = +50 in the world. 750
    // pixels show 2 * 375 units, which makes one pixel one unit.
    Down({667 + 100, 375 - 50});
    Frame();
    EXPECT_TRUE(drag.isMouseDown);
    EXPECT_NEAR(drag.lastMousePosition.x, 100, 1e-2);
    EXPECT_NEAR(drag.lastMousePosition.y, 50, 1e-2);
    Up({667 + 100, 375 - 50});
    Frame();
    EXPECT_FALSE(drag.isMouseDown);
    // Letting go clears the stored position as well as the flag.
    EXPECT_EQ(drag.lastMousePosition, glm::vec3(0));
}

}  // namespace
