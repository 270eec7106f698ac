// Draws canvases: each graphic's cached mesh, placed in the world, tinted by
// the alpha of its groups and clipped by the masks above it, in tree order.

#include "engine/render/frame_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

#include <glm/common.hpp>

#include <optional>

namespace engine {
namespace {

struct Inherited {
    float alpha = 1;
    std::optional<glm::vec4> clip;  // x0, y0, x1, y1 in world space
    int maskDepth = 0;
};

class CanvasPainter {
public:
    explicit CanvasPainter(Batcher& batcher) : batcher_(batcher) {}

    void Paint(Canvas& canvas) {
        Object& top = canvas.object();
        Inherited start;
        if (top.parent()) start.alpha = CanvasGroup::AlphaOf(*top.parent());
        batcher_.SetViewProjection(canvas.ViewProjection());
        Walk(top, start, true);
        batcher_.SetClip(std::nullopt);
        batcher_.SetStencil({});
    }

private:
    void Walk(Object& object, Inherited state, bool isTop) {
        if (!object.activeInHierarchy()) return;
        if (!isTop) {
            if (auto* nested = object.Get<Canvas>(); nested && nested->enabled() && nested->overrideSorting)
                return;
        }
        for (CanvasGroup* group : object.GetAll<CanvasGroup>()) {
            if (group->enabled())
                state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
        }
        if (state.alpha <= 0) return;
        if (auto* rectMask = object.Get<RectMask>(); rectMask && rectMask->enabled()) {
            glm::vec4 clip = rectMask->WorldClip();
            if (state.clip)
                clip = {glm::max(glm::vec2(clip), glm::vec2(*state.clip)),
                        glm::min(glm::vec2(clip.z, clip.w), glm::vec2(state.clip->z, state.clip->w))};
            if (clip.z <= clip.x || clip.w <= clip.y) return;  // nothing below can show
            state.clip = clip;
        }
        auto graphics = object.GetAll<Graphic>();
        auto* mask = object.Get<Mask>();
        bool masking = mask && mask->enabled() && !graphics.empty();
        if (masking) {
            ++state.maskDepth;
            StencilState write{state.maskDepth, StencilState::Write::Increment, mask->showMaskGraphic};
            for (Graphic* g : graphics) Draw(*g, state, write, true);
        } else {
            for (Graphic* g : graphics) Draw(*g, state, {state.maskDepth}, false);
        }
        for (auto& child : object.children()) Walk(*child, state, false);
        if (masking) {
            StencilState erase{state.maskDepth, StencilState::Write::Decrement, false};
            for (Graphic* g : graphics) Draw(*g, state, erase, true);
        }
    }

    void Draw(Graphic& graphic, const Inherited& state, const StencilState& stencil, bool forMask) {
        if (!graphic.enabled()) return;
        if (!forMask && graphic.color.a <= 0) return;
        const MeshBuilder& mesh = graphic.Mesh();
        if (mesh.indices.empty()) return;
        const glm::mat4& toWorld = graphic.transform().localToWorld();
        scratch_.resize(mesh.vertices.size());
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            const UiVertex& v = mesh.vertices[i];
            scratch_[i] = {glm::vec3(toWorld * glm::vec4(v.position, 1)), v.uv,
                           Premultiply(v.color.r, v.color.g, v.color.b, v.color.a * state.alpha), v.uv1};
        }
        batcher_.SetClip(state.clip);
        batcher_.SetStencil(stencil);
        batcher_.Add(scratch_, mesh.indices, graphic.mainTexture(), graphic.material.get());
    }

    Batcher& batcher_;
    std::vector<DrawVertex> scratch_;
};

void PaintCanvases(World& world, Camera* camera, Batcher& batcher) {
    CanvasPainter painter(batcher);
    for (Canvas* canvas : Canvas::SortedCanvases(world)) {
        Canvas& root = canvas->rootCanvas();
        if (root.camera.get() != camera) continue;
        root.FitScreen();
        painter.Paint(*canvas);
    }
}

[[maybe_unused]] const bool installed = [] {
    FrameRenderer::SetCanvasPass(PaintCanvases);
    return true;
}();

}  // namespace
}  // namespace engine
