/*
 * Runs confirm and cancel dialogs from request to answer. ShowTxtDialog picks the prefab, fills in
 * the dialog and shows it on the main thread, waiting for a root if it is a system dialog. Text
 * set before loading is held until NotifyLoaded, which also arranges the buttons. Confirm and
 * cancel dispose the dialog and then call their listener.
 */
#include "framework/ui/dialog.h"

#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "framework/core/system_manager.h"
#include "framework/plugins/object_lists.h"
#include "framework/ui/pop_manager.h"
#include "framework/ui/term_label.h"

namespace framework::ui {
namespace {

plugins::GameObjectList* PartsOf(engine::Object* content) {
    return content ? content->Get<plugins::GameObjectList>() : nullptr;
}

void SetLocalX(engine::Object& object, float x) {
    glm::vec3 p = object.transform().localPosition();
    object.transform().SetLocalPosition({x, p.y, p.z});
}

// Waits once a frame until the system-level manager has a root, then shows the dialog.
engine::Routine ShowWhenRooted(std::shared_ptr<Dialog> dialog) {
    // Without a system manager the loop is skipped and the dialog is shown at once. The shared
    // pointer held by the routine keeps the dialog alive during the wait.
    SystemManager* system = SystemManager::getInstance();
    while (system && !system->PopManager().PopRoot()) co_await engine::NextFrame();
    dialog->show();
}

}  // namespace

Dialog::Dialog(std::string assetBundle, std::string resName, std::string id, bool mode, bool onlyConfirm)
    : PopLayout(std::move(assetBundle), std::move(resName), std::move(id), mode, false),
      only_confirm(onlyConfirm) {}

// A dialog with nothing to animate out (its panel never loaded) is destroyed
// by its dispose at once, so the listener is taken out first.
void Dialog::confirm() {
    // A second press, or a cancel after a confirm, finds the dialog disposed and does nothing, so
    // at most one listener is called.
    if (IsDisposed()) return;
    std::function<void()> listener = confirmListener;
    dispose(true);
    if (listener) listener();
}

void Dialog::cancel() {
    if (IsDisposed()) return;
    std::function<void()> listener = cancelListener;
    dispose(true);
    if (listener) listener();
}

void Dialog::setText(std::string text) {
    // Before the panel is loaded there is no label to write to, so the text waits for
    // NotifyLoaded. A later call replaces the waiting text.
    if (IsInited()) {
        ShowText(text);
        return;
    }
    text_WaitToSet = std::move(text);
    // A separate flag lets an empty text count as pending too.
    hasPendingText_ = true;
}

void Dialog::ShowText(const std::string& text) {
    plugins::GameObjectList* parts = PartsOf(prefab_GameObject.get());
    if (!parts) return;
    // Skips the write when the label already shows this text.
    if (auto* label = parts->Find<engine::Text>("content"); label && label->text != text)
        label->SetText(text);
}

void Dialog::NotifyLoaded() {
    PopLayout::NotifyLoaded();
    if (hasPendingText_) {
        ShowText(text_WaitToSet);
        text_WaitToSet.clear();
        hasPendingText_ = false;
    }
    plugins::GameObjectList* parts = PartsOf(prefab_GameObject.get());
    if (!parts) return;
    engine::Object* confirmButton = parts->Find("confirm");
    engine::Object* cancelButton = parts->Find("cancel");
    if (confirmButton) {
        confirmButton->SetActive(true);
        // A lone confirm button is centred; otherwise it moves aside to make room for cancel.
        SetLocalX(*confirmButton, only_confirm ? 0 : kConfirmBesideCancelX);
    }
    if (cancelButton) cancelButton->SetActive(!only_confirm);
    if (only_confirm)
        for (auto* label : prefab_GameObject->GetAllInChildren<ConfirmAloneLabel>(true)) label->Apply();
}

void ConfirmAloneLabel::Apply() {
    if (auto* label = object().Get<engine::Text>()) label->SetText(text);
    if (auto* translated = object().Get<TermLabel>()) {
        // The term is replaced as well as the text, and before Refresh, so that the refresh works
        // from the new term.
        translated->term = term;
        translated->Refresh();
    }
}

void DepthLayout::Update() {
    for (const auto& child : object().children()) {
        glm::vec3 p = child->transform().localPosition();
        // Depth follows sibling order and is rewritten each update, so reordering children is
        // picked up. With distance 10, the child at index 2 sits at z = 20.
        child->transform().SetLocalPosition({p.x, p.y, distance * float(child->siblingIndex())});
    }
}

namespace DialogUtils {

DialogAsset AssetOf(DialogType type) {
    switch (type) {
        case DialogType::Negative: return {"prefab/util", "negative_confirm_dialog"};
        case DialogType::Rate: return {"prefab/util", "rate_confirm_dialog"};
        case DialogType::Network: return {"prefab/util", "network_confirm_dialog"};
        case DialogType::Positive: break;
    }
    // Positive, and any value outside the enum's cases, ends up here.
    return {"prefab/util", "positive_confirm_dialog"};
}

std::shared_ptr<Dialog> ShowTxtDialog(DialogType type, std::string txt, bool mode,
                                      std::function<void()> confirmCallBack,
                                      std::function<void()> cancelCallBack, bool isSystemDialog,
                                      bool isBlurBg, bool only_confirm) {
    DialogAsset asset = AssetOf(type);
    auto dialog =
        std::make_shared<Dialog>(std::string(asset.bundle), std::string(asset.name), "", true, only_confirm);
    dialog->confirmListener = std::move(confirmCallBack);
    dialog->cancelListener = std::move(cancelCallBack);
    // Replaces the mode given to the constructor above. All settings are made before the show step
    // is run or queued, so that step sees them complete.
    dialog->mode = mode;
    dialog->IsSystemDialog = isSystemDialog;
    if (isSystemDialog) dialog->priority = 0;
    dialog->isBlurBackGround = isBlurBg;
    dialog->HideWhenNewDialog = false;

    // Captures the dialog and text by value, because the step may run after this function has
    // returned.
    auto showStep = [dialog, txt = std::move(txt)] {
        dialog->setText(txt);
        SystemManager* system = SystemManager::getInstance();
        // Only a system dialog waits for the system-level root; others are shown directly.
        if (dialog->IsSystemDialog && system && !system->PopManager().PopRoot()) {
            system->StartRoutine(ShowWhenRooted(dialog));
            return;
        }
        dialog->show();
    };
    SystemManager* system = SystemManager::getInstance();
    // Off the main thread the step is queued instead, so the returned dialog may not be showing
    // yet. Without a system manager there is no queue, and the step runs on the calling thread.
    if (!system || SystemManager::IsInMainThead()) {
        showStep();
    } else {
        system->AddTaskInMainThread(std::move(showStep));
    }
    return dialog;
}

}  // namespace DialogUtils

DEFINE_COMPONENT(ConfirmAloneLabel);
DEFINE_COMPONENT(DepthLayout);

}  // namespace framework::ui
