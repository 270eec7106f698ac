/*
 * Tries the helpers that act on live scene objects: placement, layers, tints, cameras and touches.
 * The fixture supplies the world, simple boxes and simulated fingers. Removed children and finger
 * events are checked only after Frame has run, so the calls to it between the steps are part of
 * each test.
 */
#include "playerdata/data/scene_util.h"

#include "engine/render/camera.h"
#include "support/ui_fixture.h"

#include <glm/gtc/quaternion.hpp>

namespace {

using test::PlainGraphic;

class SceneUtilTest : public test::UiFixture {};

TEST_F(SceneUtilTest, PlacementLayersAndChildren) {
    engine::Object& a = world.CreateObject("a");
    engine::Object& b = world.CreateObject("b");
    b.transform().SetLocalPosition({1, 2, 3});
    b.transform().SetLocalRotation(glm::angleAxis(0.5f, glm::vec3(0, 0, 1)));
    b.transform().SetLocalScale(2);
    // The first argument is the one written to: a takes over the placement of b.
    playerdata::CopyTransform(a.transform(), b.transform());
    EXPECT_EQ(a.transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(a.transform().localRotation(), b.transform().localRotation());
    EXPECT_EQ(a.transform().localScale(), glm::vec3(2));
    playerdata::ResetTransform(a.transform());
    EXPECT_EQ(a.transform().localPosition(), glm::vec3(0));
    EXPECT_EQ(a.transform().localScale(), glm::vec3(1));

    engine::Object& child = world.CreateObject("child", &a);
    engine::Object& grandchild = world.CreateObject("grandchild", &child);
    // Hidden on purpose, since the layer has to reach inactive descendants too.
    grandchild.SetActive(false);
    playerdata::SetLayerRecursive(a, 5);
    EXPECT_EQ(a.layer(), 5);
    EXPECT_EQ(grandchild.layer(), 5);

    playerdata::DestroyChildren(a);
    Frame();
    EXPECT_EQ(a.childCount(), 0u);
}

TEST_F(SceneUtilTest, AlphaAndGreyReachHiddenChildrenOnlyWhenAsked) {
    engine::Object& panel = Box("panel", {0, 0}, {100, 100});
    engine::Object& icon = Box("icon", {0, 0}, {10, 10}, &panel);
    icon.SetActive(false);
    icon.Get<PlainGraphic>()->SetColor({1, 0, 0, 1});

    playerdata::SetUIAlpha(&panel, 0.5f, false);
    // Without the last flag the hidden icon keeps its alpha of 1; with it, the icon follows the
    // panel. The icon's red is left alone in both cases.
    EXPECT_EQ(panel.Get<PlainGraphic>()->color.a, 0.5f);
    EXPECT_EQ(icon.Get<PlainGraphic>()->color.a, 1);
    playerdata::SetUIAlpha(&panel, 0.25f, true);
    EXPECT_EQ(icon.Get<PlainGraphic>()->color.a, 0.25f);
    // A null object must pass without a crash.
    playerdata::SetUIAlpha(nullptr, 0, true);

    playerdata::SetGrayUI(&panel, true, true, false);
    engine::Color grey = icon.Get<PlainGraphic>()->color;
    EXPECT_EQ(grey.r, grey.g);
    // The icon is pure red, so its grey is red's share alone, 0.299 * 1. Alpha is not part of the
    // greying and stays at the 0.25 set above.
    EXPECT_NEAR(grey.r, 0.299f, 1e-5);
    EXPECT_EQ(grey.a, 0.25f);
    playerdata::SetGrayUI(&panel, true, true, false);  // a second greying remembers the first colours
    playerdata::SetGrayUI(&panel, false, true, true);
    // Had the second greying stored the colour it found, this would be the 0.299 grey instead of
    // red. Alpha still has the later value of 0.25, not the 1 the icon began with.
    EXPECT_EQ(icon.Get<PlainGraphic>()->color, (engine::Color{1, 0, 0, 0.25f}));
}

TEST_F(SceneUtilTest, CamerasByNameAndWorldPointsOnACanvas) {
    world.CreateObject("Main").Add<engine::Camera>();
    engine::Object& off = world.CreateObject("UICamera");
    off.Add<engine::Camera>().SetEnabled(false);
    EXPECT_TRUE(playerdata::FindCamera(world, "Main"));
    EXPECT_FALSE(playerdata::FindCamera(world, "UICamera"));  // only enabled ones count
    EXPECT_FALSE(playerdata::FindCamera(world, "Missing"));

    engine::Object& panel = Box("panel", {100, 50}, {200, 200});
    // The result is measured from the panel's own position: 130 - 100 = 30 and 40 - 50 = -10.
    glm::vec2 local = playerdata::WorldToCanvasPosition(*panel.rect(), glm::vec3(130, 40, 0));
    EXPECT_NEAR(local.x, 30, 0.01);
    EXPECT_NEAR(local.y, -10, 0.01);
    engine::Object& loose = world.CreateObject("loose", nullptr, true);
    // This rectangle has no parent and so lies on no canvas; the answer is then zero, not the
    // point passed in.
    EXPECT_EQ(playerdata::WorldToCanvasPosition(*loose.rect(), glm::vec3(5, 5, 0)), glm::vec2(0));
}

TEST_F(SceneUtilTest, TouchesAreTheFingersDownAndThoseJustLifted) {
    // An unusual starting value, to show that a failed GetTouchPos leaves the caller's variable as
    // it was.
    glm::vec3 at{7, 7, 7};
    Frame();
    EXPECT_FALSE(playerdata::HasAnyTouch(world));
    EXPECT_FALSE(playerdata::GetTouchPos(world, at));
    EXPECT_EQ(at, glm::vec3(7));

    Down({40, 60}, 2);
    Frame();
    EXPECT_TRUE(playerdata::HasAnyTouch(world));
    EXPECT_FALSE(playerdata::IsTouchUp(world));
    EXPECT_TRUE(playerdata::GetTouchPos(world, at));
    EXPECT_EQ(at, glm::vec3(40, 60, 0));

    // Both events fall into one frame, so a finger just put down and one just lifted are seen
    // together.
    Down({300, 300}, 1);
    Up({40, 60}, 2);
    Frame();
    EXPECT_FALSE(playerdata::IsTouchUp(world));  // one lifted, but another still down
    EXPECT_TRUE(playerdata::GetTouchPos(world, at));
    EXPECT_EQ(at, glm::vec3(300, 300, 0));  // the lower finger comes first

    Up({300, 300}, 1);
    Frame();
    EXPECT_TRUE(playerdata::IsTouchUp(world));
    Frame();
    EXPECT_FALSE(playerdata::HasAnyTouch(world));  // a lift counts for its own frame only
}

}  // namespace
