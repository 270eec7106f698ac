#include "platform/frame_rate.h"

#include "support/expect_errors.h"

#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <functional>
#include <thread>
#include <vector>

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
    double measured = pacer.EndFrame(60);
    EXPECT_GE(measured, 0.08);
    EXPECT_LT(measured, 0.2);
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
    // Half-second frames leave room for a busy machine's late wake-ups.
    pacer.EndFrame(2);
    double woken = pacer.EndFrame(2, [](platform::FramePacer::Clock::time_point until) {
        std::this_thread::sleep_until(until - std::chrono::milliseconds(400));
        return true;
    });
    EXPECT_TRUE(pacer.woken());
    EXPECT_LT(woken, 0.3);
    double full = pacer.EndFrame(2, [](platform::FramePacer::Clock::time_point until) {
        std::this_thread::sleep_until(until);
        return false;
    });
    EXPECT_FALSE(pacer.woken());
    EXPECT_GT(full, 0.45) << "a whole frame after the early end";
    EXPECT_GT(pacer.waited(), 0.4) << "slept on purpose: no hitch";
}

// Plays frames through the plan on a fake clock: `moves(time, ambient)` says whether a frame at
// that time changed the screen, `starts(time)` whether it began motion that says so, and a tap at
// `tapAt` wakes the plan as the window's events would.
struct PlannedFrames {
    struct Frame {
        double time;
        platform::FramePlan::Next next;  // what the plan chose after it
    };
    std::vector<Frame> frames;

    // The frames from `from` to `to` with these properties.
    int Count(double from, double to, bool ambient) const {
        int n = 0;
        for (size_t i = 1; i < frames.size(); ++i)
            n += frames[i].time >= from && frames[i].time < to && frames[i - 1].next.ambient == ambient;
        return n;
    }
    double LongestGap(double from, double to, bool ambientOnly) const {
        double longest = 0, last = -1;
        for (size_t i = 1; i < frames.size(); ++i) {
            if (frames[i].time < from || frames[i].time >= to) continue;
            if (ambientOnly && !frames[i - 1].next.ambient) continue;
            if (last >= 0) longest = std::max(longest, frames[i].time - last);
            last = frames[i].time;
        }
        return longest;
    }
};

PlannedFrames Play(double seconds, const std::function<bool(double, bool)>& moves, int targetRate = 30,
                   double tapAt = -1, const std::function<int(double)>& target = {},
                   const std::function<bool(double)>& starts = {}) {
    platform::FramePlan plan;
    PlannedFrames played;
    double time = 0, lastInput = -10, length = 1.0 / targetRate;
    platform::FramePlan::Next next;
    while (time < seconds) {
        double start = time;
        bool changed = moves(start, next.ambient);
        int rate = target ? target(start) : targetRate;
        next = plan.After({.targetRate = rate,
                           .changed = changed,
                           .seconds = length,
                           .sinceInput = start - lastInput,
                           .motionStarted = starts && starts(start)});
        played.frames.push_back({start, next});
        double end = start + next.seconds;
        if (tapAt > start && tapAt < end) {
            // The tap ends the wait, as the window's events do.
            EXPECT_TRUE(next.wakeForInput) << "a tap at " << tapAt << " waited for a slow frame";
            end = tapAt;
            lastInput = tapAt;
            plan.Wake();
            next.ambient = true;
            played.frames.back().next.ambient = true;
        }
        length = end - start;
        time = end;
    }
    return played;
}

TEST(FramePlan, AStillScreenSlowsToTheIdleRateAndWaitsForInput) {
    auto stillFromHalfASecond = [](double time, bool) { return time < 0.5; };
    auto played = Play(5, stillFromHalfASecond);
    EXPECT_NEAR(played.Count(2, 5, true), 3 * platform::FramePlan::kIdleRate, 1);
    EXPECT_EQ(played.Count(2, 5, false), 0) << "nothing moves: no check frames";
    EXPECT_TRUE(played.frames.back().next.wakeForInput);
    auto slowGame = Play(4, stillFromHalfASecond, 5);
    EXPECT_NEAR(slowGame.Count(2, 4, true), 10, 1) << "never faster than the game asks";
}

