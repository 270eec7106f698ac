/*
 * Builds the mesh of an image whose sprite holds colour in one half and alpha in the other, so
 * that each vertex samples both halves at matching points. The split direction is worked out from
 * the sprite on each call and is not stored, and the sizes, offsets and mesh paths depend on it.
 * PopulateMesh first settles the material, then picks a generator by image type. The simple and
 * sliced paths write both coordinate sets as they add quads, while the tiled path and the remapped
 * base mesh fill in the alpha set at the end. Ordinary sprites go to the base class.
 */
#include "actions/effects/split_alpha_image.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/ui/image_mesh.h"

#include <algorithm>
#include <cmath>

namespace effects {
namespace {

// Tiles beyond this many are not drawn: a UI mesh takes at most 65000 vertices.
constexpr int kMaxTiles = 16000;

// Border insets that do not fit the rectangle shrink together, per axis.
glm::vec4 AdjustedBorders(glm::vec4 border, glm::vec2 size) {
    for (int axis = 0; axis < 2; ++axis) {
        // Borders are left, bottom, right, top, so an axis pairs with the one two places on.
        // Borders of 60 and 40 on a width of 50 become 30 and 20, which keeps the inner edges from
        // crossing.
        float sum = border[axis] + border[axis + 2];
        if (sum != 0 && sum > size[axis]) {
            border[axis] *= size[axis] / sum;
            border[axis + 2] *= size[axis] / sum;
        }
    }
    return border;
}

}  // namespace

std::shared_ptr<const engine::Material> ImageEx::SplitMaterial() {
    // Made once on first use. PopulateMesh relies on this being one shared pointer to tell it from
    // a material set on purpose.
    static const std::shared_ptr<const engine::Material> shared = engine::Material::Make(kSplitAlphaShader);
    return shared;
}

glm::vec2 ImageEx::TexelSize() const {
    if (!sprite || !sprite->texture) return glm::vec2(0);
    // The absolute value is needed because texture coordinates may run against the sprite's own
    // axes.
    return {std::abs(sprite->uv.z - sprite->uv.x) * float(sprite->texture->width()),
            std::abs(sprite->uv.w - sprite->uv.y) * float(sprite->texture->height())};
}

AlphaUnpackDirection ImageEx::alphaUnpackDirection() const {
    glm::vec2 size = TexelSize();
    // Fewer than two texels cannot hold two halves. A sprite without a texture has size zero and
    // ends here too, so callers may use the texture once a direction is given.
    if (!sprite || size.x < 2 || size.y < 2) return AlphaUnpackDirection::None;
    float pivotX = sprite->pivot.x * size.x;  // in texels from the left
    if (pivotX < 1) return AlphaUnpackDirection::Horizontal;
    // With 200 texels across, a pivot below 1 means side by side and one from 199 up means
    // stacked; a centred pivot at 100 means an ordinary picture.
    if (pivotX >= size.x - 1) return AlphaUnpackDirection::Vertical;
    return AlphaUnpackDirection::None;
}

float ImageEx::alphaPixelOffset() const {
    auto direction = alphaUnpackDirection();
    if (direction == AlphaUnpackDirection::None) return 0;
    int axis = direction == AlphaUnpackDirection::Horizontal ? 0 : 1;
    int texels = int(TexelSize()[axis]);
    int textureSize = axis == 0 ? sprite->texture->width() : sprite->texture->height();
    // For 101 packed texels in a texture 256 wide this is 1/256, while FractionOffset gives 1/101
    // for the same sprite.
    return texels % 2 == 1 ? 1.0f / float(textureSize) : 0;
}

float ImageEx::FractionOffset() const {
    auto direction = alphaUnpackDirection();
    if (direction == AlphaUnpackDirection::None) return 0;
    int axis = direction == AlphaUnpackDirection::Horizontal ? 0 : 1;
    return int(TexelSize()[axis]) % 2 == 1 ? 1.0f / TexelSize()[axis] : 0;
}

float ImageEx::preferredWidth() const {
    float w = engine::Image::preferredWidth();
    // Layout must see only the colour half, as the alpha half is never shown beside it.
    return alphaUnpackDirection() == AlphaUnpackDirection::Horizontal ? w * 0.5f : w;
}

float ImageEx::preferredHeight() const {
    float h = engine::Image::preferredHeight();
    return alphaUnpackDirection() == AlphaUnpackDirection::Vertical ? h * 0.5f : h;
}

engine::UiVertex ImageEx::At(glm::vec2 position, glm::vec2 colour, glm::vec2 alpha) const {
    engine::UiVertex v = Vertex(position, engine::SpriteUv(sprite->uv, colour));
    v.uv1 = engine::SpriteUv(sprite->uv, alpha);
    return v;
}

void ImageEx::AddQuad(engine::MeshBuilder& mesh, glm::vec2 p0, glm::vec2 p1, glm::vec2 u0, glm::vec2 u1,
                      glm::vec2 a0, glm::vec2 a1) const {
    // The corners run bottom left, top left, top right, bottom right. Position, colour and alpha
    // are mixed from their two extremes in the same way, so they stay matched.
    mesh.AddQuad(At(p0, u0, a0), At({p0.x, p1.y}, {u0.x, u1.y}, {a0.x, a1.y}), At(p1, u1, a1),
                 At({p1.x, p0.y}, {u1.x, u0.y}, {a1.x, a0.y}));
}

glm::vec4 ImageEx::DrawingDimensions() const {
    glm::vec4 r = LocalRect();
    glm::vec2 size = sprite ? sprite->size : glm::vec2(0);
    auto direction = alphaUnpackDirection();
    // The aspect is that of the visible half: a packed 100 by 50 sprite split side by side is a 50
    // by 50 picture.
    if (direction == AlphaUnpackDirection::Horizontal) size.x *= 0.5f;
    if (direction == AlphaUnpackDirection::Vertical) size.y *= 0.5f;
    if (preserveAspect && size.x > 0 && size.y > 0 && r.z > 0 && r.w > 0) {
        glm::vec2 pivot = rect() ? rect()->pivot() : glm::vec2(0.5f);
        if (size.x / size.y > r.z / r.w) {
            float h = r.z * size.y / size.x;
            r.y += (r.w - h) * pivot.y;
            r.w = h;
        } else {
            // That square picture in a 200 by 100 rectangle gets a width of 100, and a centred
            // pivot moves it 50 to the right.
            float w = r.w * size.x / size.y;
            r.x += (r.z - w) * pivot.x;
            r.z = w;
        }
    }
    return {r.x, r.y, r.x + r.z, r.y + r.w};
}

void ImageEx::PopulateMesh(engine::MeshBuilder& mesh) {
    auto direction = alphaUnpackDirection();
    // The split material stands in for the default only; a material set on purpose stays.
    if (direction != AlphaUnpackDirection::None && !material) material = SplitMaterial();
    // Undoes the swap after the sprite changes to an ordinary one, which the split shader would
    // draw wrongly. It must run before the early return below.
    if (direction == AlphaUnpackDirection::None && material == SplitMaterial()) material = nullptr;
    if (direction == AlphaUnpackDirection::None || !sprite) {
        engine::Image::PopulateMesh(mesh);
        return;
    }
    switch (type) {
        case engine::ImageType::Simple: GenerateSimpleSprite(mesh, direction); break;
        case engine::ImageType::Sliced:
            // Without borders nothing was added to the mesh, so the simple path can take over.
            if (!GenerateSlicedSprite(mesh, direction)) GenerateSimpleSprite(mesh, direction);
            break;
        case engine::ImageType::Tiled: GenerateTiledSprite(mesh, direction); break;
        default:
            // The base class lays out the shape over the whole packed sprite, and its coordinates
            // are then squeezed onto the two halves.
            engine::Image::PopulateMesh(mesh);
            ModifyAlphaUV(mesh, direction);
            break;
    }
}

void ImageEx::GenerateSimpleSprite(engine::MeshBuilder& mesh, AlphaUnpackDirection direction) const {
    float o = FractionOffset();
    // For 101 texels the colour runs from 0 to 49.5 and the alpha from 51.5 to 101. Both spans
    // have the same width, so a point in one matches its point in the other.
    float half = 0.5f - o;
    bool across = direction == AlphaUnpackDirection::Horizontal;
    glm::vec2 c0(0), c1 = across ? glm::vec2(half, 1) : glm::vec2(1, half);
    glm::vec2 a0 = across ? glm::vec2(half + 2 * o, 0) : glm::vec2(0, half + 2 * o), a1(1);
    glm::vec4 d = DrawingDimensions();
    mesh.Clear();
    AddQuad(mesh, {d.x, d.y}, {d.z, d.w}, c0, c1, a0, a1);
}

bool ImageEx::GenerateSlicedSprite(engine::MeshBuilder& mesh, AlphaUnpackDirection direction) const {
    glm::vec4 border = sprite->border;
    // Returns before the mesh is touched, as the caller draws the simple sprite instead.
    if (border == glm::vec4(0)) return false;
    bool across = direction == AlphaUnpackDirection::Horizontal;
    glm::vec2 size = sprite->size;
    // Inner coordinates from the packed borders, which fall on the colour half.
    float iL = border.x / size.x, iR = 1 - border.z / size.x;
    float iB = border.y / size.y, iT = 1 - border.w / size.y;
    // The colour picture's own border on the split side.
    if (across) {
        // On a packed width of 200 with borders 20 left and 120 right, the inner edges fall at 0.1
        // and 0.4. The right border loses the 100 of the alpha half, so 20 are left to draw.
        border.z = std::max(border.z - size.x * 0.5f, 0.0f);
    } else {
        border.w = std::max(border.w - size.y * 0.5f, 0.0f);
    }
    glm::vec4 r = LocalRect();
    glm::vec4 b = AdjustedBorders(border, {r.z, r.w});
    float xs[4] = {r.x, r.x + b.x, r.x + r.z - b.z, r.x + r.z};
    float ys[4] = {r.y, r.y + b.y, r.y + r.w - b.w, r.y + r.w};
    float o = FractionOffset();
    // An odd 101 texels give a colour half ending at 50/101 and an alpha half starting at 51/101,
    // which skips the middle texel. An even size gives 0.5 for both.
    float h = 0.5f - o * 0.5f, shift = h + o;
    float us[4] = {0, iL, iR, across ? h : 1};
    float vs[4] = {0, iB, iT, across ? 1 : h};
    mesh.Clear();
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            // The middle cell is the only one left out for a hollow frame.
            if (!fillCenter && x == 1 && y == 1) continue;
            glm::vec2 u0(us[x], vs[y]), u1(us[x + 1], vs[y + 1]);
            glm::vec2 step = across ? glm::vec2(shift, 0) : glm::vec2(0, shift);
            AddQuad(mesh, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, u0, u1, u0 + step, u1 + step);
        }
    }
    return true;
}

