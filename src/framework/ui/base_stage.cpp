/*
 * Brings a stage up, shows dialogs on it and takes it down. LoadStage drives the start: it finds
 * or borrows the three root objects, ties their canvases to the current camera, then builds world
 * and UI across several frames. Panels live under one root and dialogs under another, each with
 * its own manager, and the dialog manager calls back into the stage to hide or show what lies
 * behind. Release gives up services and listed assets, while OnDestroy closes the dialogs and
 * drops their manager.
 */
#include "framework/ui/base_stage.h"

#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/engine_coroutine.h"
#include "framework/plugins/extensions.h"
#include "framework/plugins/raycasters.h"
#include "framework/ui/pop_layout.h"
#include "framework/ui/ui_hooks.h"

namespace framework::ui {
namespace {

void BindCanvas(engine::Object* root, std::string_view name, engine::Camera& camera) {
    if (!root) {
        engine::log::Error("{} is null, Maybe BaseStage.Initialize is not run", name);
        return;
    }
    // A root without a canvas is passed over silently; only a missing root is logged.
    if (auto* canvas = root->Get<engine::Canvas>()) canvas->camera.Reset(&camera);
}

}  // namespace

void BaseStage::Initialize() {
    engine::Object& self = object();
    uiList_.Reset(self.Find(kUIList));
    popList_.Reset(self.Find(kPopList));
    stageScene_.Reset(self.Find(kStageScene));
    // One missing root is enough to create a template copy, but only the empty slots are filled
    // from it, so roots the stage already has are kept.
    if (!uiList_ || !popList_ || !stageScene_) {
        auto* runner = Services::GetService<IStageRunner>();
        auto* stageRunner = dynamic_cast<StageRunner*>(runner);
        engine::Object* copy = stageRunner ? stageRunner->CreateStageObject() : nullptr;
        if (copy) {
            auto take = [&](engine::Ref<engine::Object>& slot, std::string_view name) {
                if (slot) return;
                if (engine::Object* found = copy->Find(name)) {
                    // Moved under the stage before the copy is destroyed below; a root left inside
                    // the copy would go with it.
                    found->SetParent(&self, true);
                    slot.Reset(found);
                }
            };
            take(uiList_, kUIList);
            take(popList_, kPopList);
            take(stageScene_, kStageScene);
            for (engine::Object* root : {uiList_.get(), popList_.get()}) {
                if (root && root->rect()) plugins::TransformExtension::AnchorToCorners(root->rect());
            }
            if (stageScene_) {
                // The borrowed scene root is put at the stage's origin with no rotation, as
                // glm::quat takes w first, and at scale 1.
                stageScene_->transform().SetLocalPosition(glm::vec3(0));
                stageScene_->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
                stageScene_->transform().SetLocalScale(1);
            }
            world().DestroyNow(*copy);
        } else {
            engine::log::Error("stage '{}' lacks its roots and there is no stage template", self.name());
        }
    }
    if (uiList_) PanelMgr.Initialize(*uiList_);
    if (popList_) PopMgr->Initialize(*popList_);
    // Added only when none is held, so a repeated Initialize does not stack up openers.
    if (!popOpener_) popOpener_.Reset(&self.Add<PopLayoutStackMgr>());
}

void BaseStage::InitCameraCanvas() {
    // The scene camera is set up before currentCamera is asked, so the answer can reflect that
    // setup. The hooks are optional, and without a current camera the canvases are left unbound.
    if (UiHooks::battleWorldRoot && UiHooks::setupSceneCamera) {
        if (engine::Object* worldRoot = UiHooks::battleWorldRoot()) UiHooks::setupSceneCamera(*worldRoot);
    }
    engine::Camera* camera = UiHooks::currentCamera ? UiHooks::currentCamera() : nullptr;
    if (!camera) return;
    BindCanvas(uiList_.get(), kUIList, *camera);
    BindCanvas(popList_.get(), kPopList, *camera);
}

engine::Routine BaseStage::LoadStage() {
    // The stage may be destroyed while this routine is suspended. The Ref is tested after each
    // wait, before any member is touched again.
    engine::Ref<BaseStage> self(this);
    double started = world().clock().realTime;
    UiAssets::SetLoadConcurrency(true);
    Initialize();
    InitCameraCanvas();
    co_await buildWorld();
    if (!self) co_return;
    co_await engine::WaitEndOfFrame();
    if (!self) co_return;
    co_await buildUI();
    if (!self) co_return;
    // Set only once world and UI are both built, so a load cut short does not count as loaded.
    stageLoaded_ = true;
    // The delegates hold a Ref instead of `this`, so a call that arrives after the stage is gone
    // does nothing.
    PopMgr->HideCurStageDelegate = [self] {
        if (self) self->HideStageUIListAndScene();
    };
    PopMgr->ShowCurStageDelegate = [self] {
        if (self) self->ShowStageUIListAndScene();
    };
    // Real time in seconds becomes whole milliseconds: 1.25 s is stored as 1250. It includes the
    // frames spent waiting.
    Time_LoadStage = int32_t((world().clock().realTime - started) * 1000);
}

// The base versions finish at once, so LoadStage passes straight through them.
engine::Routine BaseStage::buildWorld() { co_return; }
engine::Routine BaseStage::buildUI() { co_return; }

engine::Routine BaseStage::OnLoadRes() {
    co_await UIPanel::OnLoadRes();
    co_await LoadStage();
}

// Switches input for the canvases below the stage and for the current camera's physics raycaster
// together, so UI and scene objects stop or resume reacting as one.
void BaseStage::setEventEnable(bool enable) {
    for (auto* canvas : object().GetAllInChildren<engine::Canvas>(true)) {
        if (auto* raycaster = canvas->object().Get<plugins::ZuvGraphicRaycaster>())
            raycaster->SetEnabled(enable);
    }
    if (!UiHooks::currentCamera) return;
    if (engine::Camera* camera = UiHooks::currentCamera()) {
        if (auto* raycaster = camera->object().Get<plugins::ZuvPhysicsRaycaster>())
            raycaster->SetEnabled(enable);
    }
}

void BaseStage::releaseAssetFromStage(const std::shared_ptr<LoadedAsset>& asset) {
    if (!asset) return;
    // Taken off the list before its count is dropped, so disposing of the list in Release does not
    // come across it again.
    ExtendReleaseList::removeFromReleaseList(*this, asset.get());
    ExtendRefCounter::Release(*asset);
}

void BaseStage::ReleaseBundleFromStage(std::string_view bundlePath) {
    if (auto* service = Services::GetService<IAssetService>()) service->UnloadAssetBundle(bundlePath);
}

void BaseStage::Release() {
    // The opener is cleared while the reference to it is still held. Unloading comes last, because
    // the steps before it are what leave assets unused.
    if (popOpener_) popOpener_->Clear();
    popOpener_.Reset();
    services_.clear();
    ExtendReleaseList::DisposeReleaseList(*this);
    UiAssets::UnloadUnusedLoadedAssets();
}

void BaseStage::OnDestroy() {
    UIPanel::OnDestroy();
    if (PopMgr) {
        // The dialogs are removed while their manager still exists; resetting it first would leave
        // nothing to remove them through.
        PopMgr->RemoveAllDialog();
        PopMgr.reset();
    }
}

// The lookup is by exact type key, so a service stored under its interface is not found by its
// concrete class. An unknown key gives null.
IService* BaseStage::GetService(std::type_index key) const {
    auto it = services_.find(key);
    return it == services_.end() ? nullptr : it->second;
}

std::shared_ptr<PopLayout> BaseStage::ShowDialog(const engine::ComponentClass& panelType,
                                                 const PanelDescriptor* panelDesc, bool mode, bool isNeedBlur,
                                                 bool isNeedAlpha, bool hideWhenNewDialog) {
    auto pop = std::make_shared<PopLayout>(mode, false);
    UIPanel* panel = pop->setContent(panelType, panelDesc, PopMgr.get());
    if (panel) {
        // The panel's callback holds the dialog weakly, so it does not keep the dialog alive, and
        // a notice that comes after the dialog is gone is ignored.
        std::weak_ptr<PopLayout> weak = pop;
        panel->DisposeNotify = [weak] {
            if (auto p = weak.lock()) p->dispose(true);
        };
    }
    // These options are set before show, so that they are in place when the dialog is displayed.
    pop->isBlurBackGround = isNeedBlur;
    pop->isAlphaMask = isNeedAlpha;
    pop->HideWhenNewDialog = hideWhenNewDialog;
    pop->show(PopMgr.get());
    return pop;
}

// Hides by transparency, adding a group if there is none. The object stays active, so its
// components keep running.
void BaseStage::HideByCanvasGroup(engine::Object& object) {
    auto* group = object.Get<engine::CanvasGroup>();
    if (!group) group = &object.Add<engine::CanvasGroup>();
    group->alpha = 0;
}

void BaseStage::ShowByCanvasGroup(engine::Object& object) {
    // Showing removes the group instead of restoring its alpha, so an object without a group is
    // left alone.
    if (auto* group = object.Get<engine::CanvasGroup>()) object.world().DestroyNow(*group);
}

// The dialog root is not touched, so dialogs stay visible over the hidden stage. Without a panel
// root the scene is left as it is too.
void BaseStage::HideStageUIListAndScene() {
    if (!PanelMgr.UIRoot()) return;
    HideByCanvasGroup(*PanelMgr.UIRoot());
    if (stageScene_) HideByCanvasGroup(*stageScene_);
}

void BaseStage::ShowStageUIListAndScene() {
    if (!PanelMgr.UIRoot()) return;
    ShowByCanvasGroup(*PanelMgr.UIRoot());
    if (stageScene_) ShowByCanvasGroup(*stageScene_);
}

DEFINE_COMPONENT(BaseStage);

}  // namespace framework::ui
