/*
 * Draws one SVG to a square PNG of the requested pixel size. The image is built in memory and
 * written only once encoding has succeeded, so a bad source leaves an existing icon untouched.
 * Size, readable source and square proportions are checked before any drawing.
 */
#include "window_icon.h"

#include "pack_error.h"
#include "run.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <string>

namespace packer {

void RenderWindowIcon(const IconJob& job) {
    std::string shown = job.source.string();
    if (job.size < 16 || job.size > 512) Fail(shown, "an icon of {} pixels; choose 16 to 512", job.size);

    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(job.source.c_str(), &error);
    if (!handle) {
        // The text is copied before the error is freed, and the free comes before Fail, which
        // throws.
        std::string reason = error ? error->message : "unreadable";
        if (error) g_error_free(error);
        Fail(shown, "{}", reason);
    }
    std::unique_ptr<RsvgHandle, void (*)(gpointer)> owned(handle, g_object_unref);

    // Task bars show icons in square slots; anything else would be squeezed or padded.
    double width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height))
        Fail(shown, "an icon needs a width and height in plain units");
    // Only the width is tested against zero, as the height then equals it to within the tolerance.
    if (width <= 0 || std::abs(width - height) > 1e-6)
        Fail(shown, "the icon is {}x{}, not square", width, height);

    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, job.size, job.size), cairo_surface_destroy);
    cairo_t* cr = cairo_create(surface.get());
    // librsvg fits the document to this rectangle, so a 64 pixel drawing fills a 128 pixel icon at
    // twice its size.
    RsvgRectangle viewport{0, 0, double(job.size), double(job.size)};
    bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    if (!drawn) {
        std::string reason = error ? error->message : "cannot draw it";
        if (error) g_error_free(error);
        Fail(shown, "{}", reason);
    }
    cairo_surface_flush(surface.get());

    std::string png;
    // Cairo may hand over the PNG in several pieces; the string collects them in order.
    auto append = [](void* target, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), append, &png);
    if (status != CAIRO_STATUS_SUCCESS)
        Fail(shown, "cannot encode the icon: {}", cairo_status_to_string(status));
    // A bare file name has an empty parent path; made absolute first, its parent is the current
    // folder.
    std::filesystem::create_directories(std::filesystem::absolute(job.output).parent_path());
    WriteFile(job.output, png.data(), png.size());
}

}  // namespace packer
