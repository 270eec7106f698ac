/*
 * Keeps the current scene camera and lets one controller at a time count as current.
 * InitSceneCamera must find a camera first, since controllers are looked up on that camera's
 * parent. A focus call disables the current controller, starts a flight and raises the entering
 * event; LateUpdate notices the end of the flight, raises the exit event and makes the plain
 * controller current again.
 */
#include "framework/ui/camera_manager.h"

#include "engine/scene/world.h"

namespace framework::ui {

engine::Routine ZuvCameraManager::BindService() {
    Services::AddService<ZuvCameraManager>(*this);
    co_return;
}

void ZuvCameraManager::InitSceneCamera(engine::Object& camParent) {
    engine::Camera* camera = nullptr;
    for (auto& child : camParent.children()) {
        camera = child->GetInChildren<engine::Camera>(true);
        if (camera) break;
    }
    // Without a camera under the new parent, the previous camera and controller stay in place.
    if (!camera) return;
    uiCamera_.Reset(camera);
    // Set before the controller lookup below, which returns null without a holder. The signal
    // comes last, so its listeners find the new camera already stored.
    camCtrlObject_.Reset(camera->object().parent());
    currentCamCtrl_.Reset(GetCameraController<ZuvCameraController>());
    sceneCameraChanged(camera->object());
}

void ZuvCameraManager::DisableCurrent() {
    if (auto* current = currentCamCtrl_.get()) current->SetEnabled(false);
}

void ZuvCameraManager::CameraFocusTarget(engine::Object& target, float distance) {
    DisableCurrent();
    auto* controller = GetCameraController<ZuvCamTargetFocusNoDir>();
    if (!controller) return;
    controller->StartCameraFocus(target, distance, 0.15f, 0.3f, 1.0f);
    currentCamCtrl_.Reset(controller);
    controller->SetEnabled(true);
    CamEnterMovingEvt();
}

void ZuvCameraManager::CameraFocusTarget(const ZuvCameraParams& camParams, engine::Object& target) {
    // The handle runs only through the delay and the start of the flight, so a request during the
    // flight itself is accepted.
    if (delayCoro_.IsRunning()) return;
    delayCoro_ = StartRoutine(DelayedFocus(camParams, engine::Ref<engine::Object>(&target)));
}

// Parameters and target reference are taken by value because the routine outlives the call that
// started it.
engine::Routine ZuvCameraManager::DelayedFocus(ZuvCameraParams camParams,
                                               engine::Ref<engine::Object> target) {
    co_await engine::Wait(camParams.delay);
    engine::Object* goal = target.get();
    // The target may be destroyed during the delay; the current controller is then left untouched.
    if (!goal) co_return;
    DisableCurrent();
    ZuvCameraController* chosen = nullptr;
    if (camParams.camCtrl == ECameraCtrlType::ECam_Focus) {
        if (auto* focus = GetCameraController<ZuvCameraTargetFocus>()) {
            focus->StartCameraFocus(camParams, *goal);
            chosen = focus;
        }
    } else if (camParams.camCtrl == ECameraCtrlType::ECam_FocusNoDir) {
        if (auto* focus = GetCameraController<ZuvCamTargetFocusNoDir>()) {
            focus->StartCameraFocus(camParams, *goal);
            chosen = focus;
        }
    }
    currentCamCtrl_.Reset(chosen);
    CamEnterMovingEvt();
}

void ZuvCameraManager::LateUpdate() {
    ZuvCameraController* current = currentCamCtrl_.get();
    // The plain controller always reports activity, so nothing happens here until a focus flight
    // runs out.
    if (!current || current->Activity()) return;
    current->SetEnabled(false);
    CamExitMovingEvt();
    currentCamCtrl_.Reset(GetCameraController<ZuvCameraController>());
}

DEFINE_COMPONENT(ZuvCameraManager);

}  // namespace framework::ui
