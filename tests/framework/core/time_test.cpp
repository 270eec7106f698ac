/*
 * Checks how the time manager, timers, samples and date helpers behave when a test moves the clock
 * by hand. The fixture steps a world in fixed slices of real time, and the tests then read the
 * result from the manager, from the timers or from the world's clock, where the time scale is
 * kept. The date tests work on fixed timestamps and need no frames. They do share the zone offset,
 * which is static state, so a test that changes it must put it back.
 */
#include "engine/scene/world.h"
#include "framework/core/custom_time_manager.h"
#include "framework/core/time_sample.h"
#include "framework/core/time_util.h"
#include "framework/core/timer.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

using namespace std::chrono;

class TimeScale : public testing::Test {
protected:
    // The seconds are real time whatever the scale is: at a scale of 0.5, ten default frames pass
    // 1 real second and 0.5 scaled seconds.
    void Frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) world.Step(seconds);
    }
    // Must stay above manager, whose initializer already creates an object in this world.
    engine::World world;
    CustomTimeManager& manager = world.CreateObject("time").Add<CustomTimeManager>();
};

TEST_F(TimeScale, TheScaleIsClampedAndANearZeroScaleCountsAsAPause) {
    manager.SetScale(5);
    EXPECT_EQ(manager.Scale(), 3);
    EXPECT_EQ(world.clock().timeScale, 3);
    // Below the threshold the manager reports exactly 0 and a pause, while the clock keeps the raw
    // value that was set.
    manager.SetScale(0.0005f);
    EXPECT_EQ(manager.Scale(), 0);
    EXPECT_TRUE(manager.IsPaused());
    EXPECT_FLOAT_EQ(float(world.clock().timeScale), 0.0005f);
}

TEST_F(TimeScale, APauseFadesOutInRealTimeAndPlayFadesBack) {
    Frames(1);
    // Going from 1 to 0 in 0.5 s takes 0.2 off the scale per frame. WillPause is already true
    // before the first of those frames.
    manager.Pause(0.5f);
    EXPECT_TRUE(manager.WillPause());
    Frames(7);  // 0.1 s a frame: five frames down and one to arrive
    EXPECT_TRUE(manager.IsPaused());
    EXPECT_FALSE(manager.IsFading());
    EXPECT_EQ(world.clock().timeScale, 0);
    // The fade takes 0.2 s, so two frames cover it and the other two are slack for the arrival.
    manager.Play(0.2f, 2);
    Frames(4);
    EXPECT_EQ(manager.Scale(), 2);
    EXPECT_FALSE(manager.IsPaused());
}

TEST_F(TimeScale, TogglingCancelsAPauseOnItsWayAndStartsANewOne) {
    Frames(1);
    manager.TogglePause(1, 1);
    EXPECT_TRUE(manager.WillPause());
    Frames(2);
    // The pause is still fading here, so the second toggle turns it round instead of starting
    // another one.
    manager.TogglePause(1, 1);
    EXPECT_FALSE(manager.WillPause());
    EXPECT_TRUE(manager.IsFading());
    Frames(12);  // the way back up, at the rate that covers the rest in one second
    EXPECT_EQ(manager.Scale(), 1);
    manager.TogglePause(1, 1);
    EXPECT_TRUE(manager.WillPause());
}

TEST_F(TimeScale, AutoPlayReturnsToNormalAfterItsDuration) {
    Frames(1);
    manager.AutoPlay(0, 0.5f, 1);
    EXPECT_EQ(manager.Scale(), 0.5f);
    // At 0.8 real seconds the slow motion still holds. After 1.6 it has ended, although only 0.8
    // scaled seconds have passed, so the duration counts in real time.
    Frames(8);
    EXPECT_EQ(manager.Scale(), 0.5f);
    Frames(8);
    EXPECT_EQ(manager.Scale(), 1);
}

