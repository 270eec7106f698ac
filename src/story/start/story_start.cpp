/*
 * Installs call-backs into the shell and the story data at start-up; nothing is created until the
 * shell runs them.
 */
#include "story/start/story_start.h"

#include "story/data/npc_data_mgr.h"
#include "story/data/story_data_mgr.h"

#include "shell/app/server_config.h"
#include "shell/app/shell_hooks.h"

#include "engine/scene/world.h"

namespace story {

void InstallStoryHooks() {
    // The hook installed before is copied and called first, so managers added by others are kept.
    // The instance test prevents a second StoryDataMgr.
    auto addOthers = shell::GameSystemHooks::addManagers;
    shell::GameSystemHooks::addManagers = [addOthers](engine::Object& root) {
        if (addOthers) addOthers(root);
        if (!StoryDataMgr::instance()) root.world().CreateObject("StoryDataMgr", &root).Add<StoryDataMgr>();
    };
    // Every level asks its visitor's chapter of the tables.
    shell::GameSystemHooks::prepareForLevels = [] { NpcDataMgr::Instance().tables(); };
    NpcDataMgr::Instance().isFestivalOpen = [](std::string_view store) {
        if (store == "N1") return shell::ServerConfig.newYearOpen;
        if (store == "N2") return shell::ServerConfig.n2Open;
        return false;
    };
}

}  // namespace story
