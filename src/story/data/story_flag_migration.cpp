/*
 * Turns each visitor's two progress counters into read flags per chapter through NpcDataMgr,
 * behind a saved mark that skips the work once it is done.
 */
#include "story/data/story_flag_migration.h"

#include "story/data/npc_data_mgr.h"

#include "playerdata/data/user_defaults.h"

namespace story {

using playerdata::UserDefaults;

void AdaptLegacyStoryFlags() {
    if (UserDefaults::GetBool(UserDefaults::Story_Is_Adapted)) return;
    NpcDataMgr& npc = NpcDataMgr::Instance();
    for (gamecore::NpcType type : npc.GetNpcTypes()) {
        int toldInLevels = npc.GetStoryProcessInGame(type);
        int readInBook = npc.GetStoryProcessOutGame(type);
        for (const ChapterItemData& chapter : npc.GetChapterList(type)) {
            // A counter of 3 flags chapters 1, 2 and 3, and leaves 4 and 101 as they were. Flags
            // are set here but not cleared, so a second run gives the same result.
            if (toldInLevels >= chapter.index) npc.SetStoryReadStateInGame(type, chapter.index, true);
            if (readInBook >= chapter.index) npc.SetStoryReadStateOutGame(type, chapter.index, true);
        }
    }
    // Marked only once every visitor is done: a game stopped midway carries them over again.
    UserDefaults::SetBool(UserDefaults::Story_Is_Adapted, true);
}

}  // namespace story
