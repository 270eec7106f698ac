#pragma once
// What the player data tells the progress managers: diamonds spent go to the
// daily diamond task, a log-out resets energy, and the clock dates the day.

#include "playerdata/data/user_data_mgr.h"

namespace playerdata {

// Fills the progress managers' part of `hooks`; the rest stays as it was.
void AddProgressHooks(PlayerDataHooks& hooks);

}  // namespace playerdata
