// playtest levels, the drive tool's bot and the campaign over the build's own
// bundles: the bot plays a level to its result by touch, at a finger's pace,
// and a new player gets from the first launch into the levels by touch alone.

#include "built_share.h"
#include "support/temporary_folder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

struct Played {
    int exitCode = -1;
    std::vector<Json> lines;
};

// Runs the tool over the real bundles; `input` goes to its standard input.
Played Playtest(const std::string& arguments, const std::string& input = "") {
    std::string command = "printf '" + input + "' | LL_SHARE_DIR='" + test::BuiltShareDir() +
                          "' '" PLAYTEST_PATH "' " + arguments + " 2>/dev/null";
    Played run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[16384];
    while (fgets(buffer, sizeof buffer, pipe)) {
        Json line = Json::parse(buffer, nullptr, false);
        EXPECT_FALSE(line.is_discarded()) << buffer;
        run.lines.push_back(line);
    }
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// One level played and passed, and nothing failed on the way.
void ExpectOnePassedLevel(const Played& run) {
    ASSERT_EQ(run.lines.size(), 1u);
    SCOPED_TRACE(run.lines[0].dump());
    EXPECT_FALSE(run.lines[0].contains("error"));
    EXPECT_EQ(run.lines[0]["passed"], true);
    EXPECT_EQ(run.exitCode, 0);
}

TEST(PlaytestLevels, TheBotPassesTheFirstTutorialWithThreeStarsByTouch) {
    Played run = Playtest("levels --level 101 --min-stars 3");
    ASSERT_EQ(run.lines.size(), 1u);
    const Json& line = run.lines[0];
    SCOPED_TRACE(line.dump());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(line["level"], 101);
    EXPECT_EQ(line["endless"], false);
    EXPECT_EQ(line["passed"], true);
    EXPECT_EQ(line["stars"], 3);
    EXPECT_TRUE(line.contains("wall_ms"));
    // Every tutorial step wants a touch, and a finger keeps to five presses a second.
    int presses = line["presses"].get<int>();
    double seconds = line["game_seconds"].get<double>();
    EXPECT_GE(presses, 6);
    EXPECT_LE(presses, 5 * seconds + 5);
}

// A booster taken into the endless level brings a warning first, which the bot agrees to.
TEST(PlaytestLevels, TheBotAgreesToTheEndlessWarningOfABoosterAndPlaysOn) {
    Played run = Playtest("levels --level 125 --prop No_Kao_Hu");
    ASSERT_EQ(run.lines.size(), 1u);
    SCOPED_TRACE(run.lines[0].dump());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.lines[0]["endless"], true);
    EXPECT_EQ(run.lines[0]["passed"], true);
}

// Level 103's start panel holds the start back until its upgrade lesson is
// followed: the bot buys the griddle step by touch, closes the upgrades and plays.
TEST(PlaytestLevels, TheBotFollowsTheStartPanelsUpgradeLessonBeforeStarting) {
    test::TemporaryFolder data{"levels"};
    std::string dataDir = " --data-dir '" + data.path().string() + "' ";
    ExpectOnePassedLevel(Playtest(dataDir + "levels --level 103 --grade 1 --min-stars 0"));
    Played lesson = Playtest(dataDir + "drive", "pref Guide_ID_Updrade_Jian_Bing_Guo\\n");
    ASSERT_EQ(lesson.lines.size(), 1u);
    EXPECT_EQ(lesson.lines[0]["value"], 1) << "the lesson ends once its step is paid";
}

TEST(PlaytestLevels, RefusesWhatItCannotPlayNamingIt) {
    struct Case {
        const char* arguments;
        const char* named;
    };
    for (const Case& c :
         {Case{"levels --store Nowhere", "Nowhere"}, Case{"levels --store JianBing --level 999", "999"},
          Case{"levels --level 110 --prop Auto_Send", "locks the prop Auto_Send"},
          Case{"levels --store JianBing --from 126", "between --from and --to"}}) {
        SCOPED_TRACE(c.arguments);
        Played run = Playtest(c.arguments);
        EXPECT_EQ(run.exitCode, 1);
        ASSERT_EQ(run.lines.size(), 1u);
        EXPECT_NE(run.lines[0]["error"].get<std::string>().find(c.named), std::string::npos) << run.lines[0];
    }
}

