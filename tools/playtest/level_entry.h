#pragma once
// `level N`: enters a level as the game stage would, on the tool's session:
// the store's panel for the level on a canvas of its own above whatever the
// game shows, with the player data, level tables, texts and grades of the
// session, and the result pop-ups stacked over the panel.

#include "session.h"

namespace playtest {

// Throws std::runtime_error, naming the level, when it cannot be entered.
Json EnterLevel(Session& session, int levelNumber);

}  // namespace playtest
