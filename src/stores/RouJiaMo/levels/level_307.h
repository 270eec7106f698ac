#pragma once
// The garnish lesson: it points at the garnish source when a bun has just
// been filled. A player who already put garnish on that bun has found it
// alone, so the lesson is marked learnt without being shown.

#include "gamecore/level/store_level.h"

namespace roujiamo {

class Level307 : public gamecore::StoreLevel {
public:
    static constexpr int kGarnishStep = 308001;

    using StoreLevel::StoreLevel;

    void OnStationHook(std::string_view hook, engine::Component* station,
                       engine::Object* object = nullptr) override;
};

}  // namespace roujiamo
