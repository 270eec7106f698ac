#pragma once
// The components of a kind on the active objects of every loaded scene, in tree order.

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

#include <vector>

namespace devtools {

template <class T>
std::vector<T*> AllInScenes(engine::World& world) {
    std::vector<T*> found;
    for (const auto& scene : world.scenes()) {
        for (const auto& root : scene->roots()) {
            auto more = root->GetAllInChildren<T>();
            found.insert(found.end(), more.begin(), more.end());
        }
    }
    return found;
}

}  // namespace devtools
