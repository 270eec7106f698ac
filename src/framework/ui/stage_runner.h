#pragma once
// The stage runner switches from the current stage (one screen of the game)
// to a new one, one switch at a time: it hides the switch behind the game's
// transition when that is enabled, loads the new scene, makes the new stage
// from the stage template, loads its content, makes it ready to be drawn over
// a few frames (see ready_to_show.h), shows it, and releases the old
// stage; a little later it asks for unused assets to be unloaded. A switch
// asked for while another runs waits for it.

#include "engine/scene/signal.h"
#include "framework/core/scene_loader.h"
#include "framework/core/services.h"
#include "framework/ui/ui_assets.h"

#include <functional>
#include <memory>
#include <stack>
#include <string>

namespace framework::ui {

class BaseStage;

NAMED_ENUM(STAGE_STEP, int, STAGE_STEP_INIT, STAGE_STEP_START, STAGE_STEP_LOAD_SCENE, STAGE_STEP_LOAD_CONTENT,
           STAGE_STEP_END, STAGE_STEP_HIDE)

struct StageDescriptor {
    int32_t SceneId = 0;
    std::string SceneName;
};

struct StageLoadParams {
    const engine::ComponentClass* StageType = nullptr;
    bool BNeedSceneLoad = false;
    std::string SceneName;
};

// What the runner needs of a stage.
class IStage {
public:
    virtual ~IStage() = default;
    virtual bool Stage_Loaded() const = 0;
    virtual void BindLuaType(std::string_view sceneName) = 0;
    virtual void Initialize() = 0;
    virtual void Enter() = 0;
    virtual void Leave() = 0;
    virtual engine::Routine LoadStage() = 0;
    virtual void setEventEnable(bool enable) = 0;
    virtual void Release() = 0;
    virtual float UnloadDelay() const = 0;
};

// The game's transition; the runner reports steps to it and waits for it only while it is enabled.
class ITransition {
public:
    using TransitionHandler = std::function<void(STAGE_STEP step)>;

    virtual ~ITransition() = default;
    virtual bool IsPrepared() const = 0;
    virtual void IsPrepared(bool prepared) = 0;
    // Whether the transition's own templates have all come.
    virtual bool Loaded() const = 0;
    virtual void Loaded(bool loaded) = 0;
    virtual bool Enable() const = 0;
    virtual void Enable(bool on) = 0;
    // The text the cover screen shows.
    virtual const std::string& txtContent() const = 0;
    virtual void txtContent(std::string text) = 0;
    // Whether the cover screen's animations run on real time, through a pause.
    virtual bool OnlyNeedRealyTime() const = 0;
    virtual void OnlyNeedRealyTime(bool realTime) = 0;
    virtual float ShowAnimTime() const = 0;
    // Hears every step reported and the hiding; subscribed while the connection lives.
    [[nodiscard]] virtual engine::Connection EventRaise(TransitionHandler handler) = 0;
    virtual engine::Routine Initialize() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void NotifyStageStep(STAGE_STEP step) = 0;
};

struct CreateStageProgressChangeEventArgs {
    float Progress = 0;
    IStage* State = nullptr;
};
struct StageChangeEventArgs {
    BaseStage* GameStage = nullptr;
};

class IStageRunner : public IService {
public:
    using StageCallback = std::function<void(BaseStage& stage)>;
    virtual IStage* CurrentStage() const = 0;
    virtual void ShowStage(const engine::ComponentClass& stageType, std::string sceneName, bool needloadScene,
                           StageCallback addStageCallBack) = 0;
    virtual void ReleaseGameStage() = 0;
    // Offered to the game; the runner raises neither.
    engine::Signal<const CreateStageProgressChangeEventArgs&> CreateStageProgressChange;
    engine::Signal<const StageChangeEventArgs&> StageChange;
};

class StageRunner : public ServiceBehaviour, public IStageRunner {
    COMPONENT(StageRunner, ServiceBehaviour)

public:
    static constexpr std::string_view kStageTemplateBundle = "prefabs";
    static constexpr std::string_view kStageTemplateName = "StageObject";

    IStage* CurrentStage() const override;
    void ShowStage(const engine::ComponentClass& stageType, std::string sceneName, bool needloadScene,
                   StageCallback addStageCallBack) override;
    void ReleaseGameStage() override;
    void PushStage();
    void PopStage();
    void ClearSavedStage();
    // A fresh instance of the stage template, or null without one.
    engine::Object* CreateStageObject();
    bool loading() const { return loading_; }

    std::shared_ptr<ITransition> Transition;
    std::function<void(const engine::ComponentClass& stageType, const std::string& sceneName)>
        StageBegunLoadCallback;
    std::function<void(IStage& stage)> StageEnterCallBack;
    std::function<void(IStage& stage)> StageLeaveCallBack;

    static constexpr std::string_view kUnloadTaskName = "StageRunner.DelayRequestUnload";

protected:
    engine::Routine BindService() override;

private:
    engine::Routine Switch(StageLoadParams params, bool needloadScene, StageCallback addStageCallBack);
    engine::Routine SwitchSteps(StageLoadParams params, bool needloadScene, StageCallback addStageCallBack);
    engine::Routine DelayUnload(float delay);
    void Report(STAGE_STEP step);
    bool TransitionOn() const { return Transition && Transition->Enable(); }

    std::stack<StageLoadParams> stageStack_;
    StageLoadParams currentParams_;
    engine::Ref<BaseStage> currentStage_;
    TemplatePtr stageTemplate_;
    bool loading_ = false;
};

// Whether the game's stage runner is switching stages: a cover that hides before the new stage
// shows would uncover it half made.
bool StageSwitchRunning();

}  // namespace framework::ui
