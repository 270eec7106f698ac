#include "platform/window.h"

#include "engine/input/input_events.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(Window, KeepsTheScreenSizeInDrawnPixels) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);  // a real window without a display
    engine::World world;
    auto window = platform::Window::Open({.size = glm::ivec2(640, 360)});
    EXPECT_EQ(engine::Input().screenSize, glm::ivec2(640, 360));

    SDL_SetWindowSize(window->handle(), 800, 450);
    EXPECT_TRUE(window->Pump(world));
    EXPECT_EQ(engine::Input().screenSize, glm::ivec2(800, 450));
    EXPECT_EQ(window->pixelSize(), glm::ivec2(800, 450));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window->Pump(world)) << "closing the window ends the frame loop";
    engine::Input().screenSize = {1334, 750};
}

}  // namespace
