#pragma once
// What the goals, limits, rules and the revive offer ask of the level being
// played: pause and resume it, end it (once), and raise its star state.
// Pausing stops the scaled clock, so every countdown of the level stands
// still while a hint or an offer is open.

#include "gameplay/level/level_enums.h"

namespace engine {
class World;
}

namespace gameplay {

class GameLevel;

namespace level_flow {

// The definition of the level being played; null outside a level.
GameLevel* Level();
bool HasEnded();
void Pause(engine::World& world);
void Resume(engine::World& world);
// Ends the level as passed or lost; every call after the first is ignored.
void End(engine::World& world, bool isPass);

LevelState StarState();
void SetStarState(LevelState state);
// Whether the level's clock has run out (asked over the bus; false without a clock).
bool IsTimeRunOut();
// Likes and dishes count only while the clock runs and the level goes on.
bool IsCounting();

}  // namespace level_flow
}  // namespace gameplay
