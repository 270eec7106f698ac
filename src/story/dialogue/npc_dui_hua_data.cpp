/*
 * Looks up a chapter in the story tables and turns each of its table lines into a DuiHuaItem with
 * its texts already resolved. GetDuiHua picks the list and MakeLine converts one entry, using Get
 * for both the spoken text and the speaker's name.
 */
#include "story/dialogue/npc_dui_hua_data.h"

#include "story/data/npc_data_mgr.h"
#include "story/data/story_data_mgr.h"
#include "story/data/story_tables.h"

#include <fmt/format.h>

namespace story {

std::string NpcDuiHuaData::Get(std::string_view key) { return StoryDataMgr::Text(key); }

DuiHuaItem NpcDuiHuaData::MakeLine(NpcType type, const TableLine& line) {
    bool isNpc = line.speaker == Speaker::visitor || line.speaker == Speaker::unnamed;
    std::string name;
    switch (line.speaker) {
        case Speaker::visitor: name = Get(fmt::format("npc_{}_name", TextWord(type))); break;
        case Speaker::player: name = Get("npc_player_name"); break;
        case Speaker::dog: name = Get("npc_dog_name"); break;
        case Speaker::unnamed: name = "???"; break;
        case Speaker::none: break;
    }
    // A line without a key gets empty text and no lookup.
    DuiHuaItem item(line.key.empty() ? std::string() : Get(line.key), isNpc, std::move(name), line.gesture,
                    line.nextStandby, line.sound, line.shake, line.picture, line.speaker == Speaker::dog,
                    line.autoAdvance);
    item.key = line.key;
    return item;
}

std::vector<DuiHuaItem> NpcDuiHuaData::GetDuiHua(NpcType type, int chapter, NpcGameState state) {
    std::vector<DuiHuaItem> lines;
    const StoryTables* tables = NpcDataMgr::Instance().tables();
    // Missing tables, a type that is no visitor and an unknown chapter all give an empty list, so
    // callers must expect one.
    if (!tables || !IsVisitor(type)) return lines;
    const TableChapter* found = tables->Of(type).Find(chapter);
    if (!found) return lines;
    for (const TableLine& line : state == NpcGameState::Before_Meal ? found->before : found->after)
        lines.push_back(MakeLine(type, line));
    return lines;
}

}  // namespace story