TEST_F(TimeScale, TimersFireInScaledOrRealTime) {
    int scaledFired = 0, realFired = 0, repeated = 0;
    auto& holder = world.CreateObject("timers");
    // The two flags are repeat and real time. At half speed a frame adds 0.05 s to a scaled timer,
    // so 0.3 s is passed once and 0.2 s twice within ten frames.
    Timer::StartTimer(&holder, [&](Timer&) { ++scaledFired; }, 0.3f, false, false);
    Timer* real = Timer::StartTimer(&holder, [&](Timer&) { ++realFired; }, 1, false, true);
    Timer::StartTimer(&holder, [&](Timer&) { ++repeated; }, 0.2f, true, false);
    EXPECT_EQ(Timer::StartTimer(nullptr, {}, 1, false, false), nullptr);
    world.clock().timeScale = 0.5;
    Frames(10);  // 1 real second, 0.5 scaled
    EXPECT_EQ(scaledFired, 1);
    EXPECT_EQ(repeated, 2);
    EXPECT_EQ(realFired, 0);  // not more than one second yet
    // Read before the next frame, because the timer removes itself when it fires and the pointer
    // is then dead.
    EXPECT_EQ(real->GetCurrentTimeString(), "01.00");
    Frames(1);
    EXPECT_EQ(realFired, 1);
    EXPECT_EQ(holder.GetAll<Timer>().size(), 1u);  // one-shot timers removed themselves
    // Two more real seconds show that a finished one-shot timer does not fire again.
    Frames(20);
    EXPECT_EQ(scaledFired, 1);
    EXPECT_EQ(realFired, 1);
}

TEST_F(TimeScale, SamplesMeasureRealTime) {
    TimeSample::Start("load");
    // With scaled time stopped, the five frames can only be measured as 0.5 s on the real clock.
    world.clock().timeScale = 0;
    Frames(5);
    EXPECT_NEAR(TimeSample::Stop("load"), 0.5, 1e-4);
    // Stopping a name that was never started gives 0 and not an error.
    EXPECT_EQ(TimeSample::Stop("never"), 0);
}

// Real times read late in a long session keep the precision of the first minute.
TEST(LongSessions, SamplesAndTheTimeScalesDeltaKeepTheirPrecision) {
    engine::World world;
    // Near 20000 a float can only step by about 0.002 s, so a frame of 1/60 s computed from float
    // times would miss the 1e-6 tolerance.
    world.clock().realTime = 20000;
    auto& manager = world.CreateObject("time").Add<CustomTimeManager>();
    TimeSample::SimpleStart();
    TimeSample::Start("frame");
    world.Step(1.0 / 60);
    world.Step(1.0 / 60);
    // The delta covers the last frame only, while both samples span the two frames.
    EXPECT_NEAR(manager.DeltaTime(), 1.0 / 60, 1e-6);
    EXPECT_NEAR(TimeSample::Stop("frame"), 2.0 / 60, 1e-6);
    EXPECT_NEAR(TimeSample::SimpleStop(), 2.0 / 60, 1e-6);
}

// Builds a local time with no zone attached, so it compares directly with the wall-clock values
// that TimeUtil returns.
DateTime At(int y, unsigned m, unsigned d, int h = 0, int min = 0, int s = 0) {
    return DateTime(local_days(year(y) / month(m) / day(d))) + hours(h) + minutes(min) + seconds(s);
}

TEST(TimeUtil, TimestampsAreWallClockTimesInTheGamesZone) {
    EXPECT_EQ(TimeUtil::GetDataTimeByTimestamp(0), At(1970, 1, 1, 8));
    EXPECT_EQ(TimeUtil::GetDataTimeByTimestamp(1714560000), At(2024, 5, 1, 18, 40));
    EXPECT_EQ(TimeUtil::GetTimestampByDataTime(At(2024, 5, 1, 18, 40)), 1714560000);
    // This pair counts milliseconds from 08:00 on the first day, so one second past it is 1000.
    EXPECT_EQ(TimeUtil::GetTimestamp(At(1970, 1, 1, 8, 0, 1)), 1000);
    EXPECT_EQ(TimeUtil::GetDateTimeSpan(At(2024, 1, 1), At(2024, 1, 2)), hours(24));
    // The date is found inside surrounding text, but its parts must be joined by colons and the
    // month must exist.
    EXPECT_EQ(TimeUtil::GetDataTimeByString("at 2024:05:01 13:45:09 UTC"), At(2024, 5, 1, 13, 45, 9));
    EXPECT_EQ(TimeUtil::GetDataTimeByString("2024-05-01 13:45:09"), std::nullopt);
    EXPECT_EQ(TimeUtil::GetDataTimeByString("2024:13:01 13:45:09"), std::nullopt);
}

