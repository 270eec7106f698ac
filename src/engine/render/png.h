#pragma once
// Pictures read from PNG files outside the bundles, such as the window's icon.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct PngPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // straight alpha, rows from the top
};

// Logs a warning naming the file and returns none when it is missing or is
// not a PNG.
std::optional<PngPicture> ReadPng(const std::string& path);

}  // namespace engine
