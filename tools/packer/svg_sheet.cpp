/*
 * Reads a sheet twice: a markup parse lists the top-level groups with their lines and data
 * attributes, then librsvg measures and draws those groups one by one. A group's pixel rectangle
 * is fixed first, its size derived from that and its pivot and border checked; then the sheet is
 * drawn shifted so that the rectangle lands on a surface of just that size. Pictures come out in
 * document order, and the first fault ends the whole sheet with an exception.
 */
#include "svg_sheet.h"

#include "pack_error.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

namespace packer {
namespace {

// A top-level group as the markup gives it.
struct Group {
    std::string id;
    int line = 0;
    std::string pivot, slice, box;
};

// State the parser callbacks share: depth counts the open elements, so the root is 1 and its
// direct children are 2.
struct Outline {
    int depth = 0;
    std::vector<Group> groups;
};

void OnStart(GMarkupParseContext* context, const gchar* element, const gchar** names, const gchar** values,
             gpointer data, GError**) {
    auto& outline = *static_cast<Outline*>(data);
    // The count must rise for skipped elements too, since OnEnd lowers it for them as well.
    if (++outline.depth != 2 || std::string_view(element) != "g") return;
    Group group;
    g_markup_parse_context_get_position(context, &group.line, nullptr);
    for (int i = 0; names[i]; ++i) {
        std::string_view name = names[i];
        if (name == "id") group.id = values[i];
        if (name == "data-pivot") group.pivot = values[i];
        if (name == "data-slice") group.slice = values[i];
        if (name == "data-box") group.box = values[i];
    }
    if (!group.id.empty()) outline.groups.push_back(std::move(group));
}

void OnEnd(GMarkupParseContext*, const gchar*, gpointer data, GError**) {
    --static_cast<Outline*>(data)->depth;
}

// Reads exactly count numbers separated by white space. Reading stops at the first thing that is
// no number, short of the end, so '1,2' or '1 2 px' is refused.
std::vector<double> Numbers(const std::string& text, size_t count, const std::string& where,
                            const char* attribute) {
    std::istringstream in(text);
    std::vector<double> out;
    double value;
    while (in >> value) out.push_back(value);
    if (out.size() != count || !in.eof())
        Fail(where, "{}=\"{}\": expected {} numbers", attribute, text, count);
    return out;
}

struct GErrorFree {
    void operator()(GError* e) const { g_error_free(e); }
};
// Takes over the error and frees it after copying its text; a null error gives the fallback.
std::string Message(GError* error) {
    std::unique_ptr<GError, GErrorFree> owned(error);
    return owned ? owned->message : "unknown fault";
}

Outline ReadOutline(const std::filesystem::path& path, const std::string& shown) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail(shown, "cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    std::string markup = text.str();
    Outline outline;
    GMarkupParser parser{OnStart, OnEnd, nullptr, nullptr, nullptr};
    GMarkupParseContext* context =
        g_markup_parse_context_new(&parser, G_MARKUP_TREAT_CDATA_AS_TEXT, &outline, nullptr);
    GError* error = nullptr;
    bool ok = g_markup_parse_context_parse(context, markup.data(), gssize(markup.size()), &error) &&
              g_markup_parse_context_end_parse(context, &error);
    // The position belongs to the context, so it is read before the free; after a failed parse it
    // tells where that stopped.
    int line = 0;
    g_markup_parse_context_get_position(context, &line, nullptr);
    g_markup_parse_context_free(context);
    if (!ok) Fail(At(shown, line), "{}", Message(error));
    return outline;
}

// Premultiplied BGRA words from cairo to RGBA bytes.
std::vector<uint8_t> ToRgba(cairo_surface_t* surface, int width, int height) {
    std::vector<uint8_t> out(size_t(width) * height * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        // Rows lie stride bytes apart, which may be more than four times the width.
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < width; ++x) {
            // The pixel is a native-endian word, so shifts find the channels on any machine:
            // 0x80402010 gives red 40, green 20, blue 10 and alpha 80 in hexadecimal. Colours stay
            // premultiplied.
            uint32_t p = row[x];
            uint8_t* o = &out[(size_t(y) * width + x) * 4];
            o[0] = uint8_t(p >> 16);
            o[1] = uint8_t(p >> 8);
            o[2] = uint8_t(p);
            o[3] = uint8_t(p >> 24);
        }
    }
    return out;
}

}  // namespace

