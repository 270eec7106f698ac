/*
 * Runs coroutines on a component and checks when they go on, stop or fail. StartRoutine runs a
 * routine up to its first wait, and later parts run inside World::Step, in the phase that suits
 * the kind of wait. The routines write to the log of their Runner, so its order shows how they
 * interleave with one another and with drawing. Handles tell from outside whether a routine still
 * runs, even once its component is gone.
 */
#include "engine/scene/world.h"
#include "support/expect_errors.h"

#include <gtest/gtest.h>

namespace {

using engine::Routine;
using engine::RoutineHandle;
using engine::World;

// A component whose routines write what they did into `log`.
class Runner : public engine::Component {
    COMPONENT(Runner, engine::Component)

public:
    std::vector<std::string> log;

    // Notes a step before each wait, so a count of n reaches "done" in the nth frame after the
    // start. The name is taken by value because the coroutine outlives the call, and a reference
    // to a temporary string would dangle.
    Routine Count(std::string name, int steps) {
        for (int i = 0; i < steps; ++i) {
            log.push_back(name + std::to_string(i));
            co_await engine::NextFrame();
        }
        log.push_back(name + " done");
    }
    Routine Sleep(double seconds) {
        log.push_back("sleep");
        co_await engine::Wait(seconds);
        log.push_back("woke");
    }
    Routine SleepReal(double seconds) {
        co_await engine::WaitReal(seconds);
        log.push_back("woke real");
    }
    Routine Outer() {
        log.push_back("outer");
        co_await Count("inner", 2);
        log.push_back("outer done");
    }
    Routine StopsItself() {
        log.push_back("before");
        // Stopping does not cut off the code that is running. The routine goes on to its next wait
        // and is not resumed from there.
        StopAllRoutines();
        co_await engine::NextFrame();
        log.push_back("after");
    }
    Routine WaitsFor(RoutineHandle other) {
        co_await other;
        log.push_back("other ended");
    }
    Routine Throws() {
        co_await engine::NextFrame();
        throw std::runtime_error("oops");
    }
    Routine ThrowsAtOnce() {
        throw std::runtime_error("at once");
        // Never reached, but it makes the function a coroutine. Without it the exception would
        // leave the plain call, before there was a routine to await.
        co_return;
    }
    Routine AwaitsAFailure() {
        log.push_back("outer");
        co_await Throws();
        log.push_back("outer went on");
    }
    Routine EndsFrames(int times) {
        for (int i = 0; i < times; ++i) {
            // The frame number is read after the wait, so it names the frame whose end resumed the
            // routine.
            co_await engine::WaitEndOfFrame();
            log.push_back("end of frame " + std::to_string(world().clock().frame));
        }
    }
    Routine CatchesAFailure() {
        try {
            // The inner exception comes out of co_await, so an ordinary try block can catch it.
            co_await ThrowsAtOnce();
        } catch (const std::exception& e) {
            log.push_back(std::string("caught ") + e.what());
        }
    }
};
DEFINE_COMPONENT(Runner);

class Routines : public testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(0.1);
    }
    World world;
    // Must stay below `world`: members are set up in the order they are declared, and this one
    // uses the world.
    Runner& runner = world.CreateObject("runner").Add<Runner>();
};

TEST_F(Routines, TheFirstStepRunsInsideTheStartingCall) {
    runner.StartRoutine(runner.Count("a", 2));
    EXPECT_EQ(runner.log, (std::vector<std::string>{"a0"}));
    Frames(2);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"a0", "a1", "a done"}));
}

TEST_F(Routines, TheEndOfFrameWaitResumesAfterTheDrawingOfThatFrame) {
    auto drawn = world.drawPhase.Connect([&] { runner.log.push_back("drawn"); });
    runner.StartRoutine(runner.Outer());  // waits a frame in the routines' phase, before the drawing
    runner.StartRoutine(runner.EndsFrames(2));
    Frames(1);
    // Asked for again at the end of frame 1, the wait goes on to the end of frame 2.
    EXPECT_EQ(runner.log, (std::vector<std::string>{"outer", "inner0", "inner1", "drawn", "end of frame 1"}));
    Frames(1);
    // EndsFrames has two rounds, so one wait per frame brings the second note here. A wait that
    // resumed again in the same frame would have put both in frame 1.
    EXPECT_EQ(runner.log.back(), "end of frame 2");
    EXPECT_EQ(runner.log[runner.log.size() - 2], "drawn");
}

