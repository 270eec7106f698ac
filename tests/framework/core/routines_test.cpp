/*
 * Checks callbacks that wait for frames, delays or conditions, the machine that steps a routine by
 * hand or under the engine, and the text of diagnostic lines. Stepped by hand, a machine passes
 * over engine waits and stops at the next-frame wait; started on a host through EnumerableRun, the
 * same routine really waits. World time moves only when a test steps the world, at 60 frames a
 * second, so waits can be counted in frames.
 */
#include "engine/scene/world.h"
#include "framework/core/coroutine.h"
#include "framework/core/diagnostic.h"
#include "framework/core/engine_coroutine.h"
#include "framework/core/system_manager.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace framework;

class Host : public engine::Component {
    COMPONENT(Host, engine::Component)

public:
    // The start frame is noted before the wait and the result written only after it. A caller that
    // presets -1 can therefore tell a wait that never ended.
    engine::Routine Awaits(engine::Routine inner, int* framesTaken) {
        long long start = world().clock().frame;
        co_await std::move(inner);
        *framesTaken = int(world().clock().frame - start);
    }
};
DEFINE_COMPONENT(Host);

class RoutinesTest : public testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0 / 60);
    }
    // Declared before `host`, whose initialiser uses it.
    engine::World world;
    Host& host = world.CreateObject("host").Add<Host>();
};

