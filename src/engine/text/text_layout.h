#pragma once
// One label's text shaped and broken into lines. Coordinates are design units
// from the top left of the first line, x to the right and y downwards; glyph
// origins are also kept in whole pixels at the text density, where they are
// drawn. Lines are not aligned here: the label shifts each line in its box.

#include "engine/text/markup.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

// The shaping library's handles, named as its own headers name them: every
// file that shows text sees this header, and only text_layout.cpp and the
// font and glyph code need to look inside them.
using PangoFont = struct _PangoFont;
using PangoLayout = struct _PangoLayout;

namespace engine {

struct LayoutOptions {
    float fontSize = 24;  // design units
    float sizeScale = 1;  // applied to the sizes written in tags (shrinking to fit)
    bool bold = false;
    float lineSpacing = 1;    // a factor of the line height
    float letterSpacing = 0;  // design units added between letters
    float wrapWidth = 0;      // design units; 0 keeps each paragraph on one line
    friend bool operator==(const LayoutOptions&, const LayoutOptions&) = default;
};

struct PlacedGlyph {
    PangoFont* font = nullptr;
    uint32_t glyph = 0;
    glm::ivec2 pixel{0};  // origin on the baseline, in pixels
    int byte = 0;         // start of its character in the visible text
    int line = 0;
};

struct LineBox {
    float top = 0, bottom = 0, baseline = 0;
    float width = 0;
    int beginByte = 0, endByte = 0;
};

class TextLayout {
public:
    TextLayout(const Markup& markup, const LayoutOptions& options);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    const LayoutOptions& options() const { return options_; }
    // The widest line and the height of all lines.
    glm::vec2 size() const { return size_; }
    const std::vector<LineBox>& lines() const { return lines_; }
    const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }

    // The box of the character starting at `byte`: x, y (top), width, height.
    glm::vec4 CharacterBox(int byte) const;
    int LineOf(int byte) const;

private:
    void ReadLines();
    void ReadGlyphs();

    LayoutOptions options_;
    PangoLayout* layout_ = nullptr;
    glm::vec2 size_{0};
    std::vector<LineBox> lines_;
    std::vector<PlacedGlyph> glyphs_;
};

}  // namespace engine
