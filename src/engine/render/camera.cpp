#include "engine/render/camera.h"

#include "engine/render/batcher.h"
#include "engine/render/drawable.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/stable_order.h"
#include "engine/scene/world.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::mat4 Camera::ViewProjection(glm::ivec2 targetSize) const {
    float halfHeight = orthographicSize;
    float halfWidth = targetSize.y > 0 ? halfHeight * float(targetSize.x) / float(targetSize.y) : halfHeight;
    glm::mat4 projection = glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, -10000.0f, 10000.0f);
    glm::mat4 view = glm::mat4_cast(glm::inverse(transform().rotation()));
    view = glm::translate(view, -transform().position());
    return projection * view;
}

void Camera::Render() {
    beforeRender();
    Batcher& batcher = Batcher::Shared();
    RenderTexture* target = targetTexture ? targetTexture.get() : ScreenTarget();
    glm::ivec2 size =
        targetTexture ? glm::ivec2(targetTexture->width(), targetTexture->height()) : ScreenSize();
    batcher.Begin(target, size, ViewProjection(size));
    batcher.SetTime(float(world().clock().time));
    batcher.Clear(clear == ClearMode::SolidColor
                      ? std::optional<glm::vec4>({clearColor.r, clearColor.g, clearColor.b, clearColor.a})
                      : std::nullopt);
    for (Drawable* drawable : Drawable::Collect(world(), cullingMask)) drawable->Draw(batcher);
    FrameRenderer::RunCanvasPass(world(), this, batcher);
    batcher.End();
}

std::vector<Camera*> Camera::SortedCameras(World& world) {
    std::vector<Camera*> cameras;
    for (auto& scene : world.scenes()) {
        for (auto& root : scene->roots()) {
            for (Camera* c : root->GetAllInChildren<Camera>()) {
                if (c->enabled()) cameras.push_back(c);
            }
        }
    }
    SortKeepingOrder(cameras, [](Camera* c) { return c->depth; });
    return cameras;
}

}  // namespace engine
