#pragma once
// What the player data tells the progress managers: diamonds spent go to the
// daily diamond task, a log-out resets energy, and the clock dates the day.

#include "shell/data/user_data_mgr.h"

#include "engine/scene/object.h"

namespace shell {

// Fills the progress managers' part of `hooks`; the rest stays as it was.
void AddProgressHooks(PlayerDataHooks& hooks);

// Creates the clock, energy, achievement and task managers, each on its own
// object under the game's root. The clock and the managers' Init calls are
// the entry process's to make, in that order.
void AddProgressManagers(engine::Object& root);

}  // namespace shell
