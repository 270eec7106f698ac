#pragma once
// Draws real frames without a display: an offscreen graphics device for each
// suite that draws, and a world whose screen is a render texture of the size
// a test asks for, so pixels can be read back and checked.

#include "engine/render/batcher.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace test {

inline std::unique_ptr<engine::GraphicsDevice>& TestGraphicsDevice() {
    static std::unique_ptr<engine::GraphicsDevice> device;
    return device;
}

// Opens an offscreen graphics device unless one is open; false when there is no OpenGL ES 3 context.
inline bool OpenTestGraphicsDevice() {
    if (engine::GraphicsDevice::Current()) return true;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    TestGraphicsDevice() = engine::GraphicsDevice::Open({.size = {64, 64}});
    return TestGraphicsDevice() != nullptr;
}

// Closes the device a suite opened: while one is open the screen is its
// window, so tests that follow without one would see a 64x64 screen rather
// than the size they give the input queue.
inline void CloseTestGraphicsDevice() { TestGraphicsDevice().reset(); }

class DrawTest : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(OpenTestGraphicsDevice()) << "no OpenGL ES 3 context"; }
    static void TearDownTestSuite() { CloseTestGraphicsDevice(); }

    void SetUp() override { SetScreen(200, 100); }
    void TearDown() override { engine::SetScreenTarget(nullptr); }

    void SetScreen(int width, int height) {
        screen = engine::RenderTexture::Create(width, height);
        engine::SetScreenTarget(screen);
    }

    // Steps one frame, which draws it, and keeps its pixels.
    void DrawFrame() {
        world.Step(1.0 / 60);
        pixels = screen->ReadPixels();
    }

    // Steps frames without drawing them: for what moves rather than what shows,
    // as a software-drawn frame of a full screen costs tens of milliseconds.
    void StepUndrawn(int count, double seconds = 1.0 / 60) {
        renderer.reset();
        for (int i = 0; i < count; ++i) world.Step(seconds);
        renderer.emplace(world);
    }

    // What the last drawn frame cost; nothing while frames are stepped undrawn.
    engine::DrawStats Stats() const { return renderer ? renderer->lastStats() : engine::DrawStats{}; }
    double DrawMilliseconds() const { return renderer ? renderer->lastMilliseconds() : 0; }

    // 0xRRGGBBAA at a pixel counted from the top left.
    uint32_t Pixel(int x, int y) const {
        const uint8_t* p = &pixels[(size_t(y) * size_t(screen->width()) + size_t(x)) * 4];
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    }

    // Keeps a picture of the frame beside the test binary, for a person to look at.
    void Keep(const std::string& name) const {
        engine::WritePng(name + ".png", screen->width(), screen->height(), pixels);
    }

    engine::World world;
    std::optional<engine::FrameRenderer> renderer{std::in_place, world};
    std::shared_ptr<engine::RenderTexture> screen;
    std::vector<uint8_t> pixels;
};

// A sprite over a whole texture of the given premultiplied pixels (0xRRGGBBAA, rows from the top).
inline std::shared_ptr<engine::Sprite> MakeSprite(int width, int height, const std::vector<uint32_t>& rgba,
                                                  glm::vec2 size, glm::vec4 border = glm::vec4(0)) {
    std::vector<uint8_t> bytes;
    for (uint32_t c : rgba)
        bytes.insert(bytes.end(), {uint8_t(c >> 24), uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture =
        engine::Texture::FromPixels(width, height, std::move(bytes), engine::Texture::Filter::Nearest);
    sprite->size = size;
    sprite->border = border;
    return sprite;
}

inline std::shared_ptr<engine::Sprite> SolidSprite(uint32_t rgba, glm::vec2 size = {10, 10}) {
    return MakeSprite(1, 1, {rgba}, size);
}

// Two white triangles over the whole target in clip space, for drawing through the batcher itself.
struct ClipSpaceQuad {
    engine::DrawVertex vertices[4] = {{{-1, -1, 0}, {0, 1}, glm::u8vec4(255)},
                                      {{-1, 1, 0}, {0, 0}, glm::u8vec4(255)},
                                      {{1, 1, 0}, {1, 0}, glm::u8vec4(255)},
                                      {{1, -1, 0}, {1, 1}, glm::u8vec4(255)}};
    uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
};

}  // namespace test
