#pragma once
// The mesh shapes that images are made of, apart from the component so that
// other graphics can build the same shapes.

#include "engine/ui/graphic.h"

#include <glm/vec4.hpp>

#include <vector>

namespace engine {

// One strip of a grid along an axis: where it lies and which part of the sprite (0 to 1) it shows.
struct MeshSpan {
    float from, to;
    float spriteFrom, spriteTo;
    bool middle = false;  // between the insets
};

// Maps a fraction of the sprite (from its lower left) to atlas coordinates.
glm::vec2 SpriteUv(const glm::vec4& uv, glm::vec2 fraction);

// Adds every cell of the grid the spans make, or all but the middle ones;
// neighbouring cells that map the sprite at one scale are drawn as one.
void AddGrid(MeshBuilder& mesh, const std::vector<MeshSpan>& xs, const std::vector<MeshSpan>& ys,
             const glm::vec4& uv, Color color, bool skipMiddle = false);

// Spans for an edge inset, a stretched middle and an edge inset; insets that do
// not fit are scaled down together.
std::vector<MeshSpan> SlicedSpans(float from, float length, float lowInset, float highInset,
                                  float spriteLength);
// The same with the middle repeated at its natural size.
std::vector<MeshSpan> TiledSpans(float from, float length, float lowInset, float highInset,
                                 float spriteLength);

// The part of `rect` (x, y, w, h) swept from `startDegrees` round `center`
// counter-clockwise by `sweepDegrees` (clockwise when negative).
void AddSector(MeshBuilder& mesh, const glm::vec4& rect, glm::vec2 center, float startDegrees,
               float sweepDegrees, const glm::vec4& uv, Color color);

}  // namespace engine
