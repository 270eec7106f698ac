#pragma once
// The desktop frame loop: read events, step the world by the real time the
// last frame took, show the picture, then sleep out the rest of the frame at
// the frame rate the game asks for.

namespace engine {
class FrameRenderer;
class World;
}  // namespace engine

namespace platform {

class Window;

// Runs until the player closes the window. A frame that changed nothing on
// the screen is not shown again: the window still holds it. While the screen
// stays the same, or only ambient motion moves, frames come slower (see FramePlan).
void RunFrames(Window& window, engine::World& world, engine::FrameRenderer& renderer);

}  // namespace platform
