#pragma once
// Panels: pieces of UI loaded from a bundle, a stage's screen or the content
// of a pop-up. A panel loads its object template, instantiates it under its
// own object, binds its marked members to the content and runs its loading
// hooks (OnLoadRes, OnLoaded, OnInit) before it reports Loaded and shows the
// content. The panel manager places panels under a stage's "UIList" and keeps
// its one screen panel.

#include "engine/scene/signal.h"
#include "framework/assets/resource_util.h"
#include "framework/ui/ui_assets.h"
#include "framework/ui/ui_behaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace framework::ui {

// A panel by bundle path (kept in lower case) and asset name.
struct PanelDescriptor {
    PanelDescriptor(std::string_view path, std::string name);
    std::string Path;
    std::string Name;
    const engine::ComponentClass* PanelType = nullptr;
};

class UIPanel : public ZuvUIBehaviour {
    COMPONENT(UIPanel, ZuvUIBehaviour)

public:
    using LoadedNotify = std::function<void(UIPanel& panel, engine::Object* content)>;
    static constexpr std::string_view EFFECT_HIDE_TAG = "PopEffectHide";

    bool Loaded = false;
    bool HasDisposed = false;
    bool VisiableOnLoaded = true;
    std::function<void()> DisposeNotify;  // for the panel's owner; the panel never calls it

    const std::string& resName() const { return resName_; }
    engine::Object* content() const { return content_.get(); }

    // Starts the loading; with an empty path or name the panel has no content
    // but still runs its hooks and reports Loaded.
    virtual void LoadPanel(std::string_view resPath, std::string_view resName);
    // Loads an asset whose one reference the panel gives back when it goes.
    template <class T>
    std::shared_ptr<LoadedAsset> LoadAssetToPanel(std::string_view bundlePath, std::string_view assetName,
                                                  AssetLoadCallback<T> callback) {
        return ResourceUtil::LoadAssetToReleaseList<T>(bundlePath, assetName, std::move(callback), this);
    }
    [[nodiscard]] engine::Connection AddLoadedNotify(LoadedNotify notify);

    // Hide and Show act only once the content exists.
    virtual void Hide();
    virtual void Show();
    virtual void Close();

    // Waits frame by frame while any load named by addToLoadingWaitList is pending.
    void addToLoadingWaitList(std::function<bool()> loaded);
    engine::Routine WaitForLoadingOver();

protected:
    virtual engine::Routine OnLoadRes();
    virtual engine::Routine OnLoaded();
    virtual engine::Routine OnInit();
    virtual engine::Routine OnLoadedShow();
    virtual void SetUp(engine::Tracked* /*sender*/) {}

private:
    void LoadEnded(TemplatePtr source);
    engine::Routine LoadingSequence();
    void HideEffectObjects();
    void ShowEffectObjects();

    std::string resName_;
    engine::Ref<engine::Object> content_;
    double loadStartTime_ = 0;
    engine::Signal<UIPanel&, engine::Object*> loadedNotify_;
    std::vector<engine::Ref<engine::Object>> hiddenEffects_;
    bool holdingEffects_ = false;
    std::vector<std::function<bool()>> loadingWaitList_;
};

// A stage's screen: closing it leaves it in place.
class UIScreen : public UIPanel {
    COMPONENT(UIScreen, UIPanel)

public:
    void Close() override {}
};

class PanelManager {
public:
    void Initialize(engine::Object& root);
    engine::Object* UIRoot() const { return uiRoot_.get(); }
    UIPanel* screenPanel() const { return screenPanel_.get(); }

    // Gets or adds the panel class on `panelGo` and starts its loading; null
    // when the class cannot be added there.
    static UIPanel* ShowPanel(const engine::ComponentClass& panelType, const PanelDescriptor* panelDesc,
                              engine::Object& panelGo, UIPanel::LoadedNotify loadedNotify);
    UIPanel* AddPanel(const engine::ComponentClass& panelType, const PanelDescriptor* panelDesc,
                      engine::Object* panelGo = nullptr);
    // Replaces the stage's one screen panel.
    UIPanel* ShowScreenPanel(const engine::ComponentClass& panelType, const PanelDescriptor* panelDesc);
    void ClearAllPanel();

    template <class T>
    T* AddPanel(const PanelDescriptor* panelDesc, engine::Object* panelGo = nullptr) {
        return dynamic_cast<T*>(AddPanel(T::StaticClass(), panelDesc, panelGo));
    }
    template <class T>
    T* ShowScreenPanel(const PanelDescriptor* panelDesc) {
        return dynamic_cast<T*>(ShowScreenPanel(T::StaticClass(), panelDesc));
    }

private:
    engine::Ref<engine::Object> uiRoot_;
    engine::Ref<UIPanel> screenPanel_;
};

}  // namespace framework::ui
