/*
 * Lays sprite pictures out as quads and triangles. SlicedSpans() and TiledSpans() divide one axis
 * into stretches, each pairing a range of the rectangle with a range of the sprite, and AddGrid()
 * crosses the stretches of both axes into quads. AddSector() instead cuts the rectangle by the
 * rays of a sweep and fans the pieces into triangles. Both paths go through SpriteUv() to turn
 * fractions of the sprite into texture coordinates.
 */
#include "engine/ui/image_mesh.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// More tiles than this along one axis are drawn stretched instead.
constexpr int kMaxTiles = 512;

// Positive when b points to the left of a, which is the side ClipLeft() keeps.
float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Keeps the part of a convex polygon on the left of the line through `point` along `direction`.
std::vector<glm::vec2> ClipLeft(const std::vector<glm::vec2>& polygon, glm::vec2 point, glm::vec2 direction) {
    std::vector<glm::vec2> out;
    for (size_t i = 0; i < polygon.size(); ++i) {
        glm::vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        float da = Cross(direction, a - point), db = Cross(direction, b - point);
        if (da >= 0) out.push_back(a);
        // The edge crosses the line, so da and db differ and the division is sound: distances 1
        // and -3 put the new corner a quarter of the way from a to b.
        if ((da >= 0) != (db >= 0)) out.push_back(a + (b - a) * (da / (da - db)));
    }
    return out;
}

glm::vec2 Direction(float degrees) {
    float r = glm::radians(degrees);
    return {std::cos(r), std::sin(r)};
}

// Whether b carries on a's stretch of the sprite at the same scale, so that one quad draws both
// with the same picture.
bool Continues(const MeshSpan& a, const MeshSpan& b) {
    // A tile that follows another starts the sprite's middle over, so its sprite range does not
    // carry on and the two stay separate quads.
    if (a.to != b.from || a.spriteTo != b.spriteFrom) return false;
    float da = a.to - a.from, db = b.to - b.from;
    float sa = a.spriteTo - a.spriteFrom, sb = b.spriteTo - b.spriteFrom;
    if (da <= 0 || db <= 0 || sa <= 0 || sb <= 0) return false;
    // Compares the scales da / sa and db / sb without dividing: 10 units showing 0.1 of the sprite
    // and 80 showing 0.8 both give 8, so they join.
    return std::abs(da * sb - db * sa) <= 1e-5f * std::max(da * sb, db * sa);
}

// Neighbouring spans at one scale joined: each triangle costs a software rasteriser its setup.
std::vector<MeshSpan> Joined(const std::vector<MeshSpan>& spans) {
    std::vector<MeshSpan> out;
    for (const MeshSpan& span : spans) {
        if (!out.empty() && Continues(out.back(), span)) {
            out.back().to = span.to;
            out.back().spriteTo = span.spriteTo;
            out.back().middle |= span.middle;
        } else {
            out.push_back(span);
        }
    }
    return out;
}

}  // namespace

glm::vec2 SpriteUv(const glm::vec4& uv, glm::vec2 fraction) {
    // Fractions rise from the bottom, while uv.w holds the bottom edge and uv.y the top: fraction
    // 0 gives uv.w and 1 gives uv.y.
    return {uv.x + (uv.z - uv.x) * fraction.x, uv.w + (uv.y - uv.w) * fraction.y};
}

void AddGrid(MeshBuilder& mesh, const std::vector<MeshSpan>& spansX, const std::vector<MeshSpan>& spansY,
             const glm::vec4& uv, Color color, bool skipMiddle) {
    // A hollow middle must stay its own quad to be left out.
    const std::vector<MeshSpan>& xs = skipMiddle ? spansX : Joined(spansX);
    // The chosen vector is a temporary, which the reference keeps alive until the function ends.
    const std::vector<MeshSpan>& ys = skipMiddle ? spansY : Joined(spansY);
    for (const MeshSpan& y : ys) {
        for (const MeshSpan& x : xs) {
            // Only the cell in the middle of both axes is dropped: a full 3 by 3 grid leaves 8
            // quads.
            if (skipMiddle && x.middle && y.middle) continue;
            auto corner = [&](bool right, bool top) {
                glm::vec2 position(right ? x.to : x.from, top ? y.to : y.from);
                glm::vec2 fraction(right ? x.spriteTo : x.spriteFrom, top ? y.spriteTo : y.spriteFrom);
                return UiVertex{{position, 0}, SpriteUv(uv, fraction), color};
            };
            mesh.AddQuad(corner(false, false), corner(false, true), corner(true, true), corner(true, false));
        }
    }
}

