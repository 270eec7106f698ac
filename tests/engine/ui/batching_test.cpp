// How many draw calls a screen costs, and how long it takes, with the offscreen driver.
#include "engine/render/batcher.h"
#include "engine/render/gl.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/mask.h"
#include "ui_fixture.h"

#include <chrono>
#include <cstdio>

namespace {

using namespace engine;

class BatchingTest : public test::UiTest {};

// An atlas page of four pictures in a row, as the packer makes them.
std::vector<std::shared_ptr<Sprite>> Atlas() {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < 4 * 4; ++i) {
        bool opaque = i % 4 != 3;
        pixels.insert(pixels.end(),
                      {uint8_t(i * 16), uint8_t(opaque ? 200 : 0), 90, uint8_t(opaque ? 255 : 128)});
    }
    auto texture = Texture::FromPixels(4, 4, std::move(pixels));
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 4; ++i) {
        auto s = std::make_shared<Sprite>();
        s->texture = texture;
        s->uv = {i / 4.0f, 0, (i + 1) / 4.0f, 1};
        s->size = {60, 60};
        sprites.push_back(s);
    }
    return sprites;
}

TEST_F(BatchingTest, PicturesOfOneAtlasShareADrawCall) {
    auto sprites = Atlas();
    Object& canvas = MakeCanvas();
    for (int i = 0; i < 50; ++i)
        Box(canvas, {i % 10 * 10 - 50, i / 10 * 10 - 20}, {30, 30}).SetSprite(sprites[i % 4]);
    DrawFrame();
    EXPECT_EQ(Stats().drawCalls, 1);

    Box(canvas, {0, 0}, {10, 10});  // another texture
    Box(canvas, {0, 0}, {10, 10}).SetSprite(sprites[0]);
    DrawFrame();
    EXPECT_EQ(Stats().drawCalls, 3);
    EXPECT_EQ(Stats().stateChanges[0], 2);
}

TEST_F(BatchingTest, FullScreenLayers) {
    SetScreen(1334, 750);
    auto sprites = Atlas();
    auto panel = test::SolidSprite(0x204060ff);
    for (int layer = 0; layer < 3; ++layer) {
        Object& canvas = MakeCanvas(layer);
        canvas.Add<CanvasScaler>();
        Image& back = Box(canvas, {0, 0}, {1334, 750});
        back.SetSprite(panel);
        back.SetColor(Color{1, 1, 1, 0.6f});
        for (int i = 0; i < 100; ++i) {
            int row = i / 20, column = i % 20;
            Image& item = Box(canvas, {float(column) * 66 - 630, float(row) * 140 - 300}, {120, 110});
            item.SetSprite(sprites[i % 4]);
            if (i % 5 == 0) item.type = ImageType::Filled, item.fillAmount = 0.7f;
        }
    }
    DrawFrame();  // uploads textures and compiles shaders
    const int frames = 60;
    double submitting = 0;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        world.Step(1.0 / 60);
        glFinish();  // the frame is drawn, not only sent
        submitting += DrawMilliseconds();
    }
    double total =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "303 images over 3 full-screen layers at 1334x750: %d draw calls, %d triangles, "
        "%.2f ms to build and send, %.2f ms a finished frame\n",
        Stats().drawCalls, Stats().triangles, submitting / frames, total / frames);
    pixels = screen->ReadPixels();
    Keep("full_screen_layers");
    EXPECT_LE(Stats().drawCalls, 6);
}

}  // namespace
