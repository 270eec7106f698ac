/*
 * Open proves the whole chain once, an X11 window and a working xdotool, before it hands out a
 * RealWindow. After that, Send runs xdotool to its end as a child process and then lets AwaitEvent
 * pump the window until the matching event stands in the shared engine::Input() queue, where the
 * game's next step finds it. Two units meet here: callers and queued events use pixels, while
 * xdotool and mouse_ use points, and pointsPerPixel_ converts between them.
 */
#include "real_window.h"

#include "platform/startup_error.h"
#include "platform/window.h"

#include "engine/process/spawn_arguments.h"
#include "engine/render/frame_renderer.h"
#include "engine/scene/world.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <fmt/format.h>
#include <glm/common.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

// POSIX leaves this declaration to the program; passing it to the child is how xdotool learns
// DISPLAY.
extern char** environ;

namespace playtest {
namespace {

using Kind = engine::InputEvent::Kind;

// Far longer than the X server takes to hand an event back, even on a busy machine.
constexpr std::chrono::seconds kLongestWait{5};

const char* MouseAction(Kind kind) {
    switch (kind) {
        case Kind::PointerDown: return "press";
        case Kind::PointerMove: return "move";
        case Kind::PointerUp: return "release";
        default: return "event";
    }
}

}  // namespace

std::unique_ptr<RealWindow> RealWindow::Open(engine::World& world, glm::ivec2 size) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        throw platform::StartupError(
            "a play in a real window needs an X display, and DISPLAY is not set: run it under xvfb-run");
    // The window system itself, not the offscreen one the tool draws in otherwise.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // SDL picks its video driver when video starts, so the variable has to be set before this
    // call.
    auto window = platform::Window::Open({.size = size, .logInput = true});
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo fails unless the version is filled in first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window->handle(), &info) || info.subsystem != SDL_SYSWM_X11)
        throw platform::StartupError(fmt::format("the window on {} is no X window", display));
    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<RealWindow> real(new RealWindow(world, std::move(window)));
    real->windowId_ = std::to_string(info.info.x11.window);
    try {
        // A query that changes nothing, run as a trial: a missing xdotool or a window it cannot
        // find fails here as a StartupError, not at the first press.
        real->RunXdotool({"getwindowgeometry", real->windowId_}, "find the game's window");
    } catch (const std::runtime_error& e) {
        throw platform::StartupError(e.what());
    }
    return real;
}

RealWindow::RealWindow(engine::World& world, std::unique_ptr<platform::Window> window)
    : world_(world), window_(std::move(window)), renderer_(std::make_unique<engine::FrameRenderer>(world)) {
    renderer_->backgroundColor = platform::Window::kBackground;
    renderer_->drawOnlyChanges = true;
    glm::ivec2 points;
    SDL_GetWindowSize(window_->handle(), &points.x, &points.y);
    glm::ivec2 pixels = window_->pixelSize();
    // A window 800 points and 1600 pixels wide gives 0.5. A size of zero keeps the default of 1
    // instead of dividing by it.
    if (pixels.x > 0 && pixels.y > 0) pointsPerPixel_ = glm::vec2(points) / glm::vec2(pixels);
}

// Defined here because the header only forward-declares the types its unique_ptrs delete.
RealWindow::~RealWindow() = default;

void RealWindow::BeforeFrame() {
    window_->Pump(world_);
    // With drawOnlyChanges set, lost pixels would stay missing wherever the scene stands still.
    if (window_->TakeLostPixels()) renderer_->RedrawAll();
}

void RealWindow::AfterFrame() {
    if (renderer_->frameChanged()) window_->Present();
}

void RealWindow::RunXdotool(const std::vector<std::string>& arguments, const std::string& what) const {
    std::vector<std::string> args{"xdotool"};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = engine::process::ArgumentVector(args);
    // Its answers are not the tool's output.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only stdout is silenced; xdotool's own complaints on stderr still show.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawnp returns the error number rather than setting errno, hence strerror(spawned)
    // below.
    int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error(
            fmt::format("xdotool, which sends the mouse's events, cannot be started "
                        "({}): install the Debian package xdotool",
                        std::strerror(spawned)));
    int status = engine::process::WaitForChild(pid);
    // A child killed by a signal has no exit status and counts as failed too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(fmt::format("xdotool could not {} (window {} on display {})", what,
                                             windowId_, std::getenv("DISPLAY")));
}

void RealWindow::Send(Kind kind, glm::vec2 position) {
    glm::ivec2 at(glm::round(position * pointsPerPixel_));
    bool moves = at != mouse_;
    if (kind == Kind::PointerMove && !moves) return;
    std::string what = fmt::format("the {} at {},{}", MouseAction(kind), at.x, at.y);
    std::vector<std::string> args;
    // Commands are chained in one xdotool run, so the pointer arrives before the button changes; a
    // press on the spot sends only mousedown.
    if (moves) args = {"mousemove", "--window", windowId_, std::to_string(at.x), std::to_string(at.y)};
    if (kind == Kind::PointerDown) args.insert(args.end(), {"mousedown", "1"});
    if (kind == Kind::PointerUp) args.insert(args.end(), {"mouseup", "1"});
    RunXdotool(args, "send " + what);
    mouse_ = at;
    // The event comes back from the rounded point, not from the position asked for: at 0.5 points
    // per pixel, x 301.2 is sent as 151 and expected as 302.
    AwaitEvent(kind, glm::ivec2(glm::round(glm::vec2(at) / pointsPerPixel_)), what);
}

void RealWindow::AwaitEvent(Kind kind, glm::ivec2 expected, const std::string& what) {
    auto until = std::chrono::steady_clock::now() + kLongestWait;
    while (true) {
        if (!window_->Pump(world_))
            throw std::runtime_error(fmt::format("the window closed while waiting for {}", what));
        // The pump queued what it read for the game's next step: look, and leave it queued.
        std::vector<engine::InputEvent> queued = engine::Input().Take();
        const engine::InputEvent* arrived = nullptr;
        // The last match wins, so of several queued moves the newest is compared.
        for (const auto& event : queued)
            if (event.kind == kind && event.pointer == 0) arrived = &event;
        std::optional<glm::ivec2> at;
        // Copied out now, because the loop below moves the events away from under `arrived`.
        if (arrived) at = glm::ivec2(glm::round(arrived->position));
        for (auto& event : queued) engine::Input().Push(std::move(event));
        if (at) {
            if (*at != expected)
                throw std::runtime_error(
                    fmt::format("{} in window {} reached the game at {},{}", what, windowId_, at->x, at->y));
            return;
        }
        // Checked after the look at the queue, so an event that came during the last wait still
        // counts.
        if (std::chrono::steady_clock::now() >= until)
            throw std::runtime_error(fmt::format("{} in window {} on display {} never reached the game", what,
                                                 windowId_, std::getenv("DISPLAY")));
        window_->WaitForEvent(
            std::min(until, std::chrono::steady_clock::now() + std::chrono::milliseconds(20)));
    }
}

}  // namespace playtest
