#include "engine/text/text_layout.h"

#include "engine/scene/log.h"
#include "engine/text/font_library.h"

#include <pango/pango.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

constexpr float kUnitsPerPango = 1.0f / (PANGO_SCALE * kTextPixelsPerUnit);
constexpr float kBoxAscent = 0.8f;  // share of an inline box above the baseline

float ToUnits(int pango) { return float(pango) * kUnitsPerPango; }
int ToPango(float units) { return int(std::lround(units / kUnitsPerPango)); }

void Insert(PangoAttrList* list, PangoAttribute* attribute, int begin, int end) {
    attribute->start_index = guint(begin);
    attribute->end_index = guint(end);
    pango_attr_list_insert(list, attribute);
}

PangoAttrList* Attributes(const Markup& markup, const LayoutOptions& options) {
    PangoAttrList* list = pango_attr_list_new();
    if (options.letterSpacing != 0)
        Insert(list, pango_attr_letter_spacing_new(ToPango(options.letterSpacing)), 0,
               int(PANGO_ATTR_INDEX_TO_TEXT_END));
    for (const StyleRun& run : markup.runs) {
        if (run.style.bold && !options.bold)
            Insert(list, pango_attr_weight_new(PANGO_WEIGHT_BOLD), run.begin, run.end);
        if (run.style.size > 0) {
            int size = ToPango(run.style.size * options.sizeScale);
            Insert(list, pango_attr_size_new_absolute(size), run.begin, run.end);
        }
    }
    for (const InlineBox& box : markup.boxes) {
        float side = box.percent ? box.size / 100 * options.fontSize : box.size * options.sizeScale;
        PangoRectangle rect{0, -ToPango(side * kBoxAscent), ToPango(side), ToPango(side)};
        Insert(list, pango_attr_shape_new(&rect, &rect), box.byte, box.byte + 3);  // U+FFFC is three bytes
    }
    return list;
}

// Says once per character that no installed font draws it.
void ReportMissing(gunichar character) {
    static std::set<gunichar> reported;
    if (reported.insert(character).second)
        log::Warning("no font has a glyph for U+{:04X}", uint32_t(character));
}

// Whether the last line of a wrapped paragraph holds one word alone. Where
// words are spaced, that is a line without a space after a break at a space;
// where they are not, a line of at most two signs, such as a Chinese
// sentence's last sign and its full stop.
bool IsStray(const char* text, const PangoLayoutLine* line) {
    const char* begin = text + line->start_index;
    const char* end = begin + line->length;
    while (end > begin && g_unichar_isspace(g_utf8_get_char(g_utf8_prev_char(end))))
        end = g_utf8_prev_char(end);
    int characters = 0;
    bool spaced = false;
    for (const char* c = begin; c < end; c = g_utf8_next_char(c)) {
        if (g_unichar_isspace(g_utf8_get_char(c)))
            spaced = true;
        else
            ++characters;
    }
    if (characters <= 2) return true;
    bool brokeAtSpace = g_unichar_isspace(g_utf8_get_char(g_utf8_prev_char(begin)));
    return brokeAtSpace && !spaced;
}

bool EndsOnAStray(PangoLayout* layout) {
    const char* text = pango_layout_get_text(layout);
    for (GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next) {
        auto* line = static_cast<PangoLayoutLine*>(item->data);
        bool lastOfParagraph =
            !item->next || static_cast<PangoLayoutLine*>(item->next->data)->is_paragraph_start;
        if (lastOfParagraph && !line->is_paragraph_start && IsStray(text, line)) return true;
    }
    return false;
}

// How many lines begin inside a word, where a word too long for the width had
// to be cut.
int CutWords(PangoLayout* layout) {
    const char* text = pango_layout_get_text(layout);
    int count = 0;
    const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(layout, &count);
    int cuts = 0;
    for (GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next) {
        auto* line = static_cast<PangoLayoutLine*>(item->data);
        if (line->is_paragraph_start) continue;
        long character = g_utf8_pointer_to_offset(text, text + line->start_index);
        if (character < count && !attributes[character].is_line_break) ++cuts;
    }
    return cuts;
}

