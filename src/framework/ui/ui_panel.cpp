/*
 * Loads a panel in stages and places panels in the UI. LoadPanel asks for a template, and its
 * callback LoadEnded instantiates and binds the content, then starts LoadingSequence, which awaits
 * the hooks in turn, sets Loaded, tells the listeners and shows the content. Effects tagged for
 * hiding are switched off in LoadEnded and come back on as the last step of the sequence.
 * PanelManager finds or creates the object and the component, connects any listener and only then
 * calls LoadPanel.
 */
#include "framework/ui/ui_panel.h"

#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "framework/core/engine_coroutine.h"
#include "framework/core/system_manager.h"
#include "framework/plugins/extensions.h"
#include "framework/ui/screen_adapter.h"

#include <algorithm>
#include <cctype>

namespace framework::ui {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes an unsigned char because tolower is undefined for most negative values,
    // which a plain char may hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// Walks the tree depth first and stops at an inactive object, so an effect that is already off is
// not collected and ShowEffectObjects does not turn it on later.
void CollectTagged(engine::Object& object, std::string_view tag,
                   std::vector<engine::Ref<engine::Object>>& out) {
    if (!object.activeInHierarchy()) return;
    if (object.tag() == tag) out.emplace_back(&object);
    for (const auto& child : object.children()) CollectTagged(*child, tag, out);
}

}  // namespace

// Only the path is folded, so "UI/Shop" becomes "ui/shop" while the name keeps its case.
PanelDescriptor::PanelDescriptor(std::string_view path, std::string name)
    : Path(Lower(path)), Name(std::move(name)) {}

// ---- UIPanel ----

void UIPanel::LoadPanel(std::string_view resPath, std::string_view resName) {
    resName_ = std::string(resName);
    loadStartTime_ = world().clock().realTime;
    // Nothing has to be fetched here, so LoadEnded runs before this call returns.
    if (resPath.empty() || resName.empty()) {
        LoadEnded(nullptr);
        return;
    }
    UiAssets::LoadTemplate(resPath, resName, [this](TemplatePtr source) { LoadEnded(std::move(source)); },
                           {engine::Ref<engine::Tracked>(this), this});
}

engine::Connection UIPanel::AddLoadedNotify(LoadedNotify notify) {
    return loadedNotify_.Connect(std::move(notify));
}

void UIPanel::LoadEnded(TemplatePtr source) {
    // A template can arrive after the panel was disposed; it is then dropped and no hook runs.
    if (HasDisposed) return;
    if (source) {
        engine::Object* made = nullptr;
        engine::World::Guard("a panel's content", [&] { made = &world().Instantiate(*source, &object()); });
        // Without a template, or when instantiating leaves this null, the binding is skipped but
        // the sequence below still starts, so listeners are told with null content.
        if (made) {
            content_.Reset(made);
            made->SetActive(true);
            object().SetName("[" + std::string(GetClass().name) + "] " + resName_);
            made->SetParent(&object(), false);
            InitObjectProperty(*this, *made);
            // Has to follow SetActive(true), since CollectTagged passes over inactive objects.
            HideEffectObjects();
        }
    }
    if (object().activeInHierarchy()) {
        EngineCoroutine::StartCoroutine(*this, LoadingSequence());
    } else if (SystemManager* system = SystemManager::getInstance()) {
        // The panel's own routines would wait for its object to be shown.
        system->StartRoutine(LoadingSequence());
    } else {
        engine::log::Warning("panel '{}' is hidden and no system manager can load it", resName_);
    }
}

engine::Routine UIPanel::LoadingSequence() {
    // A hook may suspend for many frames and the panel may be destroyed meanwhile. The reference
    // then tests as null, and it is tested after each step before a member is touched again.
    engine::Ref<UIPanel> self(this);
    co_await OnLoadRes();
    if (!self) co_return;
    co_await OnLoaded();
    if (!self) co_return;
    co_await OnInit();
    if (!self) co_return;
    // Set before the notification so that listeners already read Loaded as true.
    Loaded = true;
    loadedNotify_(*this, content_.get());
    if (!self) co_return;
    if (VisiableOnLoaded) co_await OnLoadedShow();
    if (!self) co_return;
    ShowEffectObjects();
}

engine::Routine UIPanel::OnLoadRes() { co_return; }
engine::Routine UIPanel::OnLoaded() { co_return; }
engine::Routine UIPanel::OnInit() { co_return; }
engine::Routine UIPanel::OnLoadedShow() {
    Show();
    co_return;
}

