/*
 * Turns a sprite and its settings into the mesh of a UI picture. PopulateMesh() picks the form:
 * spans and a grid for sliced, tiled, whole and straight-edged fills, a sector for radial ones.
 * MeshKey() digests the fields that choice reads, so writing one of them directly causes a rebuild
 * just as the setters do. The size methods report the sprite's natural size and borders to the
 * layout.
 */
#include "engine/ui/image.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image_mesh.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace engine {
namespace {

// The point a radial fill turns round and the direction it starts in, for a
// counter-clockwise and a clockwise sweep.
struct RadialStart {
    glm::vec2 center;
    float counterClockwise, clockwise;
};

RadialStart RadialOrigin(FillMethod method, int origin, const glm::vec4& r) {
    // Wraps any origin into 0 to 3, negative ones too: -1 becomes 3.
    int o = ((origin % 4) + 4) % 4;
    glm::vec2 low(r.x, r.y), size(r.z, r.w);
    if (method == FillMethod::Radial90) {
        static const glm::vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static const float bisector[4] = {45, 315, 225, 135};
        // Angles are in degrees, counter-clockwise from the right. The sweep starts 45 degrees to
        // one side of the corner's inward diagonal: at the upper right (225) it runs from 180 up
        // to 270, or clockwise from 270 down to 180.
        return {low + corners[o] * size, bisector[o] - 45, bisector[o] + 45};
    }
    if (method == FillMethod::Radial180) {
        static const glm::vec2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const float inward[4] = {90, 0, 270, 180};
        // The same with a half turn: from the bottom edge, inward is 90, so the sweep covers 0 to
        // 180 in either direction.
        return {low + edges[o] * size, inward[o] - 90, inward[o] + 90};
    }
    static const float towards[4] = {270, 0, 90, 180};
    return {low + 0.5f * size, towards[o], towards[o]};
}

void HashInto(size_t& seed, size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

}  // namespace

void Image::SetSprite(std::shared_ptr<const Sprite> value) {
    sprite = std::move(value);
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    RectTransform* r = rect();
    if (!sprite || !r) return;
    // With the anchors brought together, the size delta is the rectangle's whole size; on a
    // stretched rectangle it would only be added to what the parent gives.
    r->SetAnchorMax(r->anchorMin());
    r->SetSizeDelta(sprite->size);
    SetVerticesDirty();
}

float Image::minWidth() const {
    if (!sprite || (type != ImageType::Sliced && type != ImageType::Tiled)) return 0;
    // Left and right borders together: in a narrower rectangle SlicedSpans() would have to shrink
    // them.
    return sprite->border.x + sprite->border.z;
}

float Image::minHeight() const {
    if (!sprite || (type != ImageType::Sliced && type != ImageType::Tiled)) return 0;
    return sprite->border.y + sprite->border.w;
}

size_t Image::MeshKey() const {
    // Colour and rectangle are left out because Mesh() compares them itself. The fill amount goes
    // in by its bits, since a plain conversion to an integer would turn every amount below 1 into
    // 0.
    size_t key = std::hash<const void*>()(sprite.get());
    for (size_t v :
         {size_t(type), size_t(preserveAspect), size_t(fillCenter), size_t(fillMethod), size_t(fillOrigin),
          size_t(std::bit_cast<uint32_t>(fillAmount)), size_t(fillClockwise)}) {
        HashInto(key, v);
    }
    return key;
}

glm::vec4 Image::DrawingRect() const {
    glm::vec4 r = LocalRect();
    if (!preserveAspect || !sprite || sprite->size.x <= 0 || sprite->size.y <= 0 || r.z <= 0 || r.w <= 0)
        return r;
    float spriteAspect = sprite->size.x / sprite->size.y;
    glm::vec2 pivot = rect() ? rect()->pivot() : glm::vec2(0.5f);
    // The side with room to spare is cut down and the rest shared out by the pivot: a square
    // sprite in a 200 by 100 rectangle with pivot 0.5 becomes 100 wide and moves 50 to the right.
    if (r.z / r.w > spriteAspect) {
        float w = r.w * spriteAspect;
        r.x += (r.z - w) * pivot.x;
        r.z = w;
    } else {
        float h = r.z / spriteAspect;
        r.y += (r.w - h) * pivot.y;
        r.w = h;
    }
    return r;
}

void Image::PopulateMesh(MeshBuilder& mesh) {
    glm::vec4 uv = sprite ? sprite->uv : glm::vec4(0, 0, 1, 1);
    glm::vec4 border = sprite ? sprite->border : glm::vec4(0);
    glm::vec2 size = sprite ? sprite->size : glm::vec2(0);
    bool hasBorder = border != glm::vec4(0);

    // A sliced image without borders has nothing to keep at its size, so it goes on to the plain
    // quad below and can keep its aspect there. Tiling works without borders.
    if ((type == ImageType::Sliced || type == ImageType::Tiled) && (hasBorder || type == ImageType::Tiled)) {
        glm::vec4 r = LocalRect();
        auto spans = type == ImageType::Sliced ? SlicedSpans : TiledSpans;
        auto xs = spans(r.x, r.z, border.x, border.z, size.x);
        auto ys = spans(r.y, r.w, border.y, border.w, size.y);
        AddGrid(mesh, xs, ys, uv, color, !fillCenter);
        return;
    }

    glm::vec4 r = DrawingRect();
    if (type != ImageType::Filled || fillAmount >= 1) {
        AddGrid(mesh, {{r.x, r.x + r.z, 0, 1}}, {{r.y, r.y + r.w, 0, 1}}, uv, color);
        return;
    }
    float f = std::clamp(fillAmount, 0.0f, 1.0f);
    if (f <= 0) return;
    switch (fillMethod) {
        case FillMethod::Horizontal: {
            // The rectangle and the sprite are cut by the same share, so the picture is uncovered
            // and not squeezed: at 0.25 from the right of a 200 wide rectangle, the quad spans 150
            // to 200 and shows the sprite from 0.75 to 1.
            MeshSpan x = fillOrigin == 1 ? MeshSpan{r.x + r.z * (1 - f), r.x + r.z, 1 - f, 1}
                                         : MeshSpan{r.x, r.x + r.z * f, 0, f};
            AddGrid(mesh, {x}, {{r.y, r.y + r.w, 0, 1}}, uv, color);
            return;
        }
        case FillMethod::Vertical: {
            MeshSpan y = fillOrigin == 1 ? MeshSpan{r.y + r.w * (1 - f), r.y + r.w, 1 - f, 1}
                                         : MeshSpan{r.y, r.y + r.w * f, 0, f};
            AddGrid(mesh, {{r.x, r.x + r.z, 0, 1}}, {y}, uv, color);
            return;
        }
        case FillMethod::Radial90:
        case FillMethod::Radial180:
        case FillMethod::Radial360: {
            float total = fillMethod == FillMethod::Radial90    ? 90.0f
                          : fillMethod == FillMethod::Radial180 ? 180.0f
                                                                : 360.0f;
            RadialStart start = RadialOrigin(fillMethod, fillOrigin, r);
            float sweep = total * f;
            if (fillClockwise) {
                // A negative sweep means clockwise to AddSector().
                AddSector(mesh, r, start.center, start.clockwise, -sweep, uv, color);
            } else {
                AddSector(mesh, r, start.center, start.counterClockwise, sweep, uv, color);
            }
            return;
        }
    }
}

template const FieldOps& OpsFor<ImageType>();
template const FieldOps& OpsFor<FillMethod>();

DEFINE_COMPONENT(Image);

}  // namespace engine
