// playtest dump levels over the build's own bundles: every level the factory
// builds, one JSON line each, with its fields by name and enumerations as numbers.

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

using Json = nlohmann::json;

TEST(DumpLevels, PrintsEveryLevelOfTheStallAsTheFactoryBuildsIt) {
    std::string command = "LL_SHARE_DIR='" + std::string(std::getenv("LL_SHARE_DIR")) +
                          "' '" PLAYTEST_PATH "' dump levels 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::map<int, Json> levels;
    char buffer[16384];
    while (fgets(buffer, sizeof buffer, pipe)) {
        Json line = Json::parse(buffer, nullptr, false);
        ASSERT_FALSE(line.is_discarded()) << buffer;
        levels[line.at("levelIndex").get<int>()] = line;
    }
    int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // Every store whose kitchen is in the game: the pancake stall, the noodle house and the cake shop.
    ASSERT_EQ(levels.size(), 25u + 33u + 37u);
    EXPECT_EQ(levels.begin()->first, 101);
    EXPECT_EQ(levels.rbegin()->first, 437);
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
}

}  // namespace