TEST(TimeUtil, AnotherZoneMovesTheEpochButNotTheMillisecondClock) {
    EXPECT_EQ(TimeUtil::TimeZoneSeconds(), 28800);
    TimeUtil::SetTimeZoneSeconds(0);
    EXPECT_EQ(TimeUtil::Date1970(), At(1970, 1, 1));
    EXPECT_EQ(TimeUtil::GetDataTimeByTimestamp(3600), At(1970, 1, 1, 1));
    // Still counted from 08:00, although the epoch has just moved to midnight.
    EXPECT_EQ(TimeUtil::GetTimestamp(At(1970, 1, 1, 8, 0, 1)), 1000);
    // The offset is static, and the other tests expect eight hours.
    TimeUtil::SetTimeZoneSeconds(28800);
}

TEST(TimeUtil, RelativeDaysCompareWholeDates) {
    auto stamp = [](DateTime t) { return TimeUtil::GetTimestampByDataTime(t); };
    int64_t now = stamp(At(2024, 1, 1, 10));
    struct Case {
        DateTime target;
        const char* text;
    };
    // Now is 10:00 on 1 January. Midnight of the next day is 14 hours ahead and still counts as
    // tomorrow, and yesterday lies in another year. Other dates are followed by the time with no
    // space between.
    const Case cases[] = {
        {At(2024, 1, 1, 9, 5), "今天 09:05"},
        {At(2023, 12, 31, 23, 59), "昨天 23:59"},
        {At(2024, 1, 2, 0, 0), "明天 00:00"},
        {At(2023, 1, 1, 9, 5), "2023.1.109:05"},  // the same day a year before is not today
        {At(2024, 3, 15, 18, 30), "2024.3.1518:30"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeUtil::ConvertTimestampToDateString(stamp(c.target), now), c.text);
}

TEST(TimeUtil, DatesAndDurationsAsText) {
    // The first flag adds the time of day, the second the year.
    EXPECT_EQ(TimeUtil::GetDateString(At(2024, 5, 1, 8, 5), true, true), "2024年5月1日 08:05");
    EXPECT_EQ(TimeUtil::GetDateString(At(2024, 5, 1, 8, 5), true, false), "5月1日 08:05");
    EXPECT_EQ(TimeUtil::GetDateString(At(2024, 5, 1, 8, 5), false, true), "2024年5月1日");
    EXPECT_EQ(TimeUtil::GetDateString(At(2024, 5, 1, 8, 5), false, false), "5月1日");
    EXPECT_EQ(TimeUtil::ConvertSecsToTime(0), "00:00:00");
    EXPECT_EQ(TimeUtil::ConvertSecsToTime(3725), "01:02:05");
    // Hours grow past two digits and do not roll over into days.
    EXPECT_EQ(TimeUtil::ConvertSecsToTime(360000), "100:00:00");
}

TEST(TimeUtil, NowComesFromTheEnginesWallClock) {
    engine::World world;
    world.clock().wallClock = [] { return 1714560000.0; };
    // A now of 0 means the current time, which comes from the wallClock set above: 18:40 in the
    // zone, so an hour earlier is 17:40.
    EXPECT_EQ(TimeUtil::ConvertTimestampToDateString(1714560000 - 3600, 0), "今天 17:40");
    EXPECT_EQ(TimeUtil::GetLocationTimeStamp(), 1714560000 - 28800);
}

}  // namespace
}  // namespace framework
