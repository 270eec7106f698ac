/*
 * Drives a start-up routine that brings up services one after another, then the work the manager
 * does afterwards: main-thread and expensive tasks, asset clean-up, server time, screen resolution
 * and the frame cap. Tests take one of two routes: Start fills the slots with fakes that write to
 * a journal, so order and failure can be read off it, while StartFramework leaves the default
 * start-up to bring up real services from packed bundles. Progress comes from stepping frames and
 * is read from the start-up state, the service registry and the log. Folders, screen size and
 * frame rate are global, so the fixture and some tests set them and put them back.
 */
#include "framework/core/system_manager.h"
#include "actions/action_ticker.h"
#include "engine/assets/text_asset.h"
#include "engine/input/input_events.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "framework/assets/asset_fixture.h"
#include "framework/core/event_manager.h"
#include "framework/core/frame_rate.h"
#include "framework/core/scene_loader.h"
#include "framework/ui/camera_manager.h"
#include "framework/ui/stage_runner.h"
#include "platform/frame_rate.h"
#include "support/expect_errors.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <thread>
#include <utility>

namespace {

using namespace framework;

// Leads the fake services to the running test's log. They use it without a null check, so a fake
// may start only between SetUp, which sets it, and TearDown, which clears it before the log is
// destroyed.
std::vector<std::string>* managerJournal = nullptr;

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
        managerJournal->push_back(name + " added");
        // With `frames` at 0 nothing is awaited, and the service is ready within the call that
        // started it.
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
        if (fails) throw std::runtime_error(name + " broke");
        auto* system = SystemManager::getInstance();
        // A raw width of 0 means the resolution has not been recorded yet. In a full start-up only
        // the stages see it set, which places the recording after the cameras are ready.
        managerJournal->push_back(name + " ready" + (system->rawWidth() ? " after the resolution" : ""));
    }
};
DEFINE_COMPONENT(FakeService);

StartupServices::AddService Fake(std::string name, int frames, bool fails = false) {
    // The fields are filled in after Add, which works because BindService reads them only when the
    // start-up runs the service, after this factory has returned.
    return [name = std::move(name), frames, fails](engine::Object& system) -> ServiceBehaviour& {
        auto& service = system.Add<FakeService>();
        service.name = name;
        service.frames = frames;
        service.fails = fails;
        return service;
    };
}

// The asset tests' world and packed bundles, with the framework's folders set to them.
class SystemManagerTest : public test::AssetWorld {
protected:
    void SetUp() override {
        managerJournal = &log;
        // Taller than wide, so that a test can see the sides swapped when the raw resolution is
        // recorded.
        engine::Input().screenSize = {1080, 1920};
        AssetBundleManager::SetFolders({package, downloads.path()});
    }
    void TearDown() override {
        managerJournal = nullptr;
        engine::Input().screenSize = {1334, 750};
        FrameRate::SetTarget(-1);
    }
    // Adds the system manager with fake services in every slot of the framework.
    SystemManager& Start(bool assetsFail = false) {
        auto& system = world.CreateObject("system").Add<SystemManager>();
        // Reads the flag afresh on each call, so a test can hold the start-up back and release it
        // later. The slots are filled before the first frame is stepped.
        system.startup.bundleCacheReady = [this] { return bundlesReady; };
        system.startup.addActionTicker = [this](engine::Object&) { log.push_back("ticker added"); };
        system.startup.addAssetService = Fake("assets", 2, assetsFail);
        system.startup.addSceneLoader = Fake("scenes", 0);
        system.startup.addCameraManager = Fake("cameras", 1);
        system.startup.addStageRunner = Fake("stages", 1);
        return system;
    }
    // The framework's own services, as the game has them.
    SystemManager& StartFramework() {
        auto& system = world.CreateObject("system").Add<SystemManager>();
        // Loading a scene must not take the manager and the services on its object away with the
        // old scene.
        world.KeepAcrossLoads(system.object());
        return system;
    }
    void Frames(int n) { Step(n); }
    // Looks at the state before each step, so a state already reached costs no frame. It gives up
    // after `frames` steps and returns false, so a start-up that hangs fails the test instead of
    // blocking it.
    bool FramesUntil(SystemManager::StartupState state, int frames = 20) {
        for (int i = 0; i < frames && system().startupState() != state; ++i) Step();
        return system().startupState() == state;
    }
    SystemManager& system() { return *SystemManager::getInstance(); }
    std::vector<std::string> log;
    bool bundlesReady = true;
};

