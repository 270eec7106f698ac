/*
 * Changes what gets drawn in three separate ways. Gradient recolours a graphic's vertices when its
 * mesh is built, and marks the graphic dirty whenever its colours or enabled state change.
 * SetClipRect works out a screen rectangle and writes it into shared materials.
 * CombineChildrenMeshes bakes child meshes into one world-space mesh on a new object and switches
 * the originals off.
 */
#include "framework/plugins/visual_components.h"

#include "actions/effects/particle_clip_masks.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <functional>

namespace framework::plugins {
namespace {

glm::ivec4 Channels(const engine::Color& c) {
    auto channel = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

}  // namespace

// ---- Gradient ----

void Gradient::SetTopColor(engine::Color color) {
    topColor = color;
    Rebuild();
}

void Gradient::SetBottomColor(engine::Color color) {
    bottomColor = color;
    Rebuild();
}

void Gradient::Rebuild() {
    if (auto* graphic = object().Get<engine::Graphic>()) graphic->SetVerticesDirty();
}

// Folds the enabled state and both colours into one number that shifts when the modifier's output
// would. It uses the same 8-bit channels as ModifyMesh, so a colour change too small to move a
// channel leaves the key alone. Any new setting that affects the mesh has to be folded in here
// too.
size_t Gradient::ModifierKey() const {
    size_t key = isActiveAndEnabled() ? 1 : 0;
    for (const engine::Color& c : {topColor, bottomColor}) {
        glm::ivec4 v = Channels(c);
        for (int i = 0; i < 4; ++i) key = key * 257 + size_t(v[i]);
    }
    return key;
}

void Gradient::ModifyMesh(const engine::Graphic&, engine::MeshBuilder& mesh) {
    // The empty check must come first, because front() on an empty vector is undefined.
    if (!isActiveAndEnabled() || mesh.vertices.empty()) return;
    float lowest = mesh.vertices.front().position.y, highest = lowest;
    for (const engine::UiVertex& v : mesh.vertices) {
        lowest = std::min(lowest, v.position.y);
        highest = std::max(highest, v.position.y);
    }
    // Heights are relative to this mesh. With vertices from y 10 to 30, one at 15 has t 0.25; a
    // channel going from 0 at the bottom to 255 at the top then gets 63.75, cut to 63.
    glm::ivec4 top = Channels(topColor), bottom = Channels(bottomColor);
    float span = highest - lowest;
    for (engine::UiVertex& v : mesh.vertices) {
        // A flat mesh takes the top colour.
        float t = span > 0 ? std::clamp((v.position.y - lowest) / span, 0.0f, 1.0f) : 1.0f;
        // The whole part of the blend itself, so a colour that darkens upwards rounds down too.
        glm::ivec4 c = glm::ivec4(glm::vec4(bottom) + glm::vec4(top - bottom) * t);
        v.color = {float(c.r) / 255, float(c.g) / 255, float(c.b) / 255, float(c.a) / 255};
    }
}

// ---- SetClipRect ----

namespace {

// How far ahead of its camera the canvas's plane lies; the camera looks along its +z.
float PlaneDistance(const engine::Canvas& canvas, const engine::Camera& camera) {
    glm::vec3 ahead = camera.transform().rotation() * glm::vec3(0, 0, 1);
    return glm::dot(canvas.transform().position() - camera.transform().position(), ahead);
}

}  // namespace

void SetClipRect::SetRect(const std::vector<engine::Drawable*>* drawables) {
    auto* canvas = object().GetInParent<engine::Canvas>(true);
    // Without a rectangle or a canvas above, the materials keep whatever clip rectangle they had.
    if (!object().rect() || !canvas) return;
    glm::vec4 clip = effects::ScreenClipRect(object());
    // Through a perspective camera the rectangle is given as far ahead as the canvas lies.
    const engine::Canvas& root = canvas->rootCanvas();
    // Each component is scaled, so an edge at 0.5 with the canvas 5 units ahead is stored as 2.5.
    // An orthographic camera, or none, leaves the values as they are.
    if (root.camera && !root.camera->orthographic) clip *= PlaneDistance(root, *root.camera);
    // Declared outside the `if` so that the list `drawables` may point to lives until the loop
    // below is done.
    std::vector<engine::Drawable*> below;
    if (!drawables) {
        below = object().GetAllInChildren<engine::Drawable>();
        drawables = &below;
    }
    // The shared materials: whatever else draws with them clips to this rectangle too.
    for (engine::Drawable* drawable : *drawables) {
        if (engine::Material* shared = drawable ? drawable->sharedMaterial() : nullptr)
            shared->vectors["_ClipRect"] = clip;
    }
}

void SetClipRect::SetRectInChildren(const std::vector<engine::Component*>* components) {
    // Null and empty differ: null means everything SetRect finds below the object, while an empty
    // list touches no material.
    if (!components) {
        SetRect();
        return;
    }
    _tempList.clear();
    for (engine::Component* c : *components) {
        if (auto* drawable = dynamic_cast<engine::Drawable*>(c)) _tempList.push_back(drawable);
    }
    SetRect(&_tempList);
    // Emptied again so no raw drawable pointers stay behind after the call, when their objects may
    // be destroyed.
    _tempList.clear();
}

// ---- CombineChildrenMeshes ----

void CombineChildrenMeshes::CombineMeshs() {
    // Collects the parts before anything is created or hidden. With no parts it returns early, and
    // no combined object is made.
    auto parts = object().GetAllInChildren<engine::MeshRenderer>();
    if (parts.empty()) return;
    engine::Mesh merged;
    std::shared_ptr<const engine::Material> material;
    std::shared_ptr<engine::Texture> texture;
    for (engine::MeshRenderer* part : parts) {
        const glm::mat4& toWorld = part->transform().localToWorld();
        // Each part's indices count from its own first vertex, so they are shifted by the vertices
        // already merged. After a part with 4 vertices, index 0 of the next becomes 4.
        auto base = uint32_t(merged.vertices.size());
        for (engine::Mesh::Vertex v : part->mesh.vertices) {
            // Vertices are stored in world space, so the new object's own transform has to stay at
            // identity for the mesh to appear where the parts were.
            v.position = glm::vec3(toWorld * glm::vec4(v.position, 1));
            v.color = v.color * part->color;  // the part's tint stays with its vertices
            merged.vertices.push_back(v);
        }
        for (uint32_t i : part->mesh.indices) merged.indices.push_back(base + i);
        // Material and texture are chosen independently, each from the first part that has one, so
        // they may come from different parts. Parts that used others are drawn with these.
        if (!material && part->material) material = part->material;
        if (!texture) texture = part->texture;
    }
    for (engine::MeshRenderer* part : parts) part->object().SetActive(false);

    engine::Object& made = world().CreateObject("combineGameObj");
    auto& renderer = made.Add<engine::MeshRenderer>();
    renderer.mesh = std::move(merged);
    renderer.material = material;
    renderer.texture = texture;
    combineGameObj.Reset(&made);
}

DEFINE_COMPONENT(Gradient);
DEFINE_COMPONENT(SetClipRect);
DEFINE_COMPONENT(CombineChildrenMeshes);

}  // namespace framework::plugins
