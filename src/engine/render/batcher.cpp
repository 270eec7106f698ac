#include "engine/render/batcher.h"

#include "engine/render/gl.h"
#include "engine/render/graphics_device.h"
#include "engine/render/shader.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>

namespace engine {
namespace {

// Rounds half away from zero like std::lround, without its call (every vertex of every frame comes
// through here): the sum is exact in double. Nothing, and not a number, is 0.
uint8_t ToByte(float v) {
    if (!(v > 0)) return 0;
    // v is positive here, so truncating after adding a half rounds half away from zero.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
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

Batcher* shared = nullptr;  // while it lives

}  // namespace

glm::u8vec4 Premultiply(float r, float g, float b, float a) {
    a = std::clamp(a, 0.0f, 1.0f);
    return {ToByte(r * a), ToByte(g * a), ToByte(b * a), ToByte(a)};
}

Batcher::Batcher() = default;

Batcher::~Batcher() {
    if (shared == this) shared = nullptr;
    if (!vertexArray_ || generation_ != GraphicsDevice::Generation()) return;
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

Batcher& Batcher::Shared() {
    static Batcher batcher;
    shared = &batcher;
    return batcher;
}

template <class Uses>
void Batcher::FlushIfWaiting(Uses uses) {
    if (!shared) return;
    // Another one may later take the same address: the next held frame is drawn whole.
    shared->heldBroken_ = true;
    for (size_t i = 0; i < shared->used_; ++i) {
        if (uses(shared->batches_[i].state)) {
            shared->Flush();
            return;
        }
    }
    for (size_t i = 0; i < shared->heldUsed_; ++i) {
        for (const HeldDraw& draw : shared->heldSteps_[i].draws) {
            if (uses(draw.state)) {
                shared->Flush();
                return;
            }
        }
    }
}

void Batcher::Forget(const Texture& texture) {
    FlushIfWaiting([&](const DrawState& state) { return state.texture == &texture; });
    if (!shared) return;
    shared->drawnInto_.erase(&texture);
    // A target going away takes what was left on its stencil with it.
    if (shared->stencilLeftTexture_ == &texture) shared->stencilLeft_.reset();
}

void Batcher::Forget(const Material& material) {
    FlushIfWaiting([&](const DrawState& state) { return state.material == &material; });
}

void Batcher::Begin(RenderTexture* target, glm::ivec2 size, const glm::mat4& viewProjection) {
    Gather();
    // Pointers are compared by serial: a target made where a released one was has an unknown stencil.
    uint64_t serial = target ? target->serial() : 0;
    if (serial != targetSerial_ || size != size_ || targetGeneration_ != GraphicsDevice::Generation())
        stencilClear_ = false;
    targetSerial_ = serial;
    targetGeneration_ = GraphicsDevice::Generation();
    target_ = target;
    size_ = size;
    if (target && target != held_) ++drawnInto_[target->texture().get()];
    viewport_ = {0, 0, size.x, size.y};
    clip_.reset();
    stencil_ = {};
    if (Holding()) {
        HeldAt(HeldStep::Kind::Begin);
    } else {
        BindTarget();
    }
    viewProjection_ = glm::mat4(0);  // so that the one given is taken whatever it is
    SetViewProjection(viewProjection);
}

void Batcher::BindTarget() {
    if (target_) {
        target_->Bind();
    } else {
        BindScreen();
    }
    glViewport(viewport_.x, viewport_.y, viewport_.z, viewport_.w);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    deviceClip_ = std::optional<glm::vec4>();
    deviceStencil_ = StencilState{};
    // Program and blend are set again once a pass, in case anything else touched them.
    boundProgram_.reset();
    blend_.reset();
    lastDrawn_.reset();
}

void Batcher::SetViewport(glm::ivec4 pixels) {
    Gather();
    viewport_ = pixels;
    if (!Holding()) glViewport(pixels.x, pixels.y, pixels.z, pixels.w);
    deviceClip_.reset();
}

void Batcher::SetViewProjection(const glm::mat4& viewProjection) {
    // A render texture keeps its rows from the top, like textures in memory,
    // so that drawing it again or reading it back needs no flip.
    glm::mat4 matrix =
        target_ ? glm::scale(glm::mat4(1), glm::vec3(1, -1, 1)) * viewProjection : viewProjection;
    // Canvases mostly share one view: what they add may then batch together.
    if (matrix == viewProjection_) return;
    Gather();
    viewProjection_ = matrix;
    deviceClip_.reset();
}

float Batcher::ShaderTime(double seconds) {
    double wrapped = std::fmod(seconds, kShaderTimePeriod);
    return float(wrapped < 0 ? wrapped + kShaderTimePeriod : wrapped);
}

void Batcher::SetTime(double seconds) {
    if (seconds == time_) return;
    Gather();
    time_ = seconds;
}

void Batcher::ApplyClip(const std::optional<glm::vec4>& clip) {
    if (deviceClip_ && *deviceClip_ == clip) return;
    deviceClip_ = clip;
    if (!clip && !sendingOnly_) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glm::ivec2 a(viewport_.x, viewport_.y), b = a + glm::ivec2(viewport_.z, viewport_.w);
    if (clip) ClipToPixels(*clip, a, b);
    if (sendingOnly_) {
        a = glm::max(a, glm::ivec2(sendingOnly_->x, sendingOnly_->y));
        b = glm::min(b, glm::ivec2(sendingOnly_->z, sendingOnly_->w));
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(a.x, a.y, std::max(0, b.x - a.x), std::max(0, b.y - a.y));
}

void Batcher::ClipToPixels(const glm::vec4& clip, glm::ivec2& a, glm::ivec2& b) const {
    glm::vec2 low(1e9f), high(-1e9f);
    for (glm::vec2 corner : {glm::vec2(clip.x, clip.y), glm::vec2(clip.z, clip.w)}) {
        glm::vec4 ndc = viewProjection_ * glm::vec4(corner, 0, 1);
        glm::vec2 pixel = glm::vec2(viewport_.x, viewport_.y) +
                          (glm::vec2(ndc) / ndc.w * 0.5f + 0.5f) * glm::vec2(viewport_.z, viewport_.w);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    a = glm::ivec2(glm::round(low));
    b = glm::ivec2(glm::round(high));
}

void Batcher::ApplyStencil(const StencilState& stencil) {
    if (deviceStencil_ && *deviceStencil_ == stencil) return;
    deviceStencil_ = stencil;
    bool color = stencil.colorWrite;
    glColorMask(color, color, color, color);
    if (stencil.depth == 0 && stencil.write == StencilState::Write::Keep) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xff);
    switch (stencil.write) {
        case StencilState::Write::Keep:
            glStencilFunc(GL_EQUAL, stencil.depth, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            break;
        case StencilState::Write::Increment:
            glStencilFunc(GL_EQUAL, stencil.depth - 1, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
            break;
        case StencilState::Write::Decrement:
            glStencilFunc(GL_EQUAL, stencil.depth, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
            break;
    }
}

// The pixels of the target that the vertices may touch, a pixel wider on each side than their
// corners; everything when any of them lies behind the eye or is not a number.
glm::vec4 Batcher::PixelBounds(std::span<const DrawVertex> vertices) const {
    constexpr float kAll = std::numeric_limits<float>::infinity();
    constexpr glm::vec4 kEverything{-kAll, -kAll, kAll, kAll};
    const glm::mat4& m = viewProjection_;
    glm::vec2 low(kAll), high(-kAll);
    if (m[0][3] == 0 && m[1][3] == 0 && m[2][3] == 0 && m[3][3] == 1) {
        // A flat view (every canvas's) keeps w at 1: no divide. A vertex that is not a number, or
        // infinite, makes the sum so, which is checked once.
        glm::vec2 x(m[0]), y(m[1]), z(m[2]), offset(m[3]);
        float sum = 0;
        for (const DrawVertex& v : vertices) {
            glm::vec2 ndc = offset + x * v.position.x + y * v.position.y + z * v.position.z;
            sum += ndc.x + ndc.y;
            low = glm::min(low, ndc);
            high = glm::max(high, ndc);
        }
        if (!std::isfinite(sum)) return kEverything;
    } else {
        for (const DrawVertex& v : vertices) {
            glm::vec4 clip = m * glm::vec4(v.position, 1);
            if (!(clip.w > 1e-6f)) return kEverything;
            glm::vec2 ndc = glm::vec2(clip) / clip.w;
            if (!std::isfinite(ndc.x) || !std::isfinite(ndc.y)) return kEverything;
            low = glm::min(low, ndc);
            high = glm::max(high, ndc);
        }
    }
    glm::vec2 origin(viewport_.x, viewport_.y), scale = glm::vec2(viewport_.z, viewport_.w) * 0.5f;
    low = origin + (low + 1.0f) * scale - 1.0f;
    high = origin + (high + 1.0f) * scale + 1.0f;
    return {low, high};
}

void Batcher::FindCovers(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
                         const DrawState& state) {
    covers_.clear();
    // Only the plain shader with an opaque texel and an opaque vertex gives an opaque pixel, and
    // only where no stencil or colour mask decides.
    const Material* material = state.material;
    bool plain = !material || (material->shader == ShaderLibrary::kDefault && material->keywords.empty() &&
                               material->blend != BlendMode::Additive);
    const StencilState& stencil = state.stencil;
    if (!plain || stencil.depth != 0 || stencil.write != StencilState::Write::Keep || !stencil.colorWrite)
        return;
    const glm::mat4& m = viewProjection_;
    if (m[0][3] != 0 || m[1][3] != 0 || m[2][3] != 0 || m[3][3] != 1) return;  // a flat view only
    glm::ivec2 low(viewport_.x, viewport_.y), high = low + glm::ivec2(viewport_.z, viewport_.w);
    if (state.clip) {
        glm::ivec2 a, b;
        ClipToPixels(*state.clip, a, b);
        low = glm::max(low, a);
        high = glm::min(high, b);
    }
    low = glm::max(low, glm::ivec2(0));
    high = glm::min(high, size_);
    if (low.x >= high.x || low.y >= high.y) return;
    glm::vec2 origin(viewport_.x, viewport_.y), scale = glm::vec2(viewport_.z, viewport_.w) * 0.5f;
    auto pixel = [&](const DrawVertex& v) {
        glm::vec2 ndc = glm::vec2(m[3]) + glm::vec2(m[0]) * v.position.x + glm::vec2(m[1]) * v.position.y +
                        glm::vec2(m[2]) * v.position.z;
        return origin + (ndc + 1.0f) * scale;
    };
    // Two triangles over four corners of a square, sharing a diagonal.
    for (size_t q = 0; q + 6 <= indices.size(); q += 6) {
        const uint32_t* t = &indices[q];
        uint32_t corner[4] = {t[0], t[1], t[2], 0};
        int shared = 0, extra = -1;
        for (int k = 3; k < 6; ++k) {
            bool inFirst = t[k] == t[0] || t[k] == t[1] || t[k] == t[2];
            shared += inFirst ? 1 : 0;
            if (!inFirst) extra = int(t[k]);
        }
        if (shared != 2 || extra < 0 || size_t(extra) >= vertices.size()) continue;
        corner[3] = uint32_t(extra);
        glm::vec2 at[4], uvLow(1e9f), uvHigh(-1e9f), pLow(1e9f), pHigh(-1e9f);
        bool opaque = true;
        for (int k = 0; k < 4; ++k) {
            if (corner[k] >= vertices.size()) opaque = false;
            if (!opaque) break;
            const DrawVertex& v = vertices[corner[k]];
            opaque = v.color.a == 255;
            at[k] = pixel(v);
            pLow = glm::min(pLow, at[k]);
            pHigh = glm::max(pHigh, at[k]);
            uvLow = glm::min(uvLow, v.uv);
            uvHigh = glm::max(uvHigh, v.uv);
        }
        if (!opaque || !state.texture->OpaqueWithin(uvLow, uvHigh)) continue;
        // Each corner at its own corner of the box, and the shared two opposite.
        constexpr float kSquare = 1e-3f;
        auto cornerOf = [&](glm::vec2 p) {
            bool right = std::abs(p.x - pHigh.x) < kSquare, left = std::abs(p.x - pLow.x) < kSquare;
            bool top = std::abs(p.y - pHigh.y) < kSquare, bottom = std::abs(p.y - pLow.y) < kSquare;
            if (left == right || top == bottom) return -1;
            return (right ? 1 : 0) + (top ? 2 : 0);
        };
        int seen = 0, sharedCorners = 0;
        for (int k = 0; k < 4; ++k) {
            int c = cornerOf(at[k]);
            if (c < 0) break;
            seen |= 1 << c;
            bool inSecond = t[3] == corner[k] || t[4] == corner[k] || t[5] == corner[k];
            if (k < 3 && inSecond) sharedCorners ^= c;
        }
        if (seen != 0b1111 || sharedCorners != 0b11) continue;  // opposite corners differ in both bits
        // Only pixels wholly inside are surely painted.
        glm::ivec2 a = glm::max(glm::ivec2(glm::ceil(pLow)), low);
        glm::ivec2 b = glm::min(glm::ivec2(glm::floor(pHigh)), high);
        if (a.x < b.x && a.y < b.y) covers_.emplace_back(a, b);
    }
}

namespace {

bool Overlap(const glm::vec4& a, const glm::vec4& b) {
    return a.x <= b.z && b.x <= a.z && a.y <= b.w && b.y <= a.w;
}

glm::vec4 Union(const glm::vec4& a, const glm::vec4& b) {
    return {glm::min(glm::vec2(a), glm::vec2(b)), glm::max(glm::vec2(a.z, a.w), glm::vec2(b.z, b.w))};
}

}  // namespace

bool Batcher::Overlaps(const Batch& batch, const glm::vec4& bounds) {
    if (!Overlap(batch.bounds, bounds)) return false;
    return std::ranges::any_of(batch.parts, [&](const glm::vec4& part) { return Overlap(part, bounds); });
}

bool Batcher::Overlaps(const Batch& a, const Batch& b) {
    if (!Overlap(a.bounds, b.bounds)) return false;
    const Batch& fewer = a.parts.size() <= b.parts.size() ? a : b;
    const Batch& more = &fewer == &a ? b : a;
    return std::ranges::any_of(fewer.parts, [&](const glm::vec4& part) { return Overlaps(more, part); });
}

void Batcher::Add(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices, Texture* texture,
                  const Material* material, int pass, std::optional<uint64_t> shape) {
    if (vertices.empty() || indices.empty()) return;
    if (!texture && material) {
        if (auto it = material->textures.find("_MainTex"); it != material->textures.end())
            texture = it->second.get();
    }
    if (!texture) texture = &Texture::White();
    DrawState state{texture, material, pass, clip_, stencil_};
    glm::vec4 bounds;
    if (Holding()) {
        // A drawing that the last frame made at this place, with this digest, touches and covers
        // the same pixels: only a new one has them worked out.
        uint64_t digest = DigestOf(vertices, indices, shape, state);
        if (!changes_.MarkAgain(digest, bounds)) {
            bounds = PixelBounds(vertices);
            FindCovers(vertices, indices, state);
            changes_.Mark(digest, bounds, covers_, texture->OpacityKnown());
        }
    } else {
        bounds = PixelBounds(vertices);
    }

    // The latest batch of this state joins, unless a batch drawn after it covers one of these pixels.
    Batch* batch = nullptr;
    for (size_t i = used_; i-- > 0;) {
        if (batches_[i].state == state) {
            batch = &batches_[i];
            break;
        }
        if (Overlaps(batches_[i], bounds)) break;
    }
    if (batch) {
        batch->bounds = Union(batch->bounds, bounds);
    } else {
        if (used_ == batches_.size()) batches_.emplace_back();
        batch = &batches_[used_++];
        batch->state = state;
        batch->bounds = bounds;
        batch->parts.clear();
        batch->vertices.clear();
        batch->indices.clear();
        batch->mergedInto = -1;
    }
    batch->parts.push_back(bounds);
    auto base = uint32_t(batch->vertices.size());
    batch->vertices.insert(batch->vertices.end(), vertices.begin(), vertices.end());
    for (uint32_t index : indices) batch->indices.push_back(base + index);
}

std::vector<Batcher::Waiting> Batcher::WaitingDraws() const {
    std::vector<Waiting> waiting;
    for (const Batch& batch : std::span(batches_).first(used_)) {
        const DrawState& s = batch.state;
        waiting.push_back({s.texture, s.material, s.clip, s.stencil, batch.vertices});
    }
    return waiting;
}

// A batch may also wait for a later one of its state, when no batch between covers its pixels.
void Batcher::MergeForward() {
    for (size_t i = 0; i < used_; ++i) {
        Batch& early = batches_[i];
        for (size_t j = i + 1; j < used_; ++j) {
            Batch& later = batches_[j];
            if (later.mergedInto >= 0) continue;
            if (later.state == early.state) {
                early.mergedInto = int(j);
                later.bounds = Union(later.bounds, early.bounds);
                later.parts.insert(later.parts.end(), early.parts.begin(), early.parts.end());
                break;
            }
            if (Overlaps(later, early)) break;
        }
    }
}

void Batcher::Flush() {
    Gather();
    if (heldUsed_ == 0) return;
    heldBroken_ = true;
    SendHeld({});
}

void Batcher::Gather() {
    if (used_ == 0) return;
    if (!GraphicsDevice::Current()) {
        used_ = 0;
        return;
    }
    MergeForward();
    // Each batch that draws gathers the indices of those merged into it, in the order they were added.
    sentVertices_.clear();
    sentIndices_.clear();
    for (size_t i = 0; i < used_; ++i)
        batches_[i].firstMerged = batches_[i].nextMerged = batches_[i].lastMerged = -1;
    for (size_t i = 0; i < used_; ++i) {
        int into = batches_[i].mergedInto;
        while (into >= 0 && batches_[size_t(into)].mergedInto >= 0) into = batches_[size_t(into)].mergedInto;
        if (into < 0) continue;
        Batch& target = batches_[size_t(into)];
        if (target.lastMerged < 0) {
            target.firstMerged = int(i);
        } else {
            batches_[size_t(target.lastMerged)].nextMerged = int(i);
        }
        target.lastMerged = int(i);
    }
    for (size_t i = 0; i < used_; ++i) {
        Batch& batch = batches_[i];
        if (batch.mergedInto >= 0) continue;
        batch.firstIndex = sentIndices_.size();
        for (int m = batch.firstMerged; m >= 0; m = batches_[size_t(m)].nextMerged) Send(batches_[size_t(m)]);
        Send(batch);
        batch.indexCount = sentIndices_.size() - batch.firstIndex;
    }

    if (Holding()) {
        // Swapped rather than copied: both keep their storage from frame to frame.
        HeldStep& step = HeldAt(HeldStep::Kind::Draws);
        std::swap(step.vertices, sentVertices_);
        std::swap(step.indices, sentIndices_);
        for (size_t i = 0; i < used_; ++i) {
            const Batch& batch = batches_[i];
            if (batch.mergedInto < 0)
                step.draws.push_back({batch.state, batch.firstIndex, batch.indexCount, batch.bounds});
        }
        used_ = 0;
        return;
    }
    SetupBuffers();
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sentVertices_.size() * sizeof(DrawVertex)), sentVertices_.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(sentIndices_.size() * sizeof(uint32_t)),
                 sentIndices_.data(), GL_STREAM_DRAW);
    for (size_t i = 0; i < used_; ++i) {
        const Batch& batch = batches_[i];
        if (batch.mergedInto < 0) Draw(batch.state, batch.firstIndex, batch.indexCount);
    }
    used_ = 0;
}

void Batcher::Send(const Batch& batch) {
    auto base = uint32_t(sentVertices_.size());
    sentVertices_.insert(sentVertices_.end(), batch.vertices.begin(), batch.vertices.end());
    for (uint32_t index : batch.indices) sentIndices_.push_back(base + index);
}

void Batcher::SetupBuffers() {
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
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(DrawVertex, position));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(DrawVertex, uv));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, (void*)offsetof(DrawVertex, color));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(DrawVertex, uv1));
    }
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
}

