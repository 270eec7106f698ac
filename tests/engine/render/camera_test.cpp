/*
 * Draws small scenes through cameras into an offscreen 200 x 100 screen and checks single pixels
 * of the result. Helpers put cameras and plain sprites into the fixture's world; a test then steps
 * one frame, which draws it, and reads colours at coordinates counted from the screen's centre.
 * Settings changed after a frame show only once another is drawn. The seeded particle test reads
 * no pixels and steps worlds of its own.
 */
#include "engine/render/camera.h"

#include "engine/render/draw_fixture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "support/expect_errors.h"

namespace {

using namespace engine;

class CameraTest : public test::DrawTest {
protected:
    Camera& MakeCamera(float depth = 0) {
        auto& camera = world.CreateObject("camera").Add<Camera>();
        // Half the height of the view: 100 units over 100 pixels.
        camera.orthographicSize = 50;  // one unit to a pixel on the 200 x 100 screen
        camera.depth = depth;
        return camera;
    }
    // The sprite reaches 10 units to each side of `at`, which the sampled points below rely on.
    SpriteRenderer& MakeSprite(glm::vec2 at, uint32_t rgba, int layer = 0) {
        Object& o = world.CreateObject("sprite");
        o.SetLayer(layer);
        o.transform().SetLocalPosition({at, 0});
        auto& r = o.Add<SpriteRenderer>();
        r.sprite = test::SolidSprite(rgba, {20, 20});
        return r;
    }
    // Takes x from -100 to 99 and y, counted upwards, from -49 to 50; beyond that the read leaves
    // the row or the picture.
    uint32_t At(int x, int y) const { return Pixel(100 + x, 50 - y); }
};

TEST_F(CameraTest, DrawsSpritesByOrderAndLayer) {
    Camera& camera = MakeCamera();
    camera.clearColor = {0, 0, 1, 1};
    SpriteRenderer& front = MakeSprite({0, 0}, 0xff0000ff);
    // Front is made first, so order of creation alone would leave it underneath where the two
    // overlap, from -5 to 10.
    front.sortingOrder = 2;
    MakeSprite({5, 0}, 0x00ff00ff);
    MakeSprite({-40, 0}, 0xffffffff, 3).flipX = true;
    DrawFrame();
    EXPECT_EQ(At(0, 0), 0xff0000ffu) << "higher sorting order on top";
    EXPECT_EQ(At(12, 0), 0x00ff00ffu);
    EXPECT_EQ(At(60, 0), 0x0000ffffu) << "the clear colour";
    EXPECT_EQ(At(-40, 0), 0xffffffffu);

    camera.cullingMask = ~(1 << 3);
    DrawFrame();
    EXPECT_EQ(At(-40, 0), 0x0000ffffu) << "layer 3 is masked out";

    // What stood at 0 now shows at -50.
    camera.transform().SetLocalPosition({50, 0, 0});  // the view follows the camera
    DrawFrame();
    EXPECT_EQ(At(-50, 0), 0xff0000ffu);
}

TEST_F(CameraTest, CamerasDrawByDepthIntoTheirTargets) {
    // Made first but deeper in number, so depth and not creation must put it second. It clears
    // nothing, or it would wipe what the other camera drew.
    Camera& over = MakeCamera(1);
    over.clear = ClearMode::Nothing;
    over.cullingMask = 1 << 1;
    Camera& under = MakeCamera(0);
    under.cullingMask = 1 << 0;
    MakeSprite({0, 0}, 0xff0000ff, 0);
    // Half size reaches only 5 units out, so the red sprite still shows at 8.
    MakeSprite({0, 0}, 0x00ff00ff, 1).transform().SetLocalScale(0.5f);
    DrawFrame();
    EXPECT_EQ(At(0, 0), 0x00ff00ffu);
    EXPECT_EQ(At(8, 0), 0xff0000ffu);

    auto target = RenderTexture::Create(20, 10);
    under.targetTexture = target;
    DrawFrame();
    EXPECT_EQ(At(8, 0), 0x000000ffu) << "the lower camera now draws into its texture";
    auto captured = target->ReadPixels();
    // 100 units over 10 rows make 10 units a pixel, so the red sprite fills columns 9 and 10 of
    // rows 4 and 5.
    EXPECT_EQ(captured[size_t(5 * 20 + 10) * 4], 255);  // red in its middle
}

TEST_F(CameraTest, ACameraDrawsAndClearsOnlyItsRectangle) {
    // The lowest depth makes it clear the whole screen before the main camera draws; later, it
    // would wipe the picture.
    Camera& bars = MakeCamera(-100);
    bars.cullingMask = 0;
    bars.clearColor = {0, 0, 0, 1};
    Camera& main = MakeCamera(0);
    main.clearColor = {0, 0, 1, 1};
    main.rect = {0.25f, 0, 0.5f, 1};  // the middle 100 x 100 pixels
    EXPECT_EQ(main.Viewport({200, 100}), glm::ivec4(50, 0, 100, 100));
    MakeSprite({0, 0}, 0xff0000ff);
    DrawFrame();
    EXPECT_EQ(At(0, 0), 0xff0000ffu) << "one unit is still a pixel: the view is as tall as before";
    EXPECT_EQ(At(-45, 0), 0x0000ffffu);
    EXPECT_EQ(At(-90, 0), 0x000000ffu) << "outside the rectangle only the bars' camera cleared";
    EXPECT_EQ(At(90, 40), 0x000000ffu);

    // 200 units now span 100 pixels across, so the sprite's edge falls at 5 instead of 10.
    main.aspect = 2;  // the view keeps a 2:1 shape, squeezed into the square
    DrawFrame();
    EXPECT_EQ(At(4, 0), 0xff0000ffu);
    EXPECT_EQ(At(7, 0), 0x0000ffffu) << "half as wide on screen";
}

TEST_F(CameraTest, MeshesDrawInTheirObjectsSpace) {
    MakeCamera();
    Object& o = world.CreateObject("mesh");
    o.transform().SetLocalPosition({30, 0, 0});
    auto& mesh = o.Add<MeshRenderer>();
    mesh.mesh.vertices = {{{0, 0, 0}}, {{0, 20, 0}}, {{20, 0, 0}}};
    mesh.mesh.indices = {0, 1, 2};
    mesh.color = {1, 1, 0, 1};
    DrawFrame();
    EXPECT_EQ(At(33, 3), 0xffff00ffu);
    EXPECT_EQ(At(27, 3), 0x000000ffu);

    test::ExpectErrors errors;
    // Index 7 names no vertex, as there are only three; the frame must report that once.
    mesh.mesh.indices = {0, 1, 7};
    DrawFrame();
    EXPECT_EQ(errors.messages.size(), 1u);
}

TEST_F(CameraTest, ParticlesAreSeededAndFollowTheirSettings) {
    auto run = [](uint64_t seed, double timeScale) {
        World w;
        w.random().Seed(seed);
        w.clock().timeScale = timeScale;
        auto& emitter = w.CreateObject("smoke").Add<ParticleEmitter>();
        emitter.rate = 30;
        emitter.burst = 5;
        emitter.lifetime = {0.5f, 2};
        emitter.gravity = {0, -100};
        for (int i = 0; i < 30; ++i) w.Step(1.0 / 30);
        return std::make_pair(emitter.count(), emitter.playing());
    };
    // Lifetimes are drawn from 0.5 to 2 seconds and the run lasts one, so how many particles are
    // left depends on the seed.
    EXPECT_EQ(run(7, 1), run(7, 1));
    EXPECT_EQ(run(7, 0).first, 5u) << "scaled time stood still: only the burst";

    World w;
    auto& emitter = w.CreateObject("steam").Add<ParticleEmitter>();
    emitter.rate = 10;
    emitter.duration = 0.5f;
    // Longer than the run, so no particle dies and the count is the number emitted.
    emitter.lifetime = {10, 10};
    emitter.realTime = true;
    w.clock().timeScale = 0;
    for (int i = 0; i < 60; ++i) w.Step(1.0 / 60);
    EXPECT_EQ(emitter.count(), 5u) << "half a second at ten a second, on real time";
    EXPECT_FALSE(emitter.playing());
}

TEST_F(CameraTest, ParticlesFallAndDraw) {
    MakeCamera();
    auto& emitter = world.CreateObject("spark").Add<ParticleEmitter>();
    emitter.rate = 0;
    emitter.burst = 1;
    emitter.speed = {0, 0};
    emitter.gravity = {0, -60};
    emitter.lifetime = {5, 5};
    emitter.size = {10, 10};
    emitter.endColor = Color::White();
    for (int i = 0; i < 60; ++i) world.Step(1.0 / 60);
    // Read directly, because DrawFrame would step the world once more and move the particle.
    pixels = screen->ReadPixels();
    // Fallen 30 units in a second (a little more, stepping forwards).
    EXPECT_EQ(At(0, -31), 0xffffffffu);
    EXPECT_EQ(At(0, 0), 0x000000ffu);
}

}  // namespace

