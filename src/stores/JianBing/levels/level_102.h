#pragma once
// The level that brings the fried dough stick. Its steps stand in the level
// table: the stick is asked for once the egg is cooked, then the fold. The
// stick's source raises its hook on every tap, whatever the pancake's step,
// so the fold step waits here for a pancake that a tap on the griddle folds.
// Shown earlier it would stop the burn ring of a pancake still waiting for
// its egg and end, as learnt, on a tap that does nothing.

#include "gamecore/level/store_level.h"

namespace jianbing {

class Level102 : public gamecore::StoreLevel {
public:
    using StoreLevel::StoreLevel;

    void OnStationHook(std::string_view hook, engine::Component* station,
                       engine::Object* object = nullptr) override;
};

}  // namespace jianbing
