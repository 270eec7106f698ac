/*
 * Keeps the drawable form of a graphic in two cached stages. Mesh() builds local vertices when the
 * version, rectangle, colour or key differs from the last build, then lets the active modifiers
 * rework them. PlacedMesh() turns that result into world-space, premultiplied vertices and relies
 * on the serial Mesh() left behind, so Mesh() has to run first. Hit testing uses the rectangle
 * alone and needs no mesh.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"

#include <optional>

namespace engine {

void MeshBuilder::AddQuad(const UiVertex& lowerLeft, const UiVertex& upperLeft, const UiVertex& upperRight,
                          const UiVertex& lowerRight) {
    // Indices count from the vertices already present, so quads can be appended to a filled mesh:
    // a second quad has base 4 and adds 4, 5, 6 and 4, 6, 7.
    auto base = uint32_t(vertices.size());
    vertices.insert(vertices.end(), {lowerLeft, upperLeft, upperRight, lowerRight});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

bool Graphic::IsHit(glm::vec2 worldPoint) const {
    RectTransform* r = rect();
    if (!r) return false;
    glm::vec3 scale = r->lossyScale();
    if (scale.x == 0 || scale.y == 0) return false;  // flattened to nothing
    glm::vec3 local = r->InverseTransformPoint({worldPoint, 0});
    glm::vec4 area = r->rect();
    float left = area.x + raycastPadding.x, bottom = area.y + raycastPadding.y;
    float right = area.x + area.z - raycastPadding.z, top = area.y + area.w - raycastPadding.w;
    return local.x >= left && local.x <= right && local.y >= bottom && local.y <= top;
}

void Graphic::SetColor(Color c) {
    if (c == color) return;
    color = c;
    SetVerticesDirty();
}

Canvas* Graphic::canvas() const { return object().GetInParent<Canvas>(true); }

glm::vec4 Graphic::LocalRect() const {
    RectTransform* r = rect();
    return r ? r->rect() : glm::vec4(0);
}

const MeshBuilder& Graphic::Mesh() {
    glm::vec4 area = LocalRect();
    size_t key = MeshKey();
    // Looking for modifiers casts every component, so the finds are kept until the components change.
    if (modifiersVersion_ != object().componentsVersion() + 1) {
        modifiers_.clear();
        for (auto& c : object().components())
            if (auto* modifier = dynamic_cast<MeshModifier*>(c.get()))
                modifiers_.emplace_back(c.get(), modifier);
        // The added 1 keeps the stored value apart from the initial 0, so the first call searches
        // even if the components' version is still 0.
        modifiersVersion_ = object().componentsVersion() + 1;
    }
    modifiersInUse_.clear();
    for (auto [component, modifier] : modifiers_) {
        if (!component->isActiveAndEnabled()) continue;
        modifiersInUse_.push_back(modifier);
        // The added 1 makes a modifier whose own key is 0 still change the sum, so switching it on
        // or off rebuilds the mesh.
        key = key * 31 + modifier->ModifierKey() + 1;
    }
    if (builtVersion_ != meshVersion_ || area != builtRect_ || !(color == builtColor_) || key != builtKey_) {
        mesh_.Clear();
        PopulateMesh(mesh_);
        for (MeshModifier* modifier : modifiersInUse_) modifier->ModifyMesh(*this, mesh_);
        builtVersion_ = meshVersion_;
        builtRect_ = area;
        builtColor_ = color;
        builtKey_ = key;
        ++meshBuilds_;
        // One counter serves all graphics and is raised before use, which leaves serial 0 to mean
        // "never built".
        static uint64_t lastSerial = 0;
        meshSerial_ = ++lastSerial;
    }
    return mesh_;
}

const Graphic::Placed& Graphic::PlacedMesh(const glm::mat4& toWorld, float alpha) {
    if (placedSerial_ == meshSerial_ && placedSerial_ != 0 && placedAlpha_ == alpha &&
        placedToWorld_ == toWorld)
        return placed_;
    placedSerial_ = meshSerial_;
    placedToWorld_ = toWorld;
    placedAlpha_ = alpha;
    placed_.vertices.resize(mesh_.vertices.size());
    // The vertices of a mesh mostly share one colour: it is premultiplied once.
    std::optional<Color> straight;
    glm::u8vec4 premultiplied(0);
    for (size_t i = 0; i < mesh_.vertices.size(); ++i) {
        const UiVertex& v = mesh_.vertices[i];
        // The optional starts empty, so the first vertex is always converted; later ones convert
        // only where the colour changes.
        if (v.color != straight) {
            straight = v.color;
            premultiplied = Premultiply(v.color.r, v.color.g, v.color.b, v.color.a * alpha);
        }
        placed_.vertices[i] = {glm::vec3(toWorld * glm::vec4(v.position, 1)), v.uv, premultiplied, v.uv1};
    }
    // The serial stands for the vertices here, which spares hashing each of them.
    Digest shape;
    shape.Add(meshSerial_);
    shape.Add(toWorld);
    shape.Add(alpha);
    placed_.shape = shape.value();
    return placed_;
}

DEFINE_COMPONENT(Graphic);

}  // namespace engine
