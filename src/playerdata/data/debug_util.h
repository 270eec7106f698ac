#pragma once
// Developer switches: numbered debug levels written as "1:0:2", and the
// developer's own configuration file beside the player's data.

#include "framework/config/config_file.h"

#include <string>

namespace playerdata {

class DebugUtil {
public:
    // Integer fields separated by ':'; empty turns every level off.
    static inline std::string LogLevel;
    // True when field `index` of LogLevel exists and is a number above 0.
    static bool IsLevelOn(int index);
};

// "game_dev.txt" in the persistent data folder, read on the first call; a
// missing file leaves it empty. Nothing of the game depends on its contents.
framework::ConfigFile& DevConfig();

}  // namespace playerdata
