// The story's tables as the story bundle carries them, a packed tree each
// (given here as JSON text, which the corpus can be made from from the table
// files), read beside the game's own: a tree naming a visitor takes that
// visitor's place, or joins them when it names none of them, and any other
// takes the place of the chapter list. The tables read whole or throw a
// DataError naming the file and the key, and read tables answer every
// visitor's chapters.
#include "one_entry_bundle.h"

#include "story/data/story_tables.h"

#include "engine/assets/asset_kinds.h"
#include "engine/scene/enum_names.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace {

using story::StoryTables;

struct GameTables {
    std::vector<engine::Json> visitors;  // in the order of NpcType, from 1
    engine::Json chapters;
};

// The game's own trees, read once from its story bundle as the game reads them. Each input's
// tree is swapped in and out again rather than the whole set copied, which would cost more than
// reading it.
GameTables& Game() {
    static GameTables tables = [] {
        auto tree = [](std::string_view name) {
            auto asset = std::static_pointer_cast<const engine::DataAsset>(
                fuzz::GameLibrary().LoadFrom(StoryTables::kBundle, name, engine::DataAsset::kKind));
            return engine::Json(asset->root);
        };
        GameTables game;
        for (int t = 1; t <= story::kVisitorCount; ++t)
            game.visitors.push_back(tree(engine::EnumName(story::NpcType(t))));
        game.chapters = tree(StoryTables::kChaptersName);
        return game;
    }();
    return tables;
}

// The game's tree that the input takes the place of: the visitor it names, or the chapter
// list; none when it names a visitor the game has no table of.
engine::Json* PlaceOf(const engine::Json& tree) {
    GameTables& game = Game();
    auto visitor = tree.is_object() ? tree.find("visitor") : tree.end();
    if (visitor == tree.end()) return &game.chapters;
    for (auto& own : game.visitors)
        if (own["visitor"] == *visitor) return &own;
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    (void)Game();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto tree = fuzz::TreeOf(data, size);
    if (!tree) return 0;
    GameTables& game = Game();
    engine::Json* place = PlaceOf(*tree);
    if (place)
        std::swap(*place, *tree);
    else
        game.visitors.push_back(std::move(*tree));
    try {
        auto read = StoryTables::FromTrees(game.visitors, game.chapters);
        for (int t = 0; t <= story::kVisitorCount + 1; ++t) {
            const auto& table = read->Of(story::NpcType(t));
            for (const auto& row : table.chapters) (void)table.Find(row.chapter);
        }
    } catch (const engine::DataError&) {  // NOLINT(bugprone-empty-catch): the refusal expected
    }
    if (place)
        std::swap(*place, *tree);
    else
        game.visitors.pop_back();
    return 0;
}
