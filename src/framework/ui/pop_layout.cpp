#include "framework/ui/pop_layout.h"

#include "engine/anim/tweens.h"
#include "engine/input/pointer_system.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/config/zuv_frame_config.h"
#include "framework/core/system_manager.h"
#include "framework/plugins/command_binders.h"
#include "framework/plugins/extensions.h"
#include "framework/ui/base_stage.h"
#include "framework/ui/pop_backgrounds.h"
#include "framework/ui/pop_manager.h"
#include "framework/ui/screen_adapter.h"
#include "framework/ui/ui_hooks.h"
#include "framework/ui/ui_scheduler.h"

namespace framework::ui {

// On a pop's layout: a pop that came up under a finger clicking twice (a tip
// whose close opens a list in its place) takes neither click, since the player
// meant both for what stood there before. Its mask does not take the second
// click either, so that click closes nothing.
class OpenedUnderFinger : public engine::Component, public engine::SecondClickGate {
    COMPONENT(OpenedUnderFinger, engine::Component)

public:
    double shownAt = 0;  // real seconds
    // Presses are taken at the start of a frame, so one made in the frame that
    // showed the pop came before it.
    bool AcceptsSecondClick(double firstPressTime) const override { return firstPressTime > shownAt; }
};

namespace {

constexpr float kExitSeconds = 0.3f;

// Shows the layout, marking when it came up.
void ShowLayout(engine::Object& layout) {
    BaseStage::ShowByCanvasGroup(layout);
    auto* gate = layout.Get<OpenedUnderFinger>();
    (gate ? *gate : layout.Add<OpenedUnderFinger>()).shownAt = layout.world().clock().realTime;
}

engine::TweenScale& Scale(engine::Object& object, glm::vec3 from, glm::vec3 to, float delay, float duration) {
    auto& tween = engine::AddTweenOnce<engine::TweenScale>(object, duration, delay);
    tween.from = from;
    tween.to = to;
    return tween;
}

void Dim(engine::Object& layout, float from, float to, float delay, float duration) {
    if (!layout.Get<engine::Image>()) return;
    auto& tween = engine::AddTweenOnce<engine::TweenColor>(layout, duration, delay);
    tween.from = {0, 0, 0, from};
    tween.to = {0, 0, 0, to};
    tween.includeChildren = false;
}

void PlaySound(std::string_view name) {
    if (ZuvAudioPlayManager* audio = ZuvAudioPlayManager::instance())
        audio->Play(name, ZuvAudioPlayManagerType::ONCE, false, {}, 1);
}

BaseStage* CurrentBaseStage() { return dynamic_cast<BaseStage*>(SystemManager::GetStage()); }

// Content made during a frame's updates or routines starts only in the next
// frame, and until then it stands as its template was saved: full size, fully
// dimmed, not yet filled in. So the layout shows once the entry's first tween
// has started and written its first value; the content's own components,
// made before it, have started by then too. A pop closed before that (its
// exit removes the entry) is never shown. Run on the UI runner, since the
// layout may be hidden under a newer pop meanwhile.
engine::Routine ShowOnceEntryStarted(engine::Ref<engine::Object> layout, engine::Ref<engine::Tween> entry) {
    co_await engine::WaitUntil([layout, entry] { return !layout || !entry || entry->started(); });
    if (layout && entry) ShowLayout(*layout);
}

}  // namespace

PopLayout::PopLayout(bool mode, bool isSystemDialog) : mode(mode), IsSystemDialog(isSystemDialog) {}

PopLayout::PopLayout(std::string assetBundle, std::string resName, std::string id, bool mode,
                     bool isSystemDialog)
    : mode(mode),
      IsSystemDialog(isSystemDialog),
      assetBundle(std::move(assetBundle)),
      resName(std::move(resName)),
      id(std::move(id)) {}

PopLayout::~PopLayout() = default;

PopLayoutHolder* PopLayout::Holder() const { return holder_.get(); }

void PopLayout::show() {
    engine::log::Info("{}: show", resName);
    if (IsSystemDialog) {
        if (SystemManager* system = SystemManager::getInstance()) show(&system->PopManager());
        return;
    }
    if (BaseStage* stage = CurrentBaseStage()) show(stage->PopMgr.get());
}

void PopLayout::show(PopManager* popContainer) {
    if (SystemManager* system = SystemManager::getInstance()) system->ExecuteHighFps();
    if (!uiPanel && !assetBundle.empty() && !resName.empty()) {
        contentDesc_ = PanelDescriptor(assetBundle, resName);
        setContent(UIPanel::StaticClass(), &contentDesc_, nullptr);
    }
    motherContainer = popContainer;
    managerAlive_ = popContainer ? popContainer->lifetime() : std::weak_ptr<PopManager*>();
    if (!popContainer || !layout_GameObject || !popContainer->PopRoot()) return;
    engine::Object& layout = *layout_GameObject;
    if (layout.parent() != popContainer->PopRoot()) layout.SetParent(popContainer->PopRoot(), false);
    plugins::TransformExtension::AnchorToCorners(layout.rect());
    if (!layout.Get<SafeAreaRootAdapter>()) layout.Add<SafeAreaRootAdapter>();
    std::shared_ptr<PopLayout> self = weak_from_this().lock();
    if (!self) {
        engine::log::Error("{}: a pop-up is stacked only when made with std::make_shared", resName);
        return;
    }
    popContainer->AddPopPanel(std::move(self));
}

UIPanel* PopLayout::setContent(const engine::ComponentClass& panelType, const PanelDescriptor* panelDesc,
                               PopManager* popManager) {
    if (!popManager) {
        if (IsSystemDialog) {
            if (SystemManager* system = SystemManager::getInstance()) popManager = &system->PopManager();
        } else if (BaseStage* stage = CurrentBaseStage()) {
            popManager = stage->PopMgr.get();
        }
    }
    engine::World& world = engine::World::Current();
    engine::Object& layout = world.CreateObject("[" + std::string(panelType.name) + "] ", nullptr, true);
    if (popManager && popManager->PopRoot()) layout.SetParent(popManager->PopRoot(), false);
    layout_GameObject.Reset(&layout);
    BaseStage::HideByCanvasGroup(layout);
    if (panelDesc) {
        resName = panelDesc->Name;
        contentDesc_ = *panelDesc;
    }
    std::weak_ptr<PopLayout> weak = weak_from_this();
    UIPanel* panel =
        PanelManager::ShowPanel(panelType, panelDesc, layout, [weak](UIPanel& p, engine::Object* content) {
            if (auto self = weak.lock()) self->ContentLoaded(p, content);
        });
    uiPanel.Reset(panel);
    return panel;
}

void PopLayout::ContentLoaded(UIPanel& panel, engine::Object* content) {
    std::shared_ptr<PopLayout> keep = weak_from_this().lock();
    if (isDisposed_ || !keep) return;
    if (!content) {
        engine::log::Error("PopLayout: the loaded content is empty, check the bundle (path:{} name:{})",
                           contentDesc_.Path, contentDesc_.Name);
        if (UiHooks::fireGameEvent) UiHooks::fireGameEvent(kAssetErrorNeedRestart);
        dispose(false);
        return;
    }
    prefab_GameObject.Reset(content);
    auto& holder = content->Add<PopLayoutHolder>();
    holder.SetPopLayout(keep);
    holder_.Reset(&holder);

    for (auto* binder : content->GetAllInChildren<plugins::ZuvCammandBinder>(true))
        binder->SetCmdProvider(this);
    if (auto* bridge = content->GetInChildren<plugins::ZuvCommandBridge>()) bridge->SetCommandProvider(this);
    ZuvUIBehaviour::InitObjectProperty(*this, *content);

    isInited_ = true;
    NotifyLoaded();
    if (OnShowCB) OnShowCB();
    engine::Ref<engine::Tween> entry;
    if (engine::Object* shown = panel.content()) entry.Reset(&RunEntryAnimation(*shown));
    if (PopManager* owner = manager()) owner->HandPreDialogState();
    if (!layout_GameObject) return;
    if (entry) {
        UiScheduler::Runner().StartRoutine(ShowOnceEntryStarted(layout_GameObject, entry));
    } else {
        ShowLayout(*layout_GameObject);
    }
}

engine::Tween& PopLayout::RunEntryAnimation(engine::Object& content) {
    if (engine::Object* layout = content.parent()) Dim(*layout, 0, AlphaMask, 0, 0.3f);
    // The pop-up grows to the scale its template stands at: a tall panel may
    // stand a little smaller to keep clear of the screen's top bar.
    const glm::vec3 rest = restScale_ = content.transform().localScale();
    auto& grow = Scale(content, rest * glm::vec3(0.6f, 0.9f, 1), rest * glm::vec3(1.04f, 1.02f, 1), 0, 0.15f);
    auto& fade = engine::AddTweenOnce<engine::TweenAlpha>(content, 0.15f, 0);
    fade.from = 0.5f;
    fade.to = 1;
    Scale(content, rest * glm::vec3(1.04f, 1.02f, 1), rest * glm::vec3(0.98f, 0.995f, 1), 0.15f, 0.15f);
    Scale(content, rest * glm::vec3(0.98f, 0.995f, 1), rest, 0.3f, 0.1f);
    PlaySound("audio|panel_show");
    return grow;
}

void PopLayout::dispose(bool needAnim) {
    engine::log::Info("{}: dispose", resName);
    if (isDisposed_) {
        engine::log::Info("PopLayout {}: already disposed", resName);
        return;
    }
    isDisposed_ = true;
    if (needAnim) {
        RunExitAnimation();
    } else {
        FinalDispose();
    }
}

void PopLayout::RunExitAnimation() {
    engine::Object* content = uiPanel ? uiPanel->content() : nullptr;
    if (!content) {
        FinalDispose();
        return;
    }
    if (engine::Object* layout = content->parent()) Dim(*layout, AlphaMask, 0, 0.1f, 0.3f);
    for (auto* tween : content->GetAll<engine::Tween>()) content->world().DestroyNow(*tween);
    Scale(*content, restScale_, restScale_ * glm::vec3(1.04f, 1.04f, 1), 0, 0.1f);
    Scale(*content, restScale_ * glm::vec3(1.04f, 1.04f, 1), restScale_ * glm::vec3(0.8f, 0.8f, 1), 0.1f,
          0.2f);
    if (!isHaveSkeleton && !content->Get<engine::CanvasGroup>()) content->Add<engine::CanvasGroup>();
    auto& fade = engine::AddTweenOnce<engine::TweenAlpha>(*content, 0.2f, 0.1f);
    fade.from = 1;
    fade.to = 0;
    fade.includeChildren = isHaveSkeleton;
    // Timed on the UI runner, not by the fade: a pop covered (and so hidden)
    // during its exit must still go when the exit is over.
    std::shared_ptr<PopLayout> keep = weak_from_this().lock();
    if (!keep) {
        FinalDispose();
        return;
    }
    UiScheduler::After(kExitSeconds, true, [keep] { keep->FinalDispose(); });
    PlaySound("audio|panel_close");
}

void PopLayout::FinalDispose() {
    if (finalDisposed_) return;
    finalDisposed_ = true;
    std::shared_ptr<PopLayout> keep = weak_from_this().lock();
    if (PopManager* owner = manager()) owner->RemovePopPanel(this);
    if (UIPanel* p = uiPanel.get()) p->HasDisposed = true;
    ExtendReleaseList::DisposeReleaseList(*this);
    if (auto callback = std::exchange(DisposeCallback, {})) callback();
    DisposeCallback = {};
    loadedCallbacks_.clear();
    OnHideCB = {};
    OnShowCB = {};
}

void PopLayout::AddNotifyLoadedCB(std::function<void()> cb) {
    if (!cb) return;
    if (isInited_) {
        cb();
        return;
    }
    loadedCallbacks_.push_back(std::move(cb));
}

void PopLayout::NotifyLoaded() {
    auto callbacks = loadedCallbacks_;
    for (auto& cb : callbacks) cb();
}

void PopLayout::SetLayoutSiblingIndex(int index) {
    PopManager* owner = manager();
    if (!owner || !layout_GameObject) return;
    engine::Object* blur = owner->blurObject();
    if (!blur) {
        // Before the blur object has loaded the root holds only the stack's layouts.
        layout_GameObject->SetSiblingIndex(index);
        return;
    }
    int b = blur->siblingIndex();
    int target = index;
    if (b < index || (b == index && !blur->activeSelf())) target = index + 1;
    layout_GameObject->SetSiblingIndex(target);
}

void PopLayout::OnFakeHide() {
    if (is_fake_hide) return;
    if (uiPanel) uiPanel->Hide();
    is_fake_hide = true;
}

void PopLayout::OnFakeShow() {
    if (!is_fake_hide) return;
    if (uiPanel) uiPanel->Show();
    is_fake_hide = false;
}

void PopLayout::OnZOrderChanged(bool isTop) {
    if (!ZuvFrameConfig::Instance().IsNewAlphaBGMethod() || !isAlphaMask) return;
    if (isTop) {
        AlphaBackGroundUtil::ShowAlphaBG(this);
    } else {
        AlphaBackGroundUtil::HideAlphaBG(this);
    }
}

// ---- AnimatedPopLayout ----

void AnimatedPopLayout::dispose(bool /*needAnim*/) {
    if (auto run = std::exchange(disposeAnimateDelegate_, {})) run();
    if (DisposeDelay > 0 && Holder()) {
        if (!prefab_GameObject || !prefab_GameObject->activeInHierarchy()) return;
        if (isAlphaMask) AlphaBackGroundUtil::AlphaMaskDisposeAct(this);
        std::shared_ptr<PopLayout> keep = weak_from_this().lock();
        auto later = [keep] { static_cast<AnimatedPopLayout&>(*keep).DisposeImmediate(); };
        BaseStage* stage = CurrentBaseStage();
        if (keep && (IsSystemDialog || (stage && stage->isActiveAndEnabled()))) {
            // Scaled time: the delay holds while the game is paused.
            UiScheduler::After(DisposeDelay, false, later);
            return;
        }
    }
    PopLayout::dispose(true);
}

DEFINE_COMPONENT(OpenedUnderFinger);
DEFINE_COMPONENT(PopLayoutHolder);
DEFINE_COMPONENT(PopLayoutBehaviour);

}  // namespace framework::ui
