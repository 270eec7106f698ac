/*
 * Lights places on one picture by writing their centres into a material made for it. Centre 1
 * belongs to the table and centres 2 to 4 to the basket's slots; callers give world positions, and
 * SetCenter stores them in the picture's units, with all zeros for a light that is out. Until
 * OnCreate has made the material, updates do nothing and reads give zero.
 */
#include "stores/N2/stations/lantern_glow.h"

#include "engine/render/shader.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

#include <glm/geometric.hpp>

#include <string>

namespace n2 {
namespace {

std::string CenterName(int n) { return "_Center" + std::to_string(n); }

}  // namespace

// The picture gets a material of its own, all four lights out.
void HuaDengMask::OnCreate() {
    if (!glow || !maskImg) return;
    // Shaders are kept by name, so a shader already in the library is used again instead of being
    // added twice.
    if (!engine::ShaderLibrary::Find(glow->name))
        engine::ShaderLibrary::Add(engine::Shader::FromSource(glow->name, glow->source));
    materialInstance = engine::Material::Make(glow->name);
    for (int n = 1; n <= 4; ++n) materialInstance->vectors[CenterName(n)] = glm::vec4(0);
    materialInstance->floats["_Radius"] = radius;
    maskImg->material = materialInstance;
}

// The anchor is read at the moment of the call, so a later move of the anchor shows only after
// another call.
void HuaDengMask::UpdatePosStatic(bool isShow) {
    SetCenter(1, staticAnchor ? glm::vec2(staticAnchor->transform().position()) : glm::vec2(0), isShow);
}

// Slots are shifted by one because centre 1 is the table's: slot 3 writes centre 4.
void HuaDengMask::UpdatePosDynamic(int index, glm::vec2 world) {
    if (index < 1 || index > 3) return;
    SetCenter(index + 1, world, world != glm::vec2(0));
}

glm::vec4 HuaDengMask::Center(int n) const {
    if (!materialInstance) return glm::vec4(0);
    // Looks the name up with find, since indexing the map would add an entry for an unknown
    // centre.
    auto it = materialInstance->vectors.find(CenterName(n));
    return it == materialInstance->vectors.end() ? glm::vec4(0) : it->second;
}

void HuaDengMask::SetCenter(int n, glm::vec2 world, bool lit) {
    if (!materialInstance || !maskImg) return;
    // The 1 in the fourth place makes the matrix apply the picture's position too. For an
    // unrotated picture at (100, 50) with scale 2, the world point (120, 50) becomes (10, 0).
    glm::vec2 local(maskImg->transform().worldToLocal() * glm::vec4(world, 0, 1));
    // A light exactly on the picture's origin would read as out; nudge it.
    if (lit && local == glm::vec2(0)) local.x = 0.01f;
    materialInstance->vectors[CenterName(n)] = lit ? glm::vec4(local, 0, 0) : glm::vec4(0);
}

// The shader sees world positions; this maps them into the picture's units.
void HuaDengMask::LateUpdate() {
    if (!materialInstance || !maskImg) return;
    const glm::mat4& toWorld = maskImg->transform().localToWorld();
    // The lengths of the first two columns are the x and y scales, and the fourth column is the
    // position. A scale of 2 is stored as 0.5, and the floor of 1e-6 avoids dividing by zero when
    // the picture is scaled to nothing.
    glm::vec2 scale(glm::length(glm::vec3(toWorld[0])), glm::length(glm::vec3(toWorld[1])));
    materialInstance->vectors["_WorldToLocal"] = {toWorld[3].x, toWorld[3].y, 1 / std::max(scale.x, 1e-6f),
                                                  1 / std::max(scale.y, 1e-6f)};
}

DEFINE_COMPONENT(HuaDengMask);

}  // namespace n2
