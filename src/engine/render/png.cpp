/*
 * Writes and reads PNG files through Cairo image surfaces, converting between tightly packed RGBA
 * bytes and Cairo's 32-bit words. The two directions are not mirror images: WritePng takes
 * premultiplied colours, while ReadPng gives back straight ones. Both log a failure and report it
 * through their result.
 */
#include "engine/render/png.h"

#include "engine/render/render_texture.h"
#include "engine/scene/log.h"

#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine {

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& premultipliedRgba) {
    // The sign checks come first, so the casts to size_t cannot wrap, and the product is taken in
    // size_t rather than int. A 2x3 picture must have 24 bytes.
    if (width <= 0 || height <= 0 || premultipliedRgba.size() != size_t(width) * size_t(height) * 4) {
        log::Error("{}: {} bytes are not a {}x{} picture", path, premultipliedRgba.size(), width, height);
        return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    // Cairo keeps premultiplied pixels as native 32-bit ARGB words.
    for (int y = 0; y < height; ++y) {
        // Rows are found by Cairo's stride, which may be longer than width * 4; the source has no
        // such padding.
        auto* row = reinterpret_cast<uint32_t*>(data + ptrdiff_t(y) * stride);
        const uint8_t* source = &premultipliedRgba[size_t(y) * size_t(width) * 4];
        for (int x = 0; x < width; ++x, source += 4) {
            // Red 0x10, green 0x20, blue 0x30 and alpha 0xff make 0xff102030; shifting builds the
            // word the same way on any byte order.
            row[x] =
                uint32_t(source[3]) << 24 | uint32_t(source[0]) << 16 | uint32_t(source[1]) << 8 | source[2];
        }
    }
    // Cairo must be told that its pixels were changed directly, not through its own drawing calls.
    cairo_surface_mark_dirty(surface);
    cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        log::Error("{}: cannot write the picture: {}", path, cairo_status_to_string(status));
        return false;
    }
    return true;
}

namespace {

// Cairo calls a file that is not a PNG at all "out of memory"; say what it is.
bool HasPngSignature(const std::string& path) {
    static constexpr char kSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    char start[8] = {};
    std::ifstream file(path, std::ios::binary);
    // A file shorter than the signature fails the read and so counts as no PNG.
    return file.read(start, sizeof start) && std::equal(start, start + 8, kSignature);
}

}  // namespace

std::optional<PngPicture> ReadPng(const std::string& path) {
    std::error_code missing;
    // A missing file passes this test, so that Cairo names the reason below; the error code keeps
    // exists from throwing.
    if (std::filesystem::exists(path, missing) && !HasPngSignature(path)) {
        log::Warning("{}: cannot read the picture: not a PNG file", path);
        return std::nullopt;
    }
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    cairo_status_t status = cairo_surface_status(surface);
    // The loop below reads one 32-bit word per pixel, so a surface in any other layout is refused.
    if (status == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32 &&
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_RGB24) {
        status = CAIRO_STATUS_INVALID_FORMAT;
    }
    if (status != CAIRO_STATUS_SUCCESS) {
        log::Warning("{}: cannot read the picture: {}", path, cairo_status_to_string(status));
        // Cairo returns a surface object even when loading fails, so it is released here too.
        cairo_surface_destroy(surface);
        return std::nullopt;
    }
    cairo_surface_flush(surface);
    PngPicture picture;
    picture.width = cairo_image_surface_get_width(surface);
    picture.height = cairo_image_surface_get_height(surface);
    picture.rgba.resize(size_t(picture.width) * size_t(picture.height) * 4);
    bool opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    uint8_t* out = picture.rgba.data();
    for (int y = 0; y < picture.height; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(data + ptrdiff_t(y) * stride);
        for (int x = 0; x < picture.width; ++x, out += 4) {
            uint32_t word = row[x];
            // RGB24 leaves the top byte undefined, so alpha is set to 255, which also makes
            // straight return each channel unchanged.
            uint32_t alpha = opaque ? 255 : word >> 24;
            // Cairo premultiplies what it reads; undo that, rounding to nearest.
            auto straight = [alpha](uint32_t channel) {
                // Channel 64 under alpha 128 gives (16320 + 64) / 128 = 128. A fully transparent
                // pixel has no colour left to recover and becomes black, which also avoids
                // dividing by zero.
                return alpha == 0 ? uint8_t(0) : uint8_t((channel * 255 + alpha / 2) / alpha);
            };
            out[0] = straight(word >> 16 & 0xff);
            out[1] = straight(word >> 8 & 0xff);
            out[2] = straight(word & 0xff);
            out[3] = uint8_t(alpha);
        }
    }
    cairo_surface_destroy(surface);
    return picture;
}

}  // namespace engine
