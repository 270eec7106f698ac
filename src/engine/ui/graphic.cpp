#include "engine/ui/graphic.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"

namespace engine {

void MeshBuilder::AddQuad(const UiVertex& lowerLeft, const UiVertex& upperLeft, const UiVertex& upperRight,
                          const UiVertex& lowerRight) {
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
        modifiersVersion_ = object().componentsVersion() + 1;
    }
    modifiersInUse_.clear();
    for (auto [component, modifier] : modifiers_) {
        if (!component->isActiveAndEnabled()) continue;
        modifiersInUse_.push_back(modifier);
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
        static uint64_t lastSerial = 0;
        meshSerial_ = ++lastSerial;
    }
    return mesh_;
}

DEFINE_COMPONENT(Graphic);

}  // namespace engine