std::vector<MeshSpan> SlicedSpans(float from, float length, float lowInset, float highInset,
                                  float spriteLength) {
    if (spriteLength <= 0) return {{from, from + length, 0, 1}};
    float low = lowInset, high = highInset;
    if (low + high > length && low + high > 0) {
        // Borders too long for the rectangle shrink in proportion: 20 and 40 in a length of 30
        // become 10 and 20, and no middle is left. The sprite fractions below still use the full
        // insets, so the whole border is shown, only smaller.
        float k = std::max(length, 0.0f) / (low + high);
        low *= k;
        high *= k;
    }
    float lowFraction = lowInset / spriteLength, highFraction = 1 - highInset / spriteLength;
    std::vector<MeshSpan> spans;
    if (low > 0) spans.push_back({from, from + low, 0, lowFraction});
    if (length - low - high > 0) {
        spans.push_back({from + low, from + length - high, lowFraction, highFraction, true});
    }
    if (high > 0) spans.push_back({from + length - high, from + length, highFraction, 1});
    return spans;
}

std::vector<MeshSpan> TiledSpans(float from, float length, float lowInset, float highInset,
                                 float spriteLength) {
    float tile = spriteLength - lowInset - highInset;
    float middle = length - lowInset - highInset;
    // A tile of no length would keep the loop below from advancing, and without a middle the
    // borders may need shrinking, which SlicedSpans() does.
    if (tile <= 0 || middle <= 0 || middle / tile > kMaxTiles) {
        return SlicedSpans(from, length, lowInset, highInset, spriteLength);
    }
    float lowFraction = lowInset / spriteLength, highFraction = 1 - highInset / spriteLength;
    std::vector<MeshSpan> spans;
    if (lowInset > 0) spans.push_back({from, from + lowInset, 0, lowFraction});
    // The small margin stops rounding from adding a sliver of a tile at the end.
    for (float at = from + lowInset; at < from + length - highInset - 1e-4f; at += tile) {
        // The last tile is cut, not squeezed: a length of 100 without insets and tiles of 40 ends
        // with 80 to 100, showing half of the sprite.
        float end = std::min(at + tile, from + length - highInset);
        spans.push_back(
            {at, end, lowFraction, lowFraction + (highFraction - lowFraction) * (end - at) / tile, true});
    }
    if (highInset > 0) spans.push_back({from + length - highInset, from + length, highFraction, 1});
    return spans;
}

void AddSector(MeshBuilder& mesh, const glm::vec4& rect, glm::vec2 center, float startDegrees,
               float sweepDegrees, const glm::vec4& uv, Color color) {
    if (rect.z <= 0 || rect.w <= 0 || sweepDegrees == 0) return;
    // As a counter-clockwise range, cut into pieces of at most 90 degrees so
    // that each is convex.
    float low = sweepDegrees > 0 ? startDegrees : startDegrees + sweepDegrees;
    // A clockwise sweep of -90 from 270 becomes the range 180 to 270.
    float high = low + std::abs(sweepDegrees);
    const std::vector<glm::vec2> quad{{rect.x, rect.y},
                                      {rect.x + rect.z, rect.y},
                                      {rect.x + rect.z, rect.y + rect.w},
                                      {rect.x, rect.y + rect.w}};
    for (float from = low; from < high - 1e-4f; from += 90) {
        float to = std::min(from + 90, high);
        auto piece = ClipLeft(quad, center, Direction(from));
        // Left of the first ray and right of the second is the wedge between them. This holds only
        // for pieces narrower than a half turn, which the steps of 90 ensure.
        piece = ClipLeft(piece, center, -Direction(to));
        // A wedge that misses the rectangle or only touches it leaves too few corners for a
        // triangle.
        if (piece.size() < 3) continue;
        auto base = uint32_t(mesh.vertices.size());
        for (glm::vec2 p : piece) {
            glm::vec2 fraction = (p - glm::vec2(rect.x, rect.y)) / glm::vec2(rect.z, rect.w);
            mesh.vertices.push_back({{p, 0}, SpriteUv(uv, fraction), color});
        }
        // A fan from the first corner fills the piece because it is convex: 5 corners give 3
        // triangles.
        for (uint32_t k = 1; k + 1 < piece.size(); ++k) mesh.AddTriangle(base, base + k, base + k + 1);
    }
}

}  // namespace engine
