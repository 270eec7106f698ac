// Runs the playtest tool as scripts do: a session on standard input, one JSON
// answer a line on standard output.

#include "platform/data_folder.h"

#include "built_share.h"
#include "platform/backend/loopback_backend.h"
#include "support/temporary_folder.h"

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct Outcome {
    int exitCode = -1;
    std::vector<Json> lines;
    std::string errors;
};

class DriveTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(work / "share");  // holds no bundles, so launching fails the same way every time
    }

    // Runs with an empty share folder, or with the build's own bundles.
    Outcome Playtest(const std::string& arguments, const std::string& script, bool realBundles = false) {
        std::ofstream(work / "script") << script;
        fs::path share = realBundles ? fs::path(test::BuiltShareDir()) : work / "share";
        std::string command = "LL_SHARE_DIR='" + share.string() + "' '" PLAYTEST_PATH "' " + arguments +
                              " <'" + (work / "script").string() + "' >'" + (work / "out").string() +
                              "' 2>'" + (work / "err").string() + "'";
        Outcome run;
        int status = std::system(command.c_str());
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream out(work / "out");
        for (std::string line; std::getline(out, line);) {
            Json parsed = Json::parse(line, nullptr, false);
            EXPECT_FALSE(parsed.is_discarded()) << "not JSON: " << line;
            run.lines.push_back(parsed);
        }
        std::stringstream errors;
        errors << std::ifstream(work / "err").rdbuf();
        run.errors = errors.str();
        return run;
    }
    test::TemporaryFolder temporary{"drive"};
    const fs::path& work = temporary.path();
};

TEST_F(DriveTest, AnswersEveryCommandInOrderAndFailsTheRunOnRefusals) {
    auto run = Playtest("--size 800x600 drive",
                        "# a comment\n"
                        "tap 100 200\n"
                        "\n"
                        "wait 1\n"
                        "doubletap 5 5\n"
                        "drag 0 0 100 0 100 100\n"
                        "type \"hello there\"\n"
                        "back\n"
                        "tree\n"
                        "wait -1\n"
                        "drag 1 2 3\n"
                        "tap 1 two\n"
                        "stir 3\n"
                        "level 101\n"
                        "bot 10\n");
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    ASSERT_EQ(run.lines.size(), 14u) << run.errors;

    // Without bundles the launch fails, named, and the commands are still answered.
    EXPECT_EQ(run.lines[0]["ok"], false);
    EXPECT_NE(run.lines[0]["error"].get<std::string>().find("AssetDatabase.manifest"), std::string::npos);

    struct Expected {
        const char* command;
        bool ok;
        int frame;  // the tool's clock: 60 frames a second
    };
    const Expected expected[] = {{"tap", true, 2},   {"wait", true, 62}, {"doubletap", true, 72},
                                 {"drag", true, 86}, {"type", true, 87}, {"back", true, 88},
                                 {"tree", true, 88}, {"wait", false, 0}, {"drag", false, 0},
                                 {"tap", false, 0},  {"stir", false, 0}, {"level", false, 0},
                                 {"bot", false, 0}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Json& answer = run.lines[i + 1];
        SCOPED_TRACE(answer.dump());
        EXPECT_EQ(answer["command"], expected[i].command);
        EXPECT_EQ(answer["ok"], expected[i].ok);
        if (expected[i].ok) EXPECT_EQ(answer["frame"], expected[i].frame);
        if (!expected[i].ok) EXPECT_FALSE(answer["error"].get<std::string>().empty());
    }
    EXPECT_EQ(run.lines[7]["tree"][0]["scene"], "persistent");
    EXPECT_NE(run.lines[11]["error"].get<std::string>().find("known: back"), std::string::npos);
}

// The width and height in a PNG's header.
std::pair<uint32_t, uint32_t> PngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    auto word = [&](int at) {
        return uint32_t(header[at]) << 24 | uint32_t(header[at + 1]) << 16 | uint32_t(header[at + 2]) << 8 |
               header[at + 3];
    };
    return {word(16), word(20)};
}

