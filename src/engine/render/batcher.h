#pragma once
// Collects triangles that share a texture, material, clip rectangle and
// stencil state into one draw call. Callers add vertices in world space with
// premultiplied colour, in drawing order. Each draw call costs a software
// rasteriser far more than its triangles do, so what is added is held until
// the target, view or viewport changes, and an addition joins an earlier batch
// of the same state when nothing between them covers any of its pixels; the
// picture is the same as if each had been drawn in turn. Every draw call of a
// frame goes through here, so the counts say what a frame cost.

#include "engine/render/frame_changes.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <span>
#include <unordered_map>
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
    // Texture, material, clip, stencil: how often each differed from the draw before.
    int stateChanges[4] = {0, 0, 0, 0};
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
    // Sends what waits to be drawn with a texture or material that is going away.
    static void Forget(const Texture& texture);
    static void Forget(const Material& material);

    // Starts drawing into a render texture, or the window when none.
    void Begin(RenderTexture* target, glm::ivec2 size, const glm::mat4& viewProjection);
    // Draws into part of the target only (x, y from the lower left, width, height, in pixels);
    // Begin resets it to the whole target.
    void SetViewport(glm::ivec4 pixels);
    void SetViewProjection(const glm::mat4& viewProjection);
    // A rectangle in world space (x0, y0, x1, y1) outside which nothing draws.
    // Clip and stencil apply to what is added after them.
    void SetClip(std::optional<glm::vec4> worldRect) { clip_ = worldRect; }
    void SetStencil(const StencilState& state) { stencil_ = state; }
    // The scaled seconds since start that shaders see as _Time (see ShaderTime).
    void SetTime(double seconds);
    // _Time as a shader gets it: the seconds wrapped every kShaderTimePeriod, so that a long
    // session keeps it as precise as its first hour. The period is a whole number of turns for
    // every whole rate, so a shader that takes it in turns at such a rate (sin(_Time * k)) goes
    // on smoothly across the wrap.
    static constexpr double kShaderTimePeriod = 1024 * 3.14159265358979323846;
    static float ShaderTime(double seconds);
    // Textures and materials must stay as they are until what was added is sent. A caller that
    // knows what its vertices and indices are made from may give a digest of that as `shape`, so
    // that a held frame need not read them all: the same shape must mean the same vertices and
    // indices.
    void Add(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices, Texture* texture,
             const Material* material, int pass = 0, std::optional<uint64_t> shape = std::nullopt);
    // Sends everything added so far.
    void Flush();
    void End();
    // Clears the stencil of the bound target, and its colour when one is given (straight alpha).
    void Clear(std::optional<glm::vec4> color);

    // Holds what this frame draws into `target` until SendHeldFrame, which sends only what lies
    // where the picture differs from the last held frame of the same target: the rest of the
    // target keeps the last frame's pixels. Anything that needs the target's pixels before then
    // (a flush, a read, a texture or material going away) sends the whole frame at once.
    void HoldFrame(RenderTexture& target);
    // Ends the held frame: the rectangles where its picture differs from the last held frame's
    // (x0, y0, x1, y1 from the lower left), none when it is the same; `everything` makes it the
    // whole target. Nothing has gone to the device yet: SendHeldFrame sends them.
    std::vector<FrameChanges::Rect> FinishHeldFrame(bool everything = false);
    void SendHeldFrame(std::span<const FrameChanges::Rect> changed);

    // What waits to be sent, batch by batch in the order the batches were begun: for checking
    // what a frame draws.
    struct Waiting {
        const Texture* texture = nullptr;
        const Material* material = nullptr;
        std::optional<glm::vec4> clip;
        StencilState stencil;
        std::span<const DrawVertex> vertices;
    };
    std::vector<Waiting> WaitingDraws() const;

    // Counts since the last reset.
    DrawStats stats;
    void ResetStats() { stats = {}; }

    RenderTexture* target() const { return target_; }
    glm::ivec2 targetSize() const { return size_; }
    const glm::mat4& viewProjection() const { return viewProjection_; }