void Batcher::Draw(const DrawState& state, size_t firstIndex, size_t count) {
    bool usesStencil = state.stencil.depth > 0 || state.stencil.write != StencilState::Write::Keep;
    if (usesStencil && BoundTargetHasStencilLeft()) ClearStencilLeft();
    if (lastDrawn_) {
        const DrawState& last = *lastDrawn_;
        stats.stateChanges[0] += int(state.texture != last.texture);
        stats.stateChanges[1] += int(state.material != last.material || state.pass != last.pass);
        stats.stateChanges[2] += int(state.clip != last.clip);
        stats.stateChanges[3] += int(state.stencil != last.stencil);
    }
    lastDrawn_ = state;
    ApplyClip(state.clip);
    ApplyStencil(state.stencil);
    const Material* material = state.material;
    bool writesStencil = state.stencil.write != StencilState::Write::Keep;

    static const std::set<std::string> kNoKeywords;
    const std::set<std::string>* keywords = material ? &material->keywords : &kNoKeywords;
    std::set<std::string> withShape;
    if (writesStencil) {
        withShape = *keywords;
        withShape.insert("STENCIL_SHAPE");
        keywords = &withShape;
    }
    ShaderProgram& program = ShaderLibrary::Program(
        material ? std::string_view(material->shader) : ShaderLibrary::kDefault, state.pass, *keywords);
    if (program.handle() != boundProgram_) {
        glUseProgram(program.handle());
        boundProgram_ = program.handle();
    }
    program.Set(program.Uniform("uViewProjection"), viewProjection_);
    program.Set(program.Uniform("_Time"), ShaderTime(time_));
    Texture& texture = *state.texture;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture.DeviceHandle());
    program.SetSampler(program.Uniform("_MainTex"), 0);
    program.Set(program.Uniform("_MainTex_TexelSize"),
                glm::vec4(1.0f / float(texture.width()), 1.0f / float(texture.height()),
                          float(texture.width()), float(texture.height())));
    BlendMode blend = material ? material->blend : BlendMode::Premultiplied;
    if (blend != blend_) {
        SetBlend(blend);
        blend_ = blend;
    }
    if (material) {
        for (auto& [name, value] : material->floats) program.Set(program.Uniform(name), value);
        for (auto& [name, value] : material->vectors) program.Set(program.Uniform(name), value);
        int unit = 1;
        for (auto& [name, extra] : material->textures) {
            if (!extra || name == "_MainTex") continue;
            glActiveTexture(GLenum(GL_TEXTURE0 + unit));
            glBindTexture(GL_TEXTURE_2D, extra->DeviceHandle());
            program.SetSampler(program.Uniform(name), unit);
            ++unit;
        }
        glActiveTexture(GL_TEXTURE0);
    }
    // GL takes the offset into the bound index buffer as a pointer.
    glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT, (void*)(firstIndex * sizeof(uint32_t)));
    if (writesStencil) stencilClear_ = false;
    ++stats.drawCalls;
    stats.triangles += int(count / 3);
}