TEST_F(RoutinesTest, CallbacksAfterFramesDelaysAndConditions) {
    int atOnce = 0, nextFrame = 0, delayed = 0, asked = 0, askedUntilThird = 0;
    // With 0 frames the callback runs inside the call itself, before any step of the world.
    EngineCoroutine::ProcessNextFrame(&host, [&] { ++atOnce; }, 0);
    EXPECT_EQ(atOnce, 1);
    EngineCoroutine::ProcessNextFrame(&host, [&] { ++nextFrame; }, 1);
    // A delay of 0.1 s is about 6 frames, well within the 11 frames stepped below.
    EngineCoroutine::ProcessDelay(&host, 0.1, [&] { ++delayed; });
    // The condition is asked once immediately. It is true at the first asking, so it is never
    // asked again and `asked` stays 1.
    EngineCoroutine::ProcessUntil(&host, [&] { return ++asked > 0; });
    // False on the first two askings and true on the third. The count staying at 3 shows that the
    // asking stops there.
    EngineCoroutine::ProcessUntil(&host, [&] { return ++askedUntilThird == 3; });
    EXPECT_EQ(nextFrame, 0);
    EXPECT_EQ(asked, 1);
    Frames(1);
    EXPECT_EQ(nextFrame, 1);
    Frames(10);
    EXPECT_EQ(delayed, 1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(askedUntilThird, 3);

    EngineCoroutine::ProcessNextFrame(nullptr, [&] { ++atOnce; }, 0);  // no component: nothing
    EXPECT_EQ(atOnce, 1);
}

TEST_F(RoutinesTest, WaitsCountScaledFramesAndStopWithTheTimeScale) {
    struct Case {
        const char* what;
        // Holds a function and not a routine, so each wait is made only when its case is run.
        std::function<engine::Routine()> wait;
        int frames;
    };
    const Case cases[] = {
        {"0 s", [] { return EngineCoroutine::WaitForSeconds(0); }, 0},
        {"0.5 s", [] { return EngineCoroutine::WaitForSeconds(0.5f); }, 30},
        {"0 frames", [] { return EngineCoroutine::WaitForNumberOfFrames(0); }, 0},
        {"2 frames", [] { return EngineCoroutine::WaitForNumberOfFrames(2); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int taken = -1;
        host.StartRoutine(host.Awaits(c.wait(), &taken));
        // Forty frames cover the longest case, 0.5 s * 60 = 30 frames. The check below allows one
        // frame either way.
        Frames(40);
        EXPECT_NEAR(taken, c.frames, 1);
    }

    int taken = -1;
    // With a scale of 0 the scaled time stands still. A hundred frames would otherwise be far more
    // than the 0.1 s asked for, yet the wait never ends.
    world.clock().timeScale = 0;
    host.StartRoutine(host.Awaits(EngineCoroutine::WaitForSeconds(0.1f), &taken));
    Frames(100);
    EXPECT_EQ(taken, -1);
}

// A routine that notes its steps in `log`, awaiting an inner one in the middle.
engine::Routine Inner(std::vector<std::string>* log) {
    // The log is passed as a pointer kept in the routine's frame, so the vector must outlive the
    // routine.
    log->push_back("inner");
    co_return;
}

engine::Routine Outer(std::vector<std::string>* log) {
    log->push_back("outer starts");
    co_await Inner(log);
    log->push_back("outer goes on");
    co_await engine::WaitEndOfFrame();
    log->push_back("after the end-of-frame wait");
    co_await engine::Wait(10);
    log->push_back("after ten seconds");
    co_await engine::NextFrame();
    log->push_back("next frame");
}

TEST_F(RoutinesTest, ARunSkipsEngineWaitsAndStopsAtTheNextFrame) {
    std::vector<std::string> log;
    auto machine = Coroutine::StartCoroutine(Outer(&log));
    ASSERT_TRUE(machine);
    EXPECT_TRUE(log.empty()) << "starting does not step";
    // A single Run goes through the inner routine, the end-of-frame wait and the ten seconds
    // without waiting, and stops at NextFrame, which leaves five entries.
    machine->Run();
    EXPECT_EQ(log, (std::vector<std::string>{"outer starts", "inner", "outer goes on",
                                             "after the end-of-frame wait", "after ten seconds"}));
    EXPECT_FALSE(machine->IsFinished());
    machine->IsSuspended = true;
    // Returns although the routine is unfinished, because a suspended machine would otherwise keep
    // this call looping forever.
    machine->RunUntilIsFinished();
    EXPECT_EQ(log.size(), 5u) << "a suspended machine takes no step";
    machine->IsSuspended = false;
    machine->RunUntilIsFinished();
    EXPECT_EQ(log.back(), "next frame");
    EXPECT_TRUE(machine->IsFinished());

    // `taken` now owns the routine and `given` is empty. Starting from the empty one gives a null
    // machine, so callers have to check the result.
    engine::Routine given = Inner(&log);
    engine::Routine taken(std::move(given));
    // What a routine left empty by a move starts is what this checks.
    // NOLINTNEXTLINE(bugprone-use-after-move)
    EXPECT_EQ(Coroutine::StartCoroutine(std::move(given)), nullptr) << "no routine, no machine";
}

TEST_F(RoutinesTest, TheEngineStepsAMachineAndHonoursItsWaits) {
    std::vector<std::string> log;
    // Adds an entry each time a frame is drawn, so the log shows where the routine resumes
    // relative to drawing.
    auto connection = world.drawPhase.Connect([&] { log.push_back("drawn"); });
    auto machine = Coroutine::StartCoroutine(Outer(&log));
    // Starting on the host runs the routine at once, up to its end-of-frame wait, before any frame
    // is stepped.
    host.StartRoutine(machine->EnumerableRun());
    EXPECT_EQ(log, (std::vector<std::string>{"outer starts", "inner", "outer goes on"}));
    Frames(1);
    EXPECT_EQ(log.back(), "after the end-of-frame wait") << "resumed once the frame was drawn";
    // With the first frame this makes 591, or 9.85 s, just short of ten seconds. The 20 frames
    // after it bring 611, about 10.2 s, which leaves room for the last next-frame wait.
    Frames(590);
    EXPECT_EQ(log.back(), "drawn") << "still waiting for the ten seconds";
    Frames(20);
    EXPECT_TRUE(machine->IsFinished());
    EXPECT_NE(std::find(log.begin(), log.end(), "after ten seconds"), log.end());
}

engine::Routine FailsAfterAFrame() {
    // The wait puts the failure into the second Run, so the first one returns normally.
    co_await engine::NextFrame();
    throw std::runtime_error("oven broke");
}

engine::Routine AwaitsAFailure(bool* wentOn) {
    // The failure leaves the machine here, and this routine is not resumed to handle it or go on.
    co_await FailsAfterAFrame();
    *wentOn = true;
}

TEST_F(RoutinesTest, AFailureLeavesRunAndTheMachineNeverFinishes) {
    bool wentOn = false;
    int told = 0;
    auto machine =
        Coroutine::StartCoroutine(AwaitsAFailure(&wentOn), [&](const CoroutineExceptionEventArgs& e) {
            ++told;
            EXPECT_TRUE(e.Exception);
        });
    // The first Run stops at the frame wait. The next two both throw the same failure, and the
    // handler is told each time, hence 2. Telling the handler does not swallow the exception.
    machine->Run();
    EXPECT_THROW(machine->Run(), std::runtime_error);
    EXPECT_THROW(machine->Run(), std::runtime_error) << "the failed routine stays on top";
    EXPECT_FALSE(machine->IsFinished());
    EXPECT_FALSE(wentOn);
    EXPECT_TRUE(machine->LastException);
    EXPECT_EQ(told, 2);
}

TEST(DiagnosticTest, MessagesAreFormattedOnlyWhenTheyHaveParameters) {
    EXPECT_EQ(Diagnostic::Message("{0} coins", 5), "5 coins");
    EXPECT_EQ(Diagnostic::Message(5), "5");
    // A first argument that is not text is printed as it is, and further parameters are dropped.
    EXPECT_EQ(Diagnostic::Message(5, "ignored"), "5");
    EXPECT_EQ(Diagnostic::Message("{0} stays"), "{0} stays");
    // There is no parameter 1, so the original text comes back with a note instead of an
    // exception. Searching backwards from position 0 tests only the beginning, which leaves the
    // rest of the note open.
    EXPECT_EQ(Diagnostic::Message("{1} missing", 5).rfind("{1} missing (cannot be formatted", 0), 0u);
}

TEST(DiagnosticTest, ALineCarriesTheTimeAndOnTheMainThreadTheFrame) {
    // No system manager exists yet, so no thread counts as the main one and the line has no frame
    // number.
    const std::regex plain(R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\]: hello)");
    EXPECT_TRUE(std::regex_match(Diagnostic::Line("hello"), plain)) << Diagnostic::Line("hello");

    engine::World world;
    world.CreateObject("system").Add<SystemManager>();
    world.Step(1.0 / 60);
    world.Step(1.0 / 60);
    // After two steps the frame number is 2, in brackets directly behind the time.
    const std::regex framed(R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\(2\)\]: hello)");
    EXPECT_TRUE(std::regex_match(Diagnostic::Line("hello"), framed)) << Diagnostic::Line("hello");
    std::string offThread;
    // The join comes before the text is read. The same world is running, but another thread gets
    // the form without a frame number.
    std::thread([&] { offThread = Diagnostic::Line("hello"); }).join();
    EXPECT_TRUE(std::regex_match(offThread, plain)) << offThread;
}

}  // namespace
