#pragma once
// A picture: a rectangle of an atlas page. Sizes are in design units (the
// 1334 x 750 layout); atlas pixels are 1.5 times denser.

#include "engine/render/texture.h"
#include "engine/scene/fields.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Sprite : public Asset {
public:
    static constexpr std::string_view kKind = "sprite";

    std::shared_ptr<Texture> texture;
    glm::vec4 uv{0, 0, 1, 1};  // u0, v0 (top left), u1, v1 (bottom right)
    glm::vec2 size{0};         // natural size in design units
    glm::vec2 pivot{0.5f};     // fraction of the size, from the bottom left
    glm::vec4 border{0};       // nine-slice insets in design units: left, bottom, right, top
    // The tight outline of an irregular picture as triangles, when the packer
    // made one: points in design units from the sprite's lower left, their
    // atlas coordinates and the triangles' indices. Empty for a plain rectangle.
    std::vector<glm::vec2> polygon;
    std::vector<glm::vec2> polygonUv;
    std::vector<uint32_t> polygonTriangles;
};

// Compiled once, in asset_fields.cpp, for the many components that hold one.
extern template const FieldOps& OpsFor<std::shared_ptr<const Sprite>>();

}  // namespace engine
