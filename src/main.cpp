// Lantern Lane: reads the command line, takes the data folder, connects the
// backend, opens the window and the bundles, and starts the whole game, which
// runs until the player closes it.

#include "platform/backend/backend_connection.h"
#include "platform/data_folder.h"
#include "platform/frame_loop.h"
#include "platform/frame_rate.h"
#include "platform/launch_options.h"
#include "platform/launch_scene.h"
#include "platform/process_memory.h"
#include "platform/share_folder.h"
#include "platform/startup_error.h"
#include "platform/window.h"

#include "game/game_start.h"
#include "shell/screens/language_choice.h"

#include "framework/config/app_context.h"
#include "framework/core/frame_rate.h"
#include "framework/core/system_manager.h"

#include "engine/input/pointer_system.h"
#include "engine/input/trigger_system.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/frame_renderer.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

#include <fmt/format.h>

#include <cctype>
#include <cstdio>
#include <memory>
#include <optional>

int main(int argc, char** argv) {
    platform::ReturnLargeBlocksWhenFreed();
    auto env = platform::ProcessEnvironment();
    auto commandLine = platform::ParseLaunchOptions(argc, argv, env);
    if (!commandLine.options) {
        std::fputs(commandLine.output.c_str(), commandLine.exitCode == 0 ? stdout : stderr);
        return commandLine.exitCode;
    }
    const auto& options = *commandLine.options;

    try {
        auto dataFolder = platform::DataFolder::Open(options.dataDir);
        auto shareFolder = platform::ShareFolder(env);
        auto bundleFolder = platform::BundleFolder(shareFolder);
        auto backend = platform::backend::ConnectBackend(options.settingsFile, options.dataDir);
        if (options.developer) {
            engine::log::Info("data folder {}, settings {}, bundles {}, backend {}", options.dataDir.string(),
                              options.settingsFile.string(), bundleFolder.string(), backend.endpoints.origin);
        }

        engine::World world;
        auto pollBackend = world.inputPhase.Connect([&backend] { backend.web->Poll(); });
        auto window = platform::Window::Open({.size = options.windowSize,
                                              .fullscreen = options.fullscreen,
                                              .logInput = options.developer,
                                              .icon = platform::WindowIconFile(shareFolder)});

        // The player's progress. A damaged file was kept under another name: say so, and go on
        // with a fresh one; a store that cannot be written at all would lose progress, so stop.
        engine::PrefStore preferences(options.dataDir);
        if (!preferences.usable()) {
            std::string text = "Your progress cannot be saved in " + options.dataDir.string() + ": " +
                               preferences.openError();
            fmt::print(stderr, "lantern-lane: {}\n", text);
            window->ShowMessage("Lantern Lane cannot start", text + ".");
            return 1;
        }
        if (!preferences.setAside().empty()) {
            window->ShowMessage(
                "Your saved progress was damaged",
                "It was kept as " + preferences.setAside().string() + ", and the game starts afresh.");
        }
        framework::SetPreferences(&preferences);
        // Everything the game keeps beside the preferences lives in the data folder too.
        framework::SetAppFolders({options.dataDir, options.dataDir / "cache"});
        framework::FrameRate::Connect(platform::TargetFrameRate, platform::SetTargetFrameRate);
        // On the desktop a change of resolution resizes the window; it stays full screen when it is.
        framework::SystemManager::ScreenResolutionSetter = [&window](int width, int height, bool) {
            window->SetPixelSize({width, height});
        };
        struct ForgetWindow {
            ~ForgetWindow() { framework::SystemManager::ScreenResolutionSetter = nullptr; }
        } forgetWindow;
        platform::OpenSoundDevice();
        engine::PointerSystem pointers(world);
        engine::TriggerSystem triggers(world);  // clean-up areas and plants that bend
        engine::FrameRenderer renderer(world);
        renderer.backgroundColor = platform::Window::kBackground;

        std::optional<platform::GameBundles> bundles;
        std::unique_ptr<shell::GameBoot> running;
        try {
            bundles.emplace(world, bundleFolder);
            platform::ShowLaunchScene(world, *bundles);
            running = game::StartGame(world, bundles->library(), backend,
                                      {options.dataDir, options.settingsFile, options.developer},
                                      shell::screens::StartLanguage());
        } catch (const platform::StartupError& e) {
            fmt::print(stderr, "lantern-lane: {}\n", e.what());
            // A developer keeps the window, to try input and the frame loop without the bundles.
            if (!options.developer) {
                std::string text = e.what();
                text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
                window->ShowMessage("Lantern Lane cannot start", text + ".");
                return 1;
            }
        }
        platform::RunFrames(*window, world, renderer);
    } catch (const platform::StartupError& e) {
        fmt::print(stderr, "lantern-lane: {}\n", e.what());
        return 1;
    }
    return 0;
}
