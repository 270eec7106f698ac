/*
 * Tests camera, layout, sorting and timing components by stepping a world with fixed time steps
 * and reading the result. Most cases set fields on a component, run one or more frames and compare
 * positions, sizes, orders or remaining time. The screen size and the sorting layers are global,
 * so the tests that change them put them back at the end. Pauses are made by setting the clock's
 * time scale to 0.
 */
#include "framework/plugins/camera_components.h"
#include "framework/plugins/layout_components.h"

#include "engine/input/input_events.h"
#include "engine/render/drawable.h"
#include "engine/render/sorting_layer.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

namespace framework::plugins {
namespace {

class CameraShakeTest : public ::testing::Test {
protected:
    CameraShakeTest() {
        // Starting disabled shows that Shake itself has to enable the component, and that it goes
        // back to this state when done.
        shaker.SetEnabled(false);  // idle, as a scene leaves it
        camera.transform().SetLocalPosition({1, 2, -10});
    }
    // Declaration order matters: the camera is created in the world and the shaker is added to the
    // camera by the initialisers below.
    engine::World world;
    engine::Object& camera = world.CreateObject("camera");
    CameraShake& shaker = camera.Add<CameraShake>();
};

TEST_F(CameraShakeTest, ShakesAroundTheRestingPlaceThenRestoresIt) {
    // In 2D use the shake moves x and y and leaves the depth at -10.
    shaker.isUseFor2D = true;
    // With 0.05 seconds and frames of 0.02, time is left at the start of the first three frames
    // (0.05, 0.03, 0.01). The fourth finds it used up and restores the position.
    shaker.Shake(0.05f);
    EXPECT_TRUE(shaker.enabled());
    bool moved = false;
    for (int i = 0; i < 3; ++i) {
        world.Step(0.02);
        glm::vec3 p = camera.transform().localPosition();
        EXPECT_EQ(p.z, -10);
        // The offset stays within a radius of 0.2; the small addition allows for float rounding.
        EXPECT_LE(glm::length(glm::vec2(p) - glm::vec2(1, 2)), 0.2f + 1e-5f);
        moved = moved || glm::vec2(p) != glm::vec2(1, 2);
    }
    EXPECT_TRUE(moved);
    world.Step(0.02);  // run down: back in place and idle
    EXPECT_EQ(camera.transform().localPosition(), glm::vec3(1, 2, -10));
    EXPECT_FALSE(shaker.enabled());
}

TEST_F(CameraShakeTest, AZeroShakeOnlyRecordsAndRestores) {
    // Shake records the resting place at the moment of the call. The move to (5, 5, 5) comes
    // later, so the next frame overwrites it with the recorded position.
    shaker.Shake(0);
    camera.transform().SetLocalPosition({5, 5, 5});  // moved by someone else before the frame
    world.Step(0.02);
    EXPECT_EQ(camera.transform().localPosition(), glm::vec3(1, 2, -10));
    EXPECT_FALSE(shaker.enabled());
}

TEST_F(CameraShakeTest, RunsOnRealTimeDuringAPauseAndIgnoresUnknownAmplitudes) {
    // An unknown amplitude on purpose.
    shaker.SetShake(static_cast<ShakeAmplitude>(3));
    // A value outside the enum starts no shake at all.
    EXPECT_FALSE(shaker.enabled());
    // Game time stands still from here, so the shake can end only if it counts real time.
    world.clock().timeScale = 0;
    shaker.SetShake(ShakeAmplitude::High);
    EXPECT_FLOAT_EQ(shaker.shakeAmount, 0.3f);
    // Seven frames of 0.02 allow at most 0.14 seconds; the loop stops early once the shaker has
    // switched itself off.
    for (int i = 0; i < 7 && shaker.enabled(); ++i) world.Step(0.02);
    EXPECT_FALSE(shaker.enabled());
    EXPECT_EQ(camera.transform().localPosition(), glm::vec3(1, 2, -10));
}

TEST(CameraLookAt, SitsBehindItsTargetFacingIt) {
    engine::World world;
    auto& target = world.CreateObject("target");
    target.transform().SetPosition({3, 0, 0});
    auto& camera = world.CreateObject("camera");
    auto& look = camera.Add<CameraLookAt>();
    look.LookAt.Reset(&target);
    look._angleY = 90;
    world.Step(0.02);
    // With _distance still at its initial value the camera sits on the target itself, whatever the
    // angle.
    EXPECT_NEAR(glm::distance(camera.transform().position(), glm::vec3(3, 0, 0)), 0, 1e-5f);
    // Two units along -x from the target at x = 3 puts the camera at x = 1.
    look._distance = 2;
    world.Step(0.02);
    glm::vec3 p = camera.transform().position();
    EXPECT_NEAR(p.x, 1, 1e-5f);  // (0, 0, -1) turned 90 degrees about y points along -x
    EXPECT_NEAR(p.z, 0, 1e-5f);
}

struct ScreenCase {
    glm::ivec2 screen;
    float factor;
};

TEST(ScreenShapeScalers, EnlargeOnlyOnNarrowerScreens) {
    // The reference shape is 1334 / 750, about 1.779. A 1024 by 768 screen is 1.333, and 1.779 /
    // 1.333 gives the factor 1.334; the wider 2000 by 750 screen keeps 1.
    for (auto c : {ScreenCase{{1334, 750}, 1}, ScreenCase{{2000, 750}, 1}, ScreenCase{{1024, 768}, 1.334f}}) {
        engine::World world;
        engine::Input().screenSize = c.screen;
        auto& root = world.CreateObject("canvas", nullptr, true);
        root.Add<engine::CanvasScaler>();
        auto& back = world.CreateObject("back", &root, true);
        back.rect()->SetSizeDelta({100, 50});
        back.Add<UIBackgroundScaler>();
        auto& zoom = world.CreateObject("zoom", &root, true);
        zoom.Add<UIZoomScaler>();
        world.Step(0.02);
        // The background grows through its size, here from 100 to about 133.4, while the zoom
        // scaler changes the local scale and leaves the size alone.
        EXPECT_NEAR(back.rect()->size().x, 100 * c.factor, 1e-3f);
        EXPECT_NEAR(zoom.transform().localScale().y, c.factor, 1e-5f);
    }
    engine::Input().screenSize = {1334, 750};
}

class Shape : public engine::Drawable {
    COMPONENT(Shape, engine::Drawable)

public:
    void Draw(engine::Batcher&) override {}
};
DEFINE_COMPONENT(Shape);

TEST(SetSortingLayer, SetsOrAddsTheOrder) {
    engine::World world;
    auto& root = world.CreateObject("root");
    auto& a = world.CreateObject("a", &root).Add<Shape>();
    auto& hidden = world.CreateObject("b", &root);
    auto& b = hidden.Add<Shape>();
    // The sorter must reach drawings on inactive children as well, so this one is hidden before
    // the sorter runs.
    hidden.SetActive(false);
    b.sortingOrder = 3;
    auto& sorter = root.Add<SetSortingLayer>();
    sorter.orderInLayer = 5;
    // Adding keeps the relative orders: 0 + 5 = 5 and 3 + 5 = 8. Without it, both drawings get the
    // same order, as the second half shows.
    sorter.addOrderTo = true;
    world.Step(0.02);
    EXPECT_EQ(a.sortingOrder, 5);
    EXPECT_EQ(b.sortingOrder, 8);
    sorter.addOrderTo = false;
    sorter.ResetOrder(2);
    EXPECT_EQ(a.sortingOrder, 2);
    EXPECT_EQ(b.sortingOrder, 2);
}

TEST(SetSortingLayer, MovesItsDrawingsOntoTheNamedLayerOverTheDefaultOne) {
    // The default layer comes first with ID 0, so the one named here gets ID 1.
    engine::SortingLayer::SetLayers({"Effects"});
    engine::World world;
    auto& root = world.CreateObject("root");
    auto& under = world.CreateObject("under").Add<Shape>();
    // A high order on the default layer, to show that the layer outweighs it.
    under.sortingOrder = 9;
    auto& over = world.CreateObject("over", &root).Add<Shape>();
    auto& canvas = world.CreateObject("canvas", &root).Add<engine::Canvas>();
    auto& sorter = root.Add<SetSortingLayer>();
    sorter.sortingLayerName = "Effects";
    sorter.setCanvas = true;
    world.Step(0.02);
    EXPECT_EQ(over.sortingLayerID, 1);
    EXPECT_EQ(canvas.sortingLayerID, 1);
    // A later layer draws over an earlier one, whatever the orders.
    EXPECT_EQ(engine::Drawable::Collect(world, ~0), (std::vector<engine::Drawable*>{&under, &over}));

    std::vector<std::string> warnings;
    engine::log::SinkScope sink{[&](engine::log::Level level, std::string_view text) {
        if (level == engine::log::Level::Warning) warnings.emplace_back(text);
    }};
    // An unknown layer name logs a warning and keeps the layer already set, but the new order is
    // still applied.
    sorter.sortingLayerName = "Nowhere";
    sorter.ResetOrder(4);
    EXPECT_EQ(over.sortingLayerID, 1);
    EXPECT_EQ(over.sortingOrder, 4);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("'Nowhere'"), std::string::npos);
    engine::SortingLayer::SetLayers({});
}

TEST(FXLifeTime, CountsDownGameTimeAndDestroysAtTheEnd) {
    engine::World world;
    auto& effect = world.CreateObject("effect");
    auto& life = effect.Add<FXLifeTime>();
    life.lifeTime = 1;
    auto& kept = world.CreateObject("kept").Add<FXLifeTime>();
    kept.lifeTime = 0.5f;
    kept.autoDestory = false;
    // The handle does not keep the object alive and turns false on its destruction. After that the
    // references effect and life must not be used, so the last check goes through the handle.
    engine::Ref<engine::Object> handle(effect);
    world.Step(0.25);
    world.Step(0.25);
    // Two steps of 0.25 have run but only one is counted, leaving 1 - 0.25 = 0.75; the first frame
    // starts the countdown.
    EXPECT_NEAR(life.getLeftTime(), 0.75f, 1e-5f);  // the time left, not the time gone
    world.clock().timeScale = 0;
    world.Step(0.25);  // a pause does not count
    EXPECT_NEAR(life.getLeftTime(), 0.75f, 1e-5f);
    world.clock().timeScale = 1;
    // Three counted steps use up the remaining 0.75, and the fourth leaves room for the
    // destruction to happen.
    for (int i = 0; i < 4; ++i) world.Step(0.25);
    EXPECT_FALSE(handle);
    EXPECT_EQ(kept.getLeftTime(), 0);  // never below 0
    EXPECT_TRUE(kept.object().activeSelf());
}

TEST(AutoDeactive, EachEnablingRestartsTheWait) {
    engine::World world;
    auto& banner = world.CreateObject("banner");
    auto& auto_off = banner.Add<AutoDeactive>();
    auto_off.timeLength = 1;
    world.Step(0.3);
    world.Step(0.3);
    // By now 0.6 seconds have passed. If the wait were not restarted, the next two steps would
    // bring it to 1.2 and hide the banner too early.
    auto_off.SetEnabled(false);
    auto_off.SetEnabled(true);
    world.Step(0.3);
    world.Step(0.3);
    EXPECT_TRUE(banner.activeSelf());
    // These two steps bring the time since re-enabling from 0.6 to 1.2, past the length of 1.
    world.Step(0.3);
    world.Step(0.3);
    EXPECT_FALSE(banner.activeSelf());
}

}  // namespace
}  // namespace framework::plugins
