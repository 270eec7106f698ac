// What stands on each kitchen's counter, at its lowest and highest grade, on
// the screen shapes the game meets: no picture is cut by any edge of the
// screen, so that no machine, pot, dish or prop stands half off it, and none
// stands against the side of the screen, as if pushed off the counter. The
// counter's own boards and the floor under it may run off the bottom (the
// counter reaches the bottom on a 4:3 screen); they are left out here.

#include "stores/panel_layout.h"

#include "engine/ui/image.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using test::Area;

class CounterOnScreen : public test::PanelLayoutFixture {
protected:
    // The pictures that show: tap areas and washes of light have no picture of their own.
    void Pictures(const engine::Object& object, std::vector<Area>& found) const {
        if (!object.activeInHierarchy() || object.name() == "counter") return;
        if (const auto* image = object.Get<engine::Image>();
            image && image->enabled() && image->sprite && image->color.a > 0 && object.rect())
            found.push_back(AreaOf(object, object.name()));
        for (const auto& child : object.children()) Pictures(*child, found);
    }
};

TEST_F(CounterOnScreen, NoPictureOnTheCounterIsCutByAnEdgeOfTheScreen) {
    for (const test::StallPanel& stall : StallPanels()) {
        for (glm::vec2 shape : test::kScreenShapes) {
            for (int grade : {1, 3}) {
                grades.clear();
                everyGrade = grade;
                engine::Object& panel = OpenPanel(stall, shape, false);
                std::vector<Area> pictures;
                Pictures(*kitchen, pictures);
                // A picture wholly beyond an edge is scenery for a wider screen; one
                // unit covers the rounding of a picture set flush with an edge.
                const glm::vec2 edge = shape / 2.0f + 1.0f;
                constexpr float kClearOfSide = 12;
                for (const Area& picture : pictures) {
                    if (picture.Outside(shape)) continue;
                    EXPECT_TRUE(picture.low.x >= -edge.x && picture.high.x <= edge.x)
                        << picture.Where() << " is cut by the side of the screen, in " << stall.store
                        << " at " << test::ShapeName(shape) << ", grade " << grade;
                    EXPECT_TRUE(picture.low.x >= kClearOfSide - shape.x / 2 &&
                                picture.high.x <= shape.x / 2 - kClearOfSide)
                        << picture.Where() << " stands against the side of the screen, in " << stall.store
                        << " at " << test::ShapeName(shape) << ", grade " << grade;
                    EXPECT_TRUE(picture.low.y >= -edge.y && picture.high.y <= edge.y)
                        << picture.Where() << " is cut by the top or bottom of the screen, in " << stall.store
                        << " at " << test::ShapeName(shape) << ", grade " << grade;
                }
                ClosePanel(panel);
            }
        }
    }
}

// On a screen taller than the design's, the stations keep to the counter's
// front as they do at 16:9: the lowest of them stands about as far above the
// bottom of what shows of the counter as on the design screen, not high up
// with a band of bare counter under it.
TEST_F(CounterOnScreen, TheLowestStationStandsAtTheCountersFrontOnEveryShape) {
    // How far above the bottom the front row's feet may stand: their ground shadows and the counter's lip.
    constexpr float kFrontGap = 40;
    for (const test::StallPanel& stall : StallPanels()) {
        for (glm::vec2 shape : test::kScreenShapes) {
            grades.clear();
            everyGrade = 3;
            engine::Object& panel = OpenPanel(stall, shape, false);
            std::vector<Area> pictures;
            Pictures(*kitchen, pictures);
            float lowest = 1e9f;
            for (const Area& picture : pictures)
                if (!picture.Outside(shape)) lowest = std::min(lowest, picture.low.y);
            // What shows of the counter ends at its front or at the screen's bottom.
            const float floor = std::max(AreaOf(*kitchen->Find("counter"), "counter").low.y, -shape.y / 2);
            EXPECT_LE(lowest - floor, kFrontGap)
                << "the lowest station stands " << int(lowest - floor)
                << " units above the counter's front, in " << stall.store << " at " << test::ShapeName(shape);
            ClosePanel(panel);
        }
    }
}

}  // namespace
