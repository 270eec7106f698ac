/*
 * Answers debug level queries by splitting the level text afresh on each call, so a changed text
 * counts at once, and hands out one shared configuration that is loaded on first use.
 */
#include "playerdata/data/debug_util.h"

#include "playerdata/data/game_util.h"

#include "framework/config/app_context.h"
#include "framework/core/string_util.h"

#include <filesystem>

namespace playerdata {

bool DebugUtil::IsLevelOn(int index) {
    if (LogLevel.empty() || index < 0) return false;
    auto fields = framework::StringUtil::Split(LogLevel, ":");
    // With "1:0:2", indexes 0 and 2 are on, 1 is off and 3 lies past the end.
    return size_t(index) < fields.size() && ParseInt(fields[size_t(index)], 0) > 0;
}

framework::ConfigFile& DevConfig() {
    static framework::ConfigFile config = [] {
        framework::ConfigFile file;
        std::filesystem::path path = framework::GetAppFolders().persistentData / "game_dev.txt";
        if (std::filesystem::exists(path)) file.Load(path.string());
        return file;
    }();
    return config;
}

}  // namespace playerdata
