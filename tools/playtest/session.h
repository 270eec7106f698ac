#pragma once
// One run of the real game under the tool's control. The tool steps the
// clocks itself, 60 frames a second, so a run takes as long as the computer
// needs and gives the same game for the same seed and the same touches. While
// a request to a remote backend is out the clocks stand still. It keeps its
// own data folder (a fresh temporary one unless told otherwise), counts the
// errors the engine logs, and prints one JSON object a line.

#include "frame_check.h"
#include "temporary_data_folder.h"

#include "platform/backend/backend_connection.h"
#include "platform/data_folder.h"
#include "platform/launch_scene.h"

#include "engine/input/input_events.h"
#include "engine/input/pointer_system.h"
#include "engine/input/trigger_system.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/log.h"
#include "engine/scene/signal.h"
#include "engine/scene/world.h"

#include <nlohmann/json.hpp>

#include <glm/ext/vector_int2.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace shell {
class GameBoot;
}

namespace playtest {

class RealWindow;

using Json = nlohmann::ordered_json;

struct CommonOptions {
    uint64_t seed = 1;
    std::filesystem::path dataDir;  // empty: a fresh temporary folder, removed afterwards
    std::filesystem::path settingsFile;
    std::optional<glm::ivec2> size;
    std::string language = "en";
    bool developer = false;  // the game's developer tools
    FrameCheckOptions frameCheck;
};

// The languages the game's texts come in.
const std::vector<std::string>& Languages();

class Session {
public:
    static constexpr int kFramesPerSecond = 60;

    // Throws platform::StartupError when the data folder cannot be used.
    explicit Session(CommonOptions options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const CommonOptions& options() const { return options_; }
    engine::World& world() { return world_; }
    engine::PointerSystem& pointers() { return pointers_; }
    // The game's bundles once Launch has opened them.
    engine::AssetLibrary* assets() { return bundles_ ? &bundles_->library() : nullptr; }
    glm::ivec2 screenSize() const { return engine::Input().screenSize; }

    // Shows the game in a real window on the X display from here on, where
    // each tap and drag reaches it through the window system as the mouse's
    // events (see RealWindow). Before Launch; throws platform::StartupError
    // when no such window can be had.
    void PlayInWindow();
    bool inWindow() const { return window_ != nullptr; }

    // Starts the real game as the program does, from its launch scene on;
    // prints and counts a failure when it cannot.
    bool Launch();
    // Whether Launch started the game.
    bool running() const { return game_ != nullptr; }

    // Sets the calendar as it reads now, in seconds since 1970; it moves on with game time.
    void SetWallClock(double secondsSince1970) {
        wallClockStart_ = secondsSince1970 - world_.clock().realTime;
    }

    // Lets a child process run the game on the data folder; this session launches nothing afterwards.
    void ReleaseDataFolder() { dataFolder_.reset(); }

    void Frames(int count);
    // Called after each frame the session steps, with the milliseconds the step took.
    std::function<void(double milliseconds)> afterFrame;
    // Whole frames covering `seconds` of game time.
    void RunFor(double seconds);

    // What a finger does, in pixels from the top left of the screen. In a
    // real window they come as the mouse's events; throws std::runtime_error
    // when one does not arrive.
    void Tap(glm::vec2 position);
    void Drag(const std::vector<glm::vec2>& path);
    void Push(engine::InputEvent event);

    // Draws the frame as it stands offscreen, at the screen size, and writes it as a PNG.
    // The graphics device opens on the first picture; until then nothing is drawn.
    // With `pixels`, also hands back what was drawn, premultiplied RGBA rows from the top.
    bool Screenshot(const std::string& path, std::vector<uint8_t>* pixels = nullptr);
    // The preference store in the data folder, opened on first use.
    engine::PrefStore& prefs();

    void Print(const Json& line);
    void Fail() { failed_ = true; }
    bool failed() const { return failed_; }
    // Errors the engine logged that no command provoked on purpose.
    int unexpectedErrors() const { return unexpectedErrors_; }
    // The first few of them, as logged.
    const std::vector<std::string>& errorTexts() const { return errorTexts_; }
    int ExitCode() const { return failed_ || unexpectedErrors_ > 0 ? 1 : 0; }

private:
    // Game time runs far faster than a server answers: this waits for the
    // answer, so the next frame sees it as if it had come at once.
    void HoldForTheBackend();
    // A finger's event, pushed into the game's input or sent through the real window.
    void Touch(engine::InputEvent event);

    CommonOptions options_;
    std::optional<TemporaryDataFolder> temporaryData_;
    double wallClockStart_ = 0;
    std::optional<platform::DataFolder> dataFolder_;
    engine::World world_;
    engine::PointerSystem pointers_{world_};
    engine::TriggerSystem triggers_{world_};
    std::optional<platform::GameBundles> bundles_;
    std::optional<platform::backend::BackendConnection> backend_;
    engine::Connection pollBackend_;
    std::unique_ptr<shell::GameBoot> game_;
    std::unique_ptr<engine::GraphicsDevice> device_;
    std::unique_ptr<RealWindow> window_;      // its device draws the pictures too
    std::unique_ptr<FrameCheck> frameCheck_;  // draws every frame once the game runs, when asked
    std::unique_ptr<engine::PrefStore> prefs_;
    engine::log::SinkScope errorCounter_;
    int unexpectedErrors_ = 0;
    std::vector<std::string> errorTexts_;
    bool failed_ = false;
};

}  // namespace playtest