void ImageEx::GenerateTiledSprite(engine::MeshBuilder& mesh, AlphaUnpackDirection direction) const {
    bool across = direction == AlphaUnpackDirection::Horizontal;
    float o = FractionOffset();
    glm::vec2 size = sprite->size;
    glm::vec4 border = sprite->border;
    float iL = border.x / size.x, iR = 1 - border.z / size.x, iB = border.y / size.y,
          iT = 1 - border.w / size.y;
    float oR = 1, oT = 1;
    if (across) {
        size.x *= 0.5f;
        // Tile and border sizes are those of the colour half, while the inner coordinates above
        // stay fractions of the packed sprite.
        border.z = std::max(border.z - sprite->size.x * 0.5f, 0.0f);
        oR = 0.5f - o * 0.5f;
    } else {
        size.y *= 0.5f;
        border.w = std::max(border.w - sprite->size.y * 0.5f, 0.0f);
        oT = 0.5f - o * 0.5f;
    }
    glm::vec4 r = LocalRect();
    float tileW = size.x - border.x - border.z, tileH = size.y - border.y - border.w;
    glm::vec4 b = AdjustedBorders(border, {r.z, r.w});
    float xMin = b.x, xMax = r.z - b.z, yMin = b.y, yMax = r.w - b.w;
    // Borders that use up the whole half leave no middle to repeat, so one tile spans the gap.
    // This also keeps the step below above zero, without which the loop would not advance.
    if (tileW <= 0) tileW = xMax - xMin;
    if (tileH <= 0) tileH = yMax - yMin;
    mesh.Clear();
    if (tileW <= 0 || tileH <= 0) return;
    // Positions here count from the rectangle's lower left corner, and the origin is added once in
    // this helper.
    auto quad = [&](glm::vec2 p0, glm::vec2 p1, glm::vec2 u0, glm::vec2 u1) {
        glm::vec2 origin(r.x, r.y);
        AddQuad(mesh, origin + p0, origin + p1, u0, u1, u0, u1);  // the alpha set follows below
    };
    struct Step {
        float from, to, uvTo;
    };
    auto steps = [](float min, float max, float tile, float lo, float hi) {
        std::vector<Step> out;
        // The count limit bounds the work and memory when tiles are tiny against the rectangle.
        for (float a = min; a < max && out.size() < size_t(kMaxTiles); a += tile) {
            float b2 = a + tile;
            // A last tile that sticks out is cut, not squeezed. From 20 to 170 with tiles of 60,
            // the third runs from 140 to 170 and takes half of the texture span.
            out.push_back(b2 > max ? Step{a, max, lo + (hi - lo) * (max - a) / (b2 - a)} : Step{a, b2, hi});
        }
        return out;
    };
    auto rows = steps(yMin, yMax, tileH, iB, iT);
    auto columns = steps(xMin, xMax, tileW, iL, iR);
    // Each list may be within the limit while their product is not. The mesh was cleared above, so
    // it stays empty.
    if (rows.size() * columns.size() > size_t(kMaxTiles)) {
        engine::log::Warning("{}: a tiled image of more than {} tiles is not drawn", object().Path(),
                             kMaxTiles);
        return;
    }
    if (fillCenter) {
        for (auto& row : rows) {
            for (auto& column : columns)
                quad({column.from, row.from}, {column.to, row.to}, {iL, iB}, {column.uvTo, row.uvTo});
        }
    }
    if (border != glm::vec4(0)) {
        // The side strips repeat with the rows and the top and bottom strips with the columns, so
        // their cut ends line up with the centre tiles.
        for (auto& row : rows) {
            quad({0, row.from}, {xMin, row.to}, {0, iB}, {iL, row.uvTo});
            quad({xMax, row.from}, {r.z, row.to}, {iR, iB}, {oR, row.uvTo});
        }
        for (auto& column : columns) {
            quad({column.from, 0}, {column.to, yMin}, {iL, 0}, {column.uvTo, iB});
            quad({column.from, yMax}, {column.to, r.w}, {iL, iT}, {column.uvTo, oT});
        }
        // Corners are drawn once and do not repeat.
        quad({0, 0}, {xMin, yMin}, {0, 0}, {iL, iB});
        quad({xMax, 0}, {r.z, yMin}, {iR, 0}, {oR, iB});
        quad({0, yMax}, {xMin, r.w}, {0, iT}, {iL, oT});
        quad({xMax, yMax}, {r.z, r.w}, {iR, iT}, {oR, oT});
    }
    // The alpha copy lies half the sprite further on.
    glm::vec2 shift = across ? glm::vec2(0.5f + o * 0.5f, 0) : glm::vec2(0, 0.5f + o * 0.5f);
    glm::vec4 uv = sprite->uv;
    // The shift is scaled from sprite to atlas: a sprite spanning 0.25 to 0.75 moves by 0.25 for a
    // shift of 0.5. Vertically, uv.w is the bottom edge, hence the order of the difference.
    glm::vec2 atlasShift((uv.z - uv.x) * shift.x, (uv.y - uv.w) * shift.y);
    for (auto& v : mesh.vertices) v.uv1 = v.uv + atlasShift;
}

