/*
 * Finds a glyph's place in the atlas, and on a miss rasterises it with cairo and packs it into a
 * row. Get asks Rasterise, which measures the glyph, has Place find room and writes the pixels
 * that Draw makes. Place may enlarge or empty the atlas on the way; both swap the texture, raise
 * the generation and fire `moved`. Each texture also carries a callback to Redraw, which paints
 * the listed glyphs through the same Draw.
 */
#include "engine/text/glyph_cache.h"

#include "engine/scene/log.h"
#include "engine/text/font_library.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr int kGutter = 1;            // empty pixels between glyphs, so filtering never bleeds
constexpr float kRowSlack = 1.25f;    // a glyph may use a row up to this much taller than itself
constexpr float kOutlineQuantum = 4;  // outline widths are told apart to a quarter pixel

}  // namespace

GlyphCache& GlyphCache::Shared() {
    static GlyphCache cache;
    return cache;
}

GlyphCache::GlyphCache(int initialSize, int largestSize)
    : width_(initialSize), height_(initialSize), largest_(std::max(initialSize, largestSize)) {
    FontLibrary::Get();  // made first, so that it outlives the fonts held here
    texture_ = NewAtlas();
}

GlyphCache::~GlyphCache() {
    for (auto& [font, id] : fonts_) g_object_unref(font);
}

// Ids count up from 0 in the order fonts are first seen, so an id is also the index into
// `fontsById_`. The reference taken here keeps the font's address from passing to another font,
// which would then match the old one's glyphs.
uint32_t GlyphCache::FontId(PangoFont* font) {
    auto [it, added] = fonts_.try_emplace(font, uint32_t(fonts_.size()));
    if (added) {
        g_object_ref(font);
        fontsById_.push_back(font);
    }
    return it->second;
}

std::shared_ptr<Texture> GlyphCache::NewAtlas() {
    // Generation and size are captured by value, so a texture that has been replaced still knows
    // its own. Grow and Restart must therefore change the members before they call this.
    return Texture::Coverage(width_, height_,
                             [this, generation = generation_, width = width_, height = height_] {
                                 return Redraw(generation, width, height);
                             });
}

std::vector<uint8_t> GlyphCache::Redraw(uint64_t generation, int width, int height) const {
    // Sized by the arguments rather than the members, since an atlas replaced since may be smaller
    // than the present one.
    std::vector<uint8_t> pixels(size_t(width) * size_t(height), 0);
    // An atlas replaced since: nothing draws from it any more.
    if (generation != generation_) return pixels;
    for (const auto& placed : glyphs_) {
        const Key& key = placed.first;
        // Named, not bound: the static analyser loses a structured binding that a lambda captures.
        const AtlasGlyph& at = placed.second;
        // Blank glyphs are listed too, without room in the atlas.
        if (at.width <= 0) continue;
        Draw(fontsById_[key.font], key.glyph, float(key.outline) / kOutlineQuantum, at,
             [&](const uint8_t* coverage, int stride) {
                 // Row by row, because cairo may pad its rows beyond the glyph's width.
                 for (int row = 0; row < at.height; ++row)
                     std::memcpy(&pixels[size_t(at.y + row) * size_t(width) + size_t(at.x)],
                                 coverage + ptrdiff_t(row) * stride, size_t(at.width));
             });
    }
    return pixels;
}

// The reference outlasts later insertions but not a Restart, which clears the map. Negative
// outlines count as 0, and others round to a quarter pixel: 1.3 becomes key 5, drawn as 1.25.
const AtlasGlyph& GlyphCache::Get(PangoFont* font, uint32_t glyph, float outline) {
    ++stats_.lookups;
    Key key{FontId(font), glyph, uint32_t(std::lround(std::max(outline, 0.0f) * kOutlineQuantum))};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    // Inserted only after rasterising, since Place may clear the map meanwhile. A glyph that does
    // not fit is stored blank, so it is not tried again until a restart.
    AtlasGlyph placed = Rasterise(font, glyph, float(key.outline) / kOutlineQuantum);
    return glyphs_.emplace(key, placed).first->second;
}