// A play in a real window needs the window system's display, and the window to
// itself: windows side by side would take each other's clicks.
TEST(PlaytestLevels, RefusesAWindowItCannotPlayInNamingWhy) {
    const char* display = std::getenv("DISPLAY");
    std::string kept = display ? display : "";
    unsetenv("DISPLAY");
    Played run = Playtest("levels --level 101 --window");
    if (display) setenv("DISPLAY", kept.c_str(), 1);
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_NE(run.lines[0]["error"].get<std::string>().find("DISPLAY is not set"), std::string::npos)
        << run.lines[0];

    run = Playtest("levels --store JianBing --window --jobs 3");
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_NE(run.lines[0]["error"].get<std::string>().find("leave out --jobs"), std::string::npos)
        << run.lines[0];
}

// In a sweep (each level in its own process) the same levels are skipped by
// name, without failing the run: no player could take that prop there.
TEST(PlaytestLevels, ASweepSkipsTheLevelsWhereThePropIsNotOffered) {
    struct Case {
        const char* arguments;
        const char* reason;
    };
    for (const Case& c : {Case{"levels --level 110 --prop Auto_Send --in-sweep", "locks the prop Auto_Send"},
                          Case{"levels --level 125 --prop Double_Coin --in-sweep", "no Double_Coin slot"}}) {
        SCOPED_TRACE(c.arguments);
        Played run = Playtest(c.arguments);
        EXPECT_EQ(run.exitCode, 0);
        ASSERT_EQ(run.lines.size(), 1u);
        EXPECT_FALSE(run.lines[0].contains("error")) << run.lines[0];
        EXPECT_NE(run.lines[0].value("skipped", "").find(c.reason), std::string::npos) << run.lines[0];
    }
}

// Levels played one after another in one process: from the coffee stall's
// endless level into the rice-roll stall's first, whose story visitor takes
// the kitchen off the screen for his talk just as a roll lands on the last
// plate and the lesson points at it. The lesson waits for the talk, and every
// level comes to its result.
TEST(PlaytestLevels, OneProcessPlaysFromOneStallIntoTheNextToEachResult) {
    Played run = Playtest("levels --from 1246 --to 1302 --jobs 1");
    ASSERT_EQ(run.lines.size(), 3u);
    for (const Json& line : run.lines) {
        SCOPED_TRACE(line.dump());
        EXPECT_FALSE(line.contains("error"));
        EXPECT_EQ(line["passed"], true);
    }
    EXPECT_EQ(run.lines[1]["level"], 1301);
    EXPECT_EQ(run.exitCode, 0);
}

// At grade 1 the stir-fry stall's 843 is lost: the loss fails the run, unless
// losses with their result screen are let pass, as in a grade-1 sweep.
TEST(PlaytestLevels, ALossWithItsResultPassesOnlyWhereLossesAreLetPass) {
    for (bool lossesPass : {false, true}) {
        SCOPED_TRACE(lossesPass);
        Played run =
            Playtest(std::string("levels --level 843 --grade 1") + (lossesPass ? " --losses-pass" : ""));
        ASSERT_EQ(run.lines.size(), 1u);
        EXPECT_FALSE(run.lines[0].contains("error")) << run.lines[0];
        EXPECT_EQ(run.lines[0]["passed"], false) << run.lines[0];
        EXPECT_EQ(run.exitCode == 0, lossesPass);
    }
}

TEST(PlaytestDrive, TheBotPlaysTheLevelOnScreenAndNeedsOne) {
    Played run = Playtest("drive", "bot 5\\nlevel 102\\nbot 600\\n");
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_EQ(run.lines[0]["ok"], false);
    EXPECT_NE(run.lines[0]["error"].get<std::string>().find("no level"), std::string::npos);
    const Json& played = run.lines[2];
    SCOPED_TRACE(played.dump());
    EXPECT_EQ(played["ok"], true);
    EXPECT_EQ(played["ended"], true);
    EXPECT_EQ(played["passed"], true);
}

TEST(PlaytestLevels, PastTheGuestsLastLevelTheBotLogsInWhereTheGuestButtonHasGone) {
    test::TemporaryFolder data{"levels"};
    std::string dataDir = " --data-dir '" + data.path().string() + "' ";
    // The guest's last level won, and the next one open.
    Played passed = Playtest(dataDir + "drive", "pref Level_State_208 3\\npref Level_State_209 0\\n");
    ASSERT_EQ(passed.lines.size(), 2u);
    ASSERT_EQ(passed.lines[0]["value"], 3);

    ExpectOnePassedLevel(Playtest(dataDir + "levels --level 209"));
}

