#pragma once
// What the goals, limits, rules and the revive offer ask of the running
// level, safe to call when no level runs: pause and resume it, end it
// (once), and read or raise its star state. Pausing stops the scaled clock,
// so every countdown of the level stands still while a hint or an offer is
// open.

#include "gamecore/level/level_enums.h"

namespace gamecore {
class GameLevel;
}  // namespace gamecore

namespace gameplay {

namespace level_flow {

// The definition of the level being played; null outside a level.
gamecore::GameLevel* Level();
bool HasEnded();
void Pause();
void Resume();
// Resumes the level and ends it as passed or lost; the running level ignores every call after the first.
void End(bool isPass);

gamecore::LevelState StarState();
void SetStarState(gamecore::LevelState state);
// Whether the level's clock has run out (asked over the bus; false without a clock).
bool IsTimeRunOut();
// Likes and dishes count only while the clock runs and the level goes on.
bool IsCounting();

}  // namespace level_flow
}  // namespace gameplay
