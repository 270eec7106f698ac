#pragma once
// `level N`: once the running game has entered its first stage, chooses the
// level as the map's start panel does and shows the game stage, which loads
// the store's screen and starts the level. Leaving it (pause, results) goes
// back to the main stage as in the game.

#include "session.h"

namespace playtest {

// Runs frames until the game has started and its first stage has loaded and shows, where a
// level can be chosen; throws std::runtime_error when it does not.
void WaitForFirstStage(Session& session);

// Throws std::runtime_error, naming the level, when it cannot be entered.
Json EnterLevel(Session& session, int levelNumber);

}  // namespace playtest