TEST_F(DriveTest, TheRealGameReachesItsLoginScreenWhereAFingerAnswersTheConsentAndTheScreenCanBeShot) {
    auto shot = work / "login.png";
    auto run = Playtest("--size 1000x600 drive",
                        "wait 4\n"
                        "tappable\n"
                        "tap agree\n"
                        "wait 1\n"
                        "tap agree\n"
                        "shot " +
                            shot.string() +
                            "\n"
                            "shot /nonexistent/folder/x.png\n",
                        true);
    ASSERT_EQ(run.lines.size(), 7u) << run.errors;
    const Json& reachable = run.lines[1]["tappable"];
    const Json* agree = nullptr;
    for (const Json& t : reachable)
        if (t["name"] == "agree") agree = &t;
    ASSERT_NE(agree, nullptr) << reachable.dump() << "\na first launch asks for consent on the login screen";
    EXPECT_EQ((*agree)["text"], "Agree");
    EXPECT_EQ(run.lines[2]["tapped"]["at"], (*agree)["at"]);
    EXPECT_EQ(run.lines[4]["ok"], false) << "the consent is given once and closes";
    EXPECT_EQ(run.lines[5]["ok"], true) << run.errors;
    EXPECT_EQ(PngSize(shot), std::make_pair(1000u, 600u));
    EXPECT_EQ(run.lines[6]["ok"], false) << "a picture that cannot be written fails the command";
    EXPECT_EQ(run.exitCode, 1);
}

TEST_F(DriveTest, LevelEntersAStoresPanelWhereAFingerReachesTheKitchen) {
    auto run = Playtest("--size 1000x600 drive",
                        "level 103\n"
                        "wait 1\n"
                        "tap batter\n"
                        "level 99\n"
                        "level one\n",
                        true);
    ASSERT_EQ(run.lines.size(), 5u) << run.errors;
    EXPECT_EQ(run.lines[0]["ok"], true) << run.lines[0].dump() << run.errors;
    EXPECT_EQ(run.lines[0]["store"], "JianBing");
    EXPECT_EQ(run.lines[2]["ok"], true) << run.lines[2].dump();
    EXPECT_EQ(run.lines[2]["tapped"]["path"],
              "[Stage] game/UIList/[UIScreen] game_jian_bing/game_jian_bing/kitchen/sources/batter");
    EXPECT_EQ(run.lines[3]["ok"], false);
    EXPECT_NE(run.lines[3]["error"].get<std::string>().find("99"), std::string::npos);
    EXPECT_EQ(run.lines[4]["ok"], false);
    EXPECT_EQ(run.exitCode, 1);
}

// The hotpot stall's gas stove takes presses well above and below its
// picture (its tap padding): the rectangle `tappable` prints is where a
// press takes it, so a tap just inside each edge takes the stove and one
// just outside takes something else, or nothing.
TEST_F(DriveTest, TappableRectanglesAreWhereATouchTakesTheThing) {
    const std::string level = "--size 1334x750 drive";
    auto listed = Playtest(level, "level 610\nwait 6\ntappable\n", true);
    ASSERT_EQ(listed.lines.size(), 3u) << listed.errors;
    const Json* stove = nullptr;
    for (const Json& t : listed.lines[2]["tappable"])
        if (t["name"] == "stove") stove = &t;
    ASSERT_NE(stove, nullptr) << listed.lines[2].dump();
    const float x = (*stove)["rect"][0], y = (*stove)["rect"][1];
    const float w = (*stove)["rect"][2], h = (*stove)["rect"][3];
    struct Press {
        float x, y;
        bool takes;
    };
    const Press presses[] = {{x + w / 2, y + 0.5f, true},  {x + w / 2, y + h - 0.5f, true},
                             {x + 0.5f, y + h / 2, true},  {x + w - 0.5f, y + h / 2, true},
                             {x + w / 2, y - 1.5f, false}, {x + w / 2, y + h + 1.5f, false},
                             {x - 1.5f, y + h / 2, false}, {x + w + 1.5f, y + h / 2, false}};
    // A second early press on one thing would make a double tap.
    std::string script = "level 610\nwait 6\n";
    for (const Press& press : presses) script += fmt::format("tap {} {}\nwait 1\n", press.x, press.y);
    auto run = Playtest(level, script, true);
    ASSERT_EQ(run.lines.size(), 2 + 2 * std::size(presses)) << run.errors;
    for (size_t i = 0; i < std::size(presses); ++i) {
        const Json& answer = run.lines[2 + 2 * i];
        SCOPED_TRACE(fmt::format("a press at ({}, {}) around {}", presses[i].x, presses[i].y, stove->dump()));
        ASSERT_EQ(answer["ok"], true) << answer.dump();
        const Json& took = answer["took"];
        EXPECT_EQ(!took.is_null() && took["name"] == "stove", presses[i].takes) << took.dump();
    }
    EXPECT_EQ(run.exitCode, 0) << run.errors;
}

