#include "engine/render/batcher.h"

#include "engine/render/gl.h"
#include "engine/render/graphics_device.h"
#include "engine/render/shader.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rounds half away from zero like std::lround, without its call (every vertex of every frame comes
// through here): the sum is exact in double. Nothing, and not a number, is 0.
uint8_t ToByte(float v) {
    if (!(v > 0)) return 0;
    return uint8_t(double(std::min(v, 1.0f) * 255.0f) + 0.5);
}

void SetBlend(BlendMode blend) {
    if (blend == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

glm::u8vec4 Premultiply(float r, float g, float b, float a) {
    a = std::clamp(a, 0.0f, 1.0f);
    return {ToByte(r * a), ToByte(g * a), ToByte(b * a), ToByte(a)};
}

Batcher::Batcher() = default;

Batcher::~Batcher() {
    if (!vertexArray_ || generation_ != GraphicsDevice::Generation()) return;
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

Batcher& Batcher::Shared() {
    static Batcher batcher;
    return batcher;
}

void Batcher::Begin(RenderTexture* target, glm::ivec2 size, const glm::mat4& viewProjection) {
    Flush();
    // Pointers are compared by serial: a target made where a released one was has an unknown stencil.
    uint64_t serial = target ? target->serial() : 0;
    if (serial != targetSerial_ || size != size_ || targetGeneration_ != GraphicsDevice::Generation())
        stencilClear_ = false;
    targetSerial_ = serial;
    targetGeneration_ = GraphicsDevice::Generation();
    target_ = target;
    size_ = size;
    if (target) {
        target->Bind();
    } else {
        BindScreen();
    }
    viewport_ = {0, 0, size.x, size.y};
    glViewport(0, 0, size.x, size.y);
    clip_.reset();
    stencil_ = {};
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Program and blend are set again once a pass, in case anything else touched them.
    boundProgram_.reset();
    blend_.reset();
    SetViewProjection(viewProjection);
}

void Batcher::SetViewport(glm::ivec4 pixels) {
    Flush();
    viewport_ = pixels;
    glViewport(pixels.x, pixels.y, pixels.z, pixels.w);
    if (clip_) ApplyClip();
}

void Batcher::SetViewProjection(const glm::mat4& viewProjection) {
    Flush();
    // A render texture keeps its rows from the top, like textures in memory,
    // so that drawing it again or reading it back needs no flip.
    viewProjection_ =
        target_ ? glm::scale(glm::mat4(1), glm::vec3(1, -1, 1)) * viewProjection : viewProjection;
    if (clip_) ApplyClip();
}

void Batcher::SetClip(std::optional<glm::vec4> worldRect) {
    if (worldRect == clip_) return;
    Flush();
    ++stats.stateChanges[2];
    clip_ = worldRect;
    ApplyClip();
}

void Batcher::ApplyClip() {
    if (!clip_) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glm::vec2 low(1e9f), high(-1e9f);
    for (glm::vec2 corner : {glm::vec2(clip_->x, clip_->y), glm::vec2(clip_->z, clip_->w)}) {
        glm::vec4 ndc = viewProjection_ * glm::vec4(corner, 0, 1);
        glm::vec2 pixel = glm::vec2(viewport_.x, viewport_.y) +
                          (glm::vec2(ndc) / ndc.w * 0.5f + 0.5f) * glm::vec2(viewport_.z, viewport_.w);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    glm::ivec2 a = glm::ivec2(glm::round(low)), b = glm::ivec2(glm::round(high));
    glEnable(GL_SCISSOR_TEST);
    glScissor(a.x, a.y, std::max(0, b.x - a.x), std::max(0, b.y - a.y));
}

void Batcher::SetStencil(const StencilState& state) {
    if (state == stencil_) return;
    Flush();
    ++stats.stateChanges[3];
    stencil_ = state;
    ApplyStencil();
}

void Batcher::ApplyStencil() {
    bool color = stencil_.colorWrite;
    glColorMask(color, color, color, color);
    if (stencil_.depth == 0 && stencil_.write == StencilState::Write::Keep) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xff);
    switch (stencil_.write) {
        case StencilState::Write::Keep:
            glStencilFunc(GL_EQUAL, stencil_.depth, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            break;
        case StencilState::Write::Increment:
            glStencilFunc(GL_EQUAL, stencil_.depth - 1, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
            break;
        case StencilState::Write::Decrement:
            glStencilFunc(GL_EQUAL, stencil_.depth, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
            break;
    }
}

void Batcher::Add(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices, Texture* texture,
                  const Material* material, int pass) {
    if (vertices.empty() || indices.empty()) return;
    if (!texture && material) {
        if (auto it = material->textures.find("_MainTex"); it != material->textures.end())
            texture = it->second.get();
    }
    if (!texture) texture = &Texture::White();
    if (!indices_.empty() && (texture != texture_ || material != material_ || pass != pass_)) {
        ++stats.stateChanges[texture != texture_ ? 0 : 1];
        Flush();
    }
    texture_ = texture;
    material_ = material;
    pass_ = pass;
    auto base = uint32_t(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (uint32_t index : indices) indices_.push_back(base + index);
}

void Batcher::Flush() {
    if (indices_.empty()) return;
    if (!GraphicsDevice::Current()) {
        vertices_.clear();
        indices_.clear();
        return;
    }
    if (!vertexArray_ || generation_ != GraphicsDevice::Generation()) {
        generation_ = GraphicsDevice::Generation();
        boundProgram_.reset();
        blend_.reset();
        glGenVertexArrays(1, &vertexArray_);
        glGenBuffers(1, &vertexBuffer_);
        glGenBuffers(1, &indexBuffer_);
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        auto stride = GLsizei(sizeof(DrawVertex));
        // GL takes attribute offsets into the bound buffer as pointers.
        // NOLINTBEGIN(performance-no-int-to-ptr)
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(DrawVertex, position));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(DrawVertex, uv));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, (void*)offsetof(DrawVertex, color));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(DrawVertex, uv1));
        // NOLINTEND(performance-no-int-to-ptr)
    }
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(DrawVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(uint32_t)), indices_.data(),
                 GL_STREAM_DRAW);

    static const std::set<std::string> kNoKeywords;
    const std::set<std::string>* keywords = material_ ? &material_->keywords : &kNoKeywords;
    std::set<std::string> withShape;
    if (stencil_.write != StencilState::Write::Keep) {
        withShape = *keywords;
        withShape.insert("STENCIL_SHAPE");
        keywords = &withShape;
    }
    ShaderProgram& program = ShaderLibrary::Program(
        material_ ? std::string_view(material_->shader) : ShaderLibrary::kDefault, pass_, *keywords);
    if (program.handle() != boundProgram_) {
        glUseProgram(program.handle());
        boundProgram_ = program.handle();
    }
    program.Set(program.Uniform("uViewProjection"), viewProjection_);
    program.Set(program.Uniform("_Time"), time_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_->DeviceHandle());
    program.SetSampler(program.Uniform("_MainTex"), 0);
    program.Set(program.Uniform("_MainTex_TexelSize"),
                glm::vec4(1.0f / float(texture_->width()), 1.0f / float(texture_->height()),
                          float(texture_->width()), float(texture_->height())));
    BlendMode blend = material_ ? material_->blend : BlendMode::Premultiplied;
    if (blend != blend_) {
        SetBlend(blend);
        blend_ = blend;
    }
    if (material_) {
        for (auto& [name, value] : material_->floats) program.Set(program.Uniform(name), value);
        for (auto& [name, value] : material_->vectors) program.Set(program.Uniform(name), value);
        int unit = 1;
        for (auto& [name, texture] : material_->textures) {
            if (!texture || name == "_MainTex") continue;
            glActiveTexture(GLenum(GL_TEXTURE0 + unit));
            glBindTexture(GL_TEXTURE_2D, texture->DeviceHandle());
            program.SetSampler(program.Uniform(name), unit);
            ++unit;
        }
        glActiveTexture(GL_TEXTURE0);
    }
    glDrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_INT, nullptr);
    if (stencil_.write != StencilState::Write::Keep) stencilClear_ = false;
    ++stats.drawCalls;
    stats.triangles += int(indices_.size() / 3);
    vertices_.clear();
    indices_.clear();
}

void Batcher::Clear(std::optional<glm::vec4> color) {
    Flush();
    if (!GraphicsDevice::Current()) return;
    // Only the viewport is cleared: cameras that share the target keep the rest.
    bool partial = viewport_ != glm::ivec4(0, 0, size_.x, size_.y);
    // Clearing a whole target costs a pass over all its pixels on a software rasteriser; a stencil
    // that nothing has written since it was cleared needs none.
    if (!color && !partial && stencilClear_) return;
    if (partial) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport_.x, viewport_.y, viewport_.z, viewport_.w);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glStencilMask(0xff);
    glClearStencil(0);
    GLbitfield bits = GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
    if (color) {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    glClear(bits);
    if (!partial) stencilClear_ = true;
    ApplyClip();
    ApplyStencil();
}

void Batcher::End() {
    Flush();
    SetClip(std::nullopt);
    SetStencil({});
}

}  // namespace engine
