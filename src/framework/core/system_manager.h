#pragma once
// The process-wide system component. It sits on the application's object,
// which lives across scenes, and:
//
//   - brings the framework's services up in a fixed order when it starts;
//   - runs the one channel by which other threads hand work to the main
//     thread, once per frame;
//   - owns the expensive-task queue and runs it after every frame;
//   - keeps a server-synchronised clock, the raw screen resolution and the
//     frame cap's high and low rates.
//
// The game's own system class derives from it; its start-up routine runs
// the base Initialize first.

#include "framework/core/services.h"
#include "framework/core/task_queue.h"
#include "framework/core/zuv_behaviour.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace framework::ui {
class PopManager;
class PopLayout;
class IStage;
class BaseStage;
}  // namespace framework::ui

namespace framework {

// What start-up adds, in order. Each service is added to the system object and
// awaited (its Initialize runs to its end) before the next is added; a service
// whose Initialize fails stops the start-up there. A service of the framework
// that this build does not have yet has an empty slot, which start-up reports
// and passes over.
struct StartupServices {
    using AddService = std::function<ServiceBehaviour&(engine::Object& systemObject)>;

    // Whether the asset bundles can be read; start-up waits until they can,
    // with no time limit. The framework's asks for the package's manifest.
    // Empty: always ready.
    std::function<bool()> bundleCacheReady;
    // The action ticker; added first and not awaited.
    std::function<void(engine::Object& systemObject)> addActionTicker;
    AddService addAssetService;
    AddService addSceneLoader;
    AddService addEventManager;
    AddService addCameraManager;
    // Added after the raw resolution has been recorded.
    AddService addStageRunner;
};

class SystemManager : public ZuvBehaviour {
    COMPONENT(SystemManager, ZuvBehaviour)

public:
    enum class StartupState { NotStarted, WaitingForBundles, Initializing, Done, Failed };

    SystemManager();
    ~SystemManager() override;

    // The system manager made last, or null.
    static SystemManager* getInstance();

    // ---- Start-up ----
    // Filled with the framework's services; the game may change it before the first frame.
    StartupServices startup;
    StartupState startupState() const { return startupState_; }

    // ---- Main-thread channel (any thread) ----
    using TaskId = uint64_t;
    // Runs `task` once, in the next per-frame step on the main thread.
    TaskId AddTaskInMainThread(std::function<void()> task);
    // Takes back a task that has not run yet.
    void RemoveTaskInMainThread(TaskId task);
    // True on the thread on which the system manager was created.
    static bool IsInMainThead();
    std::thread::id ID_MainThread;

    // ---- Expensive tasks (main thread only) ----
    // Throws std::logic_error when called from another thread.
    void PostExpensiveTask(engine::Ref<engine::Object> lifecircleObj, std::string taskName,
                           std::function<void()> taskAction, int priority);
    TaskQueue& expensiveTasks() { return expensiveTasks_; }

    // ---- Stages and system dialogs (main thread) ----
    // Hands a switch to the stage runner; the switch itself runs over the next frames.
    using StageCallback = std::function<void(ui::BaseStage& stage)>;
    static void showStage(const engine::ComponentClass& stageType, std::string sceneName, bool needLoadScene,
                          StageCallback addStageCallBack = {});
    template <class T>
    static void showStage(std::string sceneName, bool needLoadScene, StageCallback addStageCallBack = {}) {
        showStage(T::StaticClass(), std::move(sceneName), needLoadScene, std::move(addStageCallBack));
    }
    // The stage runner's current stage; null without a runner or a stage.
    static ui::IStage* GetStage();
    // The system-level pop-up manager: system dialogs stack on it above every stage.
    ui::PopManager& PopManager() { return *popManager_; }
    // Shows panel T as a pop-up on the system-level manager (defined with the pop-ups).
    template <class T>
    std::shared_ptr<ui::PopLayout> ShowDialog(bool mode);

    // Called when a stage has been asked for; empty here.
    virtual void StageShownNotify(std::string_view /*stageType*/) {}

    // ---- Assets ----
    // Releases the loaded assets nobody holds (and, with `ccache`, the asset
    // caches), then has the engine drop unused assets and ends when it has.
    // Does nothing without an asset service.
    virtual engine::Routine UnloadUnusedAsset(bool ccache = false);

    // ---- Clocks (any thread) ----
    void SyncServerTime(double serverSeconds);
    // 0 until the first synchronisation.
    double GetCurrentServerTime() const;
    // Local date and time as seconds since 1970, the time-zone offset included.
    double GetCurrentClientTime() const;
    double CurrentTimeMillis() const { return GetCurrentClientTime() * 1000; }

    // ---- Screen ----
    // Records the screen size once, the longer side as the width.
    void InitRawResolution();
    int rawWidth() const { return rawWidth_; }
    int rawHeight() const { return rawHeight_; }
    // Changes the screen to `width` wide, keeping the raw shape; a width
    // within 100 pixels of the raw width restores the raw resolution. The
    // cameras are off for the frame of the change. Nothing happens when the
    // screen is that wide already or no resolution setter is connected.
    void SetResolution(int width);
    void SetRawResolution() { SetResolution(rawWidth_); }
    // Connected by the program: sets the screen to width x height, full screen or not.
    static inline std::function<void(int width, int height, bool fullScreen)> ScreenResolutionSetter;

    // ---- Frame cap ----
    // Raises the cap to the high rate; it falls back to the low rate once
    // keepHighFpsTimeLen seconds of real time pass without another call. A
    // game may keep its own policy by overriding both steps.
    virtual void ExecuteHighFps();
    int highFrameRate = 60;
    int lowFrameRate = 30;
    double keepHighFpsTimeLen = 2;

protected:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void LateUpdate() override;

    virtual engine::Routine StartGame();
    virtual engine::Routine Initialize();
    // Each frame after the main-thread tasks: drops the cap once idle.
    virtual void LowerFrameRateWhenIdle();

private:
    struct MainThreadTask {
        TaskId id;
        std::function<void()> task;
    };
    struct StartupStep {
        std::string_view name;
        const StartupServices::AddService* add;
    };

    void RunMainThreadTasks();
    engine::Routine BringUp(StartupStep step);
    engine::Routine ChangeResolution(int width);

    static inline SystemManager* instance_ = nullptr;
    TaskQueue expensiveTasks_;
    std::unique_ptr<ui::PopManager> popManager_;
    StartupState startupState_ = StartupState::NotStarted;

    std::mutex taskLock_;
    std::vector<MainThreadTask> TaskInMainThread;
    TaskId nextTaskId_ = 1;

    mutable std::mutex clockLock_;
    double syncServerSeconds = -1;
    double syncClientSeconds = 0;

    int rawWidth_ = 0;
    int rawHeight_ = 0;

    double highFpsStartTime = 0;
    bool highFps_ = false;
};

}  // namespace framework
