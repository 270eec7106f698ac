#pragma once
// A texture that drawing goes into: colour on the graphics card, with a
// stencil buffer for masks. Cameras draw into one when it is their target; its
// colour can be drawn like any texture, blitted through a material, or read
// back into memory for a screenshot or an editable texture.

#include "engine/render/texture.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Material;

class RenderTexture {
public:
    static std::shared_ptr<RenderTexture> Create(int width, int height,
                                                 Texture::Filter filter = Texture::Filter::Linear);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::shared_ptr<Texture>& texture() const { return color_; }
    // A number that no other render texture of this run has, even one made where this one was.
    uint64_t serial() const { return serial_; }

    // Binds it for drawing (making it on first use); false without a device.
    bool Bind();
    // Fills it with one colour (straight alpha; it is premultiplied here).
    void Clear(glm::vec4 color);
    // Premultiplied RGBA rows from the top; empty without a device.
    std::vector<uint8_t> ReadPixels();
    // Copies the pixels into an editable texture of the same size and applies them.
    bool CopyTo(Texture& destination);

    // Textures lent for the length of an effect, kept for reuse while effects keep asking.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height);
    static void ReleaseTemporary(std::shared_ptr<RenderTexture> texture);
    // Counts a frame, and lets go of the temporaries that no effect has taken for a second of
    // frames. Each frame calls it.
    static void ForgetUnusedTemporaries();

private:
    RenderTexture() = default;
    int width_ = 0, height_ = 0;
    std::shared_ptr<Texture> color_;
    unsigned framebuffer_ = 0, stencil_ = 0;
    uint64_t generation_ = 0;
    uint64_t serial_ = 0;
};

// The screen: the window's framebuffer, unless drawing is sent into a render
// texture instead (screenshots and tests at a chosen size).
void SetScreenTarget(std::shared_ptr<RenderTexture> target);
RenderTexture* ScreenTarget();
// The screen's size in pixels; without a device, the size the platform keeps
// in the input queue (the design size unless it was told otherwise).
glm::ivec2 ScreenSize();
// Binds the window's own framebuffer for drawing.
void BindScreen();
// The window's framebuffer as premultiplied RGBA rows from the top.
std::vector<uint8_t> ReadScreenPixels();

// The screen as a PNG: what was last drawn there.
bool SaveScreenshot(const std::string& path);

// Draws `source` over the whole of `destination` (the screen when none)
// through a pass of a material, replacing what was there. With `only`, just
// those rectangles of it (pixels x0, y0, x1, y1 from the lower left, not
// overlapping) are drawn, in one draw, through an opaque material.
void Blit(Texture& source, RenderTexture* destination, const Material* material = nullptr, int pass = 0,
          std::span<const glm::ivec4> only = {});

// Writes premultiplied RGBA rows from the top as a PNG; logs and returns false
// when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& premultipliedRgba);

}  // namespace engine
