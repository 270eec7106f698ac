#pragma once
// The window's icon: one square SVG drawn whole into a small PNG that the game
// reads at start, before any bundle is open.

#include <filesystem>

namespace packer {

struct IconJob {
    std::filesystem::path source;  // a square SVG
    std::filesystem::path output;  // the PNG to write
    int size = 64;                 // pixels across
};

// Throws PackError naming the source when it is not a square picture.
void RenderWindowIcon(const IconJob& job);

}  // namespace packer
