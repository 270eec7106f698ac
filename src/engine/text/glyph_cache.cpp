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

std::shared_ptr<Texture> BlankAtlas(int size) { return Texture::Coverage(size, size); }

}  // namespace

GlyphCache& GlyphCache::Shared() {
    static GlyphCache cache;
    return cache;
}

GlyphCache::GlyphCache(int initialSize, int largestSize)
    : size_(initialSize), largest_(std::max(initialSize, largestSize)), texture_(BlankAtlas(initialSize)) {
    FontLibrary::Get();  // made first, so that it outlives the fonts held here
}

GlyphCache::~GlyphCache() {
    for (auto& [font, id] : fonts_) g_object_unref(font);
}

uint32_t GlyphCache::FontId(PangoFont* font) {
    auto [it, added] = fonts_.try_emplace(font, uint32_t(fonts_.size()));
    if (added) g_object_ref(font);
    return it->second;
}

const AtlasGlyph& GlyphCache::Get(PangoFont* font, uint32_t glyph, float outline) {
    ++stats_.lookups;
    Key key{FontId(font), glyph, uint32_t(std::lround(std::max(outline, 0.0f) * kOutlineQuantum))};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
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

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, out.width, out.height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_scaled_font(cr, scaled);
    shape.x = -out.left;
    shape.y = -out.top;
    if (outline > 0) {
        cairo_glyph_path(cr, &shape, 1);
        cairo_set_line_width(cr, 2 * outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    } else {
        cairo_show_glyphs(cr, &shape, 1);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);

    const uint8_t* coverage = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    std::vector<uint8_t>& pixels = texture_->mutablePixels();
    for (int row = 0; row < out.height; ++row) {
        std::memcpy(&pixels[size_t(out.y + row) * size_t(size_) + size_t(out.x)],
                    coverage + ptrdiff_t(row) * stride, size_t(out.width));
    }
    cairo_surface_destroy(surface);
    texture_->Apply(out.x, out.y, out.width, out.height);
    return out;
}

bool GlyphCache::Place(int width, int height, int& x, int& y) {
    if (width + kGutter > largest_ || height + kGutter > largest_) return false;
    for (;;) {
        for (Row& row : rows_) {
            if (height <= row.height && float(height) * kRowSlack >= float(row.height) &&
                row.used + width + kGutter <= size_) {
                x = row.used;
                y = row.y;
                row.used += width + kGutter;
                return true;
            }
        }
        int top = rows_.empty() ? 0 : rows_.back().y + rows_.back().height + kGutter;
        if (top + height <= size_ && width + kGutter <= size_) {
            rows_.push_back({top, height, width + kGutter});
            x = 0;
            y = top;
            return true;
        }
        if (size_ < largest_) {
            Grow();
        } else {
            Restart();
            if (rows_.empty() && height > size_) return false;
        }
    }
}

void GlyphCache::Grow() {
    int grown = std::min(size_ * 2, largest_);
    auto bigger = BlankAtlas(grown);
    const std::vector<uint8_t>& old = texture_->pixels();
    std::vector<uint8_t>& pixels = bigger->mutablePixels();
    for (int row = 0; row < size_; ++row)
        std::memcpy(&pixels[size_t(row) * size_t(grown)], &old[size_t(row) * size_t(size_)], size_t(size_));
    texture_ = std::move(bigger);
    size_ = grown;
    ++stats_.growths;
    ++generation_;
    moved();
}

void GlyphCache::Restart() {
    glyphs_.clear();
    rows_.clear();
    texture_ = BlankAtlas(size_);
    ++stats_.restarts;
    ++generation_;
    moved();
}

void GlyphCache::Clear() {
    Restart();
    stats_ = {};
}

}  // namespace engine