void Batcher::Clear(std::optional<glm::vec4> color) {
    Gather();
    if (!GraphicsDevice::Current()) return;
    if (Holding()) {
        Digest digest;
        digest.Add(viewport_);
        digest.Add(color.has_value());
        if (color) digest.Add(*color);
        changes_.Mark(digest.value(), glm::vec4(viewport_.x, viewport_.y, viewport_.x + viewport_.z,
                                                viewport_.y + viewport_.w));
        HeldAt(HeldStep::Kind::Clear).color = color;
        return;
    }
    ClearNow(color);
}

void Batcher::ClearNow(const std::optional<glm::vec4>& color) {
    // Only the viewport is cleared: cameras that share the target keep the rest.
    glm::ivec4 area = viewport_;
    if (sendingOnly_) {
        glm::ivec2 a = glm::max(glm::ivec2(area.x, area.y), glm::ivec2(sendingOnly_->x, sendingOnly_->y));
        glm::ivec2 b = glm::min(glm::ivec2(area.x + area.z, area.y + area.w),
                                glm::ivec2(sendingOnly_->z, sendingOnly_->w));
        area = {a, glm::max(glm::ivec2(0), b - a)};
    }
    bool partial = area != glm::ivec4(0, 0, size_.x, size_.y);
    // Clearing a whole target costs a pass over all its pixels on a software rasteriser; a stencil
    // that nothing has written since it was cleared needs none.
    if (!color && !partial && stencilClear_) return;
    if (partial) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(area.x, area.y, area.z, area.w);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glStencilMask(0xff);
    glClearStencil(0);
    GLbitfield bits = GL_STENCIL_BUFFER_BIT;
    if (color) {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    glClear(bits);
    if (!partial) stencilClear_ = true;
    if (BoundTargetHasStencilLeft()) {
        const FrameChanges::Rect& left = *stencilLeft_;
        if (area.x <= left.x && area.y <= left.y && area.x + area.z >= left.z && area.y + area.w >= left.w)
            stencilLeft_.reset();
    }
    deviceClip_.reset();
    deviceStencil_.reset();
}

void Batcher::End() {
    Gather();
    clip_.reset();
    stencil_ = {};
    if (GraphicsDevice::Current() && !Holding()) {
        ApplyClip(std::nullopt);
        ApplyStencil({});
    }
}

}  // namespace engine

