#include "platform/desktop_native_bridge.h"
#include "support/assert_value.h"
#include "support/expect_errors.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

class TempFolder : public testing::Test {
protected:
    // Makes the parent folders as needed, so one call can lay out a path such as
    // net/eth0/operstate. The file is closed before the next line reads it.
    void Write(const fs::path& path, std::string_view text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    test::TemporaryFolder temporary_{"native"};
    fs::path root = temporary_.path();
};

TEST(DesktopFacts, MemoryFromTheRollupTable) {
    auto facts = ParseMemoryFacts(
        "55d0-7ffe ---p 00000000 00:00 0 [rollup]\nRss:  1632 kB\nPss:   186 kB\nPss_Dirty: 112 kB\n"
        "Pss_Anon:  112 kB\nPss_File:   74 kB\n");
    ASSERT_HAS_VALUE(facts);
    EXPECT_EQ(facts->totalPss, 186);
    EXPECT_EQ(facts->nativePss, 112);  // not Pss_Dirty, which shares the prefix
    // The rest of the total, 186 - 112 = 74. Pss_File happens to be the same here; the memory test
    // below has no such line and still gets 500 - 300 = 200.
    EXPECT_EQ(facts->otherPss, 74);
    EXPECT_FALSE(ParseMemoryFacts("Rss: 10 kB\n"));
    // A line whose value is not a number counts as no facts at all, not as zero.
    EXPECT_FALSE(ParseMemoryFacts("Pss: lots\n"));
}

TEST(DesktopFacts, BatteryStatesAndLevels) {
    using Source = PowerFacts::Source;
    struct Case {
        Source source;
        int percent;
        BatteryState state;
        int level;
    };
    // Mains power without a battery counts as full at 100. A percentage outside the range, such as
    // 140, becomes -1 for unknown, while the state is still reported.
    const Case cases[] = {{Source::Battery, 40, BatteryState::Normal, 40},
                          {Source::Charging, 70, BatteryState::Recharging, 70},
                          {Source::Charged, 100, BatteryState::Full, 100},
                          {Source::Mains, -1, BatteryState::Full, 100},
                          {Source::Unknown, -1, BatteryState::Unknown, -1},
                          {Source::Battery, 140, BatteryState::Normal, -1}};
    for (const Case& c : cases) {
        // The lambda refers to the current case, which outlives the bridge made for it.
        DesktopNativeBridge bridge({.power = [&] { return PowerFacts{c.source, c.percent}; }});
        EXPECT_EQ(bridge.GetBatteryState(), c.state) << int(c.source);
        EXPECT_EQ(bridge.GetBatteryLevel(), c.level) << int(c.source);
    }
}

TEST(DesktopFacts, CommandLineArguments) {
    using namespace std::string_literals;
    // The s suffix keeps the whole literal; as a plain C string it would end at the first zero
    // byte. The zero byte ends an argument, so a space stays inside one and the last zero adds no
    // empty argument.
    EXPECT_EQ(ParseCommandLine("game\0--data\0/tmp/a b\0"s),
              (std::vector<std::string>{"game", "--data", "/tmp/a b"}));
    // Two zero bytes in a row are a real empty argument and must survive, or a restart would shift
    // the ones after it.
    EXPECT_EQ(ParseCommandLine("game\0\0x\0"s), (std::vector<std::string>{"game", "", "x"}));
    EXPECT_TRUE(ParseCommandLine("").empty());
}

using DesktopBridge = TempFolder;

TEST_F(DesktopBridge, TheNetworkIsTheBestInterfaceThatIsUp) {
    auto net = root / "net";
    EXPECT_EQ(NetworkKind(net), "none");  // no table at all
    // The loopback interface reports "unknown", which does not count as being up.
    Write(net / "lo" / "operstate", "unknown\n");
    Write(net / "eth0" / "operstate", "down\n");
    EXPECT_EQ(NetworkKind(net), "none");
    Write(net / "eth1" / "operstate", "up\n");
    EXPECT_EQ(NetworkKind(net), "ethernet");
    Write(net / "wlan0" / "operstate", "up\n");
    // The wireless folder marks the interface as wifi. eth1 is still up, so wifi is preferred over
    // ethernet.
    fs::create_directories(net / "wlan0" / "wireless");
    DesktopNativeBridge bridge({.net = net});
    EXPECT_EQ(bridge.GetApnInfo(0), "wifi");
}

TEST_F(DesktopBridge, MemoryIsReadWhenAskedToUpdate) {
    Write(root / "smaps_rollup", "Pss: 500 kB\nPss_Anon: 300 kB\n");
    DesktopNativeBridge bridge({.proc = root});
    // The getters return stored facts, zero until the first update, although the file is already
    // there.
    EXPECT_EQ(bridge.GetTotalPssMemory(), 0);
    bridge.UpdateMemInfo();
    EXPECT_EQ(bridge.GetTotalPssMemory(), 500);
    EXPECT_EQ(bridge.GetOtherPssMemory(), 200);
    fs::remove(root / "smaps_rollup");
    bridge.UpdateMemInfo();  // unreadable: the last facts stay
    EXPECT_EQ(bridge.GetNativePssMemory(), 300);
}

TEST_F(DesktopBridge, NotificationsAreKeptByIdAndStorageIsMeasured) {
    DesktopNativeBridge bridge;
    bridge.ScheduleNotification(7, "Energy", "full again", "e=5", 1000);
    // The same id replaces the earlier notification instead of adding a second.
    bridge.ScheduleNotification(7, "Energy", "changed", "", 2000);
    bridge.ScheduleNotification(8, "Box", "open", "", 3000);
    bridge.UnscheduleNotification(8);
    // An id that was not scheduled is ignored.
    bridge.UnscheduleNotification(99);
    ASSERT_EQ(bridge.scheduledNotifications().size(), 1u);
    EXPECT_EQ(bridge.scheduledNotifications().at(7).message, "changed");

    EXPECT_GT(bridge.GetTotalSize(root), 0);
    EXPECT_LE(bridge.GetAvailableSize(root), bridge.GetTotalSize(root));
    test::ExpectErrors errors;
    EXPECT_EQ(bridge.GetAvailableSize(root / "missing"), 0);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("missing"), std::string::npos);
}

