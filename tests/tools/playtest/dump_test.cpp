// playtest dump over the build's own bundles: every level the factory builds, one
// JSON line each, with its fields by name and enumerations as numbers; every
// chapter of the story with its lines; every story text and every term.

#include "built_share.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Json = nlohmann::json;

// The lines `playtest dump WHAT` prints, each parsed; a run that fails gives none.
std::vector<Json> Dump(const std::string& what) {
    std::string command =
        "LL_SHARE_DIR='" + test::BuiltShareDir() + "' '" PLAYTEST_PATH "' dump " + what + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::vector<Json> lines;
    if (!pipe) return lines;
    bool parsed = true;
    std::string text;
    char buffer[16384];
    while (fgets(buffer, sizeof buffer, pipe)) {
        text += buffer;
        if (text.back() != '\n') continue;  // a long line comes in several pieces
        Json line = Json::parse(text, nullptr, false);
        text.clear();
        parsed = parsed && !line.is_discarded();
        lines.push_back(std::move(line));
    }
    int status = pclose(pipe);
    if (!parsed || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return lines;
}

TEST(DumpLevels, PrintsEveryLevelOfTheStallAsTheFactoryBuildsIt) {
    std::map<int, Json> levels;
    for (Json& line : Dump("levels")) {
        int number = line.at("levelIndex").get<int>();
        levels[number] = std::move(line);
    }

    // Every level of each store whose kitchen is in the game, among them the
    // pancake stall, the noodle house, the bun shop and the cake shop.
    auto count = [&](int first, int last) {
        return std::count_if(levels.begin(), levels.end(),
                             [&](auto& level) { return level.first >= first && level.first <= last; });
    };
    EXPECT_EQ(count(101, 125), 25);
    EXPECT_EQ(count(201, 233), 33);
    EXPECT_EQ(count(301, 337), 37);
    EXPECT_EQ(count(401, 437), 37);
    EXPECT_EQ(levels.begin()->first, 101);
    const Json& first = levels[101];
    EXPECT_EQ(first["countConditionType"], 101);  // Money, as its number
    EXPECT_EQ(first["propDanGaoState"], 1);       // Lock
    EXPECT_EQ(first["customerLimit"], 2);
    EXPECT_EQ(first["npcOrder"], "11*000;11*000");
    EXPECT_EQ(first["orders"], Json::array({"11*000", "11*000"}));
    const Json& endless = levels[125];
    EXPECT_EQ(endless["levelType"], 1);
    EXPECT_EQ(endless["nextLevelIndex"], -1);
    EXPECT_EQ(endless["openFoodTypes"], Json::array({11, 12, 13, 14}));
    EXPECT_EQ(endless["orders"], Json::array());
    EXPECT_EQ(levels[124]["nextLevelIndex"], 201);
    EXPECT_EQ(levels[336]["nextLevelIndex"], 401);
}

TEST(DumpStory, PrintsEveryChapterWithItsLinesAsTheTablesBuildThem) {
    std::vector<Json> chapters = Dump("dialogue");
    ASSERT_EQ(chapters.size(), 221u);
    size_t before = 0, after = 0;
    std::set<int> visitors;
    for (const Json& chapter : chapters) {
        visitors.insert(chapter.at("npcType").get<int>());
        ASSERT_FALSE(chapter.at("before").empty()) << chapter.dump();
        before += chapter.at("before").size();
        after += chapter.at("after").size();
        for (const Json& half : {chapter.at("before"), chapter.at("after")})
            for (const Json& line : half) {
                ASSERT_EQ(line.size(), 6u) << line.dump();
                EXPECT_TRUE(line[0].is_string() && line[1].is_boolean() && line[2].is_string() &&
                            line[3].is_number_integer() && line[4].is_string() && line[5].is_boolean())
                    << line.dump();
            }
    }
    EXPECT_EQ(visitors.size(), 21u);
    EXPECT_EQ(before, 4471u);
    EXPECT_EQ(after, 473u);
    // The dog's first chapter opens with the dog itself speaking.
    const Json& first = chapters.front();
    EXPECT_EQ(first["npcType"], 1);
    EXPECT_EQ(first["chapter"], 1);
    EXPECT_EQ(first["before"][0][0], "npc_dog_story_101");
    EXPECT_EQ(first["before"][0][1], true);
}

TEST(DumpStory, PrintsEveryTextInEachOfItsLanguages) {
    // The story in its seven languages, the interface's terms in their nine.
    for (auto [what, keys, languages] :
         {std::tuple{"story", size_t(5185), size_t(7)}, std::tuple{"terms", size_t(0), size_t(9)}}) {
        std::vector<Json> texts = Dump(what);
        ASSERT_FALSE(texts.empty()) << what;
        if (keys) EXPECT_EQ(texts.size(), keys) << what;
        std::set<std::string> seen;
        for (const Json& text : texts) {
            EXPECT_TRUE(seen.insert(text.at("key").get<std::string>()).second) << text.dump();
            ASSERT_EQ(text.at("strs").size(), languages) << text.dump();
        }
    }
}

}  // namespace
