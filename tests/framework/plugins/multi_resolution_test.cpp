/*
 * Checks that a camera pose is chosen or blended by the shape of the screen, and that objects are
 * hidden by graphic level. The fixture gives each stored screen shape a pose numbered by its place
 * in the list, so the resulting x coordinate tells which items were used. The screen size is
 * global input state, which the fixture resets when it is done.
 */
#include "framework/plugins/multi_resolution.h"

#include "engine/input/input_events.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "framework/core/graphic_level_behaviour.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace framework::plugins {
namespace {

class MultiResolution : public ::testing::Test {
protected:
    MultiResolution() {
        auto& holder = world.CreateObject("setting");
        setting = &holder.Add<MultiResolutionSetting>();
        int n = 0;
        for (auto* item : setting->items()) {
            item->position = glm::vec3(float(++n), 0, 0);  // 1 for the narrowest shape, 8 for the widest
            item->fov_or_size = 100.0f * float(n);
        }
        // These two neighbours, second and third in the list, are the pair that the blended case
        // falls between.
        setting->_1280x800.rotation = {0, 10, 0};
        setting->_1136x640.rotation = {0, 20, 0};
    }
    // The screen size outlives the test, and later ones would otherwise start with the last shape
    // tried.
    ~MultiResolution() override { engine::Input().screenSize = {1334, 750}; }

    glm::vec3 PoseFor(glm::ivec2 screen) {
        engine::Input().screenSize = screen;
        setting->MakeApply(&camera);
        return camera.transform().localPosition();
    }

    // Declared before camera, whose initializer needs it.
    engine::World world;
    engine::Object& camera = world.CreateObject("camera");
    MultiResolutionSetting* setting = nullptr;
};

TEST_F(MultiResolution, ItemsSortedByScreenShape) {
    std::vector<float> ratios;
    for (auto* item : setting->items()) ratios.push_back(item->ratio);
    // The search for neighbouring shapes and the numbering in the fixture both rest on this order.
    EXPECT_TRUE(std::ranges::is_sorted(ratios));
    EXPECT_EQ(setting->items().front(), &setting->_1024x768);
    EXPECT_EQ(setting->items()[4], &setting->_1334x750);
    EXPECT_EQ(setting->items().back(), &setting->_2436x1125);
}

TEST_F(MultiResolution, PosesForTheNearestShapes) {
    EXPECT_FLOAT_EQ(PoseFor({1024, 768}).x, 1);   // the narrowest, unchanged
    EXPECT_FLOAT_EQ(PoseFor({2400, 1000}).x, 8);  // wider than all: the widest
    EXPECT_NEAR(PoseFor({1334, 750}).x, 5, 1e-4f);
    // 1.7 lies between 1.6 (1280 x 800, item 2) and 1.775 (1136 x 640, item 3), 0.571 of the way
    // along, so x is about 2.571 and the turn about 15.7 degrees.
    EXPECT_NEAR(PoseFor({1700, 1000}).x, 2 + (1.7f - 1.6f) / 0.175f, 1e-4f);
    glm::vec3 turn = camera.transform().localEulerAngles();
    EXPECT_NEAR(turn.y, 10 + 10 * (0.1f / 0.175f), 0.05f);
    EXPECT_EQ(camera.transform().localScale(), glm::vec3(1));  // a pose without a camera: no size set

    auto& lens = camera.Add<engine::Camera>();
    PoseFor({1024, 768});
    EXPECT_FLOAT_EQ(lens.orthographicSize, 100);
    lens.orthographic = false;  // a perspective camera takes the value as its field of view
    PoseFor({2400, 1000});
    EXPECT_FLOAT_EQ(lens.fieldOfView, 800);
    // Still the 100 from the first pose: in perspective only the field of view is written.
    EXPECT_FLOAT_EQ(lens.orthographicSize, 100);
}

TEST(MultiResolutionBlend, RotationsComeBackInOneTurn) {
    // The items have ratios 1 and 2, so 1.5 is halfway. From 350 to 10 degrees the short way leads
    // through 0, where a plain average would face backwards at 180.
    MultiResolutionSetting::SettingItem a(1, 1), b(2, 1);
    a.rotation = {0, 350, 0};
    b.rotation = {0, 10, 0};
    auto mid = MultiResolutionSetting::LerpItem(a, b, 1.5f);
    EXPECT_NEAR(mid.rotation.y, 0, 0.05f);
    EXPECT_GE(mid.rotation.x, 0);
    // A blended item stands for no screen shape of its own.
    EXPECT_EQ(mid.ratio, 0);
}

// Registers itself on construction, so from then on it decides for each behaviour that asks.
// Levels 0 and 1 stay visible and higher ones are refused.
class Refuser : public GraphicSettingPerformerBase {
public:
    Refuser() { Register(); }
    bool QueryActivityByGraphicLevel(const GraphicLevelBehaviour& b) override { return b.glLevel <= 1; }
};

TEST(GraphicLevels, HiddenOnlyWhenThePerformerRefuses) {
    engine::World world;
    auto& free = world.CreateObject("free");
    // Has to be created before the performer exists, to show that an object is left active when
    // nobody decides.
    free.Add<GraphicLevelBehaviour>();
    EXPECT_TRUE(free.activeSelf());  // no performer
    Refuser performer;
    auto& low = world.CreateObject("low");
    // Kept inactive so that the level is set before activation asks the performer.
    low.SetActive(false);
    low.Add<GraphicLevelBehaviour>().glLevel = 1;
    auto& high = world.CreateObject("high");
    high.SetActive(false);
    auto& level = high.Add<GraphicLevelBehaviour>();
    // The default level of 3 is above the limit of 1, so this object is refused without further
    // setup.
    EXPECT_EQ(level.glLevel, 3);
    low.SetActive(true);
    high.SetActive(true);  // created at its first activation, and refused
    EXPECT_TRUE(low.activeSelf());
    EXPECT_FALSE(high.activeSelf());
    level.SetBVisible(false);
    EXPECT_FALSE(level.BVisible());
}

}  // namespace
}  // namespace framework::plugins
