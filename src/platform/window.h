#pragma once
// The game's one window: resizable, sharp on high-density screens, drawn
// into through the renderer's graphics device. It reads the window system's
// events each frame, feeding input to the engine and telling the world about
// focus and pauses.

#include "platform/event_translator.h"

#include "engine/scene/color.h"

#include <SDL.h>

#include <glm/ext/vector_int2.hpp>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine {
class GraphicsDevice;
class World;
}  // namespace engine

namespace platform {

struct WindowOptions {
    std::optional<glm::ivec2> size;  // unset: the design size, shrunk to fit the screen
    bool fullscreen = false;
    bool logInput = false;  // one log line per input event
    std::string title = "Lantern Lane";
    std::filesystem::path icon{};  // a PNG; when unset or unreadable the desktop shows its own
};

class Window {
public:
    // The warm paper of the game's screens, shown wherever nothing is drawn.
    static constexpr engine::Color kBackground{0.98f, 0.93f, 0.84f, 1.f};

    // Throws StartupError when there is no display or no OpenGL ES 3.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const;
    glm::ivec2 pixelSize() const;

    // Reads the pending events. False once the player has closed the window.
    bool Pump(engine::World& world);
    // Sleeps until an event comes or the time is up; true when one came (Pump reads it).
    bool WaitForEvent(std::chrono::steady_clock::time_point until);
    // Shows the frame that was drawn.
    void Present();
    // True once after the window's pixels were lost or resized, so that the next frame is shown whole.
    bool TakeLostPixels() { return std::exchange(lostPixels_, false); }
    // Resizes the window so that it draws `pixels`, where the desktop allows
    // it; a full-screen window stays full screen.
    void SetPixelSize(glm::ivec2 pixels);
    // A message box over the window that waits for the player.
    void ShowMessage(const std::string& title, const std::string& text);

private:
    Window() = default;
    void UpdateGeometry();

    std::unique_ptr<engine::GraphicsDevice> device_;
    EventTranslator translator_;
    bool logInput_ = false;
    bool lostPixels_ = true;
    std::optional<SDL_Event> waited_;  // the event that ended a wait, read first by Pump
};

// Breaks text into lines of at most `width` characters at spaces, and long
// paths after a slash, for message boxes that do not wrap by themselves.
std::string WrapLines(const std::string& text, size_t width);

// Leaves SIGINT and SIGTERM their usual effect of ending the process, for a
// program that reads no window events: otherwise, once a window has opened,
// they only ask its frame loop to quit. Call before the first window opens.
void EndOnStopSignals();

// Makes the sound device ready; false (with one warning) when there is none,
// and the game then runs silent.
bool OpenSoundDevice();

}  // namespace platform
