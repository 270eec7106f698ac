#include "framework/core/system_manager.h"
#include "actions/action_ticker.h"
#include "engine/input/input_events.h"
#include "engine/scene/world.h"
#include "framework/core/event_manager.h"
#include "framework/core/frame_rate.h"
#include "framework/ui/stage_runner.h"
#include "support/expect_errors.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace framework;

std::vector<std::string>* journal = nullptr;

// A service that takes `frames` frames to start and notes when it is added,
// ready, and whether the raw resolution was known by then.
class FakeService : public ServiceBehaviour {
    COMPONENT(FakeService, ServiceBehaviour)

public:
    std::string name;
    int frames = 0;
    bool fails = false;

protected:
    engine::Routine BindService() override {
        journal->push_back(name + " added");
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
        if (fails) throw std::runtime_error(name + " broke");
        auto* system = SystemManager::getInstance();
        journal->push_back(name + " ready" + (system->rawWidth() ? " after the resolution" : ""));
    }
};

StartupServices::AddService Fake(std::string name, int frames, bool fails = false) {
    return [name, frames, fails](engine::Object& system) -> ServiceBehaviour& {
        auto& service = system.Add<FakeService>();
        service.name = name;
        service.frames = frames;
        service.fails = fails;
        return service;
    };
}

class SystemManagerTest : public testing::Test {
protected:
    void SetUp() override {
        journal = &log;
        engine::Input().screenSize = {1080, 1920};
    }
    void TearDown() override {
        journal = nullptr;
        engine::Input().screenSize = {1334, 750};
        FrameRate::SetTarget(-1);
    }
    // Adds the system manager with fake services in every slot of the framework.
    SystemManager& Start(bool assetsFail = false) {
        auto& system = world.CreateObject("system").Add<SystemManager>();
        system.startup.bundleCacheReady = [this] { return bundlesReady; };
        system.startup.addActionTicker = [this](engine::Object&) { log.push_back("ticker added"); };
        system.startup.addAssetService = Fake("assets", 2, assetsFail);
        system.startup.addSceneLoader = Fake("scenes", 0);
        system.startup.addCameraManager = Fake("cameras", 1);
        system.startup.addStageRunner = Fake("stages", 1);
        return system;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0 / 60);
    }
    std::vector<std::string> log;
    bool bundlesReady = true;
    engine::World world;
};

TEST_F(SystemManagerTest, StartUpWaitsForTheBundlesThenAwaitsEachServiceInTurn) {
    bundlesReady = false;
    auto& system = Start();
    Frames(5);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(system.startupState(), SystemManager::StartupState::WaitingForBundles);
    EXPECT_EQ(Services::GetService<IEventService>(), nullptr);

    bundlesReady = true;
    Frames(5);  // services that take 2, 0, 0, 1 and 1 frames, with no frame lost between them
    EXPECT_EQ(log, (std::vector<std::string>{"ticker added", "assets added", "assets ready", "scenes added",
                                             "scenes ready", "cameras added", "cameras ready", "stages added",
                                             "stages ready after the resolution"}));
    EXPECT_EQ(system.startupState(), SystemManager::StartupState::Done);
    EXPECT_NE(Services::GetService<IEventService>(), nullptr);
    // A portrait screen is recorded with its longer side as the width.
    EXPECT_EQ(system.rawWidth(), 1920);
    EXPECT_EQ(system.rawHeight(), 1080);
}

TEST_F(SystemManagerTest, TheFrameworksOwnStartUpBringsUpTheActionTickerAndTheEventManager) {
    auto& system = world.CreateObject("system").Add<SystemManager>();
    Frames(2);
    EXPECT_EQ(system.startupState(), SystemManager::StartupState::Done);
    EXPECT_NE(Services::GetService<ui::IStageRunner>(), nullptr);
    EXPECT_NE(Services::GetService<ui::ISceneLoad>(), nullptr);
    EXPECT_NE(system.object().Get<actions::ZuvActionBehaviour>(), nullptr);
    EXPECT_EQ(Services::GetService<IEventService>(), system.object().Get<EventManager>());
    EXPECT_EQ(SystemManager::getInstance(), &system);
}

