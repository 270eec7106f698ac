#pragma once
// The dialogue tables: every visitor's chapters as lines of text keys,
// speakers and stage directions, turned into lines in the current language.
// A chapter the visitor does not speak gives no lines; Before_Meal asks for
// the lines spoken before the order, any other state for those after the meal.

#include "story/data/story_types.h"

#include <string>
#include <string_view>
#include <vector>

namespace story {

struct TableLine;

class NpcDuiHuaData {
public:
    static std::vector<DuiHuaItem> GetDuiHua(NpcType type, int chapter, NpcGameState state);
    // One table line in the current language, spoken in the chapter of `type`.
    static DuiHuaItem MakeLine(NpcType type, const TableLine& line);

private:
    static std::string Get(std::string_view key);
};

}  // namespace story
