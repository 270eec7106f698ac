/*
 * Brings the services up one after another, then does the system object's per-frame work.
 * StartGame polls for the bundles and awaits Initialize, which hands each service slot to BringUp;
 * startupState_ carries a failure back through them. Each Update runs the tasks queued by other
 * threads and then checks the frame cap, and LateUpdate drains the expensive tasks. The task list
 * and the server clock have a mutex each because other threads reach them, while the expensive
 * tasks belong to the main thread. Routines that wait a frame hold engine::Ref handles and test
 * them again before touching the objects.
 */
#include "framework/core/system_manager.h"

#include "actions/action_ticker.h"
#include "engine/input/input_events.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/assets/asset_service.h"
#include "framework/core/event_manager.h"
#include "framework/core/frame_rate.h"
#include "framework/core/scene_loader.h"
#include "framework/ui/camera_manager.h"
#include "framework/ui/pop_manager.h"
#include "framework/ui/stage_runner.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <stdexcept>

namespace framework {
namespace {

// Gives Add the signature of an AddService slot: the concrete service is created on the system
// object and handed back as its base, which is how BringUp waits for it.
template <class Service>
ServiceBehaviour& AddTo(engine::Object& system) {
    return system.Add<Service>();
}

// The bundles can be read once the package's manifest is in its folder.
bool BundlesReadable() {
    // With an error_code a missing folder gives false instead of an exception, which matters
    // because StartGame polls this every frame until it holds.
    std::error_code ignored;
    return std::filesystem::is_regular_file(AssetBundleManager::Folders().builtIn / "AssetDatabase.manifest",
                                            ignored);
}

StartupServices FrameworkServices() {
    StartupServices services;
    services.bundleCacheReady = BundlesReadable;
    // This slot returns nothing, so start-up has no service to wait for and goes straight on.
    services.addActionTicker = [](engine::Object& system) { system.Add<actions::ZuvActionBehaviour>(); };
    services.addAssetService = AddTo<AssetService>;
    services.addSceneLoader = AddTo<SceneLoader>;
    services.addEventManager = AddTo<EventManager>;
    services.addCameraManager = AddTo<ui::ZuvCameraManager>;
    services.addStageRunner = AddTo<ui::StageRunner>;
    return services;
}

}  // namespace

SystemManager::SystemManager()
    : startup(FrameworkServices()), popManager_(std::make_unique<ui::PopManager>()) {
    // A later manager replaces an earlier one here. The destructor clears the pointer only when it
    // is still its own, so destroying the older one leaves the newer registered.
    instance_ = this;
}

SystemManager::~SystemManager() {
    if (instance_ == this) instance_ = nullptr;
}

SystemManager* SystemManager::getInstance() { return instance_; }

// ---- Stages ----

void SystemManager::showStage(const engine::ComponentClass& stageType, std::string sceneName,
                              bool needLoadScene, StageCallback addStageCallBack) {
    if (auto* runner = Services::GetService<ui::IStageRunner>()) {
        runner->ShowStage(stageType, std::move(sceneName), needLoadScene, std::move(addStageCallBack));
    } else {
        engine::log::Error("stage {} asked for before the stage runner started", stageType.name);
    }
    // Reports the request, not a finished switch, and so runs even when no runner was there to
    // take it.
    if (instance_) instance_->StageShownNotify(stageType.name);
}

ui::IStage* SystemManager::GetStage() {
    auto* runner = Services::GetService<ui::IStageRunner>();
    return runner ? runner->CurrentStage() : nullptr;
}

// Until this has run the id equals that of no thread, so IsInMainThead answers false and
// PostExpensiveTask throws.
void SystemManager::OnCreate() { ID_MainThread = std::this_thread::get_id(); }

void SystemManager::OnStart() { StartRoutine(StartGame()); }

// ---- Start-up ----

engine::Routine SystemManager::StartGame() {
    startupState_ = StartupState::WaitingForBundles;
    while (startup.bundleCacheReady && !startup.bundleCacheReady()) co_await engine::NextFrame();
    startupState_ = StartupState::Initializing;
    co_await Initialize();
    // BringUp may have set Failed during the wait; only an untouched Initializing becomes Done.
    if (startupState_ == StartupState::Initializing) startupState_ = StartupState::Done;
}

engine::Routine SystemManager::Initialize() {
    if (startup.addActionTicker) startup.addActionTicker(object());
    // The steps point at the slots of `startup` instead of copying them, so a slot is read when
    // its turn comes and the loop can recognise the stage runner by address. The order of the
    // table is the order of start-up.
    const StartupStep steps[] = {
        {"asset service", &startup.addAssetService}, {"scene loader", &startup.addSceneLoader},
        {"event manager", &startup.addEventManager}, {"camera manager", &startup.addCameraManager},
        {"stage runner", &startup.addStageRunner},
    };
    for (const StartupStep& step : steps) {
        // Runs even if the stage runner's slot is empty, but not when an earlier service has
        // failed.
        if (step.add == &startup.addStageRunner) InitRawResolution();
        co_await BringUp(step);
        if (startupState_ == StartupState::Failed) co_return;
    }
}

engine::Routine SystemManager::BringUp(StartupStep step) {
    if (!*step.add) {
        engine::log::Info("start-up: this build has no {} yet", step.name);
        co_return;
    }
    // The service can be destroyed while its Initialize is awaited. The Ref then turns empty, and
    // the test below counts that as a failed start, just like an Initialize that ended without
    // success.
    engine::Ref<ServiceBehaviour> service(&(*step.add)(object()));
    // The service runs its own start-up, so destroying it stops that too.
    co_await service->StartRoutine(service->Initialize());
    if (!service || !service->initialized()) {
        startupState_ = StartupState::Failed;
        engine::log::Error("start-up stopped: the {} did not start", step.name);
    }
}

// ---- Assets ----

engine::Routine SystemManager::UnloadUnusedAsset(bool ccache) {
    auto* assets = Services::GetService<IAssetService>();
    if (!assets) co_return;
    // The interface pointer cannot tell whether its service still exists, so the Ref watches the
    // same object as a component. After every wait `alive` must be tested before `assets` is used,
    // also in the polling loop at the end.
    engine::Ref<engine::Component> alive(dynamic_cast<engine::Component*>(assets));
    assets->UnloadUnusedLoadedAsset();
    if (ccache) assets->ClearCacheAssets();
    // Released handles settle for a frame on either side of the collection point.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    if (!alive) co_return;
    assets->RequestUnloadEngineUnusedAsset();
    while (alive && assets->AssetUnloading()) co_await engine::NextFrame();
}

// ---- Per-frame steps ----

void SystemManager::Update() {
    // Tasks come first, so one that calls ExecuteHighFps renews the high rate before the idle
    // check of the same frame.
    RunMainThreadTasks();
    LowerFrameRateWhenIdle();
}

void SystemManager::LateUpdate() { expensiveTasks_.LateUpdate(); }

// ---- Main-thread channel ----

SystemManager::TaskId SystemManager::AddTaskInMainThread(std::function<void()> task) {
    std::lock_guard guard(taskLock_);
    // The id is taken under the same lock as the insertion, so ids are unique and rise in queue
    // order, starting at 1.
    TaskId id = nextTaskId_++;
    TaskInMainThread.push_back({id, std::move(task)});
    return id;
}

void SystemManager::RemoveTaskInMainThread(TaskId task) {
    std::lock_guard guard(taskLock_);
    // Looks only at the waiting list. Once RunMainThreadTasks has moved a batch out, its ids are
    // no longer found and the call changes nothing.
    std::erase_if(TaskInMainThread, [task](const MainThreadTask& t) { return t.id == task; });
}

void SystemManager::RunMainThreadTasks() {
    std::vector<MainThreadTask> batch;
    {
        // The lock covers just the hand-over. The tasks run without it, so they may call
        // AddTaskInMainThread or RemoveTaskInMainThread themselves; with the lock held that would
        // deadlock, as std::mutex is not recursive.
        std::lock_guard guard(taskLock_);
        batch = std::move(TaskInMainThread);
        // A moved-from vector has no promised content, so it is emptied explicitly.
        TaskInMainThread.clear();
    }
    // A task that fails is logged and the rest of the batch still runs; tasks
    // added meanwhile wait for the next frame.
    for (auto& entry : batch) {
        if (entry.task) engine::World::Guard("main-thread task", entry.task);
    }
}

bool SystemManager::IsInMainThead() {
    return instance_ && std::this_thread::get_id() == instance_->ID_MainThread;
}

void SystemManager::PostExpensiveTask(engine::Ref<engine::Object> lifecircleObj, std::string taskName,
                                      std::function<void()> taskAction, int priority) {
    // The queue has no lock of its own, so this check is what keeps other threads out of it.
    if (std::this_thread::get_id() != ID_MainThread)
        throw std::logic_error("PostExpensiveTask(" + taskName + ") called off the main thread");
    expensiveTasks_.PostTask(std::move(lifecircleObj), std::move(taskName), std::move(taskAction), priority);
}

// ---- Clocks ----

void SystemManager::SyncServerTime(double serverSeconds) {
    // The clock is read before locking, and the two values are stored together so that a reader
    // never pairs a new server time with an old client time.
    double now = GetCurrentClientTime();
    std::lock_guard guard(clockLock_);
    syncServerSeconds = serverSeconds;
    syncClientSeconds = now;
}

double SystemManager::GetCurrentServerTime() const {
    double now = GetCurrentClientTime();
    std::lock_guard guard(clockLock_);
    // A negative value marks that no synchronisation has happened. After one with server time 1000
    // at client time 400, a call at client time 430 gives 1030.
    if (syncServerSeconds < 0) return 0;
    return syncServerSeconds + (now - syncClientSeconds);
}

double SystemManager::GetCurrentClientTime() const {
    double utc = world().clock().WallNow();
    // The whole seconds serve only to look up the zone offset in force at that moment; the
    // fraction stays in `utc`. At UTC+8 the result is 28800 ahead of UTC. localtime_r fills the
    // caller's own struct, so threads share no buffer.
    std::time_t whole = std::time_t(utc);
    std::tm local{};
    localtime_r(&whole, &local);
    return utc + double(local.tm_gmtoff);
}

// ---- Screen ----

void SystemManager::InitRawResolution() {
    // Zero means not recorded yet, so a call made while the screen size is still 0 leaves the next
    // call free to try again.
    if (rawWidth_ != 0) return;
    glm::ivec2 size = engine::Input().screenSize;
    rawWidth_ = std::max(size.x, size.y);
    rawHeight_ = std::min(size.x, size.y);
}

void SystemManager::SetResolution(int width) {
    if (width == engine::Input().screenSize.x) return;
    if (!ScreenResolutionSetter) {
        engine::log::Info("the screen cannot be set to {} pixels wide here", width);
        return;
    }
    StartRoutine(ChangeResolution(width));
}

engine::Routine SystemManager::ChangeResolution(int width) {
    InitRawResolution();
    // Without a raw size there is no shape to keep, and the division below would be by zero.
    if (rawWidth_ * rawHeight_ == 0) co_return;
    int height = rawHeight_;
    // With a raw size of 1920x1080, 1280 gives 1280x720. A request of 1820 or more, even beyond
    // 1920, ends up as 1920x1080.
    if (width + 100 < rawWidth_) {
        height = int(float(rawHeight_) / float(rawWidth_) * float(width));
    } else {
        width = rawWidth_;
    }
    co_await engine::WaitEndOfFrame();
    // No camera draws into a screen that is changing size.
    std::vector<engine::Ref<engine::Camera>> cameras;
    for (engine::Camera* camera : engine::Camera::SortedCameras(world())) {
        // Held as Refs because a camera may be destroyed during the wait below; those are skipped
        // when the rest are switched on again.
        cameras.emplace_back(camera);
        camera->SetEnabled(false);
    }
    // Tested again after the wait, since the setter is a shared static that may have been replaced
    // since SetResolution looked.
    if (ScreenResolutionSetter) ScreenResolutionSetter(width, height, true);
    co_await engine::WaitEndOfFrame();
    for (auto& camera : cameras) {
        if (camera) camera->SetEnabled(true);
    }
}

// ---- Frame cap ----

void SystemManager::ExecuteHighFps() {
    // Each call restarts the idle period, while the target is touched only when it differs.
    highFpsStartTime = world().clock().realTime;
    highFps_ = true;
    if (FrameRate::Target() != highFrameRate) FrameRate::SetTarget(highFrameRate);
}

void SystemManager::LowerFrameRateWhenIdle() {
    // With the default of 2 seconds, a call at 10.0 keeps the high rate until the first frame at
    // 12.0 or later. Clearing highFps_ makes the drop happen once, so a target set elsewhere
    // afterwards is left alone.
    if (!highFps_ || world().clock().realTime - highFpsStartTime < keepHighFpsTimeLen) return;
    highFps_ = false;
    if (FrameRate::Target() != lowFrameRate) FrameRate::SetTarget(lowFrameRate);
}

DEFINE_COMPONENT(SystemManager);

}  // namespace framework