// The tool's frames take far less time than a server's answer: it holds the
// game's time until the answer is in, so the game leaves its launch screen as
// it would in a real window instead of waiting there through every command.
TEST_F(DriveTest, ALateRemoteBackendIsWaitedForAndTheGameReachesItsLoginScreen) {
    test::FakeBackend backend;
    backend.mode = test::FakeBackend::Mode::Late;
    fs::path settings = work / "settings.ini";
    {
        std::ofstream file(settings);
        file << "[backend]\norigin = " << backend.Origin() << "\n[phrases]\n";
        for (int i = 1; i <= platform::backend::PhraseTable::kSize; ++i)
            file << fmt::format("p{} = test-phrase-{:08d}\n", i, i);
    }
    fs::permissions(settings, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);

    auto run = Playtest("--settings '" + settings.string() + "' drive", "wait 5\ntappable\n", true);
    ASSERT_EQ(run.lines.size(), 2u) << run.errors;
    std::vector<std::string> names;
    for (const Json& t : run.lines[1]["tappable"]) names.push_back(t["name"]);
    EXPECT_THAT(names, testing::Contains("agree")) << "the login screen asks for consent";
    EXPECT_THAT(names, testing::Not(testing::Contains("play"))) << "the launch screen has gone";
    std::lock_guard guard(backend.lock);
    EXPECT_THAT(backend.targets, testing::Contains(testing::StartsWith("GET /?config&p1&")));
    EXPECT_EQ(run.exitCode, 0) << run.errors;
}

TEST_F(DriveTest, PreferencesKeepTheirTypeAndStayInTheDataFolder) {
    std::string data = "--data-dir '" + (work / "data").string() + "' drive";
    auto first = Playtest(data,
                          "pref coins\n"
                          "pref coins 1000\n"
                          "pref rate 0.5\n"
                          "pref name \"12\"\n"
                          "pref huge 99999999999\n"
                          "pref\n",
                          true);
    ASSERT_EQ(first.lines.size(), 6u) << first.errors;
    EXPECT_EQ(first.lines[0]["value"], nullptr) << "an absent key reads as null";
    EXPECT_EQ(first.lines[1]["value"], 1000);
    EXPECT_EQ(first.lines[2]["value"], 0.5);
    EXPECT_EQ(first.lines[3]["value"], "12") << "a quoted value stays text";
    EXPECT_EQ(first.lines[4]["ok"], false) << "too big for a whole number";
    EXPECT_EQ(first.lines[5]["ok"], false);

    auto second = Playtest(data, "pref coins\npref name\n", true);
    ASSERT_EQ(second.lines.size(), 2u) << second.errors;
    EXPECT_EQ(second.lines[0]["value"], 1000);
    EXPECT_EQ(second.lines[1]["value"], "12");
    EXPECT_EQ(second.exitCode, 0) << second.errors;
}

