#pragma once
// The scene's main camera: the enabled camera on an object tagged
// "MainCamera". Effects shake it, read the pointer through it and hang the
// screen effects on it.
#include "engine/render/camera.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace effects {

inline constexpr const char* kMainCameraTag = "MainCamera";

engine::Camera* MainCamera(engine::World& world);

// A screen pixel (origin top left) in the camera's world, at depth 0.
glm::vec3 ScreenToWorldPoint(const engine::Camera& camera, glm::vec2 screenPixel);

}  // namespace effects
