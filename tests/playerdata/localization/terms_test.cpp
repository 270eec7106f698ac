// The game's own texts, as packed: every term in every language, each drawable
// with the game's fonts, and the typed accessors following a language switch.
#include "engine/assets/asset_library.h"
#include "engine/text/font_library.h"
#include "playerdata/localization/localization.h"
#include "playerdata/localization/script_localization.h"

#include <glib.h>
#include <gtest/gtest.h>
#include <pango/pango.h>

#include <memory>
#include <set>
#include <string>

namespace {

using playerdata::kLanguages;
using playerdata::Localization;
using playerdata::ScriptLocalization;

// The family of the face that draws `character`, or empty when the chosen
// face shows it as a missing glyph.
std::string FaceDrawing(std::string_view character, bool bold) {
    engine::FontLibrary& fonts = engine::FontLibrary::Get();
    PangoLayout* layout = pango_layout_new(fonts.context());
    PangoFontDescription* description = fonts.Describe(20, bold);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    pango_layout_set_text(layout, character.data(), int(character.size()));
    std::string family;
    GSList* runs = pango_layout_get_line_readonly(layout, 0)->runs;
    if (runs) {
        auto* run = static_cast<PangoLayoutRun*>(runs->data);
        bool known =
            run->glyphs->num_glyphs > 0 && !(run->glyphs->glyphs[0].glyph & PANGO_GLYPH_UNKNOWN_FLAG);
        PangoFontDescription* used = pango_font_describe(run->item->analysis.font);
        if (known) family = pango_font_description_get_family(used);
        pango_font_description_free(used);
    }
    g_object_unref(layout);
    return family;
}

class GameTexts : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        library_ = std::make_unique<engine::AssetLibrary>();
        texts_ = std::make_unique<Localization>(Localization::Read(*library_));
    }
    static void TearDownTestSuite() {
        texts_.reset();
        library_.reset();
    }
    static inline std::unique_ptr<engine::AssetLibrary> library_;
    static inline std::unique_ptr<Localization> texts_;
};

TEST_F(GameTexts, EveryTermIsWrittenInEveryLanguage) {
    for (std::string_view language : kLanguages) {
        ASSERT_TRUE(texts_->SetLanguage(language));
        for (std::string_view term : playerdata::kTerms) {
            EXPECT_TRUE(texts_->Has(language, term)) << language << ": " << term;
            const std::string& text = texts_->Text(term);
            EXPECT_FALSE(text.find_first_not_of(' ') == std::string::npos) << language << ": " << term;
            EXPECT_NE(text, term) << language;
        }
    }
    texts_->SetLanguage("en");
}

// The level list and the result screen show one term, the start panel and the
// invitation another: a player must read one name for the endless level on all four.
TEST_F(GameTexts, TheEndlessLevelHasOneNameEverywhere) {
    for (std::string_view language : kLanguages) {
        ASSERT_TRUE(texts_->SetLanguage(language));
        EXPECT_EQ(texts_->Text("level_list_endless"), texts_->Text("endless_title")) << language;
    }
    texts_->SetLanguage("en");
}

// Only the game's faces count: a character that falls back to some other
// installed font may be missing on the player's machine.
TEST_F(GameTexts, EveryCharacterHasAGlyphInTheGamesFonts) {
    engine::FontLibrary& fonts = engine::FontLibrary::Get();
    ASSERT_EQ(FaceDrawing("\xF4\x8F\xBF\xBD", false), "");  // U+10FFFD: no font has it
    for (std::string_view language : kLanguages) {
        texts_->SetLanguage(language);
        fonts.SetLanguage(language);
        std::set<gunichar> seen;
        for (std::string_view term : playerdata::kTerms) {
            const std::string& text = texts_->Text(term);
            ASSERT_TRUE(g_utf8_validate(text.data(), gssize(text.size()), nullptr))
                << language << ": " << term;
            for (const char* p = text.c_str(); *p; p = g_utf8_next_char(p)) {
                gunichar c = g_utf8_get_char(p);
                if (g_unichar_isspace(c) || !seen.insert(c).second) continue;
                for (bool bold : {false, true}) {
                    std::string family = FaceDrawing(std::string_view(p, g_utf8_next_char(p) - p), bold);
                    EXPECT_TRUE(family == "Quicksand" || family.starts_with("Noto Sans CJK"))
                        << language << ": " << term << " has U+" << std::hex << c << " drawn by '" << family
                        << "'";
                }
            }
        }
    }
    texts_->SetLanguage("en");
    fonts.SetLanguage("en");
}

TEST_F(GameTexts, AccessorsFollowTheCurrentLanguage) {
    texts_->MakeActive();
    texts_->SetLanguage("en");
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
