#pragma once
// The stall's first level teaches the bun step by step; its steps stand in
// the level table. What needs code is the chopping board: from the visitor's
// order until the first bun lies on a plate the board takes no touches, so
// the meat cannot be chopped before its step.

#include "gamecore/level/store_level.h"

namespace roujiamo {

class Level301 : public gamecore::StoreLevel {
public:
    static constexpr int kFirstStep = 301001;  // tap the bun source
    static constexpr int kBoardStep = 301303;  // tap the chopping board

    using StoreLevel::StoreLevel;

    void OnStationHook(std::string_view hook, engine::Component* station,
                       engine::Object* object = nullptr) override;

private:
    bool Done(int step) const;
};

}  // namespace roujiamo
