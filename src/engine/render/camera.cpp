/*
 * Turns a camera's settings into a pixel viewport and a matrix, and runs one drawing pass with
 * them. Render opens the shared batcher on the target, sends it the clear, the world's drawables
 * and then the canvases, and closes it before afterRender is raised. Viewport and ViewProjection
 * work from the size they are given and keep nothing between calls.
 */
#include "engine/render/camera.h"

#include "engine/render/batcher.h"
#include "engine/render/drawable.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/stable_order.h"
#include "engine/scene/world.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

glm::mat4 ViewOf(const Transform& t) {
    // Takes away the position first and the rotation after, since translate multiplies on the
    // right. The object's own scale plays no part, so scaling it does not zoom.
    glm::mat4 view = glm::mat4_cast(glm::inverse(t.rotation()));
    return glm::translate(view, -t.position());
}

}  // namespace

glm::ivec4 Camera::Viewport(glm::ivec2 targetSize) const {
    glm::vec4 r = glm::clamp(rect, glm::vec4(0), glm::vec4(1));
    glm::vec2 size(targetSize);
    // Edges are rounded, not widths, so that neighbours meet: on 101 pixels a rect ending at 0.25
    // stops at pixel 25, where one beginning at 0.25 starts.
    glm::ivec2 low(glm::round(glm::vec2(r.x, r.y) * size));
    glm::ivec2 high(glm::round(glm::min(glm::vec2(r.x + r.z, r.y + r.w), glm::vec2(1)) * size));
    return {low.x, low.y, std::max(0, high.x - low.x), std::max(0, high.y - low.y)};
}

glm::mat4 Camera::ViewProjection(glm::ivec2 targetSize) const {
    glm::ivec4 view = Viewport(targetSize);
    // With no aspect set, an 800 by 600 viewport gives 1.33; one without height gives 1 instead of
    // dividing by zero.
    float aspect = this->aspect > 0 ? this->aspect : view.w > 0 ? float(view.z) / float(view.w) : 1.0f;
    if (!orthographic) {
        float fov = glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f));
        float nearZ = std::max(nearClipPlane, 1e-4f);
        float farZ = std::max(farClipPlane, nearZ * 2);
        // Looking along +z: flip z so that what lies ahead is in front for the projection.
        glm::mat4 flip = glm::scale(glm::mat4(1), glm::vec3(1, 1, -1));
        return glm::perspective(fov, aspect, nearZ, farZ) * flip * ViewOf(transform());
    }
    float halfHeight = orthographicSize;
    float halfWidth = halfHeight * aspect;
    // Depth reaches both ways, so things up to 10000 units behind the camera are drawn too.
    glm::mat4 projection = glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, -10000.0f, 10000.0f);
    return projection * ViewOf(transform());
}

void Camera::CopyFrom(const Camera& other) {
    if (&other == this) return;
    for (const FieldInfo& field : DeclaredFields())
        field.ops->copy(field.address(this), field.address(const_cast<Camera*>(&other)));
    // Not among the declared fields, so copied by hand; both cameras then share one texture.
    // Signals keep their own listeners.
    targetTexture = other.targetTexture;
    transform().SetPosition(other.transform().position());
    transform().SetRotation(other.transform().rotation());
}

void Camera::Render() {
    FrameRenderer::BeforeDrawing();
    beforeRender();
    Batcher& batcher = Batcher::Shared();
    // Read after beforeRender, so a listener can still change the target for this pass.
    RenderTexture* target = targetTexture ? targetTexture.get() : ScreenTarget();
    glm::ivec2 size =
        targetTexture ? glm::ivec2(targetTexture->width(), targetTexture->height()) : ScreenSize();
    batcher.Begin(target, size, ViewProjection(size));
    if (glm::ivec4 view = Viewport(size); view != glm::ivec4(0, 0, size.x, size.y)) batcher.SetViewport(view);
    batcher.SetTime(world().clock().time);
    batcher.Clear(clear == ClearMode::SolidColor
                      ? std::optional<glm::vec4>({clearColor.r, clearColor.g, clearColor.b, clearColor.a})
                      : std::nullopt);
    for (Drawable* drawable : Drawable::Collect(world(), cullingMask)) drawable->Draw(batcher);
    FrameRenderer::RunCanvasPass(world(), this, batcher);
    batcher.End();
    afterRender();
}

std::vector<Camera*> Camera::SortedCameras(World& world) {
    std::vector<Camera*> cameras;
    // Asked each frame: the world's list spares a walk over every object, for the few that hold a camera.
    for (Component* c : world.ComponentsOf(Camera::StaticClass())) {
        if (c->isActiveAndEnabled()) cameras.push_back(static_cast<Camera*>(c));
    }
    // Cameras of equal depth stay in the order the world lists them.
    SortKeepingOrder(cameras, [](Camera* c) { return c->depth; });
    return cameras;
}

template const FieldOps& OpsFor<ClearMode>();

DEFINE_COMPONENT(Camera);

}  // namespace engine
