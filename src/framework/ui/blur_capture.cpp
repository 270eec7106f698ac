/*
 * Builds the picture behind a UI layer for a blurred background. CaptureUnder draws the cameras
 * below the layer into a texture, then optionally the layer's lower canvases, while LeftOut keeps
 * the upper ones disabled. BlurPasses then blurs that texture, bouncing it through a second one.
 * CaptureSize and ViewportRect supply the texture's size and the part of it that a rectangle
 * covers.
 */
#include "framework/ui/blur_capture.h"

#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <vector>

namespace framework::ui {
namespace {

// Disables the canvases of a layer from a sorting order up for as long as it lives.
class LeftOut {
public:
    LeftOut(engine::World& world, const engine::Camera* layerCamera, int fromOrder) {
        for (engine::Canvas* canvas : engine::Canvas::SortedCanvases(world)) {
            // A null layerCamera matches the canvases whose root has no camera. Nested canvases
            // are judged by their own sorting order, not by their root's.
            if (canvas->rootCanvas().camera.get() != layerCamera || canvas->sortingOrder < fromOrder)
                continue;
            canvas->SetEnabled(false);
            disabled_.emplace_back(canvas);
        }
    }
    ~LeftOut() {
        for (auto& canvas : disabled_) {
            // The reference reads as empty if the canvas was destroyed in the meantime.
            if (canvas) canvas->SetEnabled(true);
        }
    }
    LeftOut(const LeftOut&) = delete;
    LeftOut& operator=(const LeftOut&) = delete;

private:
    std::vector<engine::Ref<engine::Canvas>> disabled_;
};

void RenderInto(engine::Camera& camera, const std::shared_ptr<engine::RenderTexture>& into) {
    // The camera's own target is put back after the draw, or it would go on rendering into the
    // capture.
    std::shared_ptr<engine::RenderTexture> own = std::exchange(camera.targetTexture, into);
    camera.Render();
    camera.targetTexture = std::move(own);
}

}  // namespace

void CaptureUnder(const engine::Canvas& own, const std::shared_ptr<engine::RenderTexture>& into,
                  std::optional<int> leaveOutFrom) {
    if (!into) return;
    engine::World& world = own.world();
    const engine::Canvas& layer = own.rootCanvas();
    engine::Camera* layerCamera = layer.camera.get();
    into->Clear({0, 0, 0, 1});
    for (engine::Camera* camera : engine::Camera::SortedCameras(world)) {
        // A camera with a target texture does not draw to the screen, so it is no part of what
        // lies under the layer.
        if (camera == layerCamera || camera->targetTexture || !camera->object().activeInHierarchy()) continue;
        // Without a layer camera there is no depth limit, since such a layer is drawn after every
        // camera.
        if (layerCamera && camera->depth >= layerCamera->depth) continue;
        RenderInto(*camera, into);
    }
    if (!leaveOutFrom) return;
    // Lives until the function returns, so the canvases come back on only after the layer was
    // drawn.
    LeftOut leftOut(world, layerCamera, *leaveOutFrom);
    if (layerCamera)
        RenderInto(*layerCamera, into);
    else
        engine::FrameRenderer::DrawScreenCanvases(world, into.get(), {into->width(), into->height()});
}

void BlurPasses(engine::Material& material, engine::RenderTexture& texture, engine::RenderTexture& swap,
                int downsample, float blurSize, int iterations) {
    float w = 1.0f / float(1 << std::clamp(downsample, 0, 8));
    material.vectors["_Parameter"] = {blurSize * w, -blurSize * w, 0, 0};
    for (int i = 0; i < iterations; ++i) {
        // With downsample 2 and blurSize 3, w is 0.25 and the offsets run 0.75, 1.75, 2.75.
        float offset = blurSize * w + float(i);
        material.vectors["_Parameter"] = {offset, -offset, 0, 0};
        engine::Blit(*texture.texture(), &swap, &material, 1);
        // The second pass writes back into `texture`, so the result is there after any number of
        // iterations.
        engine::Blit(*swap.texture(), &texture, &material, 2);
    }
}

glm::ivec2 CaptureSize(int downsample) {
    glm::ivec2 screen = engine::ScreenSize();
    int shift = std::clamp(downsample, 0, 8);
    // A 1920x1080 screen with downsample 2 gives 480x270; the floor of 1 keeps a tiny screen from
    // yielding an empty texture.
    return {std::max(1, screen.x >> shift), std::max(1, screen.y >> shift)};
}

glm::vec4 ViewportRect(const engine::RectTransform& rect, const engine::Canvas& canvas) {
    glm::mat4 toClip = canvas.ViewProjection();
    auto corners = rect.WorldCorners();
    auto viewport = [&](glm::vec3 corner) {
        glm::vec4 clip = toClip * glm::vec4(corner, 1);
        float w = clip.w != 0 ? clip.w : 1.0f;
        return glm::vec2(clip) / w * 0.5f + 0.5f;
    };
    // Corners 0 and 2 are the lower left and upper right, and the size is their difference.
    glm::vec2 low = viewport(corners[0]), high = viewport(corners[2]);
    return {low, high - low};
}

}  // namespace framework::ui
