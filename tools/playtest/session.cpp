/*
 * Runs the game by program: the constructor prepares data folder, clock and random seed, Launch
 * connects preferences, backend and game to the world, and Frames then moves it on in fixed steps.
 * Tap and Drag send pointer events and call Frames between them, so a gesture takes game time.
 * PlayInWindow belongs before Launch, which refuses a window together with frame checks.
 */
#include "session.h"

#include "real_window.h"

#include "game/game_start.h"

#include "framework/config/app_context.h"
#include "platform/launch_scene.h"
#include "platform/share_folder.h"
#include "platform/startup_error.h"
#include "platform/window.h"

#include "engine/render/frame_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/ui/canvas.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace playtest {
namespace {

constexpr int kDragFramesPerLeg = 6;  // a brisk finger: 0.1 s from point to point
constexpr size_t kErrorsKept = 5;
// Longer than any request's own time-out: a server that never answers ends
// the request first, and the game sees that as it would in a real window.
constexpr std::chrono::seconds kLongestHold{120};

engine::InputEvent Pointer(engine::InputEvent::Kind kind, glm::vec2 position, glm::vec2 delta = {}) {
    engine::InputEvent event;
    event.kind = kind;
    event.position = position;
    event.delta = delta;
    return event;
}

}  // namespace

const std::vector<std::string>& Languages() {
    static const std::vector<std::string> codes{"zh-Hans", "zh-Hant", "ja", "ko", "en",
                                                "es",      "de",      "fr", "pt"};
    return codes;
}

Session::Session(CommonOptions options)
    : options_(std::move(options)), errorCounter_([this](engine::log::Level level, std::string_view text) {
          if (level != engine::log::Level::Error) return;
          ++unexpectedErrors_;
          // The count runs on after the texts stop: eight errors from a fresh start count as
          // eight, with the first five texts kept.
          if (errorTexts_.size() < kErrorsKept) errorTexts_.emplace_back(text);
      }) {
    if (options_.dataDir.empty()) {
        temporaryData_.emplace();
        options_.dataDir = temporaryData_->path();
    }
    // Settled after the data folder, so that a run given neither keeps its settings in the
    // temporary folder too.
    if (options_.settingsFile.empty()) options_.settingsFile = options_.dataDir / "settings.ini";
    dataFolder_ = platform::DataFolder::Open(options_.dataDir);

    engine::Input().screenSize = options_.size.value_or(glm::ivec2(1334, 750));
    world_.random().Seed(options_.seed);
    // The calendar moves with game time from the moment the run began.
    wallClockStart_ =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    // This function and the error counter hold the session's address, so the session must stay
    // where it was built.
    world_.clock().wallClock = [this] { return wallClockStart_ + world_.clock().realTime; };
}

Session::~Session() {
    // Users go before what they use. The poll handler reads backend_ unchecked, so it is let go
    // first; the framework forgets the preferences before the store is destroyed; the temporary
    // folder goes last, after all that was opened in it.
    frameCheck_.reset();
    game_.reset();
    window_.reset();
    pollBackend_ = {};
    backend_.reset();
    framework::SetPreferences(nullptr);
    prefs_.reset();
    dataFolder_.reset();
    temporaryData_.reset();
}

void Session::PlayInWindow() { window_ = RealWindow::Open(world_, screenSize()); }

bool Session::Launch() {
    try {
        if (!prefs().usable())
            throw platform::StartupError("progress cannot be saved in " + options_.dataDir.string() + ": " +
                                         prefs().openError());
        framework::SetPreferences(&prefs());
        framework::SetAppFolders({options_.dataDir, options_.dataDir / "cache"});
        // The local backend's time is the run's calendar, so that moving it on moves the game's clock.
        backend_.emplace(platform::backend::ConnectBackend(options_.settingsFile, options_.dataDir, [this] {
            // Whole seconds, rounded down: 1000.9 is told as 1000.
            return std::int64_t(std::floor(world_.clock().WallNow()));
        }));
        // Connected only once backend_ is filled, since the handler does not check it.
        pollBackend_ = world_.inputPhase.Connect([this] { backend_->web->Poll(); });
        bundles_.emplace(world_,
                         platform::BundleFolder(platform::ShareFolder(platform::ProcessEnvironment())));
        platform::ShowLaunchScene(world_, *bundles_);
        game_ =
            game::StartGame(world_, bundles_->library(), *backend_,
                            {options_.dataDir, options_.settingsFile, options_.developer}, options_.language);
        if (options_.frameCheck.every > 0) {
            if (window_) throw platform::StartupError("a real window checks no frames");
            if (!device_) device_ = engine::GraphicsDevice::Open({.title = "playtest", .size = screenSize()});
            if (!device_) throw platform::StartupError("no graphics device to check frames with");
            frameCheck_ = std::make_unique<FrameCheck>(*this, options_.frameCheck);
        }
        return true;
    } catch (const platform::StartupError& e) {
        // Only a StartupError becomes a printed line and a false return; other exceptions go on to
        // the caller.
        Print({{"launch", platform::kLaunchScene}, {"ok", false}, {"error", e.what()}});
        Fail();
        return false;
    }
}

