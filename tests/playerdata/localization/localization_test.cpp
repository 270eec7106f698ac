/*
 * Checks how the game chooses its language and finds texts in it. A locale name from the
 * environment is mapped to one of the game's language tags. A Localization answers from the table
 * of the current language, then from English, and then with an empty text. Its tables are either
 * handed over complete or fetched by a reader function when a language is first needed. A lookup
 * that has been made active also decides how StringUtil groups digits.
 */
#include "playerdata/localization/localization.h"

#include "engine/scene/log.h"
#include "framework/core/string_util.h"
#include "support/expect_errors.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using playerdata::LanguageForLocale;
using playerdata::Localization;

// Encodings after a dot and modifiers after an @ have no influence, and neither do letter case or
// the choice between _ and -. For Chinese the script or region decides: TW, HK and Hant give
// traditional, while CN, SG, Hans or nothing give simplified. Other languages go by the language
// part alone, and those the game lacks become English.
TEST(LocaleRule, PicksTheGamesLanguageOrEnglish) {
    struct Case {
        const char* locale;
        const char* language;
    };
    for (Case c : {Case{"zh_CN.UTF-8", "zh-Hans"},
                   {"zh_SG", "zh-Hans"},
                   {"zh", "zh-Hans"},
                   {"zh-Hans-CN", "zh-Hans"},
                   {"zh_TW.UTF-8", "zh-Hant"},
                   {"zh_HK", "zh-Hant"},
                   {"zh-Hant", "zh-Hant"},
                   {"ja_JP.UTF-8", "ja"},
                   {"ko_KR", "ko"},
                   {"es_MX.utf8", "es"},
                   {"de_AT@euro", "de"},
                   {"fr-CA", "fr"},
                   {"pt_BR", "pt"},
                   {"PT_pt", "pt"},
                   {"en_GB", "en"},
                   {"it_IT.UTF-8", "en"},
                   {"C", "en"},
                   {"POSIX", "en"},
                   {"", "en"}})
        EXPECT_EQ(LanguageForLocale(c.locale), c.language) << c.locale;
}

// Sets the locale variables for one test and puts them back after it.
class LocaleEnvironment {
public:
    // The variables are removed as well as saved, so the locale of the machine running the test
    // cannot influence it.
    LocaleEnvironment() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // The text is copied because the pointer from getenv may not survive a later setenv or
            // unsetenv. An unset variable is kept apart from an empty one, so that it can be unset
            // again afterwards.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    ~LocaleEnvironment() {
        // The constructor filled saved_ in the order of kNames, so one index serves both.
        for (size_t i = 0; i < std::size(kNames); ++i) {
            if (const std::optional<std::string>& value = saved_[i])
                setenv(kNames[i], value->c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
    }

private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    std::vector<std::optional<std::string>> saved_;
};

TEST(LocaleRule, FirstLaunchFollowsTheSystem) {
    LocaleEnvironment environment;
    EXPECT_EQ(playerdata::SystemLanguage(), "en");
    // SystemLanguage has to read the environment at each call; an answer remembered from the line
    // above would fail here.
    setenv("LANG", "ko_KR.UTF-8", 1);
    EXPECT_EQ(playerdata::SystemLanguage(), "ko");
    setenv("LANG", "zh_TW.UTF-8", 1);
    EXPECT_EQ(playerdata::SystemLanguage(), "zh-Hant");
    setenv("LANG", "sv_SE.UTF-8", 1);
    EXPECT_EQ(playerdata::SystemLanguage(), "en");
}

// German lacks "leave" on purpose, for the fall back to English, and the game's other languages
// have no table at all.
Localization Small() {
    return Localization({{"en", {{"greet", "Hello"}, {"leave", "Bye"}}}, {"de", {{"greet", "Hallo"}}}});
}

TEST(Lookup, SwitchAnswersInTheNewLanguageAtOnce) {
    Localization texts = Small();
    std::vector<std::string> heard;
    auto connection = texts.languageChanged.Connect([&](const std::string& tag) { heard.push_back(tag); });
    EXPECT_EQ(texts.Text("greet"), "Hello");
    EXPECT_TRUE(texts.SetLanguage("de"));
    EXPECT_EQ(texts.Text("greet"), "Hallo");
    EXPECT_FALSE(texts.SetLanguage("xx"));
    EXPECT_FALSE(texts.SetLanguage("fr"));  // one of the game's, but without texts here
    EXPECT_EQ(texts.language(), "de");
    // One entry only: the two refused switches were not announced to listeners.
    EXPECT_EQ(heard, std::vector<std::string>{"de"});
}

TEST(Lookup, MissingTermShowsEnglishAndSaysSoOnce) {
    Localization texts = Small();
    texts.SetLanguage("de");
    std::vector<std::string> warnings;
    // Installed after the switch to German, so what it collects comes from the lookups below.
    engine::log::SinkScope sink([&](engine::log::Level level, std::string_view text) {
        if (level == engine::log::Level::Warning) warnings.emplace_back(text);
    });
    EXPECT_EQ(texts.Text("leave"), "Bye");
    EXPECT_EQ(texts.Text("leave"), "Bye");
    // Two lookups of the same term give one warning. ASSERT ends the test if there is none, since
    // the next lines read the first entry.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("leave"), std::string::npos);
    EXPECT_NE(warnings[0].find("de"), std::string::npos);
}

// A term that English lacks too is logged as an error, not a warning, and again just once for
// repeated lookups.
TEST(Lookup, UnknownTermIsEmptyNeverTheKey) {
    Localization texts = Small();
    test::ExpectErrors errors;
    EXPECT_EQ(texts.Text("no_such_term"), "");
    EXPECT_EQ(texts.Text("no_such_term"), "");
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("no_such_term"), std::string::npos);
}

