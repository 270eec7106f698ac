/*
 * Passes laid-out glyphs to a glyph cache and checks what it rasterises, how its atlas grows and
 * restarts, and that the stored pixels survive. A helper lays out a string, and the tests ask the
 * cache for the font and glyph of the results. A first request draws the glyph into the atlas, and
 * a repeated one finds it there. The last test also draws the atlas through the renderer and
 * compares the result with the pixels read back from the texture.
 */
#include "engine/text/glyph_cache.h"
#include "engine/render/draw_fixture.h"
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using engine::AtlasGlyph;
using engine::GlyphCache;
using engine::LayoutOptions;
using engine::ParseMarkup;
using engine::TextLayout;
using engine::Texture;

TextLayout Lay(const char* text, float size = 24, bool bold = false) {
    LayoutOptions options;
    options.fontSize = size;
    options.bold = bold;
    return TextLayout(ParseMarkup(text), options);
}

TEST(GlyphCache, DrawsEachGlyphOncePerFaceSizeAndOutline) {
    GlyphCache cache;
    TextLayout abba = Lay("abba");
    for (const auto& g : abba.glyphs()) cache.Get(g.font, g.glyph);
    // Four lookups of "abba" draw two glyphs, because the second b and the second a are found in
    // the cache.
    EXPECT_EQ(cache.stats().rasterised, 2u);
    const auto& a = abba.glyphs()[0];
    AtlasGlyph plain = cache.Get(a.font, a.glyph);
    AtlasGlyph outlined = cache.Get(a.font, a.glyph, 3);
    EXPECT_EQ(cache.stats().rasterised, 3u);
    // The outline of 3 spreads to the left and to the right, so the glyph gets at least 2 * 3 = 6
    // pixels wider.
    EXPECT_GE(outlined.width, plain.width + 6);

    TextLayout bold = Lay("a", 24, true), larger = Lay("a", 30);
    cache.Get(bold.glyphs()[0].font, bold.glyphs()[0].glyph);
    cache.Get(larger.glyphs()[0].font, larger.glyphs()[0].glyph);
    // The a and b, the outlined a, the bold a and the larger a make 5 drawings.
    EXPECT_EQ(cache.stats().rasterised, 5u);
    // Lookups count hits as well: 4 for "abba", 2 for the plain and outlined a, and 1 each for the
    // bold and the larger one.
    EXPECT_EQ(cache.stats().lookups, 8u);
}

TEST(GlyphCache, StoresWhiteCoverageThatFitsTheLetter) {
    GlyphCache cache;
    TextLayout layout = Lay("H", 40);
    const auto& g = layout.glyphs()[0];
    AtlasGlyph h = cache.Get(g.font, g.glyph);
    // An H of 40 units is drawn at 60 pixels: about 0.7 of that tall.
    EXPECT_GT(h.height, 35);
    EXPECT_LT(h.height, 50);
    EXPECT_LT(h.top, -30);  // above the baseline
    // A byte a pixel, drawn as white premultiplied by it.
    const engine::Texture& atlas = cache.texture();
    EXPECT_TRUE(atlas.coverage());
    int covered = 0;
    for (int y = h.y; y < h.y + h.height; ++y) {
        for (int x = h.x; x < h.x + h.width; ++x) {
            uint32_t a = atlas.PixelAt(x, y) & 0xff;
            // Multiplying by 0x01010101 repeats the byte in all four channels: a coverage of 0x80
            // gives 0x80808080, which is white premultiplied by its alpha.
            EXPECT_EQ(atlas.PixelAt(x, y), a * 0x01010101u);
            covered += a > 128;
        }
    }
    // Two stems and a bar fill more than a fifth of the box, so a blank or misplaced rectangle
    // fails here.
    EXPECT_GT(covered, h.width * h.height / 5);
    // A space has nothing to draw.
    TextLayout space = Lay("a b");
    EXPECT_EQ(space.glyphs().size(), 3u);
    EXPECT_EQ(cache.Get(space.glyphs()[1].font, space.glyphs()[1].glyph).width, 0);
}

