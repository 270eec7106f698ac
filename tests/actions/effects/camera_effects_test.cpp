/*
 * Runs a camera effects proxy in a small world and watches the shake component on the tagged main
 * camera. The proxy waits, copies its settings into that component, enables it, and brings the
 * decrease factor back to 1. The second test covers a world with no tagged camera and then a
 * tagged camera with no shake on it.
 */
#include "actions/effects/camera_effects.h"
#include "actions/effects/main_camera.h"

#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Stands in for the framework's camera shake: only its fields and enabling matter here.
class CameraShake : public Component {
    // The proxy cannot name this test-local type, so the registered name and the field names have
    // to stay as they are for it to find them.
    COMPONENT(CameraShake, Component)
public:
    float shake = 0;
    float shakeAmount = 0;
    float decreaseFactor = 1;
    FIELDS(shake, shakeAmount, decreaseFactor)
};
DEFINE_COMPONENT(CameraShake);

class CameraEffectsTest : public ::testing::Test {
protected:
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(0.1);
    }
    World world;
};

TEST_F(CameraEffectsTest, ShakesTheMainCameraAfterItsDelayAndEasesTheFactorBack) {
    Object& camera = world.CreateObject("camera");
    camera.SetTag(effects::kMainCameraTag);
    camera.Add<Camera>();
    auto& shake = camera.Add<CameraShake>();
    shake.SetEnabled(false);
    Object& effect = world.CreateObject("boom");
    effect.SetActive(false);
    auto& proxy = effect.Add<effects::ZuvCameraEffectsProxy>();
    proxy.shakeDelay = 0.5f;
    proxy.shakeTime = 1;
    proxy.shakeAmount = 3;
    proxy.decreaseFactor = 2;
    effect.SetActive(true);
    Run(4);
    EXPECT_FALSE(shake.enabled());
    Run(2);
    EXPECT_TRUE(shake.enabled());
    EXPECT_FLOAT_EQ(shake.shake, 1);
    EXPECT_FLOAT_EQ(shake.shakeAmount, 3);
    EXPECT_FLOAT_EQ(shake.decreaseFactor, 2);
    // That makes 15 frames in total: the 0.5 s delay plus the 1 s shakeTime, by whose end the
    // factor is back from 2 to 1.
    Run(9);
    EXPECT_FLOAT_EQ(shake.decreaseFactor, 1) << "back to 1 at 1.5 s";
}

TEST_F(CameraEffectsTest, DoesNothingWithoutAShakeOrAMainCamera) {
    Object& camera = world.CreateObject("camera");
    camera.Add<Camera>();
    auto& proxy = world.CreateObject("boom").Add<effects::ZuvCameraEffectsProxy>();
    proxy.shakeTime = 1;
    Run(3);
    camera.SetTag(effects::kMainCameraTag);
    // Switching off and on restarts the proxy, which now meets a tagged camera.
    proxy.object().SetActive(false);
    proxy.object().SetActive(true);
    Run(15);  // a main camera without a shake component
    EXPECT_EQ(camera.Get<CameraShake>(), nullptr);
}

}  // namespace