TEST(Lookup, EnglishIsRequiredAndUnknownStartFallsBack) {
    EXPECT_THROW(Localization({{"de", {{"greet", "Hallo"}}}}), std::invalid_argument);
    engine::log::SetQuiet(true);
    // An unknown language at construction falls back to English, whereas SetLanguage refuses one
    // and keeps the current language.
    Localization texts({{"en", {{"greet", "Hello"}}}}, "xx");
    engine::log::SetQuiet(false);
    EXPECT_EQ(texts.language(), "en");
}

TEST(Lookup, CountsGroupThousandsAsTheCurrentLanguageWrites) {
    Localization::Languages languages;
    // Each language gets one term, because SetLanguage refuses a language without texts.
    for (std::string_view tag : playerdata::kLanguages) languages[std::string(tag)] = {{"greet", "Hi"}};
    {
        // The inner block ends the life of the active lookup, so the last check of this test runs
        // without one.
        Localization texts(std::move(languages));
        texts.MakeActive();
        struct Case {
            const char* language;
            const char* shown;
        };
        for (Case c : {Case{"en", "-1,234,567"},
                       {"zh-Hans", "-1,234,567"},
                       {"zh-Hant", "-1,234,567"},
                       {"ja", "-1,234,567"},
                       {"ko", "-1,234,567"},
                       {"de", "-1.234.567"},
                       {"es", "-1.234.567"},
                       {"pt", "-1.234.567"},
                       {"fr", "-1\u00A0234\u00A0567"}}) {
            ASSERT_TRUE(texts.SetLanguage(c.language));
            // GroupDigits is given no language; it follows the lookup made active above, so the
            // switch alone must change the marks. French uses a no-break space.
            EXPECT_EQ(framework::StringUtil::GroupDigits(-1234567), c.shown) << c.language;
        }
        // Three digits form a single group, so no mark appears although French is still current.
        EXPECT_EQ(framework::StringUtil::GroupDigits(999), "999");
    }
    // With no lookup active the game's first language marks them.
    EXPECT_EQ(framework::StringUtil::GroupDigits(50000), "50,000");
}

// Start-up reads English and the player's language only; a language picked later
// is read once, and one that cannot be read is refused without losing the current one.
TEST(Lookup, ReadsOtherLanguagesWhenFirstPicked) {
    std::vector<std::string> read;
    Localization texts(
        [&](std::string_view language) -> Localization::Texts {
            // Noted before the throw, so a failed attempt would show up in the list as well.
            read.emplace_back(language);
            if (language == "fr") throw std::runtime_error("text/terms/fr: broken");
            return {{"greet", "Hi in " + std::string(language)}};
        },
        "de");
    // English is read first even when another language is asked for, because it serves as the
    // fallback.
    EXPECT_EQ(read, (std::vector<std::string>{"en", "de"}));
    EXPECT_EQ(texts.Text("greet"), "Hi in de");
    EXPECT_TRUE(texts.SetLanguage("ja"));
    EXPECT_TRUE(texts.SetLanguage("de"));
    EXPECT_TRUE(texts.SetLanguage("ja"));
    // Going back to German and then to Japanese adds no entry: a table that has been read is kept.
    EXPECT_EQ(read, (std::vector<std::string>{"en", "de", "ja"}));
    {
        test::ExpectErrors errors;
        // The reader's exception does not reach the caller. The switch returns false, one error
        // carries the exception's text, and Japanese stays current.
        EXPECT_FALSE(texts.SetLanguage("fr"));
        ASSERT_EQ(errors.messages.size(), 1u);
        EXPECT_NE(errors.messages[0].find("text/terms/fr"), std::string::npos);
    }
    EXPECT_FALSE(texts.SetLanguage("xx"));
    EXPECT_EQ(texts.language(), "ja");
    EXPECT_EQ(texts.Text("greet"), "Hi in ja");
    // Asking about a term in a language not read so far fetches its table too, as the last entry
    // shows.
    EXPECT_TRUE(texts.Has("pt", "greet"));
    EXPECT_EQ(read.back(), "pt");
}

TEST(Lookup, UnreadableEnglishStopsTheStart) {
    auto broken = [](std::string_view) -> Localization::Texts {
        throw std::runtime_error("text/terms/en: gone");
    };
    // Without English there is nothing to fall back on, so here the reader's exception leaves the
    // constructor instead of becoming a logged refusal, whatever language was asked for.
    EXPECT_THROW(Localization(broken, "de"), std::runtime_error);
}

}  // namespace
