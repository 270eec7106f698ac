/*
 * Turns the command line into either options to run with or text to print with an exit code. Each
 * option's callback checks its value while CLI11 parses and throws a validation error for a bad
 * one, which the parser function catches along with CLI11's own errors. Folders the player did not
 * name are filled in after parsing.
 */
#include "platform/launch_options.h"

#include "platform/startup_error.h"

#include <CLI/CLI.hpp>

#include <fmt/format.h>

#include <charconv>

namespace platform {
namespace {

// The whole text must be digits in range: for "750a" the conversion stops at the "a", short of the
// end, so the side is refused.
std::optional<int> ParseSide(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    if (value < kMinSide || value > kMaxSide) return std::nullopt;
    return value;
}

}  // namespace

std::string VersionText() { return std::string("lantern-lane ") + LL_VERSION; }

// Splits at the first "x": "1334x750" gives 1334 and 750. In "800x600x2" the second part is
// "600x2", which ParseSide refuses, and "800x" fails on its empty second side.
std::optional<glm::ivec2> ParseWindowSize(std::string_view text) {
    auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto width = ParseSide(text.substr(0, x));
    auto height = ParseSide(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return glm::ivec2(*width, *height);
}

std::string NotAWindowSize(std::string_view text) {
    return fmt::format("'{}' is not a window size: give WIDTHxHEIGHT in pixels, each side {} to {}", text,
                       kMinSide, kMaxSide);
}

// The callback writes through the reference during parsing, so `size` must outlive the parse.
CLI::Option* AddSizeOption(CLI::App& app, std::optional<glm::ivec2>& size) {
    return app
        .add_option_function<std::string>(
            "--size",
            [&size](const std::string& text) {
                size = ParseWindowSize(text);
                if (!size) throw CLI::ValidationError("--size", NotAWindowSize(text) + ", as 1334x750");
            },
            "Window size in pixels, as 1334x750")
        ->type_name("WxH");
}

CLI::Option* AddPathOption(CLI::App& app, const char* name, std::filesystem::path& path,
                           const std::string& description) {
    return app
        .add_option_function<std::string>(
            name,
            [&path, name](const std::string& text) {
                if (text.empty()) throw CLI::ValidationError(name, "needs a path, not an empty value");
                // A relative path is resolved against the working directory at parse time, so a
                // later change of directory does not move it: in /games, "a/../b" becomes
                // /games/b.
                path = std::filesystem::absolute(text).lexically_normal();
            },
            description)
        ->type_name(std::string_view(name) == "--settings" ? "FILE" : "DIR");
}

CommandLine ParseLaunchOptions(int argc, const char* const* argv, const Environment& env) {
    CLI::App app("Lantern Lane: run a street of food stalls, one rush at a time.", "lantern-lane");
    app.set_version_flag("--version", VersionText(), "Print the version and exit");
    LaunchOptions options;
    AddPathOption(app, "--data-dir", options.dataDir,
                  "Folder for the saved game (default: $XDG_DATA_HOME/lantern-lane)");
    AddPathOption(app, "--settings", options.settingsFile,
                  "Settings file (default: $XDG_CONFIG_HOME/lantern-lane/settings.ini)");
    AddSizeOption(app, options.windowSize);
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_flag("--developer", options.developer, "Log input and start-up details for development");

    CommandLine result;
    try {
        app.parse(argc, argv);
        // Defaults are looked up only when no path was given, and after parsing, so --help and
        // --version never depend on the environment. A StartupError from the lookup is caught
        // below.
        if (options.dataDir.empty()) options.dataDir = DefaultDataDir(env);
        if (options.settingsFile.empty()) options.settingsFile = DefaultSettingsFile(env);
    } catch (const CLI::CallForHelp&) {
        result.output = app.help();
        return result;
    } catch (const CLI::CallForVersion& e) {
        result.output = std::string(e.what()) + "\n";
        return result;
    } catch (const CLI::ParseError& e) {
        result.output = fmt::format("lantern-lane: {} (see --help)\n", e.what());
        result.exitCode = 2;
        return result;
    } catch (const StartupError& e) {
        result.output = fmt::format("lantern-lane: {}\n", e.what());
        result.exitCode = 2;
        return result;
    }
    // Set only on success: an empty `options` tells the caller to print the output and leave.
    result.options = std::move(options);
    return result;
}

}  // namespace platform
