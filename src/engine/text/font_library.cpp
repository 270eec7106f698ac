/*
 * Holds one Pango font map and context for the process and turns a language tag into the ordered
 * font families used for text. The constructor configures the context, sets a first language and
 * then lays out samples through FamilyFor to see which fonts are really picked. SetLanguage
 * changes families_ and the context's language together and raises version_; Describe copies the
 * families of the moment, so descriptions made earlier keep the old ones.
 */
#include "engine/text/font_library.h"

#include "engine/scene/log.h"

#include <pango/pangocairo.h>

#include <cmath>

namespace engine {
namespace {

constexpr const char* kLatinFamily = "Quicksand";

// The CJK face whose glyph forms suit the language; the others follow it.
std::string FamiliesFor(std::string_view language) {
    // Any tag not matched below, "en" and "zh" among them, keeps SC.
    std::string_view first = "SC";
    if (language.starts_with("ja")) {
        first = "JP";
    } else if (language.starts_with("ko")) {
        first = "KR";
    } else if (language == "zh-Hant" || language == "zh-TW" || language == "zh-HK" || language == "zh-MO") {
        first = "TC";
    }
    // Earlier families win, so Latin letters come from Quicksand and only glyphs it lacks fall
    // through. For "ja" the CJK order is JP, SC, TC, KR.
    std::string families = std::string(kLatinFamily) + ",Noto Sans CJK " + std::string(first);
    for (std::string_view other : {"SC", "TC", "JP", "KR"}) {
        if (other != first) families += ",Noto Sans CJK " + std::string(other);
    }
    return families;
}

// Pango's own language names: "zh-cn" rather than "zh-Hans".
std::string PangoLanguageFor(std::string_view tag) {
    if (tag == "zh-Hans" || tag == "zh") return "zh-cn";
    if (tag == "zh-Hant") return "zh-tw";
    return std::string(tag);
}

}  // namespace

FontLibrary& FontLibrary::Get() {
    // Built on the first call, which is when missing fonts are logged.
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    fontMap_ = pango_cairo_font_map_new();
    context_ = pango_font_map_create_context(fontMap_);
    // Unhinted metrics keep a label's width proportional to its size, so
    // fitting and wrapping do not jump between sizes; outlines keep a slight
    // hint for crisp stems.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
    // Pango rounds positions to whole pixels by default, which would undo the unhinted metrics.
    pango_context_set_round_glyph_positions(context_, FALSE);
    // Must precede the checks below, since Describe reads families_.
    SetLanguage("en");
    if (FamilyFor("Ab") != kLatinFamily) {
        log::Error(
            "the Quicksand font is not installed (Debian package fonts-quicksand); text falls back to {}",
            FamilyFor("Ab"));
    }
    // Any of the four CJK faces will do, so only that part of the name is looked for.
    if (FamilyFor("\xE5\xAD\x97").find("CJK") == std::string::npos) {
        log::Error("the Noto Sans CJK fonts are not installed (Debian package fonts-noto-cjk)");
    }
}

FontLibrary::~FontLibrary() {
    g_object_unref(context_);
    g_object_unref(fontMap_);
}

void FontLibrary::SetLanguage(std::string_view tag) {
    // Setting the same language again leaves version_ alone.
    if (tag == language_) return;
    language_ = std::string(tag);
    families_ = FamiliesFor(tag);
    pango_context_set_language(context_, pango_language_from_string(PangoLanguageFor(tag).c_str()));
    ++version_;
}

// The caller owns the result and must free it.
PangoFontDescription* FontLibrary::Describe(float size, bool bold) const {
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, families_.c_str());
    pango_font_description_set_weight(description, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // Absolute sizes are in device units times PANGO_SCALE, which is 1024, not in points. If
    // kTextPixelsPerUnit were 2, size 20 would give 40 pixels, or 40960.
    pango_font_description_set_absolute_size(description, double(size * kTextPixelsPerUnit) * PANGO_SCALE);
    return description;
}

// Reports the font of the first run on the first line only, so a sample should keep to one script.
// An empty sample has no run and gives an empty name.
std::string FontLibrary::FamilyFor(std::string_view sample, bool bold) const {
    PangoLayout* layout = pango_layout_new(context_);
    PangoFontDescription* description = Describe(20, bold);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    // The length is passed because a string_view need not end in a null.
    pango_layout_set_text(layout, sample.data(), int(sample.size()));
    std::string family;
    if (PangoLayoutRun* run =
            pango_layout_get_line_readonly(layout, 0)->runs
                ? static_cast<PangoLayoutRun*>(pango_layout_get_line_readonly(layout, 0)->runs->data)
                : nullptr) {
        PangoFontDescription* used = pango_font_describe(run->item->analysis.font);
        // Copied into the string first, as the name belongs to the description freed next.
        family = pango_font_description_get_family(used);
        pango_font_description_free(used);
    }
    g_object_unref(layout);
    return family;
}

}  // namespace engine
