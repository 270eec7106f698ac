#include "platform/frame_rate.h"

#include "support/expect_errors.h"

#include <gtest/gtest.h>

#include <time.h>
#include <thread>

namespace {

double Seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

TEST(FramePacer, HoldsTheRateByWaitingNotSpinning) {
    for (int fps : {30, 60}) {
        SCOPED_TRACE(fps);
        platform::FramePacer pacer;
        constexpr int kFrames = 12;
        double wallStart = Seconds(CLOCK_MONOTONIC), cpuStart = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        double total = 0;
        for (int i = 0; i < kFrames; ++i) {
            // One frame may come short after an overslept one; the average below holds the rate.
            total += pacer.EndFrame(fps);
        }
        double wall = Seconds(CLOCK_MONOTONIC) - wallStart,
               cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
        // A busy machine may oversleep a frame now and then, but never undersleeps.
        EXPECT_GT(wall, 0.9 * kFrames / fps);
        EXPECT_LT(wall, double(kFrames) / fps + 0.3);
        EXPECT_GT(total / kFrames, 0.9 / fps);
        EXPECT_LT(total / kFrames, 1.6 / fps);
        EXPECT_LT(cpu, 0.2 * wall) << "the pacer should sleep";
    }
}

TEST(FramePacer, ALongFrameIsMeasuredAndNotMadeUpFor) {
    platform::FramePacer pacer;
    pacer.EndFrame(60);
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    EXPECT_NEAR(pacer.EndFrame(60), 0.08, 0.02);
    EXPECT_LT(pacer.waited(), 0.005) << "a frame that overran waited for nothing: it is a hitch";
    // The next frames get their full length, not a burst of short ones. A busy
    // machine may oversleep the first and shorten the second, so their sum is
    // what is held.
    double next = pacer.EndFrame(60);
    next += pacer.EndFrame(60);
    EXPECT_GT(next, 1.9 / 60);
}

TEST(FramePacer, AWaiterEndsTheFrameEarlyWhenSomethingComes) {
    platform::FramePacer pacer;
    pacer.EndFrame(10);
    double woken = pacer.EndFrame(10, [](platform::FramePacer::Clock::time_point until) {
        std::this_thread::sleep_until(until - std::chrono::milliseconds(80));
        return true;
    });
    EXPECT_TRUE(pacer.woken());
    EXPECT_LT(woken, 0.06);
    double full = pacer.EndFrame(10, [](platform::FramePacer::Clock::time_point until) {
        std::this_thread::sleep_until(until);
        return false;
    });
    EXPECT_FALSE(pacer.woken());
    EXPECT_GT(full, 0.09) << "a whole frame after the early end";
    EXPECT_GT(pacer.waited(), 0.08) << "slept on purpose: no hitch";
}

TEST(IdlePace, SlowsAfterASecondOfStillFramesAndComesBackAtOnce) {
    platform::IdlePace idle;
    int rate = 60;
    for (int frame = 0; frame < 59; ++frame) rate = idle.Next(60, false, 1.0 / 60);
    EXPECT_EQ(rate, 60) << "still less than a second";
    EXPECT_EQ(idle.Next(60, false, 1.0 / 60), platform::IdlePace::kIdleRate);
    EXPECT_EQ(idle.Next(60, false, 0.1), platform::IdlePace::kIdleRate);
    EXPECT_EQ(idle.Next(5, false, 0.2), 5) << "never faster than the game asks";
    EXPECT_EQ(idle.Next(60, true, 0.1), 60) << "a frame that changed the screen";
    for (int frame = 0; frame < 61; ++frame) idle.Next(30, false, 1.0 / 30);
    ASSERT_TRUE(idle.idle());
    idle.Wake();
    EXPECT_EQ(idle.Next(30, false, 0.1), 30) << "input came";
}

TEST(TargetFrameRate, TakesTheGamesChoiceAndRefusesNonsense) {
    platform::SetTargetFrameRate(30);
    EXPECT_EQ(platform::TargetFrameRate(), 30);
    {
        test::ExpectErrors errors;
        platform::SetTargetFrameRate(0);
        platform::SetTargetFrameRate(1000);
        EXPECT_EQ(errors.messages.size(), 2u);
    }
    EXPECT_EQ(platform::TargetFrameRate(), 30);
    platform::SetTargetFrameRate(60);
    EXPECT_EQ(platform::TargetFrameRate(), 60);
}

}  // namespace
