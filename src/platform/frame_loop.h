#pragma once
// The desktop frame loop: read events, step the world by the real time the
// last frame took, show the picture, then sleep out the rest of the frame at
// the frame rate the game asks for.

namespace engine {
class World;
}

namespace platform {

class Window;

// Runs until the player closes the window.
void RunFrames(Window& window, engine::World& world);

}  // namespace platform