TEST_F(SystemManagerTest, StartUpWaitsForTheBundlesThenAwaitsEachServiceInTurn) {
    bundlesReady = false;
    auto& system = Start();
    Frames(5);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(system.startupState(), SystemManager::StartupState::WaitingForBundles);
    EXPECT_EQ(Services::GetService<IEventService>(), nullptr);

    bundlesReady = true;
    // The first frame notices the bundles and the waits of 2 + 1 + 1 take the other four, so being
    // done after five leaves no room for a lost frame.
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

TEST_F(SystemManagerTest, TheFrameworksOwnStartUpBringsUpEveryServiceOnThePackedBundles) {
    auto& system = StartFramework();
    ASSERT_TRUE(FramesUntil(SystemManager::StartupState::Done));
    auto& object = system.object();
    EXPECT_NE(object.Get<actions::ZuvActionBehaviour>(), nullptr);
    auto* assets = object.Get<AssetService>();
    ASSERT_NE(assets, nullptr);
    EXPECT_EQ(Services::GetService<IAssetService>(), assets);
    EXPECT_EQ(Services::GetService<AudioClipLoader>(), assets) << "the audio manager's clips come from it";
    EXPECT_EQ(Services::GetService<ISceneLoad>(), object.Get<SceneLoader>());
    EXPECT_EQ(Services::GetService<IEventService>(), object.Get<EventManager>());
    EXPECT_EQ(Services::GetService<ui::ZuvCameraManager>(), object.Get<ui::ZuvCameraManager>());
    // Two nulls would also compare equal above, so the lookup is checked on its own.
    EXPECT_NE(Services::GetService<ui::ZuvCameraManager>(), nullptr);
    EXPECT_NE(Services::GetService<ui::IStageRunner>(), nullptr);
    EXPECT_EQ(SystemManager::getInstance(), &system);

    // The scene loader finds a scene in its bundle and tells its listeners when it is in place.
    auto* scenes = Services::GetService<ISceneLoad>();
    int told = 0;
    auto listening =
        scenes->SceneLoadEndHandler.Connect([&](ISceneLoad& sender) { told += &sender == scenes; });
    scenes->LoadScene("lane");
    EXPECT_TRUE(scenes->Loading());
    // The number of frames a load takes is left open; the bound only keeps a stuck load from
    // looping forever.
    for (int i = 0; i < 10 && scenes->Loading(); ++i) Step();
    EXPECT_FALSE(scenes->Loading());
    EXPECT_EQ(told, 1);
    bool found = false;
    for (auto& root : world.activeScene().roots()) found |= root->name() == "street_lamp";
    EXPECT_TRUE(found);
}

TEST_F(SystemManagerTest, WithoutThePackagesManifestStartUpWaitsAndRegistersNothing) {
    AssetBundleManager::SetFolders({downloads.path() / "nothing here", downloads.path()});
    auto& system = StartFramework();
    Frames(10);
    EXPECT_EQ(system.startupState(), SystemManager::StartupState::WaitingForBundles);
    EXPECT_EQ(system.object().Get<AssetService>(), nullptr);
    EXPECT_EQ(Services::GetService<IEventService>(), nullptr);
}

TEST_F(SystemManagerTest, ADamagedManifestStopsTheStartUpAtTheAssetService) {
    auto broken = downloads.path() / "package";
    // The manifest exists, so the wait for the bundles ends, but it cannot be read. A missing
    // manifest leaves the start-up waiting, while a damaged one makes it fail.
    test::WriteText(broken / "AssetDatabase.manifest", "not a manifest");
    AssetBundleManager::SetFolders({broken, downloads.path() / "updates"});
    test::ExpectErrors errors;
    StartFramework();
    ASSERT_TRUE(FramesUntil(SystemManager::StartupState::Failed));
    ASSERT_FALSE(errors.messages.empty());
    EXPECT_NE(errors.messages.back().find("asset service did not start"), std::string::npos);
    EXPECT_EQ(Services::GetService<ISceneLoad>(), nullptr);
    EXPECT_EQ(Services::GetService<IEventService>(), nullptr);
}

TEST_F(SystemManagerTest, UnloadingUnusedAssetsGivesBackWhatNobodyHoldsAndWaitsForTheEngine) {
    StartFramework();
    ASSERT_TRUE(FramesUntil(SystemManager::StartupState::Done));
    auto* assets = system().object().Get<AssetService>();
    auto kept = assets->LoadAsset<engine::Template>("kit", "lamp");
    // The final false keeps this load from being counted as a use, so the note may be unloaded
    // although the test still has its handle.
    auto dropped = assets->LoadAsset<engine::TextAsset>("kit", "note", {}, false);
    Step(5);
    ASSERT_TRUE(kept->IsLoaded());
    ASSERT_TRUE(dropped->IsLoaded());

    auto unloading = system().StartRoutine(system().UnloadUnusedAsset());
    // The release happens inside StartRoutine, before any frame is stepped; the frames below only
    // let the routine wait for the engine to finish.
    EXPECT_FALSE(dropped->IsLoaded()) << "nobody counted it";
    EXPECT_TRUE(kept->IsLoaded()) << "the cache holds it";
    for (int i = 0; i < 20 && unloading.IsRunning(); ++i) Step();
    EXPECT_FALSE(unloading.IsRunning());
    EXPECT_FALSE(assets->AssetUnloading());

    unloading = system().StartRoutine(system().UnloadUnusedAsset(true));
    EXPECT_FALSE(kept->isAlive) << "the caches were cleared too";
    for (int i = 0; i < 20 && unloading.IsRunning(); ++i) Step();
    EXPECT_FALSE(unloading.IsRunning());
}

TEST_F(SystemManagerTest, UnloadingEveryAssetClosesEveryBundle) {
    StartFramework();
    ASSERT_TRUE(FramesUntil(SystemManager::StartupState::Done));
    auto* assets = system().object().Get<AssetService>();
    // Only "prefab/util" is asked for, and "kit" is found open along with it, so closing has to
    // reach both.
    assets->LoadAssetBundle("prefab/util", {});
    Step(5);
    ASSERT_EQ(BundleCount("kit"), 1);
    Services::UnloadAllAssetService();
    EXPECT_EQ(BundleCount("prefab/util"), 0);
    EXPECT_EQ(BundleCount("kit"), 0);
}

TEST_F(SystemManagerTest, WithoutAnAssetServiceTheAssetCleanUpsDoNothing) {
    auto& system = Start();
    // The fake in the asset slot never registers an IAssetService, so the routine finds nothing to
    // clean and ends within this call.
    auto unloading = system.StartRoutine(system.UnloadUnusedAsset(true));
    EXPECT_FALSE(unloading.IsRunning());
    Services::UnloadAllAssetService();
}

TEST_F(SystemManagerTest, AServiceThatFailsToStartEndsTheStartUpThere) {
    test::ExpectErrors errors;
    auto& system = Start(true);
    // Five frames are enough for a whole start-up with these fakes, so entries missing after six
    // mean that it stopped, not that it is late.
    Frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"ticker added", "assets added"}));
    EXPECT_EQ(system.startupState(), SystemManager::StartupState::Failed);
    EXPECT_EQ(Services::GetService<IEventService>(), nullptr);
    // One failure gives two errors in this order: the exception the service threw, then the
    // start-up's own message naming the service.
    ASSERT_EQ(errors.messages.size(), 2u);
    EXPECT_NE(errors.messages[0].find("assets broke"), std::string::npos);
    EXPECT_NE(errors.messages[1].find("asset service did not start"), std::string::npos);
}

