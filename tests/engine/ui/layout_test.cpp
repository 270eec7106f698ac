/*
 * Checks the rectangles that rows, columns, grids and the content size fitter give to their
 * children. Most tests build a panel, set up a layout, call ForceRebuild and compare each child
 * with numbers worked out by hand. Placed turns every result into offsets from the parent's
 * upper-left corner, so the expected values read like a page. The last test leaves the work to
 * ordinary frames instead, to cover the layout phase and when it leaves children alone.
 */
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/linear_layout.h"
#include "support/ui_fixture.h"

#include <vector>

namespace {

using engine::Alignment;
using engine::Object;

// Upper-left corner and size of a child inside its parent, y down from the parent's top.
glm::vec4 Placed(const Object& child) {
    glm::vec4 parent = child.parent()->rect()->rect();
    auto corners = child.rect()->WorldCorners();
    glm::vec3 upperLeft = child.parent()->transform().InverseTransformPoint(corners[1]);
    glm::vec2 size = child.rect()->size();
    // The parent's rect is x, y, width, height with y at its bottom, so y + height is the top
    // edge. In a parent of (-150, -100, 300, 200), a corner at (-140, 95) becomes (10, 5).
    return {upperLeft.x - parent.x, parent.y + parent.w - upperLeft.y, size.x, size.y};
}

struct LinearCase {
    const char* name;
    bool vertical;
    Alignment alignment;
    // Each flag is applied to width and height alike.
    bool control, expand;
    std::vector<glm::vec4> expected;  // x, y from the top left, width, height
};

class LayoutTest : public test::UiFixture {
protected:
    // A 300 x 200 panel with three children of 40 x 30 (preferred 50 x 20 when controlled).
    Object& Panel(std::vector<Object*>& children) {
        Object& panel = Box("panel", {0, 0}, {300, 200}, nullptr, false);
        for (int i = 0; i < 3; ++i) {
            Object& child = Box("child", {0, 0}, {40, 30}, &panel, false);
            auto& element = child.Add<engine::LayoutElement>();
            // Differs from the child's real 40 x 30 on purpose, so the result shows whether the
            // layout took over the size or kept it.
            element.preferred = {50, 20};
            children.push_back(&child);
        }
        return panel;
    }
};

TEST_F(LayoutTest, RowsAndColumnsPlaceChildrenExactly) {
    // Padding leaves 280 x 190 of the 300 x 200 panel. The centred row is 3 * 40 + 2 * 10 = 140
    // wide, so it starts at 10 + (280 - 140) / 2 = 80. The controlled row is 170 wide and ends at
    // 290, so it starts at 120. Expanded children share 280 - 20 = 260, which is 86.67 each; in
    // the column they share 190 - 20 = 170, which is 56.67 each.
    const std::vector<LinearCase> cases = {
        {"row, upper left",
         false,
         Alignment::UpperLeft,
         false,
         false,
         {{10, 5, 40, 30}, {60, 5, 40, 30}, {110, 5, 40, 30}}},
        {"row, centred",
         false,
         Alignment::MiddleCenter,
         false,
         false,
         {{80, 85, 40, 30}, {130, 85, 40, 30}, {180, 85, 40, 30}}},
        {"row, controlled sizes",
         false,
         Alignment::LowerRight,
         true,
         false,
         {{120, 175, 50, 20}, {180, 175, 50, 20}, {240, 175, 50, 20}}},
        {"row, expanded",
         false,
         Alignment::UpperLeft,
         true,
         true,
         {{10, 5, 86.67f, 190}, {106.67f, 5, 86.67f, 190}, {203.33f, 5, 86.67f, 190}}},
        {"column, upper right",
         true,
         Alignment::UpperRight,
         false,
         false,
         {{250, 5, 40, 30}, {250, 45, 40, 30}, {250, 85, 40, 30}}},
        {"column, expanded",
         true,
         Alignment::UpperLeft,
         true,
         true,
         {{10, 5, 280, 56.67f}, {10, 71.67f, 280, 56.67f}, {10, 138.33f, 280, 56.67f}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Object*> children;
        Object& panel = Panel(children);
        // The two layout types are siblings, and the conditional operator finds no common type for
        // them. Casting one branch to the base lets the other convert to it.
        engine::LinearLayout& layout =
            c.vertical ? static_cast<engine::LinearLayout&>(panel.Add<engine::VerticalLayout>())
                       : panel.Add<engine::HorizontalLayout>();
        layout.padding = {10, 10, 5, 5};
        layout.spacing = 10;
        layout.childAlignment = c.alignment;
        layout.controlChildWidth = layout.controlChildHeight = c.control;
        layout.expandChildWidth = layout.expandChildHeight = c.expand;
        // Places the children at once, so no frame has to run before they are measured.
        layout.ForceRebuild();
        for (size_t i = 0; i < children.size(); ++i) {
            glm::vec4 got = Placed(*children[i]);
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(got[k], c.expected[i][k], 0.01f) << "child " << i << " value " << k;
        }
        // Takes the children with it, so the pointers gathered in this round are dead from here
        // on; the next case fills a fresh vector.
        world.DestroyNow(panel);
    }
}

TEST_F(LayoutTest, ShrinksControlledChildrenTowardsTheirMinimum) {
    Object& panel = Box("panel", {0, 0}, {100, 50}, nullptr, false);
    auto& row = panel.Add<engine::HorizontalLayout>();
    row.controlChildWidth = true;
    std::vector<Object*> children;
    for (int i = 0; i < 2; ++i) {
        Object& child = Box("child", {0, 0}, {10, 10}, &panel, false);
        auto& element = child.Add<engine::LayoutElement>();
        element.min = {30, -1};
        element.preferred = {80, -1};
        children.push_back(&child);
    }
    row.ForceRebuild();  // room 100 of preferred 160 and minimum 60: 40 % of the way
    // 30 + 0.4 * (80 - 30) = 50 for each child, so the two fill the 100 exactly and the second
    // starts at 50.
    EXPECT_NEAR(Placed(*children[0]).z, 50, 0.01f);
    EXPECT_NEAR(Placed(*children[1]).x, 50, 0.01f);
}

TEST_F(LayoutTest, GridFillsRowsOrColumnsWithinItsConstraint) {
    struct GridCase {
        const char* name;
        engine::GridAxis axis;
        engine::GridConstraint constraint;
        int count;
        std::vector<glm::vec2> corners;  // of the five children
    };
    // A cell and its gap make steps of 110 across and 60 down. In a width of 250 two columns need
    // 210 and three need 320, so the flexible grid stops at two. A fixed count of three is kept
    // even though it runs past the panel's edge. The vertical axis fills downwards first, so the
    // second child lies under the first.
    const std::vector<GridCase> cases = {
        {"as many columns as fit",
         engine::GridAxis::Horizontal,
         engine::GridConstraint::Flexible,
         0,
         {{0, 0}, {110, 0}, {0, 60}, {110, 60}, {0, 120}}},
        {"three columns",
         engine::GridAxis::Horizontal,
         engine::GridConstraint::FixedColumnCount,
         3,
         {{0, 0}, {110, 0}, {220, 0}, {0, 60}, {110, 60}}},
        {"columns first, two rows",
         engine::GridAxis::Vertical,
         engine::GridConstraint::FixedRowCount,
         2,
         {{0, 0}, {0, 60}, {110, 0}, {110, 60}, {220, 0}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Object& panel = Box("grid", {0, 0}, {250, 400}, nullptr, false);
        auto& grid = panel.Add<engine::GridLayout>();
        grid.cellSize = {100, 50};
        grid.spacing = {10, 10};
        grid.startAxis = c.axis;
        grid.constraint = c.constraint;
        grid.constraintCount = c.count;
        std::vector<Object*> children;
        children.reserve(5);
        // Cells start at 1 x 1, so a measured width of 100 can come from the grid alone.
        for (int i = 0; i < 5; ++i) children.push_back(&Box("cell", {0, 0}, {1, 1}, &panel, false));
        grid.ForceRebuild();
        for (size_t i = 0; i < children.size(); ++i) {
            glm::vec4 got = Placed(*children[i]);
            EXPECT_NEAR(got.x, c.corners[i].x, 0.01f) << i;
            EXPECT_NEAR(got.y, c.corners[i].y, 0.01f) << i;
            EXPECT_NEAR(got.z, 100, 0.01f);
        }
        world.DestroyNow(panel);
    }
}

TEST_F(LayoutTest, FitterSizesTheContentToItsLayoutInTheLayoutPhase) {
    Object& content = Box("content", {0, 0}, {200, 10}, nullptr, false);
    auto& column = content.Add<engine::VerticalLayout>();
    column.spacing = 5;
    column.padding = {0, 0, 10, 10};
    // Just the height follows the content; the width of 200 is left as built.
    content.Add<engine::ContentSizeFitter>().verticalFit = engine::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i) Box("row", {0, 0}, {200, 40}, &content, false);
    Frame();
    // Four rows, three gaps and the padding of 10 at top and bottom make 195, far from the 10 the
    // object started with.
    EXPECT_FLOAT_EQ(content.rect()->size().y, 4 * 40 + 3 * 5 + 20);

    // A hidden child leaves the layout; an animated child is left alone while nothing changes.
    content.child(3)->SetActive(false);
    // The hidden row takes its gap along as well: 195 - 40 - 5 = 150.
    Frame();
    EXPECT_FLOAT_EQ(content.rect()->size().y, 3 * 40 + 2 * 5 + 20);
    // Stands for an animation that moves a child by hand. A layout run again on the next frame
    // would pull x back into the column, so a kept 77 shows that the move alone doesn't trigger
    // one.
    content.child(0)->rect()->SetAnchoredPosition({77, -10});
    Frame();
    EXPECT_FLOAT_EQ(content.child(0)->rect()->anchoredPosition().x, 77);
}

}  // namespace
