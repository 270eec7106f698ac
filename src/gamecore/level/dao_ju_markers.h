#pragma once
// Marks an object of a template as belonging to a prop, used in a level or
// bought before it. The kitchen and the panels find props by their own
// components; these only name the prop for whoever looks at the template.

#include "gamecore/level/level_enums.h"

#include "engine/scene/component.h"

namespace gamecore {

class DaoJuInGame : public engine::Component {
    COMPONENT(DaoJuInGame, engine::Component)

public:
    DaoJuType type = DaoJuType::DanGao;
    FIELDS(type)
};

class DaoJuOutGame : public engine::Component {
    COMPONENT(DaoJuOutGame, engine::Component)

public:
    DaoJuType type = DaoJuType::DanGao;
    FIELDS(type)
};

}  // namespace gamecore
