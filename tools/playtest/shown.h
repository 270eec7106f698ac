#pragma once
// Finding what is on show: the bot and the campaign read the screen through
// the components the game put up, wherever they were opened (a stage's
// panel, the pop-up stack or the story's layers).

#include "session.h"

#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace playtest {

// The first enabled component of type T that `keep`s.
template <class T, class Keep>
T* Shown(engine::World& world, Keep keep) {
    for (const auto& scene : world.scenes())
        for (const auto& root : scene->roots())
            for (auto* found : root->GetAllInChildren<T>())
                if (found->isActiveAndEnabled() && keep(*found)) return found;
    return nullptr;
}

template <class T>
T* Shown(engine::World& world) {
    return Shown<T>(world, [](const T&) { return true; });
}

}  // namespace playtest