// Consent, the opening story, naming, the first-game guide and the griddle
// upgrade of level 103, with the game started afresh after every two plays.
TEST(PlaytestCampaign, ANewPlayerGetsThroughTheFirstLevelsByTouchAcrossRelaunches) {
    Played run = Playtest("campaign --until 103 --plays-per-sitting 2");
    ASSERT_FALSE(run.lines.empty());
    SCOPED_TRACE(run.lines.back().dump());
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 4u);
    int coins = 0;
    for (int i = 0; i < 3; ++i) {
        const Json& play = run.lines[size_t(i)];
        EXPECT_EQ(play["level"], 101 + i) << play;
        EXPECT_GE(play["stars"].get<int>(), 1) << play;
        coins = play["coins"].get<int>();
    }
    EXPECT_GT(coins, 0);
    EXPECT_EQ(run.lines[3]["reached"], 103);
    EXPECT_EQ(run.lines[3]["plays"], 3);
}

// The campaign on a save that `prefs` (drive commands) prepares in a data
// folder of its own, and the preference `key` afterwards.
struct OnASave {
    Played run;
    Json pref;
};
OnASave CampaignOnASave(const std::string& prefs, const std::string& campaign, const std::string& key) {
    static int saves = 0;
    auto data = std::filesystem::temp_directory_path() /
                ("campaign-save-" + std::to_string(getpid()) + "-" + std::to_string(++saves));
    std::filesystem::remove_all(data);
    std::string dir = "--data-dir '" + data.string() + "' ";
    OnASave result;
    EXPECT_EQ(Playtest(dir + "drive", prefs).exitCode, 0);
    result.run = Playtest(dir + "campaign " + campaign);
    Played after = Playtest(dir + "drive", "pref " + key + "\\n");
    std::filesystem::remove_all(data);
    if (after.lines.size() == 1) result.pref = after.lines[0]["value"];
    return result;
}

// A guest who has come as far as the second store finds no guest button at
// the next launch: the player logs in and plays on.
TEST(PlaytestCampaign, LogsInWhenTheGuestButtonHasGone) {
    auto [run, id] = CampaignOnASave("pref Level_State_208 0\\n", "--until 101", "User_Login_ID");
    ASSERT_FALSE(run.lines.empty());
    SCOPED_TRACE(run.lines.back().dump());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.lines.back()["reached"], 101);
    EXPECT_TRUE(id.is_string() && !id.get<std::string>().empty()) << id;
}

// A save that has won the first store and holds the coins for the second: the
// campaign plays on from it, buys the noodle stall before its first level and
// plays nothing of the first store again.
TEST(PlaytestCampaign, PlaysOnFromASaveAndBuysTheNextStoreFirst) {
    std::string save =
        "pref User_Coin_Count 3000\\npref Guide_ID_Guide_Fisrt_Game 1\\npref Level_State_201 0\\n";
    for (int level = 101; level <= 125; ++level)
        save += "pref Level_State_" + std::to_string(level) + " 3\\n";
    auto [run, unlocked] = CampaignOnASave(save, "--until 201", "MiXian_Store_Is_Unlocked");
    ASSERT_FALSE(run.lines.empty());
    SCOPED_TRACE(run.lines.back().dump());
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[0]["level"], 201);
    EXPECT_EQ(run.lines[1]["reached"], 201);
    EXPECT_EQ(run.lines[1]["plays"], 1);
    EXPECT_EQ(unlocked, 1);
}

// A save that has won every level before the hotpot-bowl stall and holds its
// price: after the first game's lesson at the far end of the street, the
// finger drags the street to the stall without gliding past it, buys it and
// plays its first level. (The lesson counts as a play, which the campaign
// finds too many for one level won; the stall is what this is about.)
TEST(PlaytestCampaign, DragsTheStreetToAStallFarAlongAndBuysIt) {
    std::string save = "pref User_Coin_Count 61000\\n";
    for (int level = 101; level < 1001; ++level)
        if (level % 100 != 0) save += "pref Level_State_" + std::to_string(level) + " 3\\n";
    auto [run, unlocked] = CampaignOnASave(save, "--until 1001", "MaLaTang_Store_Is_Unlocked");
    ASSERT_FALSE(run.lines.empty());
    SCOPED_TRACE(run.lines.back().dump());
    EXPECT_EQ(run.lines.back()["reached"], 1001);
    EXPECT_EQ(run.lines.back()["levels"], 1);
    EXPECT_EQ(unlocked, 1);
}

TEST(PlaytestCampaign, RefusesAWayWithoutLevels) {
    Played run = Playtest("campaign --until 99");
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_NE(run.lines[0]["error"].get<std::string>().find("99"), std::string::npos) << run.lines[0];
}

}  // namespace
