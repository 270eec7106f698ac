#include "framework/ui/stage_runner.h"

#include "engine/assets/asset_library.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "framework/assets/asset_bundle_manager.h"
#include "framework/assets/asset_service.h"
#include "framework/core/engine_coroutine.h"
#include "framework/core/system_manager.h"
#include "framework/ui/base_stage.h"
#include "framework/ui/ready_to_show.h"

namespace framework::ui {
namespace {

// What no one holds any longer is let go of, and the libraries forget the assets they made;
// whoever still holds one keeps it. Bundles idle for the last stages close.
void ForgetCachedAssets(engine::World& world) {
    if (auto* assets = Services::GetService<IAssetService>()) assets->UnloadUnusedLoadedAsset();
    ForgetLibraryCaches(world);
    AssetBundleManager::CloseIdleBundles();
}

}  // namespace

// ---- StageRunner ----

engine::Routine StageRunner::BindService() {
    Services::AddService<IStageRunner>(*this);
    // A build without the stage template (a tool, a test of other services) runs no stages.
    if (!UiAssets::HasBundle(kStageTemplateBundle)) {
        engine::log::Warning("no stage template: the bundle '{}' is missing", kStageTemplateBundle);
        co_return;
    }
    bool done = false;
    UiAssets::LoadTemplate(kStageTemplateBundle, kStageTemplateName,
                           [this, &done](TemplatePtr source) {
                               stageTemplate_ = std::move(source);
                               done = true;
                           },
                           {engine::Ref<engine::Tracked>(this), this});
    while (!done) co_await engine::NextFrame();
    if (!stageTemplate_)
        engine::log::Warning("the stage template '{}|{}' is missing", kStageTemplateBundle,
                             kStageTemplateName);
}

IStage* StageRunner::CurrentStage() const { return currentStage_.get(); }

void StageRunner::ShowStage(const engine::ComponentClass& stageType, std::string sceneName,
                            bool needloadScene, StageCallback addStageCallBack) {
    // The scene under a saved stage will have been replaced by the time it is popped.
    if (!stageStack_.empty() && needloadScene) stageStack_.top().BNeedSceneLoad = true;
    currentParams_ = {&stageType, false, sceneName};
    Report(STAGE_STEP::STAGE_STEP_INIT);
    EngineCoroutine::StartCoroutine(*this,
                                    Switch(currentParams_, needloadScene, std::move(addStageCallBack)));
}

void StageRunner::Report(STAGE_STEP step) {
    if (TransitionOn()) Transition->NotifyStageStep(step);
}

engine::Routine StageRunner::Switch(StageLoadParams params, bool needloadScene,
                                    StageCallback addStageCallBack) {
    while (loading_) co_await engine::NextFrame();
    loading_ = true;
    // A stage that fails while it loads must not leave every later switch waiting.
    try {
        co_await SwitchSteps(params, needloadScene, std::move(addStageCallBack));
    } catch (const std::exception& e) {
        engine::log::Error("the switch to the scene '{}' failed: {}", params.SceneName, e.what());
    }
    loading_ = false;
}

engine::Routine StageRunner::SwitchSteps(StageLoadParams params, bool needloadScene,
                                         StageCallback addStageCallBack) {
    while (TransitionOn() && !Transition->IsPrepared()) co_await engine::NextFrame();

    if (BaseStage* leaving = currentStage_.get()) {
        if (StageLeaveCallBack) StageLeaveCallBack(*leaving);
        leaving->Leave();
        leaving->setEventEnable(false);
        leaving->UnRegisterFromObjectRegistor();
    }
    engine::Ref<BaseStage> lastStage = currentStage_;
    if (StageBegunLoadCallback) StageBegunLoadCallback(*params.StageType, params.SceneName);

    if (needloadScene) {
        Report(STAGE_STEP::STAGE_STEP_START);
        if (Transition && Transition->ShowAnimTime() > 0)
            co_await EngineCoroutine::WaitForSeconds(Transition->ShowAnimTime());
        if (BaseStage* old = currentStage_.get()) {
            old->Release();
            currentStage_.Reset();
            world().DestroyNow(*old);
        }
        co_await engine::NextFrame();
        // What only the old stage showed leaves the card before the new stage's pictures come,
        // so that a scene change never holds both screens' pages at once. Now, not a few frames
        // on as the unloading task does: the loading cover holds what it shows itself.
        ForgetCachedAssets(world());
        Report(STAGE_STEP::STAGE_STEP_LOAD_SCENE);
        if (auto* scenes = Services::GetService<ISceneLoad>()) {
            scenes->LoadScene(params.SceneName);
            while (scenes->Loading()) co_await engine::NextFrame();
        } else {
            engine::log::Error("no scene loader for the scene '{}'", params.SceneName);
        }
    }

    BaseStage* stage = nullptr;
    engine::Object* stageObject = CreateStageObject();
    if (stageObject) {
        stageObject->SetName("[Stage] " + params.SceneName);
        if (params.StageType->create && params.StageType->IsA(BaseStage::StaticClass()))
            stage = dynamic_cast<BaseStage*>(&stageObject->Add(*params.StageType));
        if (!stage) {
            engine::log::Error("{} is not a stage", params.StageType->name);
            world().DestroyNow(*stageObject);
        }
    }
    currentStage_.Reset(stage);
    if (stage) {
        engine::Ref<BaseStage> made(stage);
        if (addStageCallBack) addStageCallBack(*stage);
        if (made) made->BindLuaType(params.SceneName);
        if (made) {
            BaseStage::HideByCanvasGroup(made->object());
            made->setEventEnable(false);
        }
        Report(STAGE_STEP::STAGE_STEP_LOAD_CONTENT);
        if (made) co_await made->LoadStage();
        // Hidden still, under the cover: its first frame on show then only draws.
        if (made) co_await MakeReadyToShow(made->object());
        if (made) BaseStage::ShowByCanvasGroup(made->object());
    }
    // Without a scene load the old stage stayed on screen until now.
    if (BaseStage* old = lastStage.get(); old && old != currentStage_.get()) {
        old->Release();
        world().DestroyNow(old->object());
    }
    if (BaseStage* current = currentStage_.get()) {
        if (current->UnloadDelay() >= 0) StartRoutine(DelayUnload(current->UnloadDelay()));
        current->setEventEnable(true);
    }
    Report(STAGE_STEP::STAGE_STEP_END);
    if (BaseStage* current = currentStage_.get()) {
        current->Enter();
        if (StageEnterCallBack && currentStage_) StageEnterCallBack(*currentStage_);
    }
}

engine::Routine StageRunner::DelayUnload(float delay) {
    co_await EngineCoroutine::WaitForSeconds(delay);
    SystemManager* system = SystemManager::getInstance();
    if (!system) co_return;
    system->PostExpensiveTask(
        engine::Ref<engine::Object>(&object()), std::string(kUnloadTaskName),
        [] { UiAssets::UnloadUnusedAssets(); }, 100);
}

engine::Object* StageRunner::CreateStageObject() {
    if (!stageTemplate_) return nullptr;
    engine::Object* made = nullptr;
    engine::World::Guard("the stage template", [&] { made = &world().Instantiate(*stageTemplate_); });
    return made;
}

void StageRunner::ReleaseGameStage() {
    if (BaseStage* stage = currentStage_.get()) {
        stage->Release();
        currentStage_.Reset();
        world().DestroyNow(stage->object());
    }
}

void StageRunner::PushStage() { stageStack_.push(currentParams_); }

void StageRunner::PopStage() {
    if (stageStack_.empty()) return;
    StageLoadParams top = stageStack_.top();
    stageStack_.pop();
    ShowStage(*top.StageType, top.SceneName, top.BNeedSceneLoad, {});
}

void StageRunner::ClearSavedStage() {
    while (!stageStack_.empty()) stageStack_.pop();
}

bool StageSwitchRunning() {
    auto* runner = dynamic_cast<StageRunner*>(Services::GetService<IStageRunner>());
    return runner && runner->loading();
}

DEFINE_COMPONENT(StageRunner);

}  // namespace framework::ui
