#pragma once
// The game's command line: what it shows, where it keeps its files, and how
// big its window is.

#include "platform/user_folders.h"

#include <glm/ext/vector_int2.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace platform {

struct LaunchOptions {
    std::filesystem::path dataDir;
    std::filesystem::path settingsFile;
    std::optional<glm::ivec2> windowSize;  // in pixels; unset: a size that fits the screen
    bool fullscreen = false;
    bool developer = false;  // extra logging for whoever works on the game
};

// Either options to run with, or text to print (help, version or an error)
// and the exit code to leave with.
struct CommandLine {
    std::optional<LaunchOptions> options;
    std::string output;
    int exitCode = 0;
};

CommandLine ParseLaunchOptions(int argc, const char* const* argv, const Environment& env);

std::string VersionText();

// "1334x750" to a size; none for anything else or a side outside [kMinSide, kMaxSide].
constexpr int kMinSide = 100;
constexpr int kMaxSide = 16384;
std::optional<glm::ivec2> ParseWindowSize(std::string_view text);
// Why `text` is no window size, with the sides allowed.
std::string NotAWindowSize(std::string_view text);

// `--size WxH`, shared with the tools that run the game.
CLI::Option* AddSizeOption(CLI::App& app, std::optional<glm::ivec2>& size);
// A path option that refuses an empty value and is made absolute. `name` is a
// literal: the check keeps the pointer.
CLI::Option* AddPathOption(CLI::App& app, const char* name, std::filesystem::path& path,
                           const std::string& description);

}  // namespace platform
