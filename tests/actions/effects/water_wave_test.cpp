// The water ripple drawn for real: the camera's picture goes through the
// ripple's material to the screen while it runs, bent only near its ring,
// and is drawn as it is again once its two seconds are over.

#include "actions/effects/post_effects.h"
#include "actions/effects/shader_sources.h"

#include "engine/render/camera.h"
#include "engine/render/draw_fixture.h"
#include "engine/render/sprite_renderer.h"

#include <cmath>

namespace {

using namespace engine;
using effects::WaterWaveEffect;

class WaterWaveTest : public test::DrawTest {
protected:
    void SetUp() override { SetScreen(400, 200); }
    WaterWaveTest() {
        test::LoadEffectShader("water_wave");
        auto& camera = world.CreateObject("camera").Add<Camera>();
        camera.orthographicSize = 100;
        // A checked floor, so that any bend shows at the edges of its squares.
        std::vector<uint32_t> checks;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x) checks.push_back((x + y) % 2 ? 0x2060a0ffu : 0xf0e0c0ffu);
        world.CreateObject("floor").Add<SpriteRenderer>().sprite =
            test::MakeSprite(40, 20, checks, {400, 200});
        wave = &camera.object().Add<WaterWaveEffect>();
        wave->SetEnabled(false);
    }
    // Pixels that differ from the plain picture, within and beyond `radius` of the ring's centre.
    std::pair<int, int> Bent(const std::vector<uint8_t>& plain, glm::vec2 centre, float radius) {
        int near = 0, far = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 400; ++x) {
                size_t i = (size_t(y) * 400 + size_t(x)) * 4;
                if (std::equal(&pixels[i], &pixels[i + 4], &plain[i])) continue;
                (glm::length(glm::vec2(x, y) - centre) <= radius ? near : far)++;
            }
        }
        return {near, far};
    }
    WaterWaveEffect* wave = nullptr;
};

TEST_F(WaterWaveTest, ARippleBendsThePictureNearItsRingForTwoSeconds) {
    DrawFrame();
    auto plain = pixels;
    Keep("water_wave_plain");

    wave->Play(100, 60);  // a quarter across, near the top
    EXPECT_FLOAT_EQ(wave->startPos.x, 0.25f);
    EXPECT_FLOAT_EQ(wave->startPos.y, 0.3f);
    StepUndrawn(30);  // half a second: the ring stands 0.15 screen heights out, 30 pixels
    DrawFrame();
    Keep("water_wave_ripple");
    ASSERT_TRUE(wave->material());
    float ring = wave->material()->floats.at("_curWaveDis");
    EXPECT_NEAR(ring, 0.5f * 0.3f, 0.01f);
    // Out to the ring's outer edge, in pixels, with a pixel for the centres.
    auto [near, far] = Bent(plain, {100, 60}, (ring + wave->waveWidth) * 200 + 1);
    EXPECT_GT(near, 200) << "the ring bends the checks";
    EXPECT_EQ(far, 0) << "nothing beyond the ring's width";

    StepUndrawn(100);
    DrawFrame();  // past two seconds: this frame is the last through the ripple
    EXPECT_FALSE(wave->enabled());
    DrawFrame();
    EXPECT_EQ(pixels, plain) << "the picture as it was";
}

TEST_F(WaterWaveTest, WithoutItsShaderTheCameraDrawsAsIfThereWereNone) {
    DrawFrame();
    auto plain = pixels;
    wave->shader = "shaders/no_such_ripple";
    wave->Play(200, 100);
    EXPECT_EQ(wave->material(), nullptr);
    DrawFrame();
    EXPECT_EQ(pixels, plain);
}

}  // namespace
