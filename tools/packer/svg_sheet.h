#pragma once
// An SVG sheet rendered into pictures. Each top-level <g id> is one picture,
// its extent taken from what it draws (or from data-box), rasterised at the
// atlas pages' pixels per design unit into premultiplied RGBA.

#include "engine/assets/bundle_format.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace packer {

inline constexpr double kPixelsPerUnit = engine::bundle::kAtlasPixelsPerUnit;

struct Picture {
    std::string name;
    std::string where;  // "assets/kit/kit.svg:14"
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // premultiplied, rows from the top
    glm::vec2 size{0};          // design units
    glm::vec2 pivot{0.5f};
    glm::vec4 border{0};  // left, bottom, right, top, in design units
};

// Throws PackError naming the file (and line) of a fault.
std::vector<Picture> RenderSheet(const std::filesystem::path& path, const std::string& shown);

}  // namespace packer