TEST_F(SystemManagerTest, AServiceThatFailsToStartEndsTheStartUpThere) {
    test::ExpectErrors errors;
    auto& system = Start(true);
    Frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"ticker added", "assets added"}));
    EXPECT_EQ(system.startupState(), SystemManager::StartupState::Failed);
    EXPECT_EQ(Services::GetService<IEventService>(), nullptr);
    ASSERT_EQ(errors.messages.size(), 2u);
    EXPECT_NE(errors.messages[0].find("assets broke"), std::string::npos);
    EXPECT_NE(errors.messages[1].find("asset service did not start"), std::string::npos);
}

TEST_F(SystemManagerTest, MainThreadTasksRunOnceInTheNextFrameAndAFailureSparesTheRest) {
    auto& system = Start();
    std::vector<std::string> ran;
    std::thread([&] { system.AddTaskInMainThread([&] { ran.push_back("from a worker"); }); }).join();
    auto twice = [&] { ran.push_back("twice"); };
    system.AddTaskInMainThread(twice);
    system.AddTaskInMainThread(twice);
    system.AddTaskInMainThread([] { throw std::runtime_error("a task broke"); });
    system.AddTaskInMainThread([&] {
        ran.push_back("outer");
        system.AddTaskInMainThread([&] { ran.push_back("added by a task"); });
    });
    auto removed = system.AddTaskInMainThread([&] { ran.push_back("removed"); });
    system.RemoveTaskInMainThread(removed);
    EXPECT_TRUE(ran.empty());

    test::ExpectErrors errors;
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"from a worker", "twice", "twice", "outer"}));
    EXPECT_EQ(errors.messages.size(), 1u);
    Frames(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"from a worker", "twice", "twice", "outer", "added by a task"}));
}

TEST_F(SystemManagerTest, ExpensiveTasksArePostedFromTheMainThreadOnlyAndRunAfterTheFrame) {
    auto& system = Start();
    int ran = 0;
    std::thread([&] {
        EXPECT_FALSE(SystemManager::IsInMainThead());
        EXPECT_THROW(
            system.PostExpensiveTask(&system.object(), "off thread", [&] { ++ran; }, 100), std::logic_error);
    }).join();
    EXPECT_EQ(system.expensiveTasks().size(), 0u);
    EXPECT_TRUE(SystemManager::IsInMainThead());
    system.PostExpensiveTask(&system.object(), "on thread", [&] { ++ran; }, 100);
    Frames(1);
    EXPECT_EQ(ran, 1);
}

TEST_F(SystemManagerTest, TheServerClockIsZeroUntilSynchronisedThenFollowsTheClientClock) {
    double wall = 5000;
    world.clock().wallClock = [&] { return wall; };
    auto& system = Start();
    EXPECT_EQ(system.GetCurrentServerTime(), 0);
    system.SyncServerTime(1000);
    EXPECT_DOUBLE_EQ(system.GetCurrentServerTime(), 1000);
    wall += 2.5;
    EXPECT_DOUBLE_EQ(system.GetCurrentServerTime(), 1002.5);
    EXPECT_DOUBLE_EQ(system.CurrentTimeMillis(), system.GetCurrentClientTime() * 1000);
}

TEST_F(SystemManagerTest, TheFrameCapFallsBackTwoSecondsAfterTheLastCallForSpeed) {
    auto& system = Start();
    world.clock().timeScale = 0;  // a paused game lowers the cap all the same
    system.ExecuteHighFps();
    EXPECT_EQ(FrameRate::Target(), 60);
    Frames(60);
    system.ExecuteHighFps();
    Frames(100);
    EXPECT_EQ(FrameRate::Target(), 60);
    Frames(25);
    EXPECT_EQ(FrameRate::Target(), 30);
}

}  // namespace
