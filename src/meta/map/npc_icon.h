#pragma once
// A story visitor's head: its own picture once the visitor has come, a dark
// outline of it before. The level list shows it on the locked level that
// brings the visitor.

#include "gamecore/level/level_enums.h"

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace meta::map {

class NpcIcon : public engine::Component {
    COMPONENT(NpcIcon, engine::Component)

public:
    // One head per visitor, in the order of their numbers from the dog on.
    std::vector<std::shared_ptr<const engine::Sprite>> icons;
    FIELDS(icons)

    // Puts the visitor's head into the image on this object, at the size the
    // layout gives it; a number outside the visitors shows the dog.
    void Init(gamecore::NpcType type);
    static bool IsUnlocked(gamecore::NpcType type);
};

}  // namespace meta::map
