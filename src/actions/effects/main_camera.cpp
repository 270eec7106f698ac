/*
 * Looks up the active camera carrying the main tag, and turns pixels into world points by undoing
 * a camera's viewport and then its view-projection.
 */
#include "actions/effects/main_camera.h"

#include "engine/input/input_events.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <glm/mat4x4.hpp>

namespace effects {

engine::Camera* MainCamera(engine::World& world) {
    for (engine::Camera* camera : engine::Camera::SortedCameras(world)) {
        if (camera->object().activeInHierarchy() && camera->object().tag() == kMainCameraTag) return camera;
    }
    return nullptr;
}

glm::vec3 ScreenToWorldPoint(const engine::Camera& camera, glm::vec2 screenPixel) {
    glm::vec2 size = engine::Input().screenSize;
    if (size.x <= 0 || size.y <= 0) return glm::vec3(0);
    // Through the camera's viewport: its rectangle counts from the lower left.
    glm::vec4 view(camera.Viewport(glm::ivec2(size)));
    // An empty viewport would divide by zero below.
    if (view.z <= 0 || view.w <= 0) return glm::vec3(0);
    // Pixels count down from the top, so y is flipped: on a screen 800 high with view.y 0, pixel y
    // 200 becomes 600.
    glm::vec2 fromLowerLeft(screenPixel.x - view.x, size.y - screenPixel.y - view.y);
    glm::vec2 ndc = fromLowerLeft / glm::vec2(view.z, view.w) * 2.0f - 1.0f;
    glm::vec4 world = glm::inverse(camera.ViewProjection(glm::ivec2(size))) * glm::vec4(ndc, 0, 1);
    return glm::vec3(world.x / world.w, world.y / world.w, 0);
}

}  // namespace effects
