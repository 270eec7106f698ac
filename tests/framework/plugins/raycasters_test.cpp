/*
 * Checks that raycaster components switch input on and off for a canvas or for the colliders a
 * camera sees, and that sort layers decide the order of collider hits. The canvas test taps a
 * button and counts clicks. The physics tests put overlapping colliders at one point and compare
 * the names that a raycast returns, topmost first.
 */
#include "framework/plugins/raycasters.h"

#include "engine/input/collider_2d.h"
#include "engine/input/raycast.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "support/ui_fixture.h"

namespace framework::plugins {
namespace {

class Raycasters : public test::UiFixture {};

TEST_F(Raycasters, ADisabledRaycasterTurnsItsCanvasInputOff) {
    auto& raycaster = canvasObject->Add<ZuvGraphicRaycaster>();
    engine::Object& button = Box("button", {0, 0}, {100, 100});
    int clicks = 0;
    auto connection = button.Add<engine::Button>().onClick.Connect([&] { ++clicks; });
    Tap(button);
    raycaster.SetEnabled(false);
    Tap(button);
    EXPECT_EQ(clicks, 1);
    // The raycaster is switched on while its canvas is inactive, and the change must have taken
    // effect once the canvas is shown again.
    canvasObject->SetActive(false);
    raycaster.SetEnabled(true);  // switched while hidden
    canvasObject->SetActive(true);
    Tap(button);
    EXPECT_EQ(clicks, 2);
    // Switching off and on reuses one gate component instead of adding another each time.
    EXPECT_EQ(canvasObject->GetAll<RaycasterGate>().size(), 1u);
}

// Colliders in the world plane: one pixel one unit, origin at the screen centre.
class PhysicsRaycasters : public test::UiFixture {
protected:
    // The fixture's canvas is hidden so that UI elements cannot appear among the collider hits.
    PhysicsRaycasters() { canvasObject->SetActive(false); }
    engine::Object& Body(std::string name, int layer, glm::vec2 at = {0, 0}) {
        engine::Object& o = world.CreateObject(std::move(name));
        o.SetLayer(layer);
        o.transform().SetPosition({at, 0});
        o.Add<engine::BoxCollider2D>().size = {100, 100};
        return o;
    }
    std::vector<std::string> HitNames() {
        std::vector<std::string> names;
        // This point is the screen centre, which falls on the world origin where Body places
        // colliders by default.
        for (auto& hit : engine::RaycastAll(world, {667, 375})) names.push_back(hit.object->name());
        return names;
    }
};

TEST_F(PhysicsRaycasters, SortLayersDecideWhichColliderLiesOnTop) {
    Body("plain", 0);
    // Hits are ordered by layer, then by order within the layer, then by age. So low, with layer 1
    // and order -5, still lies above the colliders without a sort layer, which count as layer 0
    // and order 0.
    auto& low = Body("low", 0).Add<ZuvPhysicsSortLayer>();
    low.sortingLayer = 1;
    low.sortingOrder = -5;
    auto& high = Body("high", 0).Add<ZuvPhysicsSortLayer>();
    high.sortingLayer = 1;
    high.sortingOrder = 3;
    Body("later", 0);
    // Without a sort layer, later colliders lie over earlier ones.
    EXPECT_EQ(HitNames(), (std::vector<std::string>{"high", "low", "later", "plain"}));
    auto hits = engine::RaycastAll(world, {667, 375});
    EXPECT_EQ(hits[0].sortingLayer, 1);
    EXPECT_EQ(hits[0].sortingOrder, 3);
    EXPECT_EQ(hits[3].sortingOrder, 0);

    // Now high shares layer 0 with the plain colliders, and its order of 3 keeps it above their 0
    // but below low on layer 1.
    high.sortingLayer = 0;  // a lower layer goes under whatever its order
    EXPECT_EQ(HitNames(), (std::vector<std::string>{"low", "high", "later", "plain"}));
}

TEST_F(PhysicsRaycasters, ADisabledCameraRaycasterTurnsOffTheCollidersItSees) {
    Body("floor", 0);
    Body("sky", 4);
    engine::Object& eye = world.CreateObject("camera");
    // The mask has just bit 0 set, so the camera sees floor on layer 0 but not sky on layer 4.
    eye.Add<engine::Camera>().cullingMask = 1 << 0;
    auto& raycaster = eye.Add<ZuvPhysicsRaycaster>();
    EXPECT_EQ(HitNames(), (std::vector<std::string>{"sky", "floor"}));
    raycaster.SetEnabled(false);
    EXPECT_EQ(HitNames(), std::vector<std::string>{"sky"}) << "only what its camera sees is switched off";

    // The second world has a collider at the same point while the raycaster is still disabled, so
    // a switch shared between worlds would show up here.
    engine::World other;
    engine::Object& elsewhere = other.CreateObject("elsewhere");
    elsewhere.Add<engine::BoxCollider2D>().size = {100, 100};
    EXPECT_EQ(engine::RaycastAll(other, {667, 375}).size(), 1u) << "another world is not touched";

    raycaster.SetEnabled(true);
    EXPECT_EQ(HitNames().size(), 2u);
    // Removing the raycaster must not leave the camera's colliders switched off.
    world.DestroyNow(raycaster);
    EXPECT_EQ(HitNames().size(), 2u);
}

}  // namespace
}  // namespace framework::plugins
