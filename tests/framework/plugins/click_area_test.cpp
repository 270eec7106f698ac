/*
 * Checks that a click area enlarges the touchable region of a UI element by adding an invisible
 * child. The child is not made at once but by a task in the system manager's queue, which runs
 * during a world step. The tests therefore add the component, step the world and then look at the
 * element's children. Without a system manager no child is made.
 */
#include "framework/plugins/click_area.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "framework/core/system_manager.h"

#include <gtest/gtest.h>

namespace framework::plugins {
namespace {

class ClickAreaTest : public ::testing::Test {
protected:
    ClickAreaTest() {
        auto& system = world.CreateObject("system").Add<SystemManager>();
        system.startup.bundleCacheReady = [] { return false; };  // only its task queue is wanted
    }
    // A 100 x 40 element at (300, 200) with a label child and a click area.
    ClickArea& Element(int edgeWith = 20, int edgeHeight = 10, float yOffset = 0) {
        engine::Object& element = world.CreateObject("button", nullptr, true);
        auto* rect = element.transform().AsRect();
        rect->SetSize({100, 40});
        rect->SetLocalPosition({300, 200, 0});
        // Gives the element a sibling for the area, so that the order of the children can be
        // checked.
        world.CreateObject("label", &element, true);
        auto& area = element.Add<ClickArea>();
        // Setting the margins after adding the component still works, because the area is only
        // built in a later step.
        area.EdgeWith = edgeWith;
        area.EdgeHeight = edgeHeight;
        area.yOffset = yOffset;
        return area;
    }
    engine::World world;
};

TEST_F(ClickAreaTest, TheAreaCoversTheElementPlusItsMarginsBehindTheOtherChildren) {
    struct Case {
        int edgeWith, edgeHeight;
        float yOffset;
        glm::vec4 corners;  // lower left and upper right, from the element's centre
    };
    // Half the element is 50 x 20. Margins of 20 and 10 give 70 and 30 on each side. In the second
    // case the height stays at 20 and the offset of 8 lifts it, from -12 to 28.
    for (const Case& c : {Case{20, 10, 0, {-70, -30, 70, 30}}, Case{5, 0, 8, {-55, -12, 55, 28}}}) {
        SCOPED_TRACE(::testing::Message() << c.edgeWith << " x " << c.edgeHeight << " up " << c.yOffset);
        engine::Object& element = Element(c.edgeWith, c.edgeHeight, c.yOffset).object();
        EXPECT_EQ(element.childCount(), 1u) << "not before the task queue runs";
        world.Step(1.0 / 60);
        ASSERT_EQ(element.childCount(), 2u);
        // The first child lies behind the later ones, so the label stays on top of the area.
        engine::Object& area = *element.child(0);
        EXPECT_EQ(area.name(), "ClickArea");
        auto corners = area.transform().AsRect()->WorldCorners();
        EXPECT_EQ(glm::vec2(corners[0]), glm::vec2(300, 200) + glm::vec2(c.corners.x, c.corners.y));
        EXPECT_EQ(glm::vec2(corners[2]), glm::vec2(300, 200) + glm::vec2(c.corners.z, c.corners.w));
        auto* graphic = area.Get<NonDrawingGraphic>();
        ASSERT_NE(graphic, nullptr);
        // One unit inside the area's corner is well outside the element itself, so only the margin
        // can take this hit.
        EXPECT_TRUE(graphic->IsHit({300 + c.corners.x + 1, 200 + c.corners.y + 1})) << "beside the element";
        EXPECT_FALSE(graphic->IsHit({300 + c.corners.x - 1, 200}));
        EXPECT_TRUE(graphic->Mesh().indices.empty()) << "draws nothing";

        world.Step(1.0 / 60);
        // Switching the component off and on must not queue a second area.
        element.Get<ClickArea>()->SetEnabled(false);
        element.Get<ClickArea>()->SetEnabled(true);
        world.Step(1.0 / 60);
        EXPECT_EQ(element.childCount(), 2u) << "made once";
        world.DestroyNow(element);
    }
}

TEST_F(ClickAreaTest, AnElementGoneBeforeItsTaskIsReachedGetsNoArea) {
    auto& area = Element();
    // The reference turns false once the object is destroyed, so it can be tested afterwards where
    // a plain pointer would dangle.
    engine::Ref<engine::Object> element(&area.object());
    SystemManager::getInstance()->PostExpensiveTask(
        &world.CreateObject("first"), "destroy the element", [&] { world.DestroyNow(*element); }, 0);
    world.Step(1.0 / 60);
    EXPECT_FALSE(element);
    // An area made without its parent would show up among the scene's roots.
    for (auto& root : world.activeScene().roots()) EXPECT_NE(root->name(), "ClickArea");
}

TEST_F(ClickAreaTest, WithoutASystemManagerTheElementKeepsItsOwnArea) {
    // Must come before the element is created, so that its click area finds no queue.
    world.DestroyNow(SystemManager::getInstance()->object());
    engine::Object& element = Element().object();
    world.Step(1.0 / 60);
    // The one child is the label.
    EXPECT_EQ(element.childCount(), 1u);
}

}  // namespace
}  // namespace framework::plugins
