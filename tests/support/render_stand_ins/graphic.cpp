// Stand-in for the drawing side's graphic, linked only while the engine lacks it.

#include "engine/ui/graphic.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace engine {

void MeshBuilder::AddQuad(const UiVertex& lowerLeft, const UiVertex& upperLeft, const UiVertex& upperRight,
                          const UiVertex& lowerRight) {
    // Indices count from the vertices already in the mesh, so quads can follow one another: after
    // one quad the base is 4, giving 4, 5, 6 and 6, 7, 4.
    auto base = uint32_t(vertices.size());
    vertices.insert(vertices.end(), {lowerLeft, upperLeft, upperRight, lowerRight});
    indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
}

bool Graphic::IsHit(glm::vec2 worldPoint) const {
    RectTransform* r = rect();
    if (!r) return false;
    // The test runs in the rectangle's own space, where its sides are parallel to the axes.
    glm::vec2 p(r->InverseTransformPoint(glm::vec3(worldPoint, 0)));
    glm::vec4 box = r->rect();
    // The box is x, y, width, height, and padding moves the sides inward in the order left,
    // bottom, right, top. With x -50, width 100 and paddings 10 and 20, hits run from -40 to 30,
    // ends included; a negative padding widens the area.
    float left = box.x + raycastPadding.x, bottom = box.y + raycastPadding.y;
    float right = box.x + box.z - raycastPadding.z, top = box.y + box.w - raycastPadding.w;
    return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
}

void Graphic::SetColor(Color c) {
    color = c;
    SetVerticesDirty();
}

Canvas* Graphic::canvas() const { return object().GetInParent<Canvas>(); }

}  // namespace engine