// Narrows the wrap width as far as the text keeps its number of lines and cuts
// no further word, which evens the lines out and brings words down to the stray
// line.
void Balance(PangoLayout* layout) {
    int lines = pango_layout_get_line_count(layout), cuts = CutWords(layout);
    int wide = pango_layout_get_width(layout), narrow = wide / 2;
    while (narrow < wide) {
        int middle = narrow + (wide - narrow) / 2;
        pango_layout_set_width(layout, middle);
        if (pango_layout_get_line_count(layout) == lines && CutWords(layout) <= cuts)
            wide = middle;
        else
            narrow = middle + 1;
    }
    pango_layout_set_width(layout, wide);
}

// Mends a last line that holds one word alone by bringing down only as many
// words as it takes: the widest wrap width at which the text keeps its number
// of lines, cuts no further word and ends on no stray, so that the lines above
// still fill the box. Where even lines still end on a stray, they stay even.
void MendStray(PangoLayout* layout) {
    int lines = pango_layout_get_line_count(layout), cuts = CutWords(layout);
    int bad = pango_layout_get_width(layout);
    Balance(layout);
    int good = pango_layout_get_width(layout);
    if (EndsOnAStray(layout)) return;
    auto mends = [&](int width) {
        pango_layout_set_width(layout, width);
        return pango_layout_get_line_count(layout) == lines && CutWords(layout) <= cuts &&
               !EndsOnAStray(layout);
    };
    while (bad - good > 1) {
        int middle = good + (bad - good) / 2;
        if (mends(middle))
            good = middle;
        else
            bad = middle;
    }
    pango_layout_set_width(layout, good);
}

// Whether the text ends a sentence just before the byte at `space`, a blank:
// after ".", "!", "?" or an ellipsis, maybe inside a closing quote or bracket.
bool EndsASentence(std::string_view text, size_t space) {
    size_t end = space;
    auto last = [&] { return std::string_view(text).substr(0, end); };
    for (std::string_view closing : {"\"", "'", ")", "\u201D", "\u2019", "\u00BB"}) {
        if (last().ends_with(closing)) {
            end -= closing.size();
            break;
        }
    }
    return end > 0 && (last().ends_with(".") || last().ends_with("!") || last().ends_with("?") ||
                       last().ends_with("\u2026"));
}

// A paragraph that wraps onto two lines reads best when its break falls
// between two sentences: tries the sentence ends nearest the middle first and
// keeps the first with which the text still takes two lines and cuts no word.
bool BreakBetweenSentences(PangoLayout* layout, std::string_view visible) {
    if (pango_layout_get_line_count(layout) != 2 || CutWords(layout) > 0 ||
        visible.find('\n') != std::string_view::npos)
        return false;
    std::vector<size_t> spaces;
    for (size_t i = visible.find(' '); i != std::string_view::npos; i = visible.find(' ', i + 1))
        if (EndsASentence(visible, i)) spaces.push_back(i);
    size_t middle = visible.size() / 2;
    std::ranges::sort(spaces, {}, [middle](size_t i) { return i > middle ? i - middle : middle - i; });
    std::string text(visible);
    for (size_t space : spaces) {
        text[space] = '\n';  // a byte for a byte: the markup's offsets still hold
        pango_layout_set_text(layout, text.data(), int(text.size()));
        if (pango_layout_get_line_count(layout) == 2 && CutWords(layout) == 0) return true;
        text[space] = ' ';
    }
    pango_layout_set_text(layout, visible.data(), int(visible.size()));
    return false;
}

}  // namespace

