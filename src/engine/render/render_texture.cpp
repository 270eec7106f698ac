#include "engine/render/render_texture.h"

#include "engine/input/input_events.h"
#include "engine/render/batcher.h"
#include "engine/render/gl.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/log.h"

#include <algorithm>

namespace engine {
namespace {

// Temporaries given back, with the frame each was given back in. An effect drawn every frame
// takes its own back the next frame; one that has not been taken for this many frames belongs
// to an effect that has ended (a pop-up's blur, a wave over the kitchen), and a screen-sized one
// holds several megabytes on the card, so it goes.
constexpr uint64_t kUnusedFramesKept = 60;
constexpr size_t kMostKept = 8;

struct Returned {
    std::shared_ptr<RenderTexture> texture;
    uint64_t frame = 0;
};

std::vector<Returned>& Pool() {
    static std::vector<Returned> pool;
    return pool;
}

uint64_t& FramesDrawn() {
    static uint64_t frames = 0;
    return frames;
}

std::vector<uint8_t> ReadBound(int width, int height, bool flip) {
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (flip) {
        size_t row = size_t(width) * 4;
        for (int y = 0; y < height / 2; ++y) {
            std::swap_ranges(pixels.begin() + ptrdiff_t(y * row), pixels.begin() + ptrdiff_t((y + 1) * row),
                             pixels.begin() + ptrdiff_t((height - 1 - y) * row));
        }
    }
    return pixels;
}

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, Texture::Filter filter) {
    static uint64_t made = 0;
    std::shared_ptr<RenderTexture> target(new RenderTexture);
    target->serial_ = ++made;
    target->width_ = std::max(width, 1);
    target->height_ = std::max(height, 1);
    target->color_ = Texture::OnDevice(target->width_, target->height_, filter);
    return target;
}

RenderTexture::~RenderTexture() {
    if (!framebuffer_ || generation_ != GraphicsDevice::Generation()) return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencil_);
}

bool RenderTexture::Bind() {
    if (!GraphicsDevice::Current()) return false;
    if (!framebuffer_ || generation_ != GraphicsDevice::Generation()) {
        generation_ = GraphicsDevice::Generation();
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &stencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
        // Masks need a stencil; nothing tests depth. A stencil of its own takes a byte a pixel,
        // where one shared with a depth buffer takes four, all written by every clear.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width_, height_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_->DeviceHandle(),
                               0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            log::Error("a {}x{} render texture cannot be drawn into", width_, height_);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

void RenderTexture::Clear(glm::vec4 color) {
    if (!Bind()) return;
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xff);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

std::vector<uint8_t> RenderTexture::ReadPixels() {
    Batcher::Shared().Flush();
    if (!Bind()) return {};
    return ReadBound(width_, height_, false);
}

bool RenderTexture::CopyTo(Texture& destination) {
    if (destination.onDevice() || destination.width() != width_ || destination.height() != height_) {
        log::Error("cannot copy a {}x{} render texture into a {}x{} texture", width_, height_,
                   destination.width(), destination.height());
        return false;
    }
    auto pixels = ReadPixels();
    if (pixels.empty()) return false;
    destination.mutablePixels() = std::move(pixels);
    destination.Apply();
    return true;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height) {
    auto& pool = Pool();
    auto it = std::find_if(pool.begin(), pool.end(), [&](const Returned& r) {
        return r.texture->width() == std::max(width, 1) && r.texture->height() == std::max(height, 1);
    });
    if (it == pool.end()) return Create(width, height);
    auto texture = std::move(it->texture);
    pool.erase(it);
    return texture;
}

void RenderTexture::ReleaseTemporary(std::shared_ptr<RenderTexture> texture) {
    if (!texture) return;
    auto& pool = Pool();
    if (pool.size() >= kMostKept) pool.erase(pool.begin());
    pool.push_back({std::move(texture), FramesDrawn()});
}

void RenderTexture::ForgetUnusedTemporaries() {
    uint64_t now = ++FramesDrawn();
    std::erase_if(Pool(), [now](const Returned& r) { return now - r.frame > kUnusedFramesKept; });
}

namespace {
std::shared_ptr<RenderTexture>& ScreenRedirect() {
    static std::shared_ptr<RenderTexture> target;
    return target;
}
}  // namespace

void SetScreenTarget(std::shared_ptr<RenderTexture> target) { ScreenRedirect() = std::move(target); }

RenderTexture* ScreenTarget() { return ScreenRedirect().get(); }

glm::ivec2 ScreenSize() {
    if (auto* target = ScreenTarget()) return {target->width(), target->height()};
    if (auto* device = GraphicsDevice::Current()) return device->drawableSize();
    return Input().screenSize;
}

void BindScreen() {
    if (GraphicsDevice::Current()) glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<uint8_t> ReadScreenPixels() {
    Batcher::Shared().Flush();
    auto* device = GraphicsDevice::Current();
    if (!device) return {};
    BindScreen();
    glm::ivec2 size = device->drawableSize();
    return ReadBound(size.x, size.y, true);
}

bool SaveScreenshot(const std::string& path) {
    glm::ivec2 size = ScreenSize();
    auto pixels = ScreenTarget() ? ScreenTarget()->ReadPixels() : ReadScreenPixels();
    if (pixels.empty()) {
        log::Error("{}: no graphics device to take a screenshot from", path);
        return false;
    }
    return WritePng(path, size.x, size.y, pixels);
}

void Blit(Texture& source, RenderTexture* destination, const Material* material, int pass,
          std::span<const glm::ivec4> only) {
    Batcher& batcher = Batcher::Shared();
    glm::ivec2 size = destination                 ? glm::ivec2(destination->width(), destination->height())
                      : GraphicsDevice::Current() ? GraphicsDevice::Current()->drawableSize()
                                                  : glm::ivec2(0);
    // Draws in clip space: the quad is the whole target.
    batcher.Begin(destination, size, glm::mat4(1));
    glm::u8vec4 white(255);
    const DrawVertex quad[4] = {{{-1, -1, 0}, {0, 1}, white},
                                {{-1, 1, 0}, {0, 0}, white},
                                {{1, 1, 0}, {1, 0}, white},
                                {{1, -1, 0}, {1, 1}, white}};
    const uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
    // Replaces rather than blends: clear first, in order with what the batcher holds for the target.
    if (only.empty()) {
        if (!material || material->blend != BlendMode::Opaque) batcher.Clear(glm::vec4(0));
        batcher.Add(quad, indices, &source, material, pass);
    } else {
        // A quad of each rectangle, all in one draw: they do not overlap, and each is given the
        // part of the source that the whole quad would give it. Clip space runs from -1 to 1
        // over the pixels; the source's rows run from the top.
        std::vector<DrawVertex> quads;
        std::vector<uint32_t> quadIndices;
        glm::vec2 toUv = 1.0f / glm::vec2(size);
        for (const glm::ivec4& rect : only) {
            glm::vec2 low = glm::vec2(rect.x, rect.y) * toUv, high = glm::vec2(rect.z, rect.w) * toUv;
            auto base = uint32_t(quads.size());
            for (glm::vec2 corner : {low, glm::vec2(low.x, high.y), high, glm::vec2(high.x, low.y)})
                quads.push_back({{corner * 2.0f - 1.0f, 0}, {corner.x, 1 - corner.y}, white});
            for (uint32_t index : indices) quadIndices.push_back(base + index);
        }
        batcher.Add(quads, quadIndices, &source, material, pass);
    }
    batcher.End();
}

}  // namespace engine