TEST_F(DesktopBridge, RestartRunsTheSameProgramWithTheSameArgumentsOrSaysWhyNot) {
    using namespace std::string_literals;
    Write(root / "cmdline", "/opt/game\0--windowed\0"s);
    fs::path program;
    std::vector<std::string> arguments;
    // The exec hook records what it is given and returns the reason for failure. A real exec does
    // not return when it succeeds, so coming back at all means that the restart failed.
    DesktopNativeBridge bridge(
        {.proc = root, .exec = [&](const fs::path& p, const std::vector<std::string>& a) {
             program = p, arguments = a;
             return std::string("Permission denied");
         }});
    test::ExpectErrors errors;
    EXPECT_FALSE(bridge.RestartApplication());
    // The program is the exe entry of the process folder, not the first argument, which is only a
    // name the caller chose.
    EXPECT_EQ(program, root / "exe");
    EXPECT_EQ(arguments, (std::vector<std::string>{"/opt/game", "--windowed"}));
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("Permission denied"), std::string::npos);

    fs::remove(root / "cmdline");
    // Cleared so that a second call of the hook would show.
    arguments.clear();
    EXPECT_FALSE(bridge.RestartApplication());
    EXPECT_TRUE(arguments.empty());  // nothing to run again: refused before any exec
    // The same collector is still in place: one error from the failed exec and one from the
    // missing command line.
    EXPECT_EQ(errors.messages.size(), 2u);
}

// The real thing: a child process restarts, and the program that comes up is
// this test binary with this test's own arguments.
TEST_F(DesktopBridge, ARealRestartReplacesTheProcess) {
    // The restarted program is this test binary and reaches this test again. The variable tells it
    // that it is the second run, so it records its command line and leaves instead of forking once
    // more. Its own root is a new folder, so the path must come from the variable.
    if (const char* mark = std::getenv("LL_RESTART_MARK")) {
        std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
        std::ofstream(mark, std::ios::binary) << cmdline.rdbuf();
        std::_Exit(0);
    }
    auto mark = root / "restarted";
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Set after the fork, so only the child has it, and exec hands it on to the new program.
        setenv("LL_RESTART_MARK", mark.c_str(), 1);
        DesktopNativeBridge().RestartApplication();
        // Reached only if the restart returned, so exit code 3 stands for a restart that did not
        // happen.
        std::_Exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream own("/proc/self/cmdline", std::ios::binary), seen(mark, std::ios::binary);
    std::stringstream a, b;
    a << own.rdbuf();
    b << seen.rdbuf();
    // Compared byte for byte, zero separators included, so a lost or split argument shows.
    EXPECT_EQ(b.str(), a.str());
}

}  // namespace
}  // namespace platform
