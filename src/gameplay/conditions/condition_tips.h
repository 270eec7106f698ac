#pragma once
// What a goal or rule asks of the player, in the player's language: the words
// of its tip on the start panel and the result screen, and of the card a
// broken rule shows.

#include "gamecore/level/level_enums.h"

#include <string>

namespace gameplay {

// Empty for a condition without words of its own (the limits).
std::string ConditionTip(gamecore::LevelConditionType type);
// Why a goal lost the level: short of its first star. Empty for a rule or a limit.
std::string GoalShortTip(gamecore::LevelConditionType type);

}  // namespace gameplay