namespace engine {

Batcher::HeldStep& Batcher::HeldAt(HeldStep::Kind kind) {
    if (heldUsed_ == heldSteps_.size()) heldSteps_.emplace_back();
    HeldStep& step = heldSteps_[heldUsed_++];
    step.kind = kind;
    step.color.reset();
    step.draws.clear();
    step.viewProjection = viewProjection_;
    step.viewport = viewport_;
    step.time = time_;
    return step;
}

void Batcher::HoldFrame(RenderTexture& target) {
    Gather();
    // A finished frame that was never sent left the target behind what its marks say.
    if (target.serial() != heldSerial_ || heldGeneration_ != GraphicsDevice::Generation() || heldFinished_)
        heldBroken_ = true;
    held_ = &target;
    heldSerial_ = target.serial();
    heldGeneration_ = GraphicsDevice::Generation();
    heldUsed_ = 0;
    heldFinished_ = false;
}

std::vector<FrameChanges::Rect> Batcher::FinishHeldFrame(bool everything) {
    Gather();
    if (!held_) return {};
    auto changed = changes_.Finish({held_->width(), held_->height()}, everything || heldBroken_);
    heldBroken_ = false;
    heldFinished_ = true;
    return changed;
}

void Batcher::SendHeldFrame(std::span<const FrameChanges::Rect> changed) {
    Gather();
    if (!held_) return;
    glm::ivec2 size(held_->width(), held_->height());
    bool whole = changed.size() == 1 && changed[0] == FrameChanges::Rect(0, 0, size);
    if (!changed.empty() && GraphicsDevice::Current())
        SendHeld(whole ? std::span<const FrameChanges::Rect>() : changed);
    heldUsed_ = 0;
    held_ = nullptr;
    heldFinished_ = false;
}

uint64_t Batcher::DigestOf(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
                           std::optional<uint64_t> shape, const DrawState& state) const {
    Digest digest;
    auto addTexture = [&](const Texture* texture) {
        // By address: freeing one makes the next held frame whole, so a texture later made at
        // the same address is never taken for it.
        digest.Add(reinterpret_cast<uintptr_t>(texture));
        digest.Add(texture ? texture->version() : 0);
        // A page sent again at another detail shows other pixels under the same version.
        digest.Add(texture ? texture->CardSize() : glm::ivec2(0));
        // What was drawn into it is new, whatever its version says.
        auto drawn = drawnInto_.find(texture);
        digest.Add(drawn != drawnInto_.end() ? drawn->second : 0);
    };
    addTexture(state.texture);
    digest.Add(reinterpret_cast<uintptr_t>(state.material));
    digest.Add(state.pass);
    digest.Add(state.clip.has_value());
    if (state.clip) digest.Add(*state.clip);
    digest.Add(state.stencil.depth);
    digest.Add(state.stencil.write);
    digest.Add(state.stencil.colorWrite);
    digest.Add(viewProjection_);
    digest.Add(viewport_);
    digest.Add(size_);  // covers are limited to the target
    if (const Material* material = state.material) {
        // Only a shader that reads the time moves with it: a still spotlight stays still.
        if (ShaderLibrary::ReadsTime(material->shader)) digest.Add(time_);
        digest.Add(material->blend);
        digest.Add(material->shader.data(), material->shader.size());
        for (const auto& [name, value] : material->floats) {
            digest.Add(name.data(), name.size());
            digest.Add(value);
        }
        for (const auto& [name, value] : material->vectors) {
            digest.Add(name.data(), name.size());
            digest.Add(value);
        }
        for (const auto& [name, texture] : material->textures) {
            digest.Add(name.data(), name.size());
            addTexture(texture.get());
        }
        for (const auto& keyword : material->keywords) digest.Add(keyword.data(), keyword.size());
    }
    if (shape) {
        digest.Add(*shape);
    } else {
        digest.AddAll(vertices);
        digest.AddAll(indices);
    }
    return digest.value();
}

void Batcher::SendHeld(std::span<const FrameChanges::Rect> only) {
    // What the caller has bound stays as it was.
    RenderTexture* target = target_;
    glm::ivec2 size = size_;
    glm::ivec4 viewport = viewport_;
    glm::mat4 viewProjection = viewProjection_;
    double time = time_;
    // Taken out while they are sent, in case sending them starts another frame; given back after.
    std::vector<HeldStep> steps = std::move(heldSteps_);
    size_t stepCount = std::exchange(heldUsed_, 0);
    heldSteps_.clear();
    LeaveUnneededErases(std::span(steps).first(stepCount));

    target_ = held_;
    size_ = {held_->width(), held_->height()};
    viewport_ = {0, 0, size_};
    BindTarget();
    // The rectangles do not overlap, so each step can be sent into all of them before the next:
    // its vertices go to the device once.
    std::vector<std::optional<FrameChanges::Rect>> areas(only.begin(), only.end());
    if (areas.empty()) areas.emplace_back();
    auto touches = [](const HeldDraw& draw, const std::optional<FrameChanges::Rect>& area) {
        return !area || (draw.bounds.x < float(area->z) && float(area->x) < draw.bounds.z &&
                         draw.bounds.y < float(area->w) && float(area->y) < draw.bounds.w);
    };
    for (const HeldStep& step : std::span(steps).first(stepCount)) {
        viewProjection_ = step.viewProjection;
        viewport_ = step.viewport;
        time_ = step.time;
        if (step.kind == HeldStep::Kind::Begin) {
            BindTarget();
            stencilClear_ = false;  // its stencil may have been left by an earlier send
        } else {
            glViewport(viewport_.x, viewport_.y, viewport_.z, viewport_.w);
        }
        if (step.kind == HeldStep::Kind::Draws) {
            bool any = std::any_of(step.draws.begin(), step.draws.end(), [&](const HeldDraw& draw) {
                return std::any_of(areas.begin(), areas.end(),
                                   [&](const auto& area) { return touches(draw, area); });
            });
            if (!any) continue;
            SetupBuffers();
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(step.vertices.size() * sizeof(DrawVertex)),
                         step.vertices.data(), GL_STREAM_DRAW);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(step.indices.size() * sizeof(uint32_t)),
                         step.indices.data(), GL_STREAM_DRAW);
        }
        for (const auto& area : areas) {
            sendingOnly_ = area;
            deviceClip_.reset();
            if (step.kind == HeldStep::Kind::Clear) ClearNow(step.color);
            if (step.kind != HeldStep::Kind::Draws) continue;
            for (const HeldDraw& draw : step.draws) {
                if (!touches(draw, area)) continue;
                if (draw.leftForLater) {
                    NoteStencilLeft(draw.bounds, area);
                } else {
                    Draw(draw.state, draw.firstIndex, draw.count);
                }
            }
        }
    }
    sendingOnly_.reset();
    deviceClip_.reset();
    ApplyClip(std::nullopt);
    ApplyStencil({});
    if (heldSteps_.empty()) heldSteps_ = std::move(steps);

    target_ = target;
    size_ = size;
    viewport_ = viewport;
    viewProjection_ = viewProjection;
    time_ = time;
    if (target_ != held_) {
        BindTarget();
    } else {
        glViewport(viewport_.x, viewport_.y, viewport_.z, viewport_.w);
    }
}

