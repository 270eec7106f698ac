/*
 * Lets the base image build its mesh, then shifts the first four vertices by the corner offsets;
 * any further vertices stay as built.
 */
#include "framework/ui/deform_image.h"

#include <functional>

namespace framework::ui {

void UIDeformImage::PopulateMesh(engine::MeshBuilder& mesh) {
    Image::PopulateMesh(mesh);
    if (mesh.vertices.size() < 4) return;
    // A simple quad: lower left, upper left, upper right, lower right.
    const glm::vec2 moves[4] = {lbTrans, ltTrans, rtTrans, rbTrans};
    for (size_t i = 0; i < 4; ++i) {
        glm::vec3& p = mesh.vertices[i].position;
        p = {p.x + moves[i].x, p.y + moves[i].y, 0};
    }
}

size_t UIDeformImage::MeshKey() const {
    size_t key = Image::MeshKey();
    // Every offset goes into the key, so moving a corner changes it along with the base image's
    // own state.
    for (glm::vec2 v : {ltTrans, rtTrans, lbTrans, rbTrans}) {
        key = key * 31 + std::hash<float>{}(v.x);
        key = key * 31 + std::hash<float>{}(v.y);
    }
    return key;
}

DEFINE_COMPONENT(UIDeformImage);

}  // namespace framework::ui
