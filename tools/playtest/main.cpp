// playtest: runs the real game without a window, for tests and scripts. Common
// options come before the command; each command has its own after it.

#include "command.h"
#include "session.h"

#include "platform/launch_options.h"
#include "platform/startup_error.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdlib>

int main(int argc, char** argv) {
    // The tool draws only offscreen and plays no sound, whatever machine it is on.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    CLI::App app("Drives Lantern Lane without a window: one JSON object a line on standard output.",
                 "playtest");
    playtest::CommonOptions common;
    app.add_option("--seed", common.seed, "Seed of the game's random numbers")->capture_default_str();
    platform::AddPathOption(app, "--data-dir", common.dataDir,
                            "Data folder (default: a fresh temporary one)");
    platform::AddPathOption(app, "--settings", common.settingsFile,
                            "Settings file (default: in the data folder)");
    platform::AddSizeOption(app, common.size);
    app.add_flag("--developer", common.developer, "With the developer tools, as the game's --developer");
    app.add_option("--language", common.language, "Language of the game's texts")
        ->check(CLI::IsMember(playtest::Languages()))
        ->capture_default_str();

    std::vector<std::pair<CLI::App*, std::unique_ptr<playtest::Command>>> commands;
    for (const auto& info : playtest::Commands()) {
        auto* sub = app.add_subcommand(std::string(info.name), std::string(info.summary));
        auto command = info.make();
        command->AddOptions(*sub);
        commands.emplace_back(sub, std::move(command));
    }
    app.require_subcommand(1);
    CLI11_PARSE(app, argc, argv);

    try {
        playtest::Session session(common);
        for (auto& [sub, command] : commands) {
            if (sub->parsed()) command->Run(session);
        }
        return session.ExitCode();
    } catch (const platform::StartupError& e) {
        fmt::print(stderr, "playtest: {}\n", e.what());
        return 1;
    }
}
