/*
 * Follows camera flights through the manager: a focus request moves the rig to a point near a
 * target, holds it there and brings it back. The controllers sit on the camera's parent, so the
 * tests read the rig's position and not the camera's. Time passes in steps of 0.05 s through
 * Run(), and two counters record how often the enter and exit signals fire.
 */
#include "framework/ui/camera_manager.h"

#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace {

using framework::ui::ECameraCtrlType;
using framework::ui::ZuvCameraController;
using framework::ui::ZuvCameraManager;
using framework::ui::ZuvCameraParams;
using framework::ui::ZuvCameraTargetFocus;
using framework::ui::ZuvCamTargetFocusNoDir;

class CameraManagerTest : public testing::Test {
protected:
    CameraManagerTest() {
        // Placed before any flight starts, since this is the home position to which the flights
        // must return.
        rig.transform().SetPosition({0, 0, -20});
        manager.InitSceneCamera(root);
        enter = manager.CamEnterMovingEvt.Connect([this] { ++entered; });
        exit = manager.CamExitMovingEvt.Connect([this] { ++exited; });
        target.transform().SetPosition({5, 0, 0});
    }

    void Run(double seconds) {
        // The small margin keeps rounding in the summed t from adding a step: 0.15 s is to be
        // exactly three steps.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) world.Step(0.05);
    }

    // The order of these members matters: each reference is initialised from something declared
    // above it, beginning with the world. The connections come last and so are destroyed before
    // the counters their callbacks change.
    engine::World world;
    engine::Object& system = world.CreateObject("system");
    ZuvCameraManager& manager = system.Add<ZuvCameraManager>();
    engine::Object& root = world.CreateObject("world_root");
    engine::Object& rig = world.CreateObject("rig", &root);
    engine::Object& cameraObject = world.CreateObject("camera", &rig);
    engine::Camera& camera = cameraObject.Add<engine::Camera>();
    engine::Object& target = world.CreateObject("target");
    int entered = 0, exited = 0;
    engine::Connection enter, exit;
};

TEST_F(CameraManagerTest, TakesTheSceneCameraAndItsParentCarriesTheControllers) {
    EXPECT_EQ(manager.UICamera(), &camera);
    ASSERT_NE(manager.CameraController(), nullptr);
    EXPECT_EQ(&manager.CameraController()->object(), &rig);
    EXPECT_EQ(manager.CameraController()->camera(), &camera);
    EXPECT_EQ(manager.GetCameraController<ZuvCameraController>(), manager.CameraController())
        << "exact class, reused";

    engine::Object* told = nullptr;
    auto c = manager.sceneCameraChanged.Connect([&](engine::Object& o) { told = &o; });
    manager.InitSceneCamera(root);
    EXPECT_EQ(told, &cameraObject);
    ZuvCameraManager fresh;
    EXPECT_EQ(fresh.GetCameraController<ZuvCameraController>(), nullptr) << "none before a scene camera";
}

TEST_F(CameraManagerTest, AFlightGoesThereHoldsAndComesBack) {
    // The camera looks along -z: backward is +z, so the point lies 10 behind the target, one unit up.
    manager.CameraFocusTarget(target, 10);
    EXPECT_EQ(entered, 1);
    auto* flying = dynamic_cast<ZuvCamTargetFocusNoDir*>(manager.CameraController());
    ASSERT_NE(flying, nullptr);
    glm::vec3 goal(5, 1, -10);
    // The checks fall at 0.15 s on arrival, at 1.15 s while holding, and at 1.55 s after the
    // return.
    Run(0.15);
    EXPECT_NEAR(glm::distance(rig.transform().position(), goal), 0, 1e-3);
    Run(1.0);
    EXPECT_NEAR(glm::distance(rig.transform().position(), goal), 0, 1e-3) << "held";
    EXPECT_EQ(exited, 0);
    Run(0.4);
    EXPECT_NEAR(glm::distance(rig.transform().position(), glm::vec3(0, 0, -20)), 0, 1e-3) << "back home";
    EXPECT_EQ(exited, 1);
    EXPECT_EQ(&manager.CameraController()->GetClass(), &ZuvCameraController::StaticClass());
    // The flight's controller still exists after the return, but is switched off while the plain
    // one is current again.
    EXPECT_FALSE(flying->enabled());
    Run(0.5);
    EXPECT_EQ(exited, 1);
}

TEST_F(CameraManagerTest, DelayedFlightsChooseTheirControllerAndDropRequestsWhilePending) {
    ZuvCameraParams params;
    params.camCtrl = ECameraCtrlType::ECam_Focus;
    params.delay = 0.5f;
    params.lifeTime = 1;
    params.distance = 4;
    manager.CameraFocusTarget(params, target);
    ZuvCameraParams other = params;
    // A different kind from the first request, so that the controller found later shows which of
    // the two was carried out.
    other.camCtrl = ECameraCtrlType::ECam_FocusNoDir;
    manager.CameraFocusTarget(other, target);  // dropped: one is pending
    Run(0.3);
    EXPECT_EQ(entered, 0);
    // The total is now 0.6 s, past the delay of 0.5 s, so the flight has begun.
    Run(0.3);
    EXPECT_EQ(entered, 1);
    ASSERT_NE(dynamic_cast<ZuvCameraTargetFocus*>(manager.CameraController()), nullptr);
    // The target's (5, 0, 0) plus one up and 4 along +z. The kind without direction goes to the
    // other side, as its -10 in the flight test shows.
    EXPECT_NEAR(glm::distance(rig.transform().position(), glm::vec3(5, 1, 4)), 0, 1e-3)
        << "in front of the target";
    Run(1.2);
    EXPECT_EQ(exited, 1);
    EXPECT_NEAR(glm::distance(rig.transform().position(), glm::vec3(0, 0, -20)), 0, 1e-3);

    ZuvCameraParams unknown = params;
    // An unknown kind on purpose.
    unknown.camCtrl = static_cast<ECameraCtrlType>(7);
    manager.CameraFocusTarget(unknown, target);
    // The request waits out its 0.5 s delay first, so the controller is checked only after 0.6 s.
    Run(0.6);
    EXPECT_EQ(manager.CameraController(), nullptr) << "no controller for an unknown kind";
}

}  // namespace
