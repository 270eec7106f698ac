// Draws canvases: each graphic's cached mesh, placed in the world, tinted by
// the alpha of its groups and clipped by the masks above it, in tree order.

#include "engine/render/frame_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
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
    // The components of one object that drawing looks at. Class descriptions
    // are compared rather than cast (the walk meets every component of every
    // object each frame), and one pass tells which kinds are there at all; a
    // kind that is there is then looked up as usual, which passes by
    // components being destroyed.
    struct Parts {
        Canvas* canvas = nullptr;
        RectMask* rectMask = nullptr;
        Mask* mask = nullptr;
        bool hasGroup = false;
    };

    template <class T>
    static T* First(const Object& object) {
        return static_cast<T*>(object.Get(T::StaticClass()));
    }

    Parts Sort(const Object& object) {
        static const ComponentClass& canvasClass = Canvas::StaticClass();
        static const ComponentClass& groupClass = CanvasGroup::StaticClass();
        static const ComponentClass& rectMaskClass = RectMask::StaticClass();
        static const ComponentClass& maskClass = Mask::StaticClass();
        static const ComponentClass& graphicClass = Graphic::StaticClass();
        bool canvas = false, rectMask = false, mask = false;
        int graphics = 0;
        Parts parts;
        for (const auto& c : object.components()) {
            for (const ComponentClass* cls = &c->GetClass(); cls; cls = cls->base) {
                if (cls == &graphicClass) {
                    ++graphics;
                } else if (cls == &groupClass) {
                    parts.hasGroup = true;
                } else if (cls == &canvasClass) {
                    canvas = true;
                } else if (cls == &rectMaskClass) {
                    rectMask = true;
                } else if (cls == &maskClass) {
                    mask = true;
                } else {
                    continue;
                }
                break;
            }
        }
        if (canvas) parts.canvas = First<Canvas>(object);
        if (rectMask) parts.rectMask = First<RectMask>(object);
        if (mask) parts.mask = First<Mask>(object);
        if (graphics == 1) {
            if (Graphic* only = First<Graphic>(object)) graphics_.push_back(only);
        } else if (graphics > 1) {
            for (Graphic* g : object.GetAll<Graphic>()) graphics_.push_back(g);
        }
        return parts;
    }

    void Walk(Object& object, Inherited state, bool isTop) {
        if (!object.activeInHierarchy()) return;
        // This object's graphics sit at [first, last) of graphics_ while its children push and pop theirs
        // above.
        size_t first = graphics_.size();
        Parts parts = Sort(object);
        size_t last = graphics_.size();
        WalkSorted(object, parts, first, last, state, isTop);
        graphics_.resize(first);
    }

    void WalkSorted(Object& object, const Parts& parts, size_t first, size_t last, Inherited state,
                    bool isTop) {
        if (!isTop && parts.canvas && parts.canvas->enabled() && parts.canvas->overrideSorting) return;
        if (parts.hasGroup) {
            for (CanvasGroup* group : object.GetAll<CanvasGroup>()) {
                if (group->enabled())
                    state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
            }
        }
        if (state.alpha <= 0) return;
        if (RectMask* rectMask = parts.rectMask; rectMask && rectMask->enabled()) {
            glm::vec4 clip = rectMask->WorldClip();
            if (state.clip)
                clip = {glm::max(glm::vec2(clip), glm::vec2(*state.clip)),
                        glm::min(glm::vec2(clip.z, clip.w), glm::vec2(state.clip->z, state.clip->w))};
            if (clip.z <= clip.x || clip.w <= clip.y) return;  // nothing below can show
            state.clip = clip;
        }
        Mask* mask = parts.mask;
        bool masking = mask && mask->enabled() && last > first;
        if (masking) {
            ++state.maskDepth;
            StencilState write{state.maskDepth, StencilState::Write::Increment, mask->showMaskGraphic};
            for (size_t i = first; i < last; ++i) Draw(*graphics_[i], state, write, true);
        } else {
            for (size_t i = first; i < last; ++i) Draw(*graphics_[i], state, {state.maskDepth}, false);
        }
        for (auto& child : object.children()) Walk(*child, state, false);
        if (masking) {
            StencilState erase{state.maskDepth, StencilState::Write::Decrement, false};
            for (size_t i = first; i < last; ++i) Draw(*graphics_[i], state, erase, true);
        }
    }

    void Draw(Graphic& graphic, const Inherited& state, const StencilState& stencil, bool forMask) {
        if (!graphic.enabled()) return;
        if (!forMask && graphic.color.a <= 0) return;
        const MeshBuilder& mesh = graphic.Mesh();
        if (mesh.indices.empty()) return;
        const Graphic::Placed& placed = graphic.PlacedMesh(graphic.transform().localToWorld(), state.alpha);
        batcher_.SetClip(state.clip);
        batcher_.SetStencil(stencil);
        batcher_.Add(placed.vertices, mesh.indices, graphic.mainTexture(), graphic.material.get(), 0,
                     placed.shape);
    }

    Batcher& batcher_;
    std::vector<Graphic*> graphics_;  // a stack: the graphics of each object on the path being walked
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
    FrameRenderer::SetCanvasScale([](const World& world, glm::ivec2 screen) {
        return CanvasScaler::MostFor(world, glm::vec2(screen));
    });
    return true;
}();

}  // namespace
}  // namespace engine
