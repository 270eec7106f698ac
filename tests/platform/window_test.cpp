/*
 * Opens windows on SDL's offscreen driver and checks that the window, the engine's input state and
 * the drawn frame agree. Pump handles SDL's waiting events: a resize goes into Input().screenSize,
 * a quit goes to the world's components, and the return value says whether the frame loop goes on.
 * The last test builds a small scene, steps the world once and reads the pixels back.
 */
#include "platform/window.h"

#include "engine/input/input_events.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"

#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Counts the calls, so that a quit passed on twice fails the test as surely as one that is lost.
class HearsTheQuit : public engine::Component {
    COMPONENT(HearsTheQuit, engine::Component)

public:
    int told = 0;

protected:
    void OnQuitting() override { ++told; }
};
DEFINE_COMPONENT(HearsTheQuit);

TEST(Window, KeepsTheScreenSizeInDrawnPixels) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);  // a real window without a display
    engine::World world;
    auto window = platform::Window::Open({.size = glm::ivec2(640, 360)});
    EXPECT_EQ(engine::Input().screenSize, glm::ivec2(640, 360));

    // The size is changed through SDL directly, so the engine can learn of it only from the next
    // Pump.
    SDL_SetWindowSize(window->handle(), 800, 450);
    EXPECT_TRUE(window->Pump(world));
    EXPECT_EQ(engine::Input().screenSize, glm::ivec2(800, 450));
    EXPECT_EQ(window->pixelSize(), glm::ivec2(800, 450));

    // The listener has to be in the world before the Pump that meets the quit event.
    auto& listener = world.CreateObject("listener").Add<HearsTheQuit>();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window->Pump(world)) << "closing the window ends the frame loop";
    EXPECT_EQ(listener.told, 1) << "and the world hears of it";
    // The input state outlives this test, so the window's size is not left behind in it.
    engine::Input().screenSize = {1334, 750};
}

TEST(Window, TakesAPixelSizeAskedForAndKeepsTheScreenSizeInStep) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto window = platform::Window::Open({.size = glm::ivec2(640, 360)});
    window->SetPixelSize({1280, 720});
    EXPECT_EQ(window->pixelSize(), glm::ivec2(1280, 720));
    // No Pump in between: SetPixelSize itself brings the screen size up to date.
    EXPECT_EQ(engine::Input().screenSize, glm::ivec2(1280, 720)) << "later input uses the new size";
    window->SetPixelSize({0, 720});  // no size: ignored
    // One side of 0 is enough to drop the whole call; the other side is not taken over either.
    EXPECT_EQ(window->pixelSize(), glm::ivec2(1280, 720));
    engine::Input().screenSize = {1334, 750};
}

// 0xRRGGBBAA of a pixel counted from the top left.
uint32_t PixelAt(const std::vector<uint8_t>& pixels, int width, int x, int y) {
    const uint8_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
    // Each byte is widened to 32 bits before its shift. An opaque red pixel, bytes ff 00 00 ff,
    // gives 0xff0000ff.
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

TEST(Window, DrawsTheWorldsFrameOverItsBackground) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::World world;
    auto window = platform::Window::Open({.size = glm::ivec2(400, 300)});
    engine::FrameRenderer renderer(world);
    renderer.backgroundColor = platform::Window::kBackground;

    // A red square in the middle of a canvas that scales the design size to the window.
    engine::Object& canvas = world.CreateObject("canvas", nullptr, true);
    canvas.Add<engine::Canvas>();
    canvas.Add<engine::CanvasScaler>();
    engine::Object& square = world.CreateObject("square", &canvas, true);
    square.rect()->SetSizeDelta({200, 200});
    square.Add<engine::Image>().color = engine::Color{1, 0, 0, 1};

    // Nothing here calls the renderer: stepping the world it was built on draws the frame.
    world.Step(1.0 / 60);
    auto pixels = engine::ReadScreenPixels();
    ASSERT_EQ(pixels.size(), size_t(400 * 300 * 4));
    EXPECT_EQ(PixelAt(pixels, 400, 200, 150), 0xff0000ffu);
    EXPECT_EQ(PixelAt(pixels, 400, 5, 5), 0xfaedd6ffu) << "the warm background where nothing is drawn";
    // 200 design units are 80 pixels at this height: the square ends 40 pixels from the centre.
    EXPECT_EQ(PixelAt(pixels, 400, 200 + 45, 150), 0xfaedd6ffu);

    test::TemporaryFolder folder{"window-shot"};
    auto shot = folder.path() / "frame.png";
    EXPECT_TRUE(engine::SaveScreenshot(shot.string()));
    EXPECT_GT(std::filesystem::file_size(shot), 100u);
    // Presenting comes last, so both the pixel read and the screenshot see the frame that Step
    // drew.
    window->Present();
}

}  // namespace
