#pragma once
// Rasterised glyphs, shared by every label, packed in rows into one atlas: a
// coverage texture, a byte a pixel, drawn as white premultiplied by it, which
// vertex colours tint. A glyph is drawn once per face, size and outline width;
// after that a label costs no rasterising. Once the graphics card holds the
// atlas, memory holds only the glyphs on their way there: the atlas is drawn
// again from the glyphs it lists when it is read or a new card needs it. When
// the atlas is full it doubles one side, the height first, up to a square
// limit; at the limit it starts again empty. Either way the glyphs move, so `moved` tells every label to
// rebuild its mesh.

#include "engine/render/texture.h"
#include "engine/scene/signal.h"

#include <pango/pango.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

struct AtlasGlyph {
    int x = 0, y = 0, width = 0, height = 0;  // pixels in the atlas; empty for blank glyphs
    int left = 0, top = 0;                    // bitmap corner from the glyph origin (y down)
};

class GlyphCache {
public:
    struct Stats {
        uint64_t lookups = 0;
        uint64_t rasterised = 0;
        int growths = 0;
        int restarts = 0;
    };

    // The cache the labels share.
    static GlyphCache& Shared();

    explicit GlyphCache(int initialSize = 512, int largestSize = 2048);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // The glyph in the atlas, rasterised on first use. `outline` is the stroke
    // width in pixels around the glyph (0 for the glyph itself).
    const AtlasGlyph& Get(PangoFont* font, uint32_t glyph, float outline = 0);

    Texture& texture() const { return *texture_; }
    // Changes when glyphs move (growth or a fresh start); placements read before are stale.
    uint64_t generation() const { return generation_; }
    const Stats& stats() const { return stats_; }
    size_t size() const { return glyphs_.size(); }
    // Drops every glyph (and tells the labels).
    void Clear();

    Signal<> moved;

private:
    struct Key {
        uint32_t font;
        uint32_t glyph;
        uint32_t outline;  // quarter pixels
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return (size_t(k.font) * 0x9E3779B1u) ^ (size_t(k.glyph) << 16) ^ k.outline;
        }
    };
    struct Row {
        int y, height, used;
    };

    uint32_t FontId(PangoFont* font);
    AtlasGlyph Rasterise(PangoFont* font, uint32_t glyph, float outline);
    // Draws a glyph's coverage into the rectangle `at` gives it and hands it to `use`, rows from the top.
    static void Draw(PangoFont* font, uint32_t glyph, float outline, const AtlasGlyph& at,
                     const std::function<void(const uint8_t* coverage, int stride)>& use);
    // An empty atlas of the present size, drawn again from the glyphs listed when it is asked.
    std::shared_ptr<Texture> NewAtlas();
    // Every glyph listed, at its place in an atlas `width` pixels wide made in `generation`.
    std::vector<uint8_t> Redraw(uint64_t generation, int width, int height) const;
    bool Place(int width, int height, int& x, int& y);
    void Grow();
    void Restart();

    // Rows stack downwards, so a taller atlas keeps them and adds more, a wider one lengthens them.
    int width_, height_, largest_;
    // Replaced whole when it grows or starts again; the old one goes at once, as a draw still
    // waiting to use it is sent first (Batcher::Forget) and labels take the new one from here.
    std::shared_ptr<Texture> texture_;
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
    std::unordered_map<PangoFont*, uint32_t> fonts_;  // fonts held alive by the cache
    std::vector<PangoFont*> fontsById_;
    std::vector<Row> rows_;
    uint64_t generation_ = 1;
    Stats stats_;
};

}  // namespace engine
