// The story's tables refuse a fault in any of their trees with a DataError
// naming the key, whatever else the tree holds.
#include "story/data/story_tables.h"

#include "engine/assets/asset_kinds.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/enum_names.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Json;
using story::StoryTables;

struct Trees {
    std::vector<Json> visitors;
    Json chapters;
};

Trees GameTrees() {
    engine::AssetLibrary library;
    auto tree = [&](std::string_view name) {
        auto asset = std::static_pointer_cast<const engine::DataAsset>(
            library.LoadFrom(StoryTables::kBundle, name, engine::DataAsset::kKind));
        return Json(asset->root);
    };
    Trees trees;
    for (int t = 1; t <= story::kVisitorCount; ++t)
        trees.visitors.push_back(tree(engine::EnumName(story::NpcType(t))));
    trees.chapters = tree(StoryTables::kChaptersName);
    return trees;
}

// The first line the visitor speaks, in whichever half of a chapter has one.
Json& FirstLine(Json& visitor) {
    for (auto& chapter : visitor["chapters"])
        for (const char* half : {"before", "after"})
            if (!chapter[half].empty()) return chapter[half][0];
    throw std::logic_error("a visitor without lines");
}

// Each fault in a copy of the game's tables, with the key its message must name.
TEST(StoryTablesFaults, AreDataErrorsNamingTheKey) {
    const Trees game = GameTrees();
    ASSERT_TRUE(StoryTables::FromTrees(game.visitors, game.chapters));
    struct Case {
        const char* what;
        void (*spoil)(Trees&);
        const char* key;
    };
    const Case cases[] = {
        {"unknown speaker", [](Trees& t) { FirstLine(t.visitors[0])["speaker"] = "cat"; }, "speaker"},
        {"line of words without its key", [](Trees& t) { FirstLine(t.visitors[2]).erase("key"); }, "key"},
        {"second table of a visitor", [](Trees& t) { t.visitors.push_back(t.visitors[0]); }, "visitor"},
        {"chapter spoken but not listed", [](Trees& t) { t.visitors[1]["chapters"][0]["chapter"] = 298; },
         "chapters"},
        // A place that is no text is not believed, and the fault still named.
        {"chapter list placed by a number",
         [](Trees& t) {
             t.chapters["#src"] = 5;
             t.chapters.erase("visitors");
         },
         "visitors"},
        {"line placed by a list",
         [](Trees& t) {
             Json& line = FirstLine(t.visitors[0]);
             line["#src"] = Json::array();
             line["speaker"] = "cat";
         },
         "speaker"},
    };
    for (const Case& c : cases) {
        Trees spoilt = game;
        c.spoil(spoilt);
        try {
            StoryTables::FromTrees(spoilt.visitors, spoilt.chapters);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const engine::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string(": ") + c.key + ": "), std::string::npos)
                << c.what << ": " << e.what();
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.what << ": not a DataError: " << e.what();
        }
    }
}

}  // namespace
