#pragma once
// Collects triangles that share a texture, material, clip rectangle and
// stencil state into one draw call. Callers add vertices in world space with
// premultiplied colour; a change of any of those four states sends what has
// been collected. Every draw call of a frame goes through here, so the counts
// say what a frame cost.

#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <span>
#include <vector>

namespace engine {

struct DrawVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::u8vec4 color;  // premultiplied
    glm::vec2 uv1{0};
};

// How a draw uses the stencil buffer. Masks nest: a mask at depth d draws
// where the stencil holds d - 1 and increments it; what it clips draws where
// it holds d; taking the mask away decrements again.
struct StencilState {
    enum class Write { Keep, Increment, Decrement };
    int depth = 0;  // 0 with Keep: no stencil test at all
    Write write = Write::Keep;
    bool colorWrite = true;
    friend bool operator==(const StencilState&, const StencilState&) = default;
};

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
    int stateChanges[4] = {0, 0, 0, 0};  // texture, material, clip, stencil: why batches broke
};

// Converts a straight-alpha colour to the premultiplied bytes vertices carry.
glm::u8vec4 Premultiply(float r, float g, float b, float a);

class Batcher {
public:
    Batcher();
    ~Batcher();
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;

    // The batcher that the frame draws with.
    static Batcher& Shared();

    // Starts drawing into a render texture, or the window when none.
    void Begin(RenderTexture* target, glm::ivec2 size, const glm::mat4& viewProjection);
    // Draws into part of the target only (x, y from the lower left, width, height, in pixels);
    // Begin resets it to the whole target.
    void SetViewport(glm::ivec4 pixels);
    void SetViewProjection(const glm::mat4& viewProjection);
    // A rectangle in world space (x0, y0, x1, y1) outside which nothing draws.
    void SetClip(std::optional<glm::vec4> worldRect);
    void SetStencil(const StencilState& state);
    void SetTime(float seconds) { time_ = seconds; }
    void Add(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices, Texture* texture,
             const Material* material, int pass = 0);
    void Flush();
    void End();
    // Clears the stencil of the bound target, and its colour when one is given (straight alpha).
    void Clear(std::optional<glm::vec4> color);

    // Counts since the last reset.
    DrawStats stats;
    void ResetStats() { stats = {}; }

    RenderTexture* target() const { return target_; }
    glm::ivec2 targetSize() const { return size_; }
    const glm::mat4& viewProjection() const { return viewProjection_; }

private:
    void ApplyClip();
    void ApplyStencil();

    std::vector<DrawVertex> vertices_;
    std::vector<uint32_t> indices_;
    Texture* texture_ = nullptr;
    const Material* material_ = nullptr;
    int pass_ = 0;
    std::optional<glm::vec4> clip_;
    StencilState stencil_;
    RenderTexture* target_ = nullptr;
    glm::ivec2 size_{0};
    glm::ivec4 viewport_{0};
    glm::mat4 viewProjection_{1};
    float time_ = 0;
    uint64_t targetSerial_ = 0, targetGeneration_ = 0;
    bool stencilClear_ = false;  // the whole target's stencil and depth hold their cleared values
    unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    uint64_t generation_ = 0;
    // What the device has, so that a draw sets only what differs from the one before.
    std::optional<unsigned> boundProgram_;
    std::optional<BlendMode> blend_;
};

}  // namespace engine
