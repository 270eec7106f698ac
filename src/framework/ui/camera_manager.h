#pragma once
// The service that knows the scene camera of the current stage and the
// controller that moves it. Each stage hands it the object under which its
// scene camera sits; the stage's canvases and the pop-up blurs then render
// that camera. It can also fly the camera to a target and back through the
// focus controllers, switching back to the plain controller when a flight ends.

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/signal.h"
#include "framework/core/services.h"
#include "framework/ui/camera_controllers.h"

namespace framework::ui {

class ZuvCameraManager : public ServiceBehaviour {
    COMPONENT(ZuvCameraManager, ServiceBehaviour)

public:
    ZuvCameraController* CameraController() const { return currentCamCtrl_.get(); }
    engine::Camera* UICamera() const { return uiCamera_.get(); }
    void SetUICamera(engine::Camera* camera) { uiCamera_.Reset(camera); }

    // Takes the first camera among the children of `camParent` as the scene
    // camera and its parent as the controllers' object.
    void InitSceneCamera(engine::Object& camParent);

    // The controller of exactly class T on the controllers' object, added when
    // missing; none before a scene camera was given.
    template <class T>
    T* GetCameraController() {
        engine::Object* holder = camCtrlObject_.get();
        if (!holder) return nullptr;
        T* found = nullptr;
        for (auto& component : holder->components()) {
            if (&component->GetClass() == &T::StaticClass() && component->IsAlive()) {
                found = static_cast<T*>(component.get());
            }
        }
        return found ? found : &holder->Add<T>();
    }

    // Flies at once to a point above the target, `distance` back along the
    // camera's view: 0.15 s there, 1 s held, 0.3 s back.
    void CameraFocusTarget(engine::Object& target, float distance);
    // Flies after the parameters' delay; dropped while another delayed flight is pending.
    void CameraFocusTarget(const ZuvCameraParams& camParams, engine::Object& target);

    engine::Signal<> CamEnterMovingEvt;
    engine::Signal<> CamExitMovingEvt;
    // Told the object of each new scene camera, so that the pop-up blurs can render it.
    engine::Signal<engine::Object&> sceneCameraChanged;

protected:
    engine::Routine BindService() override;
    void LateUpdate() override;

private:
    engine::Routine DelayedFocus(ZuvCameraParams camParams, engine::Ref<engine::Object> target);
    void DisableCurrent();

    engine::Ref<ZuvCameraController> currentCamCtrl_;
    engine::Ref<engine::Camera> uiCamera_;
    engine::Ref<engine::Object> camCtrlObject_;
    engine::RoutineHandle delayCoro_;
};

}  // namespace framework::ui
