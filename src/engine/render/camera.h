#pragma once
// A camera looks at the world from its object and draws what its layer mask
// lets through, into the screen or into a render texture. Cameras draw in
// order of depth, lowest first. The view is orthographic, centred on the
// object, unless the camera is made perspective: then it looks along its
// object's +z (y up), so that a camera behind a canvas at z = -d sees it.

#include "engine/render/render_texture.h"
#include "engine/scene/color.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace engine {

class Batcher;

NAMED_ENUM(ClearMode, int, SolidColor, Nothing)
// Their field operations are compiled once, in camera.cpp, for every file that sees a camera.
extern template const FieldOps& OpsFor<ClearMode>();

class Camera : public Component {
    COMPONENT(Camera, Component)

public:
    float orthographicSize = 375;  // half the height it sees, in world units
    Color clearColor = Color::Black();
    ClearMode clear = ClearMode::SolidColor;
    int cullingMask = -1;  // bit n lets layer n through
    float depth = 0;
    // A canvas given a perspective camera is drawn through it.
    bool orthographic = true;
    float fieldOfView = 60;  // vertical, in degrees, when perspective
    float nearClipPlane = 0.3f;
    float farClipPlane = 100000;
    // The part of the target drawn into: x, y from the lower left, width,
    // height, as fractions of the target.
    glm::vec4 rect{0, 0, 1, 1};
    float aspect = 0;  // width over height of the view; 0 takes the rectangle's
    FIELDS(orthographicSize, clearColor, clear, cullingMask, depth, orthographic, fieldOfView, nearClipPlane,
           farClipPlane, rect, aspect)

    std::shared_ptr<RenderTexture> targetTexture;  // none: the screen
    // Raised as the camera starts to draw, before it binds its target: screen
    // effects prepare their textures and compose here.
    Signal<> beforeRender;
    // Raised once it has drawn.
    Signal<> afterRender;
    // Raised by a screen effect that has turned the camera's picture (the
    // source) into the final image (the destination; none: the screen).
    Signal<RenderTexture&, RenderTexture*> imageProcessed;

    // Takes every setting of `other`, its target and its place and turn in the world.
    void CopyFrom(const Camera& other);
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1) != 0; }
    glm::mat4 ViewProjection(glm::ivec2 targetSize) const;
    // The pixels of a target of that size that `rect` covers (x, y from the lower left, width, height).
    glm::ivec4 Viewport(glm::ivec2 targetSize) const;
    // Draws what it sees now, with the batcher.
    void Render();

    // Active cameras of the world, lowest depth first.
    static std::vector<Camera*> SortedCameras(World& world);
};

}  // namespace engine
