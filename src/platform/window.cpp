#include "platform/window.h"

#include "platform/startup_error.h"

#include "engine/input/input_events.h"
#include "engine/render/gl.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

#include <fmt/format.h>
#include <glm/common.hpp>

#include <algorithm>
#include <thread>

namespace platform {
namespace {

constexpr glm::ivec2 kDesignSize{1334, 750};
constexpr size_t kMessageWidth = 64;  // characters a line in a message box

// The design size, scaled down to fit nine tenths of the screen.
glm::ivec2 FittingSize() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kDesignSize;
    glm::vec2 room = 0.9f * glm::vec2(usable.w, usable.h) / glm::vec2(kDesignSize);
    return glm::ivec2(glm::vec2(kDesignSize) * std::min({1.f, room.x, room.y}));
}

// The window systems to try: those the environment points at, so that a
// machine without a display says so instead of drawing where nobody sees.
// An explicit SDL_VIDEODRIVER (the tests' offscreen one) is left alone.
void ChooseWindowSystem() {
    if (SDL_getenv("SDL_VIDEODRIVER")) return;
    std::string drivers;
    auto add = [&drivers](const char* name) { drivers += (drivers.empty() ? "" : ",") + std::string(name); };
    if (SDL_getenv("WAYLAND_DISPLAY")) add("wayland");
    if (SDL_getenv("DISPLAY")) add("x11");
    if (drivers.empty()) add("KMSDRM");  // a bare console
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    ChooseWindowSystem();
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw StartupError(fmt::format(
            "no display to open the game's window on ({}); start it from a desktop", SDL_GetError()));
    // The device holds the video system from here on.
    struct VideoHold {
        ~VideoHold() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    } hold;

    std::unique_ptr<Window> window(new Window);
    window->logInput_ = options.logInput;
    // Read before the device opens, so that a warning about it is not hushed below.
    std::optional<engine::PngPicture> icon;
    if (!options.icon.empty()) icon = engine::ReadPng(options.icon.string());
    {
        // The device logs why it cannot open; the player gets that reason in the one line of the error.
        std::string reason;
        engine::log::SinkScope keep([&reason](engine::log::Level level, std::string_view text) {
            if (level == engine::log::Level::Error) reason = text;
        });
        engine::log::SetQuiet(true);
        window->device_ =
            engine::GraphicsDevice::Open({.title = options.title,
                                          .size = options.size.value_or(FittingSize()),
                                          .visible = true,
                                          .resizable = true,
                                          // the frame cap sleeps too, so a fast screen does not set the pace
                                          .vsync = true,
                                          // the frame loop draws into its kept picture, not here
                                          .stencil = false,
                                          .icon = std::move(icon)});
        engine::log::SetQuiet(false);
        if (!window->device_)
            throw StartupError(fmt::format("this display cannot draw the game, which needs OpenGL ES 3 ({})",
                                           reason.empty() ? SDL_GetError() : reason));
    }
    if (options.fullscreen) SDL_SetWindowFullscreen(window->handle(), SDL_WINDOW_FULLSCREEN_DESKTOP);

    window->UpdateGeometry();
    // The background at once, before the first frame is ready.
    glClearColor(kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    glClear(GL_COLOR_BUFFER_BIT);
    window->Present();
    return window;
}

Window::~Window() = default;

SDL_Window* Window::handle() const { return device_->window(); }

glm::ivec2 Window::pixelSize() const { return device_->drawableSize(); }

void Window::UpdateGeometry() {
    glm::ivec2 points;
    SDL_GetWindowSize(handle(), &points.x, &points.y);
    glm::ivec2 pixels = pixelSize();
    translator_.SetGeometry(points, pixels);
    engine::Input().screenSize = pixels;
}

void Window::SetPixelSize(glm::ivec2 pixels) {
    if (pixels.x <= 0 || pixels.y <= 0) return;
    if (SDL_GetWindowFlags(handle()) & SDL_WINDOW_FULLSCREEN) return;
    // The window's size is in points, which a high-density screen packs with more pixels.
    glm::ivec2 points;
    SDL_GetWindowSize(handle(), &points.x, &points.y);
    glm::ivec2 drawn = pixelSize();
    glm::vec2 density = drawn.x > 0 && drawn.y > 0 ? glm::vec2(drawn) / glm::vec2(points) : glm::vec2(1);
    glm::ivec2 wanted = glm::max(glm::ivec2(glm::round(glm::vec2(pixels) / density)), glm::ivec2(1));
    SDL_SetWindowSize(handle(), wanted.x, wanted.y);
    UpdateGeometry();
    lostPixels_ = true;
}

bool Window::Pump(engine::World& world) {
    WindowChanges changes;
    std::vector<engine::InputEvent> events;
    SDL_Event event;
    while (waited_ || SDL_PollEvent(&event)) {
        if (auto held = std::exchange(waited_, std::nullopt)) event = *held;
        // A resize comes before the input that follows it, so later positions use the new size.
        translator_.Translate(event, events, changes);
        if (changes.resized) {
            UpdateGeometry();
            changes.resized = false;
            lostPixels_ = true;
        }
    }
    for (auto& input : events) {
        if (logInput_) engine::log::Info("input: {}", Describe(input));
        engine::Input().Push(std::move(input));
    }
    if (changes.exposed) lostPixels_ = true;
    if (changes.focused) world.SendFocus(*changes.focused);
    if (changes.paused) world.SendPause(*changes.paused);
    if (changes.quit) world.SendQuit();
    return !changes.quit;
}

bool Window::WaitForEvent(std::chrono::steady_clock::time_point until) {
    if (waited_) return true;
    auto left = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, int(left.count())) == 1) {
        waited_ = event;
        return true;
    }
    // Timed out, or the event system failed: then the rest of the time is slept out all the same.
    std::this_thread::sleep_until(until);
    return false;
}

void Window::Present() { device_->Present(); }

void Window::ShowMessage(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), WrapLines(text, kMessageWidth).c_str(),
                             handle());
}

std::string WrapLines(const std::string& text, size_t width) {
    std::string out, line;
    auto flush = [&] {
        if (line.empty()) return;
        out += (out.empty() ? "" : "\n") + line;
        line.clear();
    };
    size_t at = 0;
    while (at < text.size()) {
        size_t space = text.find(' ', at);
        std::string word = text.substr(at, space == std::string::npos ? std::string::npos : space - at);
        at = space == std::string::npos ? text.size() : space + 1;
        // A long path breaks after a slash.
        while (word.size() > width) {
            size_t cut = word.rfind('/', width - 1);
            cut = cut == std::string::npos || cut == 0 ? width : cut + 1;
            flush();
            line = word.substr(0, cut);
            word.erase(0, cut);
        }
        if (!line.empty() && line.size() + 1 + word.size() > width) flush();
        line += (line.empty() ? "" : " ") + word;
    }
    flush();
    return out;
}

void EndOnStopSignals() { SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); }

bool OpenSoundDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) return true;
    engine::log::Warning("no sound device ({}); the game runs silent", SDL_GetError());
    return false;
}

}  // namespace platform