private:
    // What a draw call holds fixed.
    struct DrawState {
        Texture* texture = nullptr;
        const Material* material = nullptr;
        int pass = 0;
        std::optional<glm::vec4> clip;
        StencilState stencil;
        friend bool operator==(const DrawState&, const DrawState&) = default;
    };
    // Triangles of one state waiting to be sent, and the pixels they may touch (x0, y0, x1, y1):
    // all of them, and each addition's, so that what lies between two far-apart pictures of a
    // batch does not count as covered.
    struct Batch {
        DrawState state;
        glm::vec4 bounds;
        std::vector<glm::vec4> parts;
        std::vector<DrawVertex> vertices;
        std::vector<uint32_t> indices;  // into vertices
        int mergedInto = -1;            // a later batch of the same state that draws these first
        // While sending: the batches merged into this one, as a list in the order they were added,
        int firstMerged = -1, nextMerged = -1, lastMerged = -1;
        // and where its draw's indices lie among those sent.
        size_t firstIndex = 0, indexCount = 0;
    };

    // A step of a held frame, sent once the frame is known: binding the target, a clear, or the
    // draws of one send with the view they were made in.
    struct HeldDraw {
        DrawState state;
        size_t firstIndex = 0, count = 0;
        glm::vec4 bounds{0};  // the pixels it may touch, as a batch's
        // A mask's erase that no later draw of the frame needs: not sent, its stencil left for
        // the next clear (see stencilLeft_).
        bool leftForLater = false;
    };
    struct HeldStep {
        enum class Kind { Begin, Clear, Draws } kind = Kind::Begin;
        glm::mat4 viewProjection{1};
        glm::ivec4 viewport{0};
        double time = 0;
        std::optional<glm::vec4> color;  // for a clear
        std::vector<DrawVertex> vertices;
        std::vector<uint32_t> indices;
        std::vector<HeldDraw> draws;
    };

    template <class Uses>
    static void FlushIfWaiting(Uses uses);
    bool Holding() const { return held_ && target_ == held_; }
    void Gather();
    void BindTarget();
    void ClearNow(const std::optional<glm::vec4>& color);
    uint64_t DigestOf(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
                      std::optional<uint64_t> shape, const DrawState& state) const;
    // Sends the held steps limited to each rectangle in turn, each draw only where it may touch
    // pixels; once, whole, for none.
    void SendHeld(std::span<const FrameChanges::Rect> only);
    // Marks the masks' erases that no later stencil draw of the held frame overlaps.
    void LeaveUnneededErases(std::span<HeldStep> steps) const;
    // Notes the stencil an erase left as it was, where it may touch pixels within `area` (the
    // whole target when none); clears what was left when the target now bound is that one.
    void NoteStencilLeft(const glm::vec4& bounds, const std::optional<FrameChanges::Rect>& area);
    bool BoundTargetHasStencilLeft() const;
    void ClearStencilLeft();
    // A new step of the held frame, in the current view.
    HeldStep& HeldAt(HeldStep::Kind kind);
    glm::vec4 PixelBounds(std::span<const DrawVertex> vertices) const;
    // The whole pixels that a draw paints over with opaque colour, into covers_: its quads that
    // lie square on the target and show only opaque texels through the plain shader.
    void FindCovers(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
                    const DrawState& state);
    // Whether any pixel that `batch` may touch is one of `bounds`, or of another batch's.
    static bool Overlaps(const Batch& batch, const glm::vec4& bounds);
    static bool Overlaps(const Batch& a, const Batch& b);
    void MergeForward();
    void Send(const Batch& batch);
    void Draw(const DrawState& state, size_t firstIndex, size_t count);
    void SetupBuffers();
    void ApplyClip(const std::optional<glm::vec4>& clip);
    // The pixels (lower left a, upper right b) of a world rectangle in the current view.
    void ClipToPixels(const glm::vec4& clip, glm::ivec2& a, glm::ivec2& b) const;
    void ApplyStencil(const StencilState& stencil);

    std::vector<Batch> batches_;  // the first used_ are waiting; the rest keep their storage
    size_t used_ = 0;
    // One send, in drawing order: each draw's vertices lie together, since the device prepares
    // every vertex between the lowest and highest index a draw uses.
    std::vector<DrawVertex> sentVertices_;
    std::vector<uint32_t> sentIndices_;
    std::optional<glm::vec4> clip_;
    StencilState stencil_;
    // The clip and stencil the device has; none when unknown.
    std::optional<std::optional<glm::vec4>> deviceClip_;
    std::optional<StencilState> deviceStencil_;
    std::optional<DrawState> lastDrawn_;
    RenderTexture* target_ = nullptr;
    glm::ivec2 size_{0};
    glm::ivec4 viewport_{0};
    glm::mat4 viewProjection_{1};
    double time_ = 0;
    uint64_t targetSerial_ = 0, targetGeneration_ = 0;
    bool stencilClear_ = false;  // the whole target's stencil holds its cleared value
    // Where held frames left masks' stencil unerased (x0, y0, x1, y1 in pixels), on the target of
    // that serial: a mask's last draw, which only sets the stencil back, is not sent when nothing
    // after it in the frame tests there. It is cleared before the stencil is next used on that
    // target, unless a clear of all of it comes first (the next frame's own, usually).
    std::optional<FrameChanges::Rect> stencilLeft_;
    uint64_t stencilLeftSerial_ = 0, stencilLeftGeneration_ = 0;
    const Texture* stencilLeftTexture_ = nullptr;  // that target's colour, to know when it goes
    unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    uint64_t generation_ = 0;
    // What the device has, so that a draw sets only what differs from the one before.
    std::optional<unsigned> boundProgram_;
    std::optional<BlendMode> blend_;
    // The held frame: its target, its steps, and what changed on the target since the last one.
    RenderTexture* held_ = nullptr;
    uint64_t heldSerial_ = 0, heldGeneration_ = 0;
    std::vector<HeldStep> heldSteps_;  // the first heldUsed_ are this frame's; the rest keep their storage
    size_t heldUsed_ = 0;
    FrameChanges changes_;
    std::vector<FrameChanges::Rect> covers_;  // of the draw being added
    bool heldBroken_ = false;                 // sent early: the whole frame counts as changed
    bool heldFinished_ = false;               // finished and not sent yet
    // How often each render texture was drawn into, in a frame or between frames: a drawing that
    // shows one changes whenever its count does, whatever else stays.
    std::unordered_map<const Texture*, uint64_t> drawnInto_;
    // While a held frame is sent: the pixels it is limited to.
    std::optional<FrameChanges::Rect> sendingOnly_;
};

}  // namespace engine
