#pragma once
// The base of every stage, one screen of the game. A stage is a panel on its
// own object with three roots: "UIList" for screen panels, "PopList" for
// pop-ups and "StageScene" for world objects. It owns a panel manager, a
// pop-up manager, services of its own and a sequential pop-up opener. The
// game's stages override buildWorld and buildUI.

#include "framework/assets/resource_util.h"
#include "framework/ui/pop_layout_stack.h"
#include "framework/ui/pop_manager.h"
#include "framework/ui/stage_runner.h"
#include "framework/ui/ui_panel.h"

#include <map>
#include <memory>
#include <typeindex>

namespace framework::ui {

class BaseStage : public UIPanel, public IStage {
    COMPONENT(BaseStage, UIPanel)

public:
    static constexpr std::string_view kUIList = "UIList";
    static constexpr std::string_view kPopList = "PopList";
    static constexpr std::string_view kStageScene = "StageScene";

    // The duration of the last stage load in milliseconds.
    static inline int32_t Time_LoadStage = 0;

    PanelManager PanelMgr;
    std::unique_ptr<PopManager> PopMgr = std::make_unique<PopManager>();

    engine::Object* UIList() const { return uiList_.get(); }
    engine::Object* PopList() const { return popList_.get(); }
    engine::Object* StageScene() const { return stageScene_.get(); }
    PopLayoutStackMgr* popOpener() const { return popOpener_.get(); }

    // IStage
    bool Stage_Loaded() const override { return stageLoaded_; }
    void BindLuaType(std::string_view /*sceneName*/) override {}
    void Initialize() override;
    void Enter() override {}
    void Leave() override {}
    engine::Routine LoadStage() override;
    void setEventEnable(bool enable) override;
    void Release() override;
    float UnloadDelay() const override { return 2; }

    // Binds the canvases of both roots to the current camera.
    virtual void InitCameraCanvas();

    void AddService(std::type_index key, IService& service) { services_[key] = &service; }
    IService* GetService(std::type_index key) const;
    template <class T>
    T* GetService() const {
        return dynamic_cast<T*>(GetService(typeid(T)));
    }

    template <class T>
    T* AddPanel(const PanelDescriptor* panelDesc) {
        return PanelMgr.AddPanel<T>(panelDesc);
    }
    std::shared_ptr<PopLayout> ShowDialog(const engine::ComponentClass& panelType,
                                          const PanelDescriptor* panelDesc, bool mode, bool isNeedBlur,
                                          bool isNeedAlpha, bool hideWhenNewDialog);

    // Loads an asset into the stage's release list; the load is always cacheable.
    template <class T>
    std::shared_ptr<LoadedAsset> LoadAssetToStage(std::string_view bundlePath, std::string_view assetName,
                                                  AssetLoadCallback<T> callback, bool /*cache*/ = true) {
        return ResourceUtil::LoadAssetToReleaseList<T>(bundlePath, assetName, std::move(callback), this);
    }
    // Takes the asset off the stage's list and gives its reference back.
    void releaseAssetFromStage(const std::shared_ptr<LoadedAsset>& asset);
    void ReleaseBundleFromStage(std::string_view bundlePath);

    static void HideByCanvasGroup(engine::Object& object);
    static void ShowByCanvasGroup(engine::Object& object);
    void HideStageUIListAndScene();
    void ShowStageUIListAndScene();

protected:
    virtual engine::Routine buildWorld();
    virtual engine::Routine buildUI();
    engine::Routine OnLoadRes() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Object> uiList_;
    engine::Ref<engine::Object> popList_;
    engine::Ref<engine::Object> stageScene_;
    engine::Ref<PopLayoutStackMgr> popOpener_;
    std::map<std::type_index, IService*> services_;
    bool stageLoaded_ = false;
};

}  // namespace framework::ui
