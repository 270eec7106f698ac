// The label's mesh: one quad per glyph and layer (shadow, outline, face),
// all from the shared glyph atlas, so a whole label draws in one batch.

#include "engine/text/font_library.h"
#include "engine/text/glyph_cache.h"
#include "engine/ui/text.h"

#include <algorithm>

namespace engine {
namespace {

struct Layer {
    Color color;
    float outlinePixels = 0;
    glm::vec2 offset{0};
    bool tintedByGlyph = false;  // takes the colour of the glyph's own tag
};

// The colour of the run that holds a byte, if a tag gave it one.
std::optional<Color> TagColor(const Markup& markup, int byte) {
    auto run = std::upper_bound(markup.runs.begin(), markup.runs.end(), byte,
                                [](int b, const StyleRun& r) { return b < r.end; });
    if (run == markup.runs.end() || byte < run->begin) return std::nullopt;
    return run->style.color;
}

}  // namespace

void Text::PopulateMesh(MeshBuilder& mesh) {
    GlyphCache& cache = GlyphCache::Shared();
    // Rasterising can make the atlas grow or start afresh, which moves glyphs
    // already placed: build again then, once, against the settled atlas.
    for (int attempt = 0; attempt < 2; ++attempt) {
        uint64_t generation = cache.generation();
        mesh.Clear();
        FillMesh(mesh, Place());
        if (cache.generation() == generation) break;
    }
    meshShape_ = CurrentShape();
    meshLook_ = CurrentLook();
}

void Text::FillMesh(MeshBuilder& mesh, const Placement& p) {
    GlyphCache& cache = GlyphCache::Shared();
    std::vector<Layer> layers;
    float outlinePixels = std::max(outlineWidth, 0.0f) * kTextPixelsPerUnit;
    bool outlined = outlinePixels > 0 && outlineColor.a > 0;
    if (shadowColor.a > 0 && shadowOffset != glm::vec2(0))
        layers.push_back({shadowColor, outlined ? outlinePixels : 0, shadowOffset});
    if (outlined) layers.push_back({outlineColor, outlinePixels});
    layers.push_back({color, 0, {0, 0}, true});

    glm::vec2 atlasSize(cache.texture().width(), cache.texture().height());
    for (const Layer& layer : layers) {
        for (const PlacedGlyph& glyph : p.layout->glyphs()) {
            if (glyph.line >= p.lineCount) break;
            std::optional<Color> tag = TagColor(p.markup, glyph.byte);
            float alpha = tag ? tag->a : 1;
            if (alpha <= 0 || color.a <= 0) continue;  // a hidden span keeps its place but draws nothing
            Color tint = layer.tintedByGlyph ? (tag ? tag->WithAlpha(alpha * color.a) : color)
                                             : layer.color.WithAlpha(layer.color.a * alpha * color.a);

            const AtlasGlyph& a = cache.Get(glyph.font, glyph.glyph, layer.outlinePixels);
            if (a.width == 0) continue;
            glm::vec2 topLeft =
                Local(p, glyph.line,
                      glm::vec2(glyph.pixel.x + a.left, glyph.pixel.y + a.top) / kTextPixelsPerUnit) +
                layer.offset;
            glm::vec2 size = glm::vec2(a.width, a.height) / kTextPixelsPerUnit;
            float u0 = float(a.x) / atlasSize.x, v0 = float(a.y) / atlasSize.y;
            float u1 = float(a.x + a.width) / atlasSize.x, v1 = float(a.y + a.height) / atlasSize.y;
            mesh.AddQuad({{topLeft.x, topLeft.y - size.y, 0}, {u0, v1}, tint},
                         {{topLeft.x, topLeft.y, 0}, {u0, v0}, tint},
                         {{topLeft.x + size.x, topLeft.y, 0}, {u1, v0}, tint},
                         {{topLeft.x + size.x, topLeft.y - size.y, 0}, {u1, v1}, tint});
        }
    }
}

}  // namespace engine