TEST_F(SystemManagerTest, MainThreadTasksRunOnceInTheNextFrameAndAFailureSparesTheRest) {
    auto& system = Start();
    std::vector<std::string> ran;
    // Joined at once, so the worker's task is in the queue before the others and the expected
    // order is fixed.
    std::thread([&] { system.AddTaskInMainThread([&] { ran.push_back("from a worker"); }); }).join();
    auto twice = [&] { ran.push_back("twice"); };
    system.AddTaskInMainThread(twice);
    system.AddTaskInMainThread(twice);
    system.AddTaskInMainThread([] { throw std::runtime_error("a task broke"); });
    system.AddTaskInMainThread([&] {
        ran.push_back("outer");
        // A task added while tasks are running waits for the following frame. It is therefore
        // missing from the list after one frame and present later.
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
        // The exception has to be caught within the lambda, since one that leaves a thread's
        // function ends the program. Joining before `ran` is read again keeps the plain int free
        // of a race.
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
    // The client clock now stands at 5002.5. The server time keeps its distance of 4000 from it
    // and moves by the same 2.5 seconds, from 1000 to 1002.5.
    EXPECT_DOUBLE_EQ(system.GetCurrentServerTime(), 1002.5);
    EXPECT_DOUBLE_EQ(system.CurrentTimeMillis(), system.GetCurrentClientTime() * 1000);
}

TEST_F(SystemManagerTest, SetResolutionKeepsTheRawShapeWithTheCamerasOffForTheChange) {
    engine::Input().screenSize = {1920, 1080};
    auto& system = Start();
    auto& camera = world.CreateObject("camera").Add<engine::Camera>();
    std::vector<std::string> set;
    // Stands in for the screen: it notes the camera's state at the moment of the change, then
    // stores the new size so that the next request is compared with it.
    SystemManager::ScreenResolutionSetter = [&](int width, int height, bool fullScreen) {
        set.push_back(fmt::format("{}x{}{} camera {}", width, height, fullScreen ? " full" : "",
                                  camera.enabled() ? "on" : "off"));
        engine::Input().screenSize = {width, height};
    };
    system.SetResolution(1920);  // the width it has
    system.SetResolution(1280);
    Frames(3);
    EXPECT_TRUE(camera.enabled()) << "on again after the change";
    system.SetResolution(1850);  // near the raw width: the raw resolution
    Frames(3);
    system.SetResolution(1280);
    Frames(3);
    system.SetRawResolution();
    Frames(3);
    // Five requests give four changes, because asking for the present width does nothing. The
    // height follows the raw shape: 1280 * 1080 / 1920 = 720.
    EXPECT_EQ(set, (std::vector<std::string>{"1280x720 full camera off", "1920x1080 full camera off",
                                             "1280x720 full camera off", "1920x1080 full camera off"}));
    // The setter is static and refers to locals of this test, so it must be cleared before they go
    // out of scope.
    SystemManager::ScreenResolutionSetter = nullptr;
}

TEST_F(SystemManagerTest, TheFrameCapReachesThePlatformAndFallsBackTwoSecondsAfterTheLastCallForSpeed) {
    int platformRate = platform::TargetFrameRate();
    FrameRate::Connect(platform::TargetFrameRate, platform::SetTargetFrameRate);
    auto& system = Start();
    world.clock().timeScale = 0;  // a paused game lowers the cap all the same
    system.ExecuteHighFps();
    EXPECT_EQ(FrameRate::Target(), 60);
    Frames(60);
    system.ExecuteHighFps();
    Frames(100);
    // The second call restarted the wait: 160 frames have passed since the first call but only 100
    // since the second, and the cap still holds. After 125 it has fallen.
    EXPECT_EQ(FrameRate::Target(), 60);
    Frames(25);
    EXPECT_EQ(FrameRate::Target(), 30);
    EXPECT_EQ(platform::TargetFrameRate(), 30);
    system.ExecuteHighFps();
    EXPECT_EQ(platform::TargetFrameRate(), 60);
    // Disconnected before the platform's rate is restored; otherwise the SetTarget(-1) in TearDown
    // would still reach the platform and overwrite it.
    FrameRate::Connect({}, {});
    platform::SetTargetFrameRate(platformRate);
}

}  // namespace
