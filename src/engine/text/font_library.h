#pragma once
// The game's fonts: Quicksand for Latin letters and Noto Sans CJK for Chinese,
// Japanese and Korean, found through fontconfig. The player's language picks
// which CJK face comes first (its forms of the shared ideographs) and how lines
// break; any character that neither face has falls back, glyph by glyph, to
// whatever the system's fonts offer.

#include <pango/pango.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Text is laid out and rasterised at the density of the packed pictures.
inline constexpr float kTextPixelsPerUnit = 1.5f;

class FontLibrary {
public:
    // The one library of the program; main thread only.
    static FontLibrary& Get();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    PangoContext* context() const { return context_; }

    // A language tag such as "en", "zh-Hans", "zh-Hant", "ja" or "ko".
    void SetLanguage(std::string_view tag);
    const std::string& language() const { return language_; }
    const std::string& families() const { return families_; }
    // Changes whenever laid-out text may look different.
    uint64_t version() const { return version_; }

    // A description of the label font at a size in design units; free it with pango_font_description_free.
    PangoFontDescription* Describe(float size, bool bold) const;

    // The family of the face that draws `sample` (for checks and messages).
    std::string FamilyFor(std::string_view sample, bool bold = false) const;

private:
    FontLibrary();
    PangoFontMap* fontMap_ = nullptr;
    PangoContext* context_ = nullptr;
    std::string language_;
    std::string families_;
    uint64_t version_ = 1;
};

}  // namespace engine
