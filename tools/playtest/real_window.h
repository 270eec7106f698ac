#pragma once
// The game's own window on an X display, for a play whose presses must come
// from the window system. One renderer draws every step into it for the whole
// run, as the game's own frame loop does, only where the frame changed; each
// press, move and release of the mouse goes to the X server as a real mouse
// event (through xdotool), comes back to the window, and is read by the
// window's own event pump, which hands it on as a player's mouse would. A
// press is read back before the game steps on; one that never arrives stops
// the play, naming where it was sent.

#include "engine/input/input_events.h"

#include <glm/ext/vector_int2.hpp>
#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class FrameRenderer;
class World;
}  // namespace engine

namespace platform {
class Window;
}  // namespace platform

namespace playtest {

class RealWindow {
public:
    // Opens the window on the display that DISPLAY names, `size` pixels large; throws
    // platform::StartupError when there is no display, no xdotool or no window.
    static std::unique_ptr<RealWindow> Open(engine::World& world, glm::ivec2 size);
    ~RealWindow();
    RealWindow(const RealWindow&) = delete;
    RealWindow& operator=(const RealWindow&) = delete;

    // Reads what the window system sent since the last frame; before each step.
    void BeforeFrame();
    // Shows the frame the step drew, when it changed anything.
    void AfterFrame();

    // Presses, moves or releases the mouse at a position in pixels from the
    // window's top left, and waits until the window has read the event and
    // queued it for the game's next step. A move to where the mouse already is
    // sends nothing, as a resting finger does. Throws std::runtime_error when
    // the event does not come back, or comes back elsewhere.
    void Send(engine::InputEvent::Kind kind, glm::vec2 position);

private:
    RealWindow(engine::World& world, std::unique_ptr<platform::Window> window);
    // Runs xdotool with these arguments and waits for it.
    void RunXdotool(const std::vector<std::string>& arguments, const std::string& what) const;
    // Pumps the window until an event of that kind is queued for the game.
    void AwaitEvent(engine::InputEvent::Kind kind, glm::ivec2 expected, const std::string& what);

    engine::World& world_;
    std::unique_ptr<platform::Window> window_;
    // Kept for the run: a screen is made ready to show only while frames are drawn.
    std::unique_ptr<engine::FrameRenderer> renderer_;
    std::string windowId_;         // the X window, as xdotool takes it
    glm::vec2 pointsPerPixel_{1};  // the window system's positions are in points
    glm::ivec2 mouse_{-1};         // where the mouse was last sent, in points
};

}  // namespace playtest