TEST_F(Routines, ScaledWaitsStopAtTimeScaleZeroWhileFrameWaitsGoOn) {
    runner.StartRoutine(runner.Sleep(0.25));
    runner.StartRoutine(runner.SleepReal(0.25));
    runner.StartRoutine(runner.Count("f", 3));
    // Set after the routines began, so waits already under way must feel the change as well.
    world.clock().timeScale = 0;
    // Five frames make 0.5 s of real time, enough for the real wait of 0.25 s, while scaled time
    // stands still.
    Frames(5);
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "woke"), 0);
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "woke real"), 1);
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "f done"), 1);
    world.clock().timeScale = 1;
    // Scaled time now gains 0.3 s, which covers the whole 0.25 s wait.
    Frames(3);
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "woke"), 1);
}

TEST_F(Routines, StopByHandleAllAtOnceOrFromInside) {
    auto a = runner.StartRoutine(runner.Count("a", 5));
    runner.StartRoutine(runner.Count("b", 5));
    Frames(1);
    // By now a has noted a0 and a1. The next frame would bring a2, while b goes on to b2.
    runner.StopRoutine(a);
    EXPECT_FALSE(a.IsRunning());
    Frames(1);
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "a2"), 0);
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "b2"), 1);
    runner.StopAllRoutines();
    // Left alone, b would have noted b3 and b4 in these frames.
    Frames(3);
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "b4"), 0);

    runner.log.clear();
    auto self = runner.StartRoutine(runner.StopsItself());
    Frames(2);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"before"}));
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(Routines, DeactivationAndDestructionStopRoutines) {
    auto a = runner.StartRoutine(runner.Count("a", 5));
    runner.object().SetActive(false);
    // No frame passes in between: deactivation stops the routine inside the call.
    EXPECT_FALSE(a.IsRunning());
    runner.object().SetActive(true);
    auto b = runner.StartRoutine(runner.Count("b", 5));
    world.DestroyNow(runner.object());
    EXPECT_FALSE(b.IsRunning());
    // The steps after the destruction show that nothing is left to resume. `runner` refers to a
    // destroyed component here and must not be used.
    Frames(2);
}

TEST_F(Routines, ARoutineCanRunAnotherInsideItAndWaitForOthers) {
    runner.StartRoutine(runner.Outer());
    auto counted = runner.StartRoutine(runner.Count("c", 1));
    runner.StartRoutine(runner.WaitsFor(counted));
    Frames(2);  // each goes on in the frame in which what it waited for ended
    // Frame 1 gives inner1, then "c done", which at once lets the waiting routine note "other
    // ended". Frame 2 ends the inner count and with it the outer routine.
    EXPECT_EQ(runner.log, (std::vector<std::string>{"outer", "inner0", "c0", "inner1", "c done",
                                                    "other ended", "inner done", "outer done"}));
}

TEST_F(Routines, AnExceptionEndsTheRoutineAndIsLogged) {
    test::ExpectErrors errors;
    auto h = runner.StartRoutine(runner.Throws());
    Frames(2);
    EXPECT_FALSE(h.IsRunning());
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("oops"), std::string::npos);
}

TEST_F(Routines, AnExceptionInAnInnerRoutineEndsTheOuterOneAsFromACall) {
    test::ExpectErrors errors;
    auto outer = runner.StartRoutine(runner.AwaitsAFailure());
    runner.StartRoutine(runner.CatchesAFailure());
    Frames(3);
    EXPECT_FALSE(outer.IsRunning());
    // "caught at once" is noted inside the starting call, as no frame is awaited before the throw.
    // "outer went on" is missing because the other failure passed through its co_await.
    EXPECT_EQ(runner.log, (std::vector<std::string>{"outer", "caught at once"}));
    // A caught exception is not logged, so the one message is that of the failure nobody caught.
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("oops"), std::string::npos);
}

TEST_F(Routines, DelayedCallsRunOnTheirClockUnlessTheOwnerIsGone) {
    int scaled = 0, real = 0;
    runner.Invoke(0.3, [&] { ++scaled; });
    // The last argument puts the delay on real time, so this call comes after 0.3 s even while the
    // time scale is 0.
    runner.Invoke(0.3, [&] { ++real; }, true);
    world.clock().timeScale = 0;
    Frames(4);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    world.clock().timeScale = 1;
    Frames(4);
    EXPECT_EQ(scaled, 1);

    runner.Invoke(0.1, [&] { ++scaled; });
    // The call is still pending when its owner goes, and it is dropped, so the count stays at 1.
    world.DestroyNow(runner.object());
    Frames(3);
    EXPECT_EQ(scaled, 1);
}

}  // namespace
