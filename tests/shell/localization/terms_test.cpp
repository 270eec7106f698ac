// The game's own texts, as packed: every term in every language, each drawable
// with the game's fonts, and the typed accessors following a language switch.
#include "engine/assets/asset_library.h"
#include "engine/text/font_library.h"
#include "shell/localization/localization.h"
#include "shell/localization/script_localization.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

using shell::kLanguages;
using shell::Localization;
using shell::ScriptLocalization;

// Loading the packed texts is done once for the suite, and the tests share the one Localization. A
// test that switches the language therefore puts "en" back at its end.
class GameTexts : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        library_ = std::make_unique<engine::AssetLibrary>();
        texts_ = std::make_unique<Localization>(Localization::Load(*library_, "en"));
    }
    static void TearDownTestSuite() {
        // The texts were loaded out of the library, so they are released before it.
        texts_.reset();
        library_.reset();
    }
    static inline std::unique_ptr<engine::AssetLibrary> library_;
    static inline std::unique_ptr<Localization> texts_;
};

TEST_F(GameTexts, EveryTermIsWrittenInEveryLanguage) {
    for (std::string_view language : kLanguages) {
        ASSERT_TRUE(texts_->SetLanguage(language));
        for (std::string_view term : shell::kTerms) {
            EXPECT_TRUE(texts_->Has(language, term)) << language << ": " << term;
            const std::string& text = texts_->Text(term);
            // A text made up of nothing but spaces counts as missing, as does an empty one, since
            // find_first_not_of finds nothing in either.
            EXPECT_FALSE(text.find_first_not_of(' ') == std::string::npos) << language << ": " << term;
            // A text equal to its own term is taken as untranslated, even if an entry exists.
            EXPECT_NE(text, term) << language;
        }
    }
    texts_->SetLanguage("en");
}

// Only the game's faces count: a character that falls back to some other
// installed font may be missing on the player's machine.
TEST_F(GameTexts, EveryCharacterHasAGlyphInTheGamesFonts) {
    engine::FontLibrary& fonts = engine::FontLibrary::Get();
    for (std::string_view language : kLanguages) {
        texts_->SetLanguage(language);
        // The font library keeps a language of its own, so it is switched along with the texts;
        // the same character may be drawn by another family in another language.
        fonts.SetLanguage(language);
        // Starts empty for each language, so a character already checked under one is checked
        // again under the next.
        std::set<gunichar> seen;
        for (std::string_view term : shell::kTerms) {
            const std::string& text = texts_->Text(term);
            // g_utf8_next_char trusts its input and could step past the end of a malformed string,
            // so validity is established before the walk.
            ASSERT_TRUE(g_utf8_validate(text.data(), gssize(text.size()), nullptr))
                << language << ": " << term;
            for (const char* p = text.c_str(); *p; p = g_utf8_next_char(p)) {
                gunichar c = g_utf8_get_char(p);
                // A character is looked up once per language, so a failure names just the first
                // term that contains it.
                if (g_unichar_isspace(c) || !seen.insert(c).second) continue;
                std::string family = fonts.FamilyFor(std::string(p, g_utf8_next_char(p)));
                EXPECT_TRUE(family == "Quicksand" || family.starts_with("Noto Sans CJK"))
                    << language << ": " << term << " has U+" << std::hex << c << " drawn by " << family;
            }
        }
    }
    texts_->SetLanguage("en");
    fonts.SetLanguage("en");
}

TEST_F(GameTexts, AccessorsFollowTheCurrentLanguage) {
    // The accessors are static and read the active Localization, so this one has to be made active
    // before they are called.
    texts_->MakeActive();
    texts_->SetLanguage("en");
    // Kept as a string of its own, so that it still holds the English words after the switch to
    // Japanese.
    std::string english = ScriptLocalization::confirm_exit_game();
    EXPECT_EQ(english, texts_->Text("confirm_exit_game"));
    texts_->SetLanguage("ja");
    EXPECT_NE(ScriptLocalization::confirm_exit_game(), english);
    EXPECT_EQ(ScriptLocalization::confirm_exit_game(), texts_->Text("confirm_exit_game"));
    // A term with a title twin gives its description.
    EXPECT_NE(ScriptLocalization::achi_make_many_jianbing(),
              ScriptLocalization::achi_make_many_jianbing_title());
    texts_->SetLanguage("en");
}

}  // namespace
