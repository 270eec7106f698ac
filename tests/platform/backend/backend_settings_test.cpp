/*
 * Writes small settings files into a temporary folder and reads them back through
 * ReadBackendSettings, which ends in one of three ways: a value, nullopt when the file is missing
 * or holds neither a backend nor phrases, or a StartupError for a malformed file. Phrases()
 * supplies a complete [phrases] section, so a test or case spells out just the part it is about.
 */
#include "platform/backend/backend_settings.h"
#include "platform/startup_error.h"

#include "support/assert_value.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

namespace {

using platform::backend::ReadBackendSettings;

// No entry has number 0, so the default leaves nothing out, while Phrases(5) drops p5 alone. The
// padding to four digits gives each phrase the required 20 characters, as in settings-phrase-0001.
std::string Phrases(int skip = 0) {
    std::string text = "[phrases]\n";
    for (int i = 1; i <= 28; ++i)
        if (i != skip) text += fmt::format("p{} = settings-phrase-{:04d}\n", i, i);
    return text;
}

class BackendSettings : public testing::Test {
protected:
    std::filesystem::path Write(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the reader opens the file. Opening truncates, so one case leaves nothing behind
        // for the next.
        std::ofstream(file) << text;
        chmod(file.c_str(), 0600);
        return file;
    }
    test::TemporaryFolder folder{"settings"};
    // Built from folder, so it must stay declared after it.
    std::filesystem::path file = folder.path() / "settings.ini";
};

TEST_F(BackendSettings, NamesTheBackendAndItsPhrases) {
    auto settings =
        ReadBackendSettings(Write("# deployment\n[backend]\norigin = https://play.example.net\n"
                                  "retry_origin = https://play-2.example.net:8443\n\n" +
                                  Phrases() + "[display]\nanything = goes\n"));
    ASSERT_HAS_VALUE(settings);
    EXPECT_EQ(settings->endpoints.origin, "https://play.example.net");
    EXPECT_EQ(settings->endpoints.retryOrigin, "https://play-2.example.net:8443");
    EXPECT_EQ(*settings->phrases.Find("p1"), "settings-phrase-0001");
    EXPECT_EQ(*settings->phrases.Find("p28"), "settings-phrase-0028");

    settings = ReadBackendSettings(Write("[backend]\norigin = http://127.0.0.1:8080\n" + Phrases()));
    ASSERT_HAS_VALUE(settings);
    EXPECT_EQ(settings->endpoints.retryOrigin, "http://127.0.0.1:8080");  // the origin serves again
}

TEST_F(BackendSettings, WithoutABackendTheGamePlaysLocally) {
    // Must run before the first Write, which creates the file.
    EXPECT_EQ(ReadBackendSettings(file), std::nullopt);  // no file
    EXPECT_EQ(ReadBackendSettings(Write("[display]\nscale = 2\n")), std::nullopt);
}

TEST_F(BackendSettings, AMalformedFileNamesItsLine) {
    struct Case {
        std::string text;
        int line;
        std::string reason;
    };
    const std::string backend = "[backend]\norigin = https://a.example\n";
    const Case cases[] = {
        {"[backend]\norigin https://a.example\n", 2, "expected \"[section]\" or \"key = value\""},
        {"origin = https://a.example\n[backend]\n", 1, "\"origin\" stands before any [section]"},
        {"[backend\n", 1, "a section header ends with \"]\""},
        {backend + "origin = https://b.example\n", 3,
         "\"origin\" is given twice in [backend] (first on line 2)"},
        {backend + "[backend]\n", 3, "[backend] is given twice (first on line 1)"},
        {backend + "retry = https://b.example\n", 3,
         "[backend] has no key \"retry\"; it takes origin and retry_origin"},
        {"[backend]\norigin = http://play.example.net\n", 2,
         "origin: plain http is allowed only to this machine, not to play.example.net; use https"},
        {"[backend]\norigin = https://a.example/api/\n", 2,
         "origin: 'https://a.example/api/' is not a bare origin"},
        {"[backend]\nretry_origin = https://a.example\n" + Phrases(), 1, "[backend] needs an origin"},
        {backend + Phrases(5), 3, "[phrases] lacks p5"},
        {backend + Phrases() + "p29 = settings-phrase-0029\n", 32, "[phrases] takes p1 to p28, not \"p29\""},
        {backend + "[phrases]\np1 = short\n", 4, "p1 must be 20 characters long, not 5"},
        {backend + "[phrases]\np1 = settings-phrase-0001\np2 = settings-phrase-0001\n", 5,
         "p2 repeats the pass phrase of p1"},
        {backend, 1, "there is no [phrases] section with p1 to p28"},
        {Phrases(), 1, "[phrases] without a [backend] section"},
        {"[backend]\norigin = https://a.example\x01\n", 2, "the line holds a control character"},
    };
    for (const auto& c : cases) {
        try {
            ReadBackendSettings(Write(c.text));
            ADD_FAILURE() << "accepted:\n" << c.text;
        } catch (const platform::StartupError& e) {
            // The message is cut to the expected length, so it may go on after the reason; a
            // shorter one simply compares unequal.
            std::string expected = fmt::format("{}:{}: {}", file.string(), c.line, c.reason);
            EXPECT_EQ(std::string(e.what()).substr(0, expected.size()), expected);
        }
    }
}

}  // namespace