TextLayout::TextLayout(const Markup& markup, const LayoutOptions& options) : options_(options) {
    FontLibrary& fonts = FontLibrary::Get();
    layout_ = pango_layout_new(fonts.context());
    PangoFontDescription* description = fonts.Describe(options.fontSize, options.bold);
    pango_layout_set_font_description(layout_, description);
    pango_font_description_free(description);
    if (options.wrapWidth > 0) {
        pango_layout_set_width(layout_, ToPango(options.wrapWidth));
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
    }
    if (options.lineSpacing > 0 && options.lineSpacing != 1)
        pango_layout_set_line_spacing(layout_, options.lineSpacing);
    PangoAttrList* attributes = Attributes(markup, options);
    pango_layout_set_attributes(layout_, attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_text(layout_, markup.visible.data(), int(markup.visible.size()));
    if (options.wrapWidth > 0 && !BreakBetweenSentences(layout_, markup.visible) && EndsOnAStray(layout_))
        MendStray(layout_);
    ReadLines();
    ReadGlyphs();
}

TextLayout::~TextLayout() { g_object_unref(layout_); }

void TextLayout::ReadLines() {
    PangoLayoutIter* iter = pango_layout_get_iter(layout_);
    do {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(iter, nullptr, &logical);
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
        LineBox box;
        box.top = ToUnits(logical.y);
        box.bottom = ToUnits(logical.y + logical.height);
        box.baseline = ToUnits(pango_layout_iter_get_baseline(iter));
        box.width = ToUnits(logical.width);
        box.beginByte = line->start_index;
        box.endByte = line->start_index + line->length;
        lines_.push_back(box);
        size_.x = std::max(size_.x, box.width);
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    size_.y = lines_.empty() ? 0 : lines_.back().bottom - lines_.front().top;
}

void TextLayout::ReadGlyphs() {
    PangoLayoutIter* iter = pango_layout_get_iter(layout_);
    int line = 0;
    PangoLayoutLine* current = pango_layout_iter_get_line_readonly(iter);
    do {
        if (pango_layout_iter_get_line_readonly(iter) != current) {
            current = pango_layout_iter_get_line_readonly(iter);
            ++line;
        }
        PangoGlyphItem* run = pango_layout_iter_get_run_readonly(iter);
        if (!run) continue;
        PangoRectangle logical;
        pango_layout_iter_get_run_extents(iter, nullptr, &logical);
        int x = logical.x;
        int baseline = pango_layout_iter_get_baseline(iter);
        PangoGlyphString* glyphs = run->glyphs;
        for (int i = 0; i < glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& info = glyphs->glyphs[i];
            int originX = x + info.geometry.x_offset;
            x += info.geometry.width;
            if (info.glyph == PANGO_GLYPH_EMPTY) continue;
            if (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
                ReportMissing(info.glyph & ~PANGO_GLYPH_UNKNOWN_FLAG);
                continue;
            }
            PlacedGlyph placed;
            placed.font = run->item->analysis.font;
            placed.glyph = info.glyph;
            placed.pixel = {int(std::lround(float(originX) / PANGO_SCALE)),
                            int(std::lround(float(baseline + info.geometry.y_offset) / PANGO_SCALE))};
            placed.byte = run->item->offset + glyphs->log_clusters[i];
            placed.line = line;
            glyphs_.push_back(placed);
        }
    } while (pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);
}

glm::vec4 TextLayout::CharacterBox(int byte) const {
    PangoRectangle rect;
    pango_layout_index_to_pos(layout_, byte, &rect);
    if (rect.width < 0) {
        rect.x += rect.width;
        rect.width = -rect.width;
    }
    return {ToUnits(rect.x), ToUnits(rect.y), ToUnits(rect.width), ToUnits(rect.height)};
}

int TextLayout::LineOf(int byte) const {
    int line = 0, x = 0;
    pango_layout_index_to_line_x(layout_, byte, FALSE, &line, &x);
    return std::clamp(line, 0, int(lines_.size()) - 1);
}

}  // namespace engine
