#pragma once
// What the bot reads of the screen: the components on show in any scene.

#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace gameplay {
class Guide;
}

namespace playtest {

// The first enabled component of type T that `keep`s, wherever it was opened:
// the level's panel, the pop-up stack or the story's layers.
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

// The tutorial step on show, if any: the overlay passes presses on to its target.
gameplay::Guide* ShownGuide(engine::World& world);

// Where a visitor's talk takes its tap, while one is on show: the picture
// scene's tap area over the speech boxes, else the box itself.
engine::Object* TalkTapArea(engine::World& world);

}  // namespace playtest