AtlasGlyph GlyphCache::Rasterise(PangoFont* font, uint32_t glyph, float outline) {
    ++stats_.rasterised;
    cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
    cairo_glyph_t shape{glyph, 0, 0};
    cairo_text_extents_t extents;
    cairo_scaled_font_glyph_extents(scaled, &shape, 1, &extents);
    AtlasGlyph out;
    if (extents.width <= 0 || extents.height <= 0) return out;  // a space

    // The box is rounded outwards and padded by the outline plus one pixel. With outline 1.25 the
    // pad is 3; a bearing of 0.4 and a width of 9.2 give left -3, right edge 13 and width 16.
    int pad = int(std::ceil(outline)) + 1;
    out.left = int(std::floor(extents.x_bearing)) - pad;
    out.top = int(std::floor(extents.y_bearing)) - pad;
    out.width = int(std::ceil(extents.x_bearing + extents.width)) + pad - out.left;
    out.height = int(std::ceil(extents.y_bearing + extents.height)) + pad - out.top;

    int x = 0, y = 0;
    if (!Place(out.width, out.height, x, y)) {
        log::Warning("a glyph of {} x {} pixels does not fit the text atlas", out.width, out.height);
        return {};
    }
    out.x = x;
    out.y = y;
    // `texture_` is read only now, after Place, which may have replaced it.
    Draw(font, glyph, outline, out, [&](const uint8_t* coverage, int stride) {
        texture_->Write(out.x, out.y, out.width, out.height, coverage, size_t(stride));
    });
    return out;
}

void GlyphCache::Draw(PangoFont* font, uint32_t glyph, float outline, const AtlasGlyph& at,
                      const std::function<void(const uint8_t* coverage, int stride)>& use) {
    cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
    // Moves the origin so that the bitmap's corner falls on pixel 0: with left -3 the glyph is
    // drawn from x = 3.
    cairo_glyph_t shape{glyph, double(-at.left), double(-at.top)};
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, at.width, at.height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_scaled_font(cr, scaled);
    if (outline > 0) {
        cairo_glyph_path(cr, &shape, 1);
        // A stroke is centred on the contour, so half of twice the width lies outside the glyph.
        // The fill below then closes the inside.
        cairo_set_line_width(cr, 2 * outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    } else {
        cairo_show_glyphs(cr, &shape, 1);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    // A surface that could not be made (out of memory) has no pixels: the glyph stays blank.
    if (const uint8_t* coverage = cairo_image_surface_get_data(surface))
        use(coverage, cairo_image_surface_get_stride(surface));
    else
        log::Warning("a glyph of {} x {} pixels could not be drawn", at.width, at.height);
    // Frees the pixels as well, so `use` must be done with them when it returns.
    cairo_surface_destroy(surface);
}

bool GlyphCache::Place(int width, int height, int& x, int& y) {
    // Refuses a glyph too large for even the largest atlas before anything is grown or emptied for
    // it.
    if (width + kGutter > largest_ || height + kGutter > largest_) return false;
    for (;;) {
        for (Row& row : rows_) {
            // A row 40 high takes glyphs from 32 to 40 high (32 x 1.25 = 40), so low glyphs do not
            // waste a tall row.
            if (height <= row.height && float(height) * kRowSlack >= float(row.height) &&
                row.used + width + kGutter <= width_) {
                x = row.used;
                y = row.y;
                row.used += width + kGutter;
                return true;
            }
        }
        // A new row goes below the last one and gets the height of the glyph that opens it.
        int top = rows_.empty() ? 0 : rows_.back().y + rows_.back().height + kGutter;
        if (top + height <= height_ && width + kGutter <= width_) {
            rows_.push_back({top, height, width + kGutter});
            x = 0;
            y = top;
            return true;
        }
        // Either branch leads to another try, as a single doubling may not make enough room.
        if (width_ < largest_ || height_ < largest_) {
            Grow();
        } else {
            Restart();
            if (rows_.empty() && height > height_) return false;
        }
    }
}

// The glyphs keep their places in the larger atlas, which draws them when it is first wanted.
// One side at a time: the atlas takes half the room that doubling both would.
void GlyphCache::Grow() {
    // From 512 x 512 up to 2048 the sizes, width first, are 512 x 1024, 1024 x 1024, 1024 x 2048
    // and 2048 x 2048.
    if (height_ <= width_ && height_ < largest_)
        height_ = std::min(height_ * 2, largest_);
    else
        width_ = std::min(width_ * 2, largest_);
    ++stats_.growths;
    ++generation_;
    texture_ = NewAtlas();
    // Comes last, so that listeners find the new texture and generation in place.
    moved();
}

void GlyphCache::Restart() {
    // Fonts and their ids stay, so new keys go on using the same numbers.
    glyphs_.clear();
    rows_.clear();
    ++stats_.restarts;
    ++generation_;
    texture_ = NewAtlas();
    moved();
}

void GlyphCache::Clear() {
    Restart();
    // Reset after the restart, which would otherwise be counted, along with any lookups that
    // `moved` sets off.
    stats_ = {};
}

}  // namespace engine
