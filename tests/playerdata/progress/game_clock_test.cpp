/*
 * Checks the game's time: its start from a server value or the stored close time, its advance with
 * the world's frames, and the day it yields. Enter or an Init call sets the base and Run moves
 * real time on.
 */
#include "progress_fixture.h"

namespace {

using playerdata::UserDefaults;
using Progress = test::Progress;

// 2026-11-14 00:00:00 UTC.
constexpr int64_t kNov14 = 1794614400;
constexpr int64_t kHour = 3600, kMinute = 60;

TEST(GameClock, DaysAreCountedInUtcPlusEight) {
    struct Case {
        int64_t time;
        // Day of the month, which turns at 16:00 UTC because 16 + 8 = 24.
        int day;
    } cases[] = {
        {0, 1},                                    // 1970-01-01 08:00 in UTC+8
        {kNov14 + 22 * kHour + 13 * kMinute, 15},  // 22:13 UTC is already the next morning
        {kNov14 + 16 * kHour, 15},                 // the first second of day 15
        {kNov14 + 16 * kHour - 1, 14},
        {4102444800 + 16 * kHour, 2},  // 2100-01-01 16:00 UTC, far past 32-bit seconds
    };
    test::GameRun run;
    for (const Case& c : cases) {
        run.clock.SetCurTime(c.time);
        EXPECT_EQ(run.clock.curDay(), c.day) << c.time;
    }
}

TEST_F(Progress, ClockFollowsRealTimeSinceLaunchAndKeepsRunningWhilePaused) {
    run->Run(5);  // the configuration took five seconds to arrive
    // The given time counts as the moment of launch, not of this call, so the seconds already run
    // are added: 5 + 600 = 605.
    run->clock.InitWithServerTime(kNov14);
    run->world->clock().timeScale = 0;  // a paused level
    run->Run(600);
    EXPECT_EQ(run->clock.curTime(), kNov14 + 605);
}

TEST_F(Progress, OfflineClockContinuesFromTheLastCloseAndCountsNothingWhileClosed) {
    constexpr int64_t kLate = int64_t(1) << 33;  // beyond 2038
    run->Enter(kLate);
    run->Run(10);
    EXPECT_EQ(UserDefaults::GetInt64(UserDefaults::Last_Close_Time), kLate + 10);

    // The close time is stored while the clock runs, so quitting needs no save step of its own.
    Restart();
    run->Enter(std::nullopt);
    EXPECT_EQ(run->clock.curTime(), kLate + 10);
}

TEST_F(Progress, FirstOfflineRunStartsAtZero) {
    run->Enter(std::nullopt);
    // The clock must report itself started even though its time is 0.
    EXPECT_TRUE(run->clock.isInited());
    EXPECT_EQ(run->clock.curTime(), 0);
    EXPECT_EQ(run->clock.curDay(), 1);
}

TEST_F(Progress, ASecondClockLeavesTheFirstInCharge) {
    auto& second = run->root.Add<playerdata::ServerTimeMgr>();
    run->world->Step(0.1);
    EXPECT_EQ(playerdata::ServerTimeMgr::Instance(), &run->clock);
    EXPECT_NE(playerdata::ServerTimeMgr::Instance(), &second);
}

}  // namespace
