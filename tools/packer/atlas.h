#pragma once
// Packs a bundle's pictures into atlas pages of at most 2048 pixels square.
// Each picture keeps 2 pixels of padding filled with copies of its edge, so
// that filtering at its border never reads a neighbour. Pictures may be put
// in groups that never share a page, so that showing one group unpacks no
// page of another.

#include "svg_sheet.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace packer {

inline constexpr int kMaxPage = 2048;
inline constexpr int kPadding = 2;

struct AtlasPage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

struct Placement {
    int page = 0;
    glm::vec4 uv{0};  // u0, v0 (top left), u1, v1 (bottom right)
};

struct Atlas {
    std::vector<AtlasPage> pages;
    std::vector<Placement> placements;  // one per picture, in the order given
};

// `groups` gives each picture's group (all in one when empty); the pages
// follow the groups in the order of their numbers. Throws PackError for a
// picture too large for a page.
Atlas PackAtlas(const std::vector<Picture>& pictures, const std::vector<int>& groups = {});

}  // namespace packer
