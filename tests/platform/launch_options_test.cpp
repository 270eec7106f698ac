/*
 * Feeds command lines to the launch option parser and checks what comes back: options, or none
 * with a text to print and an exit code. The tests go through Parse, which builds the argument
 * array and supplies a made-up environment, so the user's real variables play no part. Bad input
 * must give exit code 2 and one line; help and version also give no options, but exit with 0.
 */
#include "platform/launch_options.h"

#include "platform/fake_environment.h"
#include "support/assert_value.h"

#include <gtest/gtest.h>

namespace {

platform::CommandLine Parse(std::vector<std::string> args) {
    // The program name goes in before the pointers are taken, because inserting moves the strings
    // and would leave earlier pointers stale. args is this function's own copy, so they hold for
    // the whole parse.
    args.insert(args.begin(), "lantern-lane");
    std::vector<const char*> argv;
    argv.reserve(args.size());
    for (auto& arg : args) argv.push_back(arg.c_str());
    return platform::ParseLaunchOptions(int(argv.size()), argv.data(),
                                        test::FakeEnvironment({{"HOME", "/home/cook"}}));
}

struct BadCase {
    std::vector<std::string> args;
    std::string error;  // a part of the message
};

TEST(LaunchOptions, RefusesBadValuesWithOneLineNamingThem) {
    const BadCase cases[] = {
        {{"--size", "0x0"}, "'0x0' is not a window size"},
        {{"--size", "abc"}, "'abc' is not a window size"},
        {{"--size", "800x"}, "'800x' is not a window size"},
        {{"--size", "-800x600"}, "is not a window size"},
        {{"--size", "800x600x2"}, "is not a window size"},
        {{"--size", "99x600"}, "each side 100 to 16384"},
        {{"--size", "20000x600"}, "each side 100 to 16384"},
        {{"--size"}, "--size"},
        {{"--data-dir", ""}, "--data-dir: needs a path"},
        {{"--fullscreen=maybe"}, "--fullscreen"},
        {{"--colour", "red"}, "--colour"},
        {{"level101"}, "level101"},
    };
    for (const auto& c : cases) {
        auto result = Parse(c.args);
        SCOPED_TRACE(c.args.front());
        EXPECT_FALSE(result.options);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.output.find(c.error), std::string::npos) << result.output;
        // The first newline must sit at the last index, so a second line fails. Empty output would
        // pass here, as npos equals 0 - 1, but the search above has then failed already.
        EXPECT_EQ(result.output.find('\n'), result.output.size() - 1) << "one line: " << result.output;
    }
}

TEST(LaunchOptions, ReadsGoodValues) {
    auto result = Parse({"--size", "1280x720", "--fullscreen", "--developer", "--data-dir", "/tmp/x/../saves",
                         "--settings", "/tmp/s.db"});
    ASSERT_HAS_VALUE(result.options) << result.output;
    EXPECT_EQ(result.options->windowSize, glm::ivec2(1280, 720));
    EXPECT_TRUE(result.options->fullscreen);
    EXPECT_TRUE(result.options->developer);
    // Paths compare part by part, so this holds only if the parser has folded "x/.." away.
    EXPECT_EQ(result.options->dataDir, "/tmp/saves");
    EXPECT_EQ(result.options->settingsFile, "/tmp/s.db");

    auto relative = Parse({"--data-dir", "saves"});
    ASSERT_HAS_VALUE(relative.options);
    EXPECT_EQ(relative.options->dataDir, std::filesystem::current_path() / "saves");
}

TEST(LaunchOptions, DefaultsComeFromTheUserFolders) {
    auto result = Parse({});
    ASSERT_HAS_VALUE(result.options) << result.output;
    EXPECT_EQ(result.options->dataDir, "/home/cook/.local/share/lantern-lane");
    EXPECT_EQ(result.options->settingsFile, "/home/cook/.config/lantern-lane/settings.ini");
    // No size is filled in by default; the caller can tell that none was asked for.
    EXPECT_FALSE(result.options->windowSize);
    EXPECT_FALSE(result.options->fullscreen);
}

TEST(LaunchOptions, HelpAndVersionPrintAndSucceed) {
    auto help = Parse({"--help"});
    EXPECT_FALSE(help.options);
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option :
         {"--data-dir", "--settings", "--size", "--fullscreen", "--developer", "--version"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;

    auto version = Parse({"--version"});
    EXPECT_FALSE(version.options);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, platform::VersionText() + "\n");
}

}  // namespace
