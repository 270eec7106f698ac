#include "engine/render/frame_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

FrameRenderer::CanvasPass& InstalledPass() {
    static FrameRenderer::CanvasPass pass;
    return pass;
}

FrameRenderer::CanvasScale& InstalledScale() {
    static FrameRenderer::CanvasScale scale;
    return scale;
}

std::function<void()>& InstalledBeforeDrawing() {
    static std::function<void()> hook;
    return hook;
}

// The most screen pixels per design unit of what a frame draws: the canvases'
// and each orthographic camera's (a perspective one's varies across its view).
float MostPixelsPerUnit(const World& world, const std::vector<Camera*>& cameras, glm::ivec2 screen) {
    float most = InstalledScale() ? InstalledScale()(world, screen) : 0;
    for (const Camera* camera : cameras) {
        if (!camera->orthographic || camera->orthographicSize <= 0) continue;
        const RenderTexture* target = camera->targetTexture.get();
        glm::ivec2 size = target ? glm::ivec2(target->width(), target->height()) : screen;
        most = std::max(most, float(camera->Viewport(size).w) / (2 * camera->orthographicSize));
    }
    return most;
}

}  // namespace

void FrameRenderer::SetCanvasPass(CanvasPass pass) { InstalledPass() = std::move(pass); }

void FrameRenderer::SetCanvasScale(CanvasScale scale) { InstalledScale() = std::move(scale); }

void FrameRenderer::SetBeforeDrawing(std::function<void()> hook) {
    InstalledBeforeDrawing() = std::move(hook);
}

void FrameRenderer::NoteScreenDetail(World& world) {
    Texture::SetScreenPixelsPerUnit(MostPixelsPerUnit(world, Camera::SortedCameras(world), ScreenSize()));
}

void FrameRenderer::BeforeDrawing() {
    if (InstalledBeforeDrawing()) InstalledBeforeDrawing()();
}

void FrameRenderer::RunCanvasPass(World& world, Camera* camera, Batcher& batcher) {
    if (InstalledPass()) InstalledPass()(world, camera, batcher);
}

void FrameRenderer::DrawScreenCanvases(World& world, RenderTexture* target, glm::ivec2 size) {
    BeforeDrawing();
    Batcher& batcher = Batcher::Shared();
    batcher.Begin(target, size, glm::mat4(1));
    batcher.Clear(std::nullopt);
    batcher.SetTime(world.clock().time);
    RunCanvasPass(world, nullptr, batcher);
    batcher.End();
}

FrameRenderer::FrameRenderer(World& world) : world_(world) {
    connection_ = world.drawPhase.Connect([this] { Draw(); });
}

// With no frames drawn, nothing says what the screen shows: textures go whole again.
FrameRenderer::~FrameRenderer() {
    Texture::SetScreenPixelsPerUnit(0);
    if (picture_ && ScreenTarget() == picture_.get()) SetScreenTarget(nullptr);
}

RenderTexture* FrameRenderer::KeptPicture() {
    if (!drawOnlyChanges) return nullptr;
    RenderTexture* screen = ScreenTarget();
    if (screen && screen != picture_.get()) return nullptr;  // a screenshot or test draws elsewhere
    glm::ivec2 size = GraphicsDevice::Current()->drawableSize();
    if (size.x <= 0 || size.y <= 0) return nullptr;
    if (!picture_ || picture_->width() != size.x || picture_->height() != size.y) {
        if (screen) SetScreenTarget(nullptr);
        // Copied to the window pixel for pixel: nearest is exact there, and cheapest.
        picture_ = RenderTexture::Create(size.x, size.y, Texture::Filter::Nearest);
        if (!picture_) return nullptr;
        redrawAll_ = true;
    }
    if (!screen) SetScreenTarget(picture_);
    return picture_.get();
}

// A software rasteriser pays for every pixel of the copy: where the window still shows the last
// frame, only the rectangles that changed are copied over it.
void FrameRenderer::CopyToWindow(RenderTexture& picture, std::span<const FrameChanges::Rect> changed) {
    glm::ivec2 size(picture.width(), picture.height());
    bool whole = changed.size() == 1 && changed[0] == FrameChanges::Rect(0, 0, size);
    if (whole || !windowKeepsFrame_ || !GraphicsDevice::Current()->KeepsShownFrame()) {
        Blit(*picture.texture(), nullptr, copy_.get());
        windowKeepsFrame_ = true;
        return;
    }
    // The picture's rows run from the top, so its rectangles are turned upside down on the window.
    std::vector<glm::ivec4> onWindow;
    for (const FrameChanges::Rect& rect : changed)
        onWindow.emplace_back(rect.x, size.y - rect.w, rect.z, size.y - rect.y);
    Blit(*picture.texture(), nullptr, copy_.get(), 0, onWindow);
}

void FrameRenderer::Draw() {
    if (!GraphicsDevice::Current()) return;
    using Clock = std::chrono::steady_clock;
    auto since = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    auto start = Clock::now();
    Batcher& batcher = Batcher::Shared();
    batcher.ResetStats();
    RenderTexture* picture = KeptPicture();
    if (picture) batcher.HoldFrame(*picture);

    auto cameras = Camera::SortedCameras(world_);
    bool screenCleared = false;
    for (Camera* camera : cameras)
        screenCleared |= !camera->targetTexture && camera->clear == ClearMode::SolidColor;
    glm::ivec2 size = ScreenSize();
    Texture::SetScreenPixelsPerUnit(MostPixelsPerUnit(world_, cameras, size));
    Texture::ForgetStalePrepared();
    RenderTexture::ForgetUnusedTemporaries();
    if (!screenCleared) {
        batcher.Begin(ScreenTarget(), size, glm::mat4(1));
        batcher.Clear(glm::vec4(backgroundColor.r, backgroundColor.g, backgroundColor.b, backgroundColor.a));
    }
    for (Camera* camera : cameras) camera->Render();

    DrawScreenCanvases(world_, ScreenTarget(), size);
    lastSendMilliseconds_ = 0;
    if (picture) {
        auto changed = batcher.FinishHeldFrame(redrawAll_);
        redrawAll_ = false;
        frameChanged_ = !changed.empty();
        auto sending = Clock::now();
        batcher.SendHeldFrame(changed);
        if (frameChanged_) {
            if (!copy_) {
                copy_ = Material::Make(std::string(ShaderLibrary::kDefault));
                copy_->blend = BlendMode::Opaque;
            }
            CopyToWindow(*picture, changed);
            // A frame given to the driver keeps what it draws from (pages let go of since, too)
            // until the driver has finished it and reuses its room, and frames given faster than
            // it draws hold more of that room: after a kitchen's frames, its 24 MB of pages stayed
            // in memory beside the next kitchen's. Waiting for each frame keeps it to one frame's.
            glFinish();
        }
        lastSendMilliseconds_ = since(sending);
    } else {
        frameChanged_ = true;
        windowKeepsFrame_ = false;
    }

    lastStats_ = batcher.stats;
    lastMilliseconds_ = since(start);
}

}  // namespace engine