// A mask's erase costs a draw call only to set the stencil back, and the next frame clears it
// anyway where it draws: a held frame, known whole, sends an erase only when a later stencil
// draw of the frame may touch its pixels.
void Batcher::LeaveUnneededErases(std::span<HeldStep> steps) const {
    // What was left on another target must be cleared there before anything is left here.
    bool mayLeave = !stencilLeft_ || stencilLeftGeneration_ != GraphicsDevice::Generation() ||
                    stencilLeftSerial_ == held_->serial();
    auto overlap = [](const glm::vec4& a, const glm::vec4& b) {
        return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
    };
    std::vector<glm::vec4> later;  // the pixels of the stencil draws sent after the one looked at
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        for (auto draw = step->draws.rbegin(); draw != step->draws.rend(); ++draw) {
            const StencilState& stencil = draw->state.stencil;
            draw->leftForLater =
                mayLeave && stencil.write == StencilState::Write::Decrement && !stencil.colorWrite &&
                std::none_of(later.begin(), later.end(), [&](auto& b) { return overlap(b, draw->bounds); });
            if (!draw->leftForLater && (stencil.depth > 0 || stencil.write != StencilState::Write::Keep))
                later.push_back(draw->bounds);
        }
    }
}

void Batcher::NoteStencilLeft(const glm::vec4& bounds, const std::optional<FrameChanges::Rect>& area) {
    // Only pixels within the area were drawn: the mask set the stencil nowhere else.
    glm::vec4 whole(0, 0, size_);
    glm::vec4 limit = area ? glm::vec4(*area) : whole;
    glm::vec2 low = glm::floor(glm::clamp(glm::vec2(bounds), glm::vec2(limit), glm::vec2(limit.z, limit.w)));
    glm::vec2 high =
        glm::ceil(glm::clamp(glm::vec2(bounds.z, bounds.w), glm::vec2(limit), glm::vec2(limit.z, limit.w)));
    FrameChanges::Rect left{glm::ivec2(low), glm::ivec2(high)};
    if (left.x >= left.z || left.y >= left.w) return;
    if (BoundTargetHasStencilLeft())
        left = {glm::min(glm::ivec2(left), glm::ivec2(*stencilLeft_)),
                glm::max(glm::ivec2(left.z, left.w), glm::ivec2(stencilLeft_->z, stencilLeft_->w))};
    stencilLeft_ = left;
    stencilLeftSerial_ = target_ ? target_->serial() : 0;
    stencilLeftTexture_ = target_ ? target_->texture().get() : nullptr;
    stencilLeftGeneration_ = GraphicsDevice::Generation();
}

bool Batcher::BoundTargetHasStencilLeft() const {
    return stencilLeft_ && target_ && target_->serial() == stencilLeftSerial_ &&
           stencilLeftGeneration_ == GraphicsDevice::Generation();
}

void Batcher::ClearStencilLeft() {
    const FrameChanges::Rect& left = *stencilLeft_;
    glEnable(GL_SCISSOR_TEST);
    glScissor(left.x, left.y, left.z - left.x, left.w - left.y);
    glStencilMask(0xff);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    stencilLeft_.reset();
    deviceClip_.reset();
    deviceStencil_.reset();
}

}  // namespace engine