void Session::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        HoldForTheBackend();
        // A real window's events come first: one may have resized the screen.
        if (window_) window_->BeforeFrame();
        // Drawing fits the canvases to the screen; between pictures nothing is
        // drawn, so they are fitted here, lest the game lay out for a stale size.
        for (engine::Canvas* canvas : engine::Canvas::SortedCanvases(world_))
            canvas->rootCanvas().FitScreen();
        if (!afterFrame) {
            // Game time grows by the same step however long the frame took to compute, so a run
            // may go faster or slower than real time.
            world_.Step(1.0 / kFramesPerSecond);
            if (frameCheck_) frameCheck_->AfterFrame();
            if (window_) window_->AfterFrame();
            continue;
        }
        // The time given to afterFrame covers the step, the frame check and the window's work
        // after it, but not the wait for the backend or the fitting of canvases.
        auto start = std::chrono::steady_clock::now();
        world_.Step(1.0 / kFramesPerSecond);
        if (frameCheck_) frameCheck_->AfterFrame();
        if (window_) window_->AfterFrame();
        afterFrame(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
}

void Session::HoldForTheBackend() {
    // Game time stands still while a request is out; otherwise many game seconds could pass during
    // a short real wait. Before Launch there is no backend, and frames run without waiting.
    if (backend_ && backend_->web->pending() > 0) backend_->web->AwaitAnswer(kLongestHold);
}

// Part frames round up: at 60 a second, 0.51 s is 30.6 and runs 31 frames. The small amount taken
// off keeps a product such as 66.00000000000001 from costing a 67th; zero seconds runs none.
void Session::RunFor(double seconds) { Frames(int(std::ceil(seconds * kFramesPerSecond - 1e-9))); }

void Session::Push(engine::InputEvent event) { engine::Input().Push(std::move(event)); }

void Session::Touch(engine::InputEvent event) {
    // A window is handed the kind and position only; the delta goes along just when the event is
    // pushed directly.
    if (window_)
        window_->Send(event.kind, event.position);
    else
        Push(std::move(event));
}

void Session::Tap(glm::vec2 position) {
    using Kind = engine::InputEvent::Kind;
    // Press and release fall in separate frames, and the last frame lets the game act on the
    // release before Tap returns.
    Touch(Pointer(Kind::PointerDown, position));
    Frames(1);
    Touch(Pointer(Kind::PointerUp, position));
    Frames(1);
}

void Session::Drag(const std::vector<glm::vec2>& path) {
    using Kind = engine::InputEvent::Kind;
    // An empty path has no front to press; a path of one point skips the legs and acts as a tap.
    if (path.empty()) return;
    Touch(Pointer(Kind::PointerDown, path.front()));
    Frames(1);
    for (size_t leg = 1; leg < path.size(); ++leg) {
        glm::vec2 from = path[leg - 1], to = path[leg];
        for (int step = 1; step <= kDragFramesPerLeg; ++step) {
            // Both points are reckoned from the ends of the leg, so rounding does not pile up.
            // From x 100 to 160 the moves land on 110, 120 and so on to 160, each with a delta of
            // 10.
            glm::vec2 at = from + (to - from) * (float(step) / kDragFramesPerLeg);
            glm::vec2 before = from + (to - from) * (float(step - 1) / kDragFramesPerLeg);
            Touch(Pointer(Kind::PointerMove, at, at - before));
            Frames(1);
        }
    }
    Touch(Pointer(Kind::PointerUp, path.back()));
    Frames(1);
}

bool Session::Screenshot(const std::string& path, std::vector<uint8_t>* pixels) {
    glm::ivec2 size = screenSize();
    // A device is opened only when neither a window nor an earlier picture or frame check has
    // provided one, and is then kept for later pictures.
    if (!device_ && !window_) {
        device_ = engine::GraphicsDevice::Open({.title = "playtest", .size = size});
        if (!device_) return false;  // the device said why
    }
    auto target = engine::RenderTexture::Create(size.x, size.y);
    engine::SetScreenTarget(target);
    engine::FrameRenderer renderer(world_);
    renderer.backgroundColor = platform::Window::kBackground;
    renderer.Draw();
    // Tours taken at once may photograph the same screen: each picture is
    // written aside and moved into place whole, so none is read half written.
    std::string part = fmt::format("{}.part-{}", path, getpid());
    bool saved = engine::SaveScreenshot(part);
    std::error_code moved;
    // The error code form reports failure without throwing, and moved stays clear when nothing was
    // saved. A picture already at the path is replaced.
    if (saved) std::filesystem::rename(part, path, moved);
    if (moved) {
        std::filesystem::remove(part, moved);
        saved = false;
    }
    // Filled whether or not the file was saved, so a caller may have pixels along with a false
    // answer.
    if (pixels) *pixels = target->ReadPixels();
    engine::SetScreenTarget(nullptr);
    return saved;
}

engine::PrefStore& Session::prefs() {
    // Opened at first use, in the folder the constructor settled on, and the same store is
    // returned from then on.
    if (!prefs_) prefs_ = std::make_unique<engine::PrefStore>(options_.dataDir);
    return *prefs_;
}

void Session::Print(const Json& line) {
    // One line per value, with no indenting. Bytes that are not valid UTF-8 are replaced, where
    // the default handling would throw.
    std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace);
    std::fputs(text.c_str(), stdout);
    std::fputc('\n', stdout);
    // Flushed at once, so a program reading through a pipe gets each line as it is printed.
    std::fflush(stdout);
}

}  // namespace playtest
