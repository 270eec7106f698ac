/*
 * Replaces the quad of a simple image with the sprite's polygon, stretched to fill the same
 * rectangle. Outline, texture coordinates and triangles come from the sprite, position and colour
 * from the quad. Other image types and meshes are logged and left unchanged. TestAlpha,
 * separately, fades the graphics of a subtree.
 */
#include "actions/effects/polygon_image.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace effects {

void PolygonImage::ModifyMesh(const engine::Graphic& graphic, engine::MeshBuilder& mesh) {
    auto* image = dynamic_cast<const engine::Image*>(&graphic);
    if (!image) return;
    if (image->type != engine::ImageType::Simple) {
        engine::log::Error(" PolygonImage  != Image.Type.Simple");
        return;
    }
    if (!image->sprite) return;
    // Vertices 0 and 2 are read below as opposite corners, which only holds for a quad.
    if (mesh.vertices.size() != 4) {
        engine::log::Error(" PolygonImage  vh.currentVertCount != 4");
        return;
    }
    const engine::Sprite& sprite = *image->sprite;
    std::vector<glm::vec2> points = sprite.polygon, uvs = sprite.polygonUv;
    std::vector<uint32_t> triangles = sprite.polygonTriangles;
    if (points.empty() || uvs.size() != points.size()) {
        // A plain rectangle: the sprite's four corners.
        glm::vec4 uv = sprite.uv;
        points = {{0, 0}, {0, sprite.size.y}, sprite.size, {sprite.size.x, 0}};
        uvs = {{uv.x, uv.w}, {uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}};
        triangles = {0, 1, 2, 2, 3, 0};
    }
    glm::vec2 low = points[0], high = points[0];
    for (auto& p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    glm::vec2 centre = (low + high) * 0.5f, size = high - low;
    glm::vec3 p0 = mesh.vertices[0].position, p2 = mesh.vertices[2].position;
    glm::vec2 delta(p2.x - p0.x, p2.y - p0.y);
    // Must be read before Clear; the first vertex's colour serves for the whole polygon.
    engine::Color color = mesh.vertices[0].color;
    mesh.Clear();
    for (size_t i = 0; i < points.size(); ++i) {
        // Maps the outline's bounding box to 0..1: with x from 10 to 30, a point at 15 gives (15 -
        // 20) / 20 + 0.5 = 0.25. The tiny minimum size avoids dividing by zero for a flat outline,
        // whose points land at 0.5.
        glm::vec2 t = glm::clamp((points[i] - centre) / glm::max(size, glm::vec2(1e-6f)) + 0.5f, 0.0f, 1.0f);
        mesh.vertices.push_back({{p0.x + delta.x * t.x, p0.y + delta.y * t.y, 0}, uvs[i], color});
    }
    for (uint32_t index : triangles) {
        if (index < points.size()) mesh.indices.push_back(index);
    }
    // Cuts the list to whole triangles: 8 indices become 6.
    mesh.indices.resize(mesh.indices.size() / 3 * 3);
}

void TestAlpha::Update() {
    for (auto* graphic : object().GetAllInChildren<engine::Graphic>()) {
        engine::Color c = graphic->color;
        // Applied per frame, so the fade follows the frame rate: about 37 percent of the alpha is
        // left after 100 frames.
        c.a *= 0.99f;
        graphic->SetColor(c);
    }
}

DEFINE_COMPONENT(PolygonImage);
DEFINE_COMPONENT(TestAlpha);

}  // namespace effects
