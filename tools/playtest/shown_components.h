#pragma once
// The shown components of a class, as the bot looks for them twenty times a
// second: read from the world's kept list of the class rather than found by a
// walk over every object of every scene, which cost a busy kitchen's
// simulation a good part of its speed. Both give the same components in the
// same order, the tree's, depth first.

#include "engine/scene/component.h"
#include "engine/scene/world.h"

#include <type_traits>

namespace playtest {

// Calls `each` with every enabled T in an active object under `root` (the root
// itself included), or anywhere in the world when there is none, in tree
// order, until it answers false. `each` must not add or destroy components.
template <class T, class Each>
void ForEachShown(engine::World& world, const engine::Object* root, Each each) {
    static_assert(std::is_base_of_v<engine::Component, T>);
    // A class that only inherits a declaration is found among those of the declared class.
    for (engine::Component* c : world.ComponentsOf(T::Self::StaticClass())) {
        if (!c->isActiveAndEnabled() || (root && !c->object().IsChildOf(*root))) continue;
        if (T* found = engine::ComponentAs<T>(c); found && !each(*found)) return;
    }
}

}  // namespace playtest
