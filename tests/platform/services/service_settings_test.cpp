// The links and ids of the settings file: what is taken, and what is refused with its line.
#include "platform/services/service_settings.h"

#include "platform/startup_error.h"

#include <gtest/gtest.h>

namespace {

using platform::services::ReadServiceSettings;

// Parses text from memory; the name passed along is what error messages put before the line
// number.
platform::services::ServiceSettings Read(std::string_view text) {
    return ReadServiceSettings(platform::backend::ParseIni(text, "settings.ini"));
}

// The [backend] section has to be passed over without an error, because the same file also serves
// other readers.
TEST(ServiceSettingsTest, TakesLinksAndIdsBesideOtherSections) {
    auto settings = Read(
        "[backend]\norigin = https://play.example.net\n"
        "[links]\nterms = https://example.net/terms\ncommunity = http://forum.example.net/\n"
        "[ids]\ncrash_reporter = abc123\n");
    EXPECT_EQ(settings.links.terms, "https://example.net/terms");
    EXPECT_EQ(settings.links.community, "http://forum.example.net/");
    EXPECT_TRUE(settings.links.privacy.empty()) << "a link not given stays unset, so its button hides";
    EXPECT_EQ(settings.ids.crashReporter, "abc123");
}

TEST(ServiceSettingsTest, RefusesWhatCannotBeALinkOrAKeyNamingTheLine) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"[links]\nterms = https://a.net\nprivacy = file:///etc/passwd\n", "settings.ini:3: privacy must be"},
        {"[links]\nhelp = javascript:alert(1)\n", "settings.ini:2: help must be"},
        {"[links]\nhelp = https://a.net/x y\n", "settings.ini:2: help must be"},
        {"[links]\nforum = https://a.net\n", "settings.ini:2: [links] has no key \"forum\""},
        {"[ids]\ntoken = x\n", "settings.ini:2: [ids] has no key \"token\""},
    };
    for (const Case& c : cases) {
        try {
            // The result is dropped, as only the exception matters; one of another type would
            // escape the catch and fail the test.
            Read(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const platform::StartupError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

TEST(ServiceSettingsTest, AMissingFileMeansNoLinks) {
    // The path overload reads from disk. A missing file isn't an error here: it gives settings
    // with the links and ids left empty.
    auto settings = ReadServiceSettings(std::filesystem::path("/nonexistent/settings.ini"));
    EXPECT_TRUE(settings.links.terms.empty());
    EXPECT_TRUE(settings.ids.crashReporter.empty());
}

}  // namespace
