#pragma once
// What the stall's stations all ask of the running level: whether cooking
// is allowed, and the digit of a grade that clip names end in.

#include "gameplay/kit/grades.h"
#include "gameplay/running/game_logic.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace kafei {

// Whether the level lets the player cook now.
inline bool CanCook() {
    auto* game = gameplay::GameLogic::current();
    return game && game->isCanCooking();
}

inline std::string GradeDigit(gamecore::UpgradeItem item) {
    return std::to_string(std::clamp(kit::Grade(item), 1, 3));
}

}  // namespace kafei