void ImageEx::ModifyAlphaUV(engine::MeshBuilder& mesh, AlphaUnpackDirection direction) const {
    glm::vec4 uv = sprite->uv;
    float k = FractionOffset() * 0.5f;
    bool across = direction == AlphaUnpackDirection::Horizontal;
    for (auto& v : mesh.vertices) {
        // Back to fractions of the sprite (y up), remapped onto the colour half.
        glm::vec2 f((v.uv.x - uv.x) / (uv.z - uv.x), (v.uv.y - uv.w) / (uv.y - uv.w));
        glm::vec2 alpha;
        if (across) {
            // The zero edge is left alone, or it would slip below the sprite by k. For 101 texels
            // the far edge 1 maps to 50/101, and its alpha to exactly 1.
            if (f.x > 0) f.x = f.x * 0.5f - k;
            alpha = {f.x + 0.5f + k, f.y};
        } else {
            if (f.y > 0) f.y = f.y * 0.5f - k;
            alpha = {f.x, f.y + 0.5f + k};
        }
        v.uv = engine::SpriteUv(uv, f);
        v.uv1 = engine::SpriteUv(uv, alpha);
    }
}

void ImageEx::SetNativeSize() {
    engine::log::Info("SetNativeSize");
    auto direction = alphaUnpackDirection();
    if (direction == AlphaUnpackDirection::None) {
        engine::Image::SetNativeSize();
        return;
    }
    auto* r = rect();
    if (!sprite || !r) return;
    glm::vec2 size = sprite->size;
    // One texel of the packed picture, in design units, when the middle one is shared by neither half.
    glm::vec2 texel = size / TexelSize();
    if (direction == AlphaUnpackDirection::Horizontal) {
        // A packed width of 101 at one unit a texel gives (101 - 1) / 2 = 50, the width of one
        // half without the middle texel.
        size.x = (size.x - (alphaPixelOffset() > 0 ? texel.x : 0)) * 0.5f;
    } else {
        size.y = (size.y - (alphaPixelOffset() > 0 ? texel.y : 0)) * 0.5f;
    }
    // With both anchors on one point the size delta is the size itself; with stretched anchors it
    // would be added to the parent's share.
    r->SetAnchorMax(r->anchorMin());
    r->SetSizeDelta(size);
    SetVerticesDirty();
}

DEFINE_COMPONENT(ImageEx);

}  // namespace effects
