// playtest: runs the real game without a window, for tests and scripts (only
// `levels --window` shows one). Common options come before the command; each
// command has its own after it.

#include "command.h"
#include "session.h"

#include "platform/launch_options.h"
#include "platform/process_memory.h"
#include "platform/startup_error.h"
#include "platform/window.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <type_traits>
#include <variant>

namespace {

// Hands one of a command's options to the parser, with its checks.
void AddToParser(CLI::App& app, const playtest::Option& option) {
    // The visit settles the target's type at compile time, so the parser converts the text to that
    // type and writes it straight through the pointer. The field behind it must still exist when
    // parsing happens.
    CLI::Option* added = std::visit(
        [&](auto* target) -> CLI::Option* {
            using Target = std::remove_pointer_t<decltype(target)>;
            CLI::Option* made = nullptr;
            if constexpr (std::is_same_v<Target, bool>) {
                made = app.add_flag(option.name, *target, option.help);
            } else {
                made = app.add_option(option.name, *target, option.help);
            }
            if (option.range) {
                auto [low, high] = *option.range;
                // Option keeps its bounds as doubles. For whole-number targets they are cast back,
                // so Range(1, 10) checks against the ints 1 and 10; a bound with a fraction would
                // lose it here.
                if constexpr (std::is_same_v<Target, int> || std::is_same_v<Target, std::optional<int>>) {
                    made->check(CLI::Range(static_cast<int>(low), static_cast<int>(high)));
                } else {
                    made->check(CLI::Range(low, high));
                }
            }
            return made;
        },
        option.target);
    if (option.required) added->required();
    if (option.positive) added->check(CLI::PositiveNumber);
    // An empty list means any value is allowed. Without this test IsMember would get an empty set
    // and refuse everything.
    if (!option.choices.empty()) added->check(CLI::IsMember(option.choices));
    // The default is read from the target now, so the field must already hold it: the monkey's
    // --check-every shows 6000.
    if (option.showDefault) added->capture_default_str();
    if (option.hidden) added->group("");
}

}  // namespace

int main(int argc, char** argv) {
    platform::ReturnLargeBlocksWhenFreed();
    // The tool draws offscreen and plays no sound, whatever machine it is on, unless a play asks
    // for a real window.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The last argument, 0, keeps a value the environment already has, so a caller can still
    // choose another driver. SDL reads these variables when it starts, so they are set before any
    // session exists.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Nothing here reads the window's events, where a stop signal would wait unseen.
    platform::EndOnStopSignals();

    CLI::App app(
        "Drives Lantern Lane without a window (levels --window plays in a real one): one JSON "
        "object a line on standard output.",
        "playtest");
    playtest::CommonOptions common;
    app.add_option("--seed", common.seed, "Seed of the game's random numbers")->capture_default_str();
    platform::AddPathOption(app, "--data-dir", common.dataDir,
                            "Data folder (default: a fresh temporary one)");
    platform::AddPathOption(app, "--settings", common.settingsFile,
                            "Settings file (default: in the data folder)");
    platform::AddSizeOption(app, common.size);
    app.add_flag("--developer", common.developer, "With the developer tools, as the game's --developer");
    // Kept in a variable because the options below name it in needs(): giving one of them without
    // --check-frames is a parse error.
    CLI::Option* checkFrames = app.add_option(
        "--check-frames", common.frameCheck.every,
        "Draw every frame as a window does, only where it changed, and every N frames compare it with "
        "the same frame drawn whole");
    checkFrames->check(CLI::Range(1, 1000000));
    platform::AddPathOption(app, "--check-frames-dir", common.frameCheck.folder,
                            "Where the two pictures of the first differing frame go (default: frame-check)")
        ->needs(checkFrames);
    app.add_option("--resize-at", common.frameCheck.resizeAt,
                   "With --check-frames: the window changes size after this many frames")
        ->check(CLI::Range(1, 100000000))
        ->needs(checkFrames);
    app.add_option_function<std::string>(
           "--resize-to",
           [&common](const std::string& text) {
               auto size = platform::ParseWindowSize(text);
               // Thrown while parsing, this ends like any other bad argument: CLI11_PARSE prints
               // the message and returns from main before a session is made.
               if (!size) throw CLI::ValidationError("--resize-to", platform::NotAWindowSize(text));
               common.frameCheck.resizeTo = *size;
           },
           "The size --resize-at changes to (default 1024x768)")
        ->type_name("WxH")
        ->needs(checkFrames);
    app.add_option("--language", common.language, "Language of the game's texts")
        ->check(CLI::IsMember(playtest::Languages()))
        ->capture_default_str();

    // The parser holds pointers into the commands' fields. As the vector grows it moves only the
    // unique_ptrs, so the commands themselves stay where they are.
    std::vector<std::pair<CLI::App*, std::unique_ptr<playtest::Command>>> commands;
    for (const auto& info : playtest::Commands()) {
        auto* sub = app.add_subcommand(std::string(info.name), std::string(info.summary));
        auto command = info.make();
        // These records last for one pass of the loop. The parser copies their names, help and
        // checks; only the target pointers, which lead into the command, are used later.
        playtest::Options options;
        command->AddOptions(options);
        for (const auto& option : options.all()) AddToParser(*sub, option);
        commands.emplace_back(sub, std::move(command));
    }
    // Exactly one command must be named, so the loop over the commands below runs one of them.
    app.require_subcommand(1);
    CLI11_PARSE(app, argc, argv);

    try {
        playtest::Session session(common);
        for (auto& [sub, command] : commands) {
            if (sub->parsed()) command->Run(session);
        }
        // Run returns nothing, so a command reports failure through the session, as Monkey does
        // with Fail().
        return session.ExitCode();
    } catch (const platform::StartupError& e) {
        // Standard output is kept for JSON lines, which a parent process may be parsing.
        fmt::print(stderr, "playtest: {}\n", e.what());
        // The monkey's PlayRounds takes exit codes 0 and 1 as an orderly end and anything higher
        // as a crash, so a new code here would change its count.
        return 1;
    }
}
