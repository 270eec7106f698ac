/*
 * Applies the letterbox to the cameras at each late update, so cameras made later are narrowed
 * too, and builds the camera that paints the bars.
 */
#include "shell/components/ipad_camera_modifier.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace shell {

void IpadCameraModifier::LateUpdate() {
    if (!_isIpad) return;
    for (engine::Camera* camera : engine::Camera::SortedCameras(world())) {
        if (camera->cullingMask == 0) continue;  // the bars' own camera stays full screen
        camera->rect = _cameraRect;
        camera->aspect = kAspect;
    }
}

void IpadCameraModifier::CreateFullScreenCamera() {
    engine::Object& holder = world().CreateObject("FullScreenCamera", &object());
    auto& camera = holder.Add<engine::Camera>();
    // An empty mask draws no objects, and it is also the mark by which LateUpdate leaves this
    // camera at full size.
    camera.cullingMask = 0;
    camera.clear = engine::ClearMode::SolidColor;
    camera.clearColor = engine::Color{0, 0, 0, 1};
    camera.depth = kBarsDepth;
}

DEFINE_COMPONENT(IpadCameraModifier);

}  // namespace shell