void UIPanel::HideEffectObjects() {
    hiddenEffects_.clear();
    holdingEffects_ = true;
    std::vector<engine::Ref<engine::Object>> tagged;
    for (const auto& scene : world().scenes()) {
        for (const auto& root : scene->roots()) CollectTagged(*root, EFFECT_HIDE_TAG, tagged);
    }
    hiddenEffects_ = tagged;
    for (auto& effect : tagged) {
        if (effect && effect->IsChildOf(object())) effect->SetActive(false);
    }
}

void UIPanel::ShowEffectObjects() {
    // Makes a second call, or one with no hide before it, do nothing.
    if (!holdingEffects_) return;
    for (auto& effect : hiddenEffects_) {
        if (effect) effect->SetActive(true);
    }
    hiddenEffects_.clear();
    holdingEffects_ = false;
}

void UIPanel::Hide() {
    // Switches off the panel's own object and leaves the content's active flag as it was.
    if (content_) object().SetActive(false);
}

void UIPanel::Show() {
    if (!content_) return;
    // The content may have been switched off by itself, and activating the panel's object alone
    // would not reveal it.
    if (!content_->activeSelf()) content_->SetActive(true);
    object().SetActive(true);
}

void UIPanel::Close() { world().Destroy(object()); }

void UIPanel::addToLoadingWaitList(std::function<bool()> loaded) {
    loadingWaitList_.push_back(std::move(loaded));
}

engine::Routine UIPanel::WaitForLoadingOver() {
    std::vector<std::function<bool()>> waiting;
    // Takes the list over, so checks added during the wait are left for the next call. Empty
    // functions count as done, and with nothing pending the routine ends without waiting a frame.
    waiting.swap(loadingWaitList_);
    auto pending = [&waiting] {
        return std::any_of(waiting.begin(), waiting.end(),
                           [](const auto& loaded) { return loaded && !loaded(); });
    };
    while (pending()) co_await engine::NextFrame();
}

// ---- PanelManager ----

void PanelManager::Initialize(engine::Object& root) { uiRoot_.Reset(&root); }

UIPanel* PanelManager::ShowPanel(const engine::ComponentClass& panelType, const PanelDescriptor* panelDesc,
                                 engine::Object& panelGo, UIPanel::LoadedNotify loadedNotify) {
    auto* panel = dynamic_cast<UIPanel*>(panelGo.Get(panelType));
    // A component already on the object is reused. Otherwise the class is added only if it can be
    // created and derives from UIPanel.
    if (!panel && panelType.create && panelType.IsA(UIPanel::StaticClass()))
        panel = dynamic_cast<UIPanel*>(&panelGo.Add(panelType));
    if (!panel) return nullptr;
    // Connected before loading starts, because LoadPanel with an empty path reaches LoadEnded
    // within the call.
    if (loadedNotify) panel->AddLoadedNotify(std::move(loadedNotify)).Release();
    if (panelDesc) {
        panel->LoadPanel(panelDesc->Path, panelDesc->Name);
    } else {
        panel->LoadPanel({}, {});
    }
    return panel;
}

UIPanel* PanelManager::AddPanel(const engine::ComponentClass& panelType, const PanelDescriptor* panelDesc,
                                engine::Object* panelGo) {
    if (!panelGo) {
        // Until Initialize has given a root there is nowhere to put a new object.
        if (!uiRoot_) return nullptr;
        std::string name = panelDesc ? panelDesc->Name : std::string(panelType.name);
        panelGo = &uiRoot_->world().CreateObject(name, nullptr, true);
        panelGo->SetParent(uiRoot_.get(), false);
        plugins::TransformExtension::AnchorToCorners(panelGo->rect());
    }
    // Every screen panel adapts its canvas to the screen's shape.
    if (!panelGo->Get<SafeAreaRootAdapter>()) panelGo->Add<SafeAreaRootAdapter>();
    return ShowPanel(panelType, panelDesc, *panelGo, {});
}

UIPanel* PanelManager::ShowScreenPanel(const engine::ComponentClass& panelType,
                                       const PanelDescriptor* panelDesc) {
    if (screenPanel_) {
        // Destroyed at once, so the old screen is gone before its replacement is created.
        screenPanel_->world().DestroyNow(screenPanel_->object());
        screenPanel_.Reset();
    }
    UIPanel* panel = AddPanel(panelType, panelDesc, nullptr);
    // Becomes null when AddPanel fails, which leaves the stage without a screen panel.
    screenPanel_.Reset(panel);
    return panel;
}

void PanelManager::ClearAllPanel() {
    if (!uiRoot_) return;
    // The children are copied first so that destroying them cannot disturb the list being walked.
    std::vector<engine::Object*> children;
    for (const auto& child : uiRoot_->children()) children.push_back(child.get());
    for (engine::Object* child : children) uiRoot_->world().Destroy(*child);
}

DEFINE_COMPONENT(UIPanel);
DEFINE_COMPONENT(UIScreen);

}  // namespace framework::ui