TEST(GlyphCache, GrowsOneSideAtATimeKeepingGlyphsThenStartsAgainWhenFull) {
    // The atlas starts at 64 by 64 and may reach 256 by 256, small enough for the text below to
    // force growths and then a restart.
    GlyphCache cache(64, 256);
    int moves = 0;
    std::vector<std::pair<int, int>> sizes;
    auto connection = cache.moved.Connect([&] {
        // The sizes recorded here are compared with the expected steps, so the texture must
        // already have its new size when the signal fires.
        ++moves;
        sizes.emplace_back(cache.texture().width(), cache.texture().height());
    });
    TextLayout first = Lay("Q", 20);
    AtlasGlyph q = cache.Get(first.glyphs()[0].font, first.glyphs()[0].glyph);
    auto pixelsOf = [&](const AtlasGlyph& g) {
        std::vector<uint8_t> out;
        // The texture is asked for at each call because a growth changes its width, which is the
        // distance between rows in the index below.
        const auto& texture = cache.texture();
        for (int y = g.y; y < g.y + g.height; ++y)
            for (int x = g.x; x < g.x + g.width; ++x)
                out.push_back(texture.pixels()[size_t(y) * size_t(texture.width()) + size_t(x)]);
        return out;
    };
    auto before = pixelsOf(q);

    TextLayout many = Lay("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 20);
    for (const auto& g : many.glyphs()) cache.Get(g.font, g.glyph);
    // Taller first, then as wide: each growth takes half the room a square's doubling would.
    const std::vector<std::pair<int, int>> steps = {{64, 128}, {128, 128}, {128, 256}, {256, 256}};
    ASSERT_GE(cache.stats().growths, 2);
    // How many growths happen depends on the glyphs' sizes, so the list is compared with as many
    // of the steps as were taken. Doubling one side at a time from 64 by 64 to 256 by 256 takes
    // four steps at most.
    EXPECT_EQ(sizes, std::vector(steps.begin(), steps.begin() + cache.stats().growths));
    EXPECT_EQ(cache.stats().restarts, 0);
    // Q is looked up again because its place in the atlas may have changed, while its pixels may
    // not.
    EXPECT_EQ(pixelsOf(cache.Get(first.glyphs()[0].font, first.glyphs()[0].glyph)), before);

    uint64_t generation = cache.generation();
    TextLayout more = Lay("abcdefghijklmnopqrstuvwxyz0123456789", 20);
    TextLayout bold = Lay("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", 20, true);
    for (const auto& g : more.glyphs()) cache.Get(g.font, g.glyph);
    for (const auto& g : bold.glyphs()) cache.Get(g.font, g.glyph);
    EXPECT_GE(cache.stats().restarts, 1);
    EXPECT_GT(cache.generation(), generation);
    // A growth and a restart both signal once, since either can make glyph places held by a
    // listener out of date.
    EXPECT_EQ(moves, cache.stats().growths + cache.stats().restarts);
    EXPECT_LT(cache.size(), 27u + 36u + 62u);
}

// Once the card holds the atlas, new glyphs go to it alone, and the atlas read back is drawn
// again from the glyphs it lists: the same pixels as the card's, through a growth too.
class GlyphAtlasOnTheCard : public test::DrawTest {};

TEST_F(GlyphAtlasOnTheCard, ReadsBackAsTheCardShowsIt) {
    GlyphCache cache(64, 128);
    auto shown = [&] {
        Texture& atlas = cache.texture();
        int width = atlas.width(), height = atlas.height();
        // The target is as large as the atlas, so one atlas pixel lands on one target pixel and
        // the bytes can be compared exactly.
        auto target = engine::RenderTexture::Create(width, height);
        float w = float(width), h = float(height);
        // The edge at y = 0 takes v = 1, so the rows come out in the same order as in the copy
        // that the test compares with.
        const engine::DrawVertex quad[4] = {{{0, 0, 0}, {0, 1}, glm::u8vec4(255)},
                                            {{0, h, 0}, {0, 0}, glm::u8vec4(255)},
                                            {{w, h, 0}, {1, 0}, glm::u8vec4(255)},
                                            {{w, 0, 0}, {1, 1}, glm::u8vec4(255)}};
        const uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
        engine::Batcher& batcher = engine::Batcher::Shared();
        batcher.Begin(target.get(), {width, height}, glm::ortho(0.0f, w, 0.0f, h));
        batcher.Clear(glm::vec4(0));
        batcher.Add(quad, indices, &atlas, nullptr);
        batcher.End();
        std::vector<uint8_t> alpha;
        auto rgba = target->ReadPixels();
        // Alpha is the fourth byte of a pixel, hence the start at 3 and the step of 4. It carries
        // the coverage.
        for (size_t i = 3; i < rgba.size(); i += 4) alpha.push_back(rgba[i]);
        return alpha;
    };
    auto read = [&] {
        Texture& atlas = cache.texture();
        return atlas.CopyArea(0, 0, atlas.width(), atlas.height());
    };
    auto add = [&](const char* text) {
        TextLayout layout = Lay(text, 20);
        for (const auto& g : layout.glyphs()) cache.Get(g.font, g.glyph);
    };
    add("Q");
    EXPECT_EQ(shown(), read());
    add("RS");  // sent as they are written
    EXPECT_EQ(shown(), read());
    add("ABCDEFGHIJ");
    // The comparison below is meant to span a growth, and without a restart the earlier glyphs are
    // still part of it.
    ASSERT_GE(cache.stats().growths, 1);
    ASSERT_EQ(cache.stats().restarts, 0);
    auto all = read();
    EXPECT_EQ(shown(), all);
    // Two blank images would also be equal, so this asks for more than 200 well covered pixels.
    EXPECT_GT(std::count_if(all.begin(), all.end(), [](uint8_t a) { return a > 128; }), 200);
}

}  // namespace