std::vector<Picture> RenderSheet(const std::filesystem::path& path, const std::string& shown) {
    Outline outline = ReadOutline(path, shown);
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
    if (!handle) Fail(shown, "{}", Message(error));
    std::unique_ptr<RsvgHandle, void (*)(gpointer)> owned(handle, g_object_unref);

    // The sheet's user units are design units; the viewport matches the viewBox.
    gboolean hasWidth, hasHeight, hasViewBox;
    RsvgLength width, height;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &width, &hasHeight, &height, &hasViewBox,
                                         &viewBox);
    if (!hasViewBox) {
        if (!hasWidth || !hasHeight || width.unit != RSVG_UNIT_PX || height.unit != RSVG_UNIT_PX)
            Fail(shown, "a sheet needs a viewBox (or a width and height in plain units)");
        viewBox = {0, 0, width.length, height.length};
    }
    // Same size as the viewBox, so one viewport unit is one design unit, but its origin is 0, 0.
    RsvgRectangle viewport{0, 0, viewBox.width, viewBox.height};

    std::vector<Picture> pictures;
    for (auto& group : outline.groups) {
        std::string where = At(shown, group.line);
        std::string selector = "#" + group.id;
        double x0, y0, x1, y1;  // pixels, in the sheet scaled by kPixelsPerUnit
        if (!group.box.empty()) {
            auto box = Numbers(group.box, 4, where, "data-box");
            if (box[2] <= 0 || box[3] <= 0)
                Fail(where, "data-box=\"{}\": the size must be positive", group.box);
            // data-box is in the sheet's own coordinates, so the viewBox origin is taken off: at 2
            // pixels per unit, an x of 5 in a viewBox starting at -10 gives 30.
            x0 = std::round((box[0] - viewBox.x) * kPixelsPerUnit);
            y0 = std::round((box[1] - viewBox.y) * kPixelsPerUnit);
            x1 = x0 + std::max(1.0, std::round(box[2] * kPixelsPerUnit));
            y1 = y0 + std::max(1.0, std::round(box[3] * kPixelsPerUnit));
        } else {
            RsvgRectangle ink, logical;
            if (!rsvg_handle_get_geometry_for_layer(handle, selector.c_str(), &viewport, &ink, &logical,
                                                    &error))
                Fail(where, "'{}': {}", group.id, Message(error));
            if (ink.width <= 0 || ink.height <= 0) Fail(where, "'{}' draws nothing", group.id);
            constexpr double kSlack = 1e-4;  // keeps whole-unit edges from growing a pixel
            // The measured rectangle already counts from the viewport's origin. Rounding outward
            // keeps partly covered pixels, while a far edge at 20.00003 through inexact arithmetic
            // stays at 20 instead of 21.
            x0 = std::floor(ink.x * kPixelsPerUnit + kSlack);
            y0 = std::floor(ink.y * kPixelsPerUnit + kSlack);
            x1 = std::ceil((ink.x + ink.width) * kPixelsPerUnit - kSlack);
            y1 = std::ceil((ink.y + ink.height) * kPixelsPerUnit - kSlack);
        }
        Picture picture;
        picture.name = group.id;
        picture.where = where;
        picture.width = int(x1 - x0);
        picture.height = int(y1 - y0);
        picture.size = {picture.width / kPixelsPerUnit, picture.height / kPixelsPerUnit};
        if (!group.pivot.empty()) {
            auto p = Numbers(group.pivot, 2, where, "data-pivot");
            picture.pivot = {p[0], p[1]};
        }
        if (!group.slice.empty()) {
            auto s = Numbers(group.slice, 4, where, "data-slice");
            picture.border = {s[0], s[1], s[2], s[3]};
            // The first and third values share the width, the second and fourth the height; a
            // border that leaves no middle still passes.
            if (s[0] < 0 || s[1] < 0 || s[2] < 0 || s[3] < 0 || s[0] + s[2] > picture.size.x ||
                s[1] + s[3] > picture.size.y)
                Fail(where, "data-slice=\"{}\" does not fit in '{}' of {} x {}", group.slice, group.id,
                     picture.size.x, picture.size.y);
        }

        cairo_surface_t* surface =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
        cairo_t* cr = cairo_create(surface);
        // The whole sheet is placed at full scale with its origin moved by -x0, -y0: a group
        // starting at pixel 30 begins at pixel 0 of the surface.
        RsvgRectangle target{-x0, -y0, viewport.width * kPixelsPerUnit, viewport.height * kPixelsPerUnit};
        bool drawn = rsvg_handle_render_layer(handle, cr, selector.c_str(), &target, &error);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        if (drawn) picture.rgba = ToRgba(surface, picture.width, picture.height);
        cairo_surface_destroy(surface);
        // Fail throws, and the surface has no owner to release it, so the failure waits until
        // after the destroy.
        if (!drawn) Fail(where, "'{}': {}", group.id, Message(error));
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

}  // namespace packer
