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
    glm::vec2 ndc(screenPixel.x / size.x * 2 - 1, 1 - screenPixel.y / size.y * 2);
    glm::vec4 world = glm::inverse(camera.ViewProjection(glm::ivec2(size))) * glm::vec4(ndc, 0, 1);
    return glm::vec3(world.x / world.w, world.y / world.w, 0);
}

}  // namespace effects
