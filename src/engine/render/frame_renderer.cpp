#include "engine/render/frame_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/world.h"

#include <chrono>

namespace engine {
namespace {

FrameRenderer::CanvasPass& InstalledPass() {
    static FrameRenderer::CanvasPass pass;
    return pass;
}

}  // namespace

void FrameRenderer::SetCanvasPass(CanvasPass pass) { InstalledPass() = std::move(pass); }

void FrameRenderer::RunCanvasPass(World& world, Camera* camera, Batcher& batcher) {
    if (InstalledPass()) InstalledPass()(world, camera, batcher);
}

void FrameRenderer::DrawScreenCanvases(World& world, RenderTexture* target, glm::ivec2 size) {
    Batcher& batcher = Batcher::Shared();
    batcher.Begin(target, size, glm::mat4(1));
    batcher.Clear(std::nullopt);
    batcher.SetTime(float(world.clock().time));
    RunCanvasPass(world, nullptr, batcher);
    batcher.End();
}

FrameRenderer::FrameRenderer(World& world) : world_(world) {
    connection_ = world.drawPhase.Connect([this] { Draw(); });
}

void FrameRenderer::Draw() {
    if (!GraphicsDevice::Current()) return;
    auto start = std::chrono::steady_clock::now();
    Batcher& batcher = Batcher::Shared();
    batcher.ResetStats();

    auto cameras = Camera::SortedCameras(world_);
    bool screenCleared = false;
    for (Camera* camera : cameras)
        screenCleared |= !camera->targetTexture && camera->clear == ClearMode::SolidColor;
    glm::ivec2 size = ScreenSize();
    if (!screenCleared) {
        batcher.Begin(ScreenTarget(), size, glm::mat4(1));
        batcher.Clear(glm::vec4(backgroundColor.r, backgroundColor.g, backgroundColor.b, backgroundColor.a));
    }
    for (Camera* camera : cameras) camera->Render();

    DrawScreenCanvases(world_, ScreenTarget(), size);

    lastStats_ = batcher.stats;
    lastMilliseconds_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace engine