TEST_F(CameraTest, APerspectiveCameraShrinksWhatLiesFartherAhead) {
    Camera& camera = MakeCamera();
    camera.clearColor = {0, 0, 1, 1};
    camera.orthographic = false;
    // At distance 50 that is 50 units each way, again one to a pixel.
    camera.fieldOfView = 90;  // at distance d it sees d above and below its axis
    camera.transform().SetLocalPosition({0, 0, -50});
    MakeSprite({0, 0}, 0xff0000ff);  // 20 x 20 at distance 50: as the flat view shows it
    SpriteRenderer& far = MakeSprite({-60, 0}, 0x00ff00ff);
    // At distance 100 a unit is half a pixel: the centre lands at -30 and the edges 5 pixels from
    // it.
    far.transform().SetLocalPosition({-60, 0, 50});  // twice as far: half the size, half as far out
    DrawFrame();
    EXPECT_EQ(At(0, 0), 0xff0000ffu);
    EXPECT_EQ(At(8, 8), 0xff0000ffu);
    EXPECT_EQ(At(12, 0), 0x0000ffffu);
    EXPECT_EQ(At(-30, 0), 0x00ff00ffu) << "the far sprite is drawn at half its x";
    EXPECT_EQ(At(-30, 4), 0x00ff00ffu);
    EXPECT_EQ(At(-30, 7), 0x0000ffffu) << "and at half its size";
    EXPECT_EQ(At(-60, 0), 0x0000ffffu);

    // The near sprite would cover the centre if points behind the camera were projected too.
    camera.transform().SetLocalPosition({0, 0, 60});  // everything is now behind it
    DrawFrame();
    EXPECT_EQ(At(0, 0), 0x0000ffffu);
}
