#pragma once
// Letterboxes the game on a tablet: every camera that draws something is
// narrowed to `_cameraRect` at the 16:9 shape the game is laid out for, and a
// full-screen camera below them paints the bars black. The scene sets both
// fields; nothing in the game switches it on by itself.

#include "engine/scene/component.h"

#include <glm/vec4.hpp>

namespace shell {

class IpadCameraModifier : public engine::Component {
    COMPONENT(IpadCameraModifier, engine::Component)

public:
    static constexpr float kAspect = 16.0f / 9.0f;
    static constexpr float kBarsDepth = -100;

    bool _isIpad = false;
    glm::vec4 _cameraRect{0, 0, 1, 1};  // x, y, width, height: fractions of the screen
    FIELDS(_isIpad, _cameraRect)

    // Adds the child "FullScreenCamera" that clears the whole screen to black first.
    void CreateFullScreenCamera();

protected:
    void LateUpdate() override;
};

}  // namespace shell
