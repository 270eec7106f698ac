#pragma once
// A pop-up: a panel whose content is loaded from a bundle and shown above
// the current stage, or above every stage when it is a system dialog. The
// pop owns its layout object (a child of its manager's root carrying the
// panel and the dim image) from show to disposal; its manager stacks it.
//
//   auto pop = std::make_shared<PopLayout>("prefab/main/get_reward", "get_reward_panel", "", true, false);
//   pop->isBlurBackGround = false;
//   pop->show();
//
// The content closes its pop through the PopLayoutHolder on its parent chain.

#include "framework/core/ref_counting.h"
#include "framework/core/system_manager.h"
#include "framework/core/zuv_object.h"
#include "framework/plugins/command.h"
#include "framework/ui/ui_panel.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Tween;
}

namespace framework::ui {

class PopManager;
class PopLayoutHolder;

class PopLayout : public ZuvObject,
                  public IReleaseList,
                  public plugins::ICammandProvider,
                  public std::enable_shared_from_this<PopLayout> {
    REFLECTED(PopLayout, ZuvObject)

public:
    PopLayout(bool mode, bool isSystemDialog);
    PopLayout(std::string assetBundle, std::string resName, std::string id, bool mode, bool isSystemDialog);
    ~PopLayout() override;

    // Shows the pop on the system manager's stack for a system dialog, else
    // on the current stage's; without a stage nothing happens.
    void show();
    void show(PopManager* popContainer);

    template <class T>
    static std::shared_ptr<PopLayout> show(bool mode, bool isSystemDialog) {
        auto pop = std::make_shared<PopLayout>(mode, isSystemDialog);
        pop->setContent(T::StaticClass(), nullptr, nullptr);
        pop->show();
        return pop;
    }

    // Makes the layout object and starts loading the content into a panel of `panelType`.
    UIPanel* setContent(const engine::ComponentClass& panelType, const PanelDescriptor* panelDesc,
                        PopManager* popManager);
    template <class T>
    T* setContent(const PanelDescriptor* panelDesc, PopManager* popManager) {
        return dynamic_cast<T*>(setContent(T::StaticClass(), panelDesc, popManager));
    }

    virtual void dispose(bool needAnim);
    virtual void disposeOutTouch() { dispose(true); }
    // Runs `cb` when the content has loaded, at once when it already has.
    virtual void AddNotifyLoadedCB(std::function<void()> cb);
    virtual void NotifyLoaded();

    template <class T>
    T* AddScript();
    template <class T>
    T* GetScript() const {
        return prefab_GameObject ? prefab_GameObject->Get<T>() : nullptr;
    }

    void SetLayoutSiblingIndex(int index);
    void OnFakeHide();
    void OnFakeShow();
    void OnZOrderChanged(bool isTop);

    bool IsDisposed() const { return isDisposed_; }
    bool IsInited() const { return isInited_; }
    bool isFakeHide() const { return is_fake_hide; }
    PopLayoutHolder* Holder() const;
    UIPanel* panel() const { return uiPanel.get(); }
    // The manager holding the pop, while it lives.
    PopManager* manager() const { return managerAlive_.expired() ? nullptr : motherContainer; }

    int priority = 0;
    bool mode = true;  // false: a touch outside the content closes the top pop
    engine::Ref<engine::Object> layout_GameObject;
    engine::Ref<engine::Object> prefab_GameObject;
    float Depth = 0;
    bool HideWhenNewDialog = true;
    bool IsSystemDialog = false;
    bool isHaveSkeleton = false;
    std::function<void()> DisposeCallback;
    bool isBlurBackGround = true;
    bool isAlphaMask = true;
    float AlphaMask = 0.68f;
    std::function<void()> OnHideCB;
    std::function<void()> OnShowCB;
    std::string assetBundle;
    std::string resName;
    std::string id;

protected:
    // The removal from the stack, the asset release and the dispose callback.
    void FinalDispose();

private:
    friend class PopManager;
    void ContentLoaded(UIPanel& panel, engine::Object* content);
    // Starts the entry tweens; returns the first, which plays at once.
    engine::Tween& RunEntryAnimation(engine::Object& content);
    void RunExitAnimation();

    bool isDisposed_ = false;
    bool isInited_ = false;
    bool is_fake_hide = false;
    PopManager* motherContainer = nullptr;
    std::weak_ptr<PopManager*> managerAlive_;
    bool finalDisposed_ = false;
    engine::Ref<UIPanel> uiPanel;
    engine::Ref<PopLayoutHolder> holder_;
    std::vector<std::function<void()>> loadedCallbacks_;
    PanelDescriptor contentDesc_{"", ""};
    glm::vec3 restScale_{1};  // the content's scale as its template has it, where the entry ends
};

// A pop whose disposal can wait: it runs a delegate at the start of dispose
// and, with a DisposeDelay, closes that many scaled seconds later.
class AnimatedPopLayout : public PopLayout {
    REFLECTED(AnimatedPopLayout, PopLayout)

public:
    using PopLayout::PopLayout;
    float DisposeDelay = 0;
    void SetDisposeAnimateDelegate(std::function<void()> d) { disposeAnimateDelegate_ = std::move(d); }
    void dispose(bool needAnim) override;
    void DisposeImmediate() { PopLayout::dispose(true); }

private:
    std::function<void()> disposeAnimateDelegate_;
};

// On a pop's content: how the content finds its pop.
class PopLayoutHolder : public engine::Component {
    COMPONENT(PopLayoutHolder, engine::Component)

public:
    PopLayout* GetPopLayout() const { return layout_.lock().get(); }
    void SetPopLayout(const std::shared_ptr<PopLayout>& layout) { layout_ = layout; }

private:
    std::weak_ptr<PopLayout> layout_;
};

// A UI behaviour added to a pop's content that knows its pop.
class PopLayoutBehaviour : public ZuvUIBehaviour {
    COMPONENT(PopLayoutBehaviour, ZuvUIBehaviour)

public:
    void SetLayout(const std::shared_ptr<PopLayout>& pop) { layout = pop; }
    void Dispose() {
        if (auto pop = layout.lock()) pop->dispose(true);
    }

protected:
    std::weak_ptr<PopLayout> layout;
};

template <class T>
T* PopLayout::AddScript() {
    if (!prefab_GameObject) return nullptr;
    T& script = prefab_GameObject->Add<T>();
    script.SetLayout(weak_from_this().lock());
    return &script;
}

}  // namespace framework::ui

namespace framework {

template <class T>
std::shared_ptr<ui::PopLayout> SystemManager::ShowDialog(bool mode) {
    auto pop = std::make_shared<ui::PopLayout>(mode, false);
    pop->setContent(T::StaticClass(), nullptr, popManager_.get());
    pop->show(popManager_.get());
    return pop;
}

}  // namespace framework
