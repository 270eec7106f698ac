#pragma once
// A picture in memory. The pixels are premultiplied RGBA8, rows from the top.
// A texture reaches the graphics card the first time it is drawn, so the game
// can load and run everything without a window.

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Texture {
public:
    enum class Filter { Linear, Nearest };

    static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> premultipliedRgba,
                                               Filter filter = Filter::Linear);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    Filter filter() const { return filter_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    // Editable textures: change pixels, then Apply() to send them again.
    std::vector<uint8_t>& mutablePixels() { return pixels_; }
    void Apply() { ++version_; }
    uint64_t version() const { return version_; }

    // The graphics card's name for it, made or refreshed on demand; drawing code only.
    unsigned DeviceHandle();

private:
    Texture() = default;
    int width_ = 0, height_ = 0;
    Filter filter_ = Filter::Linear;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
    uint64_t uploadedVersion_ = 0;
    unsigned handle_ = 0;
};

}  // namespace engine
