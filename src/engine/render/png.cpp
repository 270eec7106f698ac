#include "engine/render/render_texture.h"
#include "engine/scene/log.h"

#include <cairo.h>

namespace engine {

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& premultipliedRgba) {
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
        auto* row = reinterpret_cast<uint32_t*>(data + ptrdiff_t(y) * stride);
        const uint8_t* source = &premultipliedRgba[size_t(y) * size_t(width) * 4];
        for (int x = 0; x < width; ++x, source += 4) {
            row[x] =
                uint32_t(source[3]) << 24 | uint32_t(source[0]) << 16 | uint32_t(source[1]) << 8 | source[2];
        }
    }
    cairo_surface_mark_dirty(surface);
    cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        log::Error("{}: cannot write the picture: {}", path, cairo_status_to_string(status));
        return false;
    }
    return true;
}

}  // namespace engine
