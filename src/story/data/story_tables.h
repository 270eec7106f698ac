#pragma once
// The authored shape of the story, read from the packed tables: for every
// visitor the lines of each chapter (text keys, speakers and stage
// directions, never words), the chapters as the book lists them, and the
// gestures that taps on its book model play. The tables are checked whole
// when read; a fault names the file, its line and the key.

#include "story/data/story_types.h"

#include "engine/scene/fields.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AssetLibrary;
}

namespace story {

NAMED_ENUM(Speaker, int, visitor = 0, player = 1, dog = 2, unnamed = 3, none = 4)

struct TableLine {
    std::string key;  // empty on the two lines that only play a scene
    Speaker speaker = Speaker::visitor;
    std::string gesture;
    int nextStandby = 0;
    std::string sound;
    bool shake = false;
    std::string picture;
    bool autoAdvance = false;
};

struct TableChapter {
    int chapter = 0;
    std::vector<TableLine> before;
    std::vector<TableLine> after;
};

struct ChapterRow {
    int chapter = 0;
    std::string level;  // "3-30"; a festival store's rows start with "N1" or "N2"
    bool cg = false;
    int standby = 1;
};

struct VisitorTable {
    std::vector<TableChapter> dialogue;
    std::vector<ChapterRow> chapters;
    std::vector<std::string> taps;  // "gesture" or "gesture|sound"

    const TableChapter* Find(int chapter) const;
};

class StoryTables {
public:
    inline static const std::string kBundle = "prefab/story_tables";
    inline static const std::string kChaptersName = "chapters";

    // Throws DataError naming the file and key; AssetError when a table is missing.
    static std::shared_ptr<const StoryTables> Read(engine::AssetLibrary& library);
    // From the trees themselves: one per visitor, named by its member, and the chapter list.
    static std::shared_ptr<const StoryTables> FromTrees(const std::vector<engine::Json>& visitors,
                                                        const engine::Json& chapters);

    // An empty table outside 1..21.
    const VisitorTable& Of(NpcType type) const;

private:
    std::array<VisitorTable, kVisitorCount + 1> visitors_;
};

}  // namespace story