TEST_F(DriveTest, ADataFolderInUseIsRefused) {
    // Another process holds the folder, as a running game does, until told to stop.
    int stop[2];
    ASSERT_EQ(pipe(stop), 0);
    pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        close(stop[1]);
        {
            // Held until the parent closes its end, then let go before the child leaves.
            auto held = platform::DataFolder::Open(work / "data");
            char ignored;
            [[maybe_unused]] auto n = read(stop[0], &ignored, 1);
        }
        _exit(0);
    }
    close(stop[0]);
    for (int i = 0; i < 100 && !fs::exists(work / "data" / "lantern-lane.lock"); ++i) usleep(10000);
    usleep(50000);

    auto run = Playtest("--data-dir '" + (work / "data").string() + "' drive", "tree\n");
    close(stop[1]);
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.lines.empty());
    EXPECT_NE(run.errors.find("already running on the data folder"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("process " + std::to_string(holder)), std::string::npos) << run.errors;
}

// A run with its picture device open, busy in a long wait, still ends at once
// on a stop signal, with a status that says it did not finish, and takes its
// temporary data folder with it.
TEST_F(DriveTest, AStopSignalEndsABusyRunAtOnce) {
    std::ofstream(work / "script") << "shot " << (work / "a.png").string() << "\nlevel 125\nwait 80000\n";
    const std::string share = test::BuiltShareDir();
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        fs::path out =
            work / ("out" + std::to_string(signal));  // not the last round's, read before it is made
        fs::path temporary = work / ("tmp" + std::to_string(signal));  // where its data folder is made
        fs::create_directory(temporary);
        pid_t tool = fork();
        ASSERT_GE(tool, 0);
        if (tool == 0) {
            std::signal(SIGINT, SIG_DFL);  // as a terminal starts it
            setenv("LL_SHARE_DIR", share.c_str(), 1);
            setenv("TMPDIR", temporary.c_str(), 1);
            freopen((work / "script").c_str(), "r", stdin);
            freopen(out.c_str(), "w", stdout);
            freopen("/dev/null", "w", stderr);
            execl(PLAYTEST_PATH, PLAYTEST_PATH, "drive", nullptr);
            _exit(127);
        }
        // Once the level is in, the tool is in its wait.
        auto lines = [&out] {
            std::ifstream in(out);
            return std::count(std::istreambuf_iterator<char>(in), {}, '\n');
        };
        for (int i = 0; i < 600 && lines() < 2; ++i) usleep(50000);
        ASSERT_EQ(lines(), 2) << "the shot and the level are answered";
        EXPECT_FALSE(fs::is_empty(temporary)) << "the run keeps its data in a folder made there";
        kill(tool, signal);
        int status = 0;
        pid_t ended = 0;
        // Seconds, not the 80000 of its wait: a loaded machine running the
        // sanitized build can take a few to unwind and free.
        for (int i = 0; i < 250 && (ended = waitpid(tool, &status, WNOHANG)) == 0; ++i) usleep(20000);
        if (ended == 0) {
            kill(tool, SIGKILL);
            waitpid(tool, &status, 0);
            ADD_FAILURE() << "still running five seconds after the signal";
        }
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal)
            << "ended with status " << status << ", not by the signal";
        EXPECT_TRUE(fs::is_empty(temporary)) << "the temporary data folder is left behind";
    }
}

TEST_F(DriveTest, BadCommonOptionsAreRefusedBeforeAnythingRuns) {
    struct Case {
        const char* arguments;
        const char* error;  // a part of what it says
    };
    for (const Case& c : {Case{"--size abc drive", "'abc' is not a window size"},
                          Case{"--check-frames 5 --resize-to 99x600 drive", "'99x600' is not a window size"},
                          Case{"--check-frames 5 --resize-to 800x20000 drive", "each side 100 to 16384"},
                          Case{"--language xx drive", "--language"}, Case{"drive --bogus", "--bogus"},
                          Case{"", "subcommand"}}) {
        SCOPED_TRACE(c.arguments);
        auto run = Playtest(c.arguments, "tree\n");
        EXPECT_NE(run.exitCode, 0);
        EXPECT_TRUE(run.lines.empty());
        EXPECT_NE(run.errors.find(c.error), std::string::npos) << run.errors;
    }
}

}  // namespace
