/*
 * Walks each scene from its roots down and turns every object into a JSON node, so the result
 * nests as the objects do.
 */
#include "scene_tree.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace playtest {
namespace {

Json Describe(const engine::Object& object) {
    Json node{{"name", object.name()}};
    // A node names only what departs from the plain case: "active" appears when the object's own
    // flag is off, and empty lists are left out. An object that is on under an inactive parent
    // carries no mark itself.
    if (!object.activeSelf()) node["active"] = false;
    Json components = Json::array();
    for (const auto& component : object.components()) components.push_back(component->GetClass().name);
    if (!components.empty()) node["components"] = std::move(components);
    if (object.childCount() > 0) {
        Json children = Json::array();
        for (const auto& child : object.children()) children.push_back(Describe(*child));
        node["children"] = std::move(children);
    }
    return node;
}

}  // namespace

Json SceneTree(engine::World& world) {
    Json scenes = Json::array();
    for (const auto& scene : world.scenes()) {
        Json roots = Json::array();
        for (const auto& root : scene->roots()) roots.push_back(Describe(*root));
        scenes.push_back({{"scene", scene->name()}, {"roots", std::move(roots)}});
    }
    return scenes;
}

}  // namespace playtest