TEST(FramePlan, OnlyAmbientMotionMovesAtTheAmbientRateAndKeepsItsPace) {
    auto ambientOnly = [](double, bool ambient) { return ambient; };
    auto played = Play(6, ambientOnly, 60);
    using Plan = platform::FramePlan;
    EXPECT_NEAR(played.Count(3, 6, true), 3 * Plan::kAmbientRate, 1);
    EXPECT_NEAR(played.Count(3, 6, false), 3.0 * Plan::kAmbientRate / Plan::kCheckEvery, 1);
    EXPECT_NEAR(played.LongestGap(3, 6, true), 1.0 / Plan::kAmbientRate, 1e-9)
        << "ambient frames come evenly";
    EXPECT_TRUE(played.frames.back().next.wakeForInput);
}

TEST(FramePlan, ATapIsDrawnAtOnceAtTheFullRate) {
    auto played = Play(4, [](double, bool ambient) { return ambient; }, 30, 3.01);
    ASSERT_TRUE(std::any_of(played.frames.begin(), played.frames.end(), [](auto& frame) {
        return frame.time == 3.01;
    })) << "the frame starts at the tap";
    EXPECT_NEAR(played.Count(3.01, 4, true), 30, 1);
    EXPECT_EQ(played.Count(3.01, 4, false), 0) << "no check while the screen was just touched";
    EXPECT_NEAR(played.LongestGap(3.01, 4, false), 1.0 / 30, 1e-9);
}

TEST(FramePlan, ATweenOnATimerBringsTheFullRateBackWithinAFewFrames) {
    using Plan = platform::FramePlan;
    // From 3 s a tween moves every frame; ambient motion moves on its own frames throughout.
    auto tween = [](double time, bool ambient) { return ambient || time >= 3; };
    auto played = Play(5, tween, 30);
    EXPECT_LT(played.LongestGap(3 + 1.0 / Plan::kAmbientRate * (Plan::kCheckEvery + 1), 5, false),
              1.0 / 30 + 1e-9);
    EXPECT_NEAR(played.Count(3.5, 5, true) + played.Count(3.5, 5, false), 45, 3);
    // A pop-up that opens by itself and asks for more frames gets them from its first frame on.
    auto popUpOpens = [](double time, bool ambient) { return ambient || (time >= 3 && time < 3.5); };
    auto askedFor = [](double time) { return time < 3 ? 30 : 60; };
    auto popUp = Play(4, popUpOpens, 30, -1, askedFor);
    EXPECT_NEAR(popUp.LongestGap(3 + 1.0 / Plan::kAmbientRate, 3.5, false), 1.0 / 60, 1e-9);
}

// A tween or a clip that begins on a timer says so: it is shown at the game's own rate from its
// first frame on, on a calm screen and on a still one, even while it waits out a delay.
TEST(FramePlan, MotionThatSaysItBeganGetsTheFullRateFromItsFirstFrame) {
    struct Case {
        const char* screen;
        bool ambient;  // walkers move on ambient frames throughout
        double delay;  // before the tween's first change
    };
    for (const Case& c : {Case{"calm", true, 0}, Case{"calm, delayed tween", true, 0.3},
                          Case{"still", false, 0}, Case{"still, delayed tween", false, 0.3}}) {
        SCOPED_TRACE(c.screen);
        double began = -1;
        auto starts = [&began](double time) {
            if (time < 3 || began >= 0) return false;
            began = time;
            return true;
        };
        auto moves = [&](double time, bool ambient) {
            return (c.ambient && ambient) || (began >= 0 && time >= began + c.delay && time < 4);
        };
        auto played = Play(6, moves, 30, -1, {}, starts);
        ASSERT_GE(began, 3);
        EXPECT_NEAR(played.LongestGap(began, 4, false), 1.0 / 30, 1e-9);
        EXPECT_GT(played.LongestGap(5.2, 6, false), 1.0 / 30) << "slow again once it has ended";
    }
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
