#include "devtools/debug/scene_profiler.h"

#include "devtools/debug/scene_query.h"

#include "engine/render/frame_renderer.h"
#include "engine/render/gl.h"
#include "engine/render/graphics_device.h"
#include "engine/ui/canvas.h"

#include <algorithm>
#include <chrono>
#include <set>

namespace devtools::SceneProfiler {
namespace {

// Components switched off for a pass, each given its own enabled state back when the pass ends.
template <class T>
class Switched {
public:
    explicit Switched(std::vector<T*> components) : components_(std::move(components)) {
        for (T* c : components_) {
            saved_.push_back({engine::Ref<T>(c), c->enabled()});
            c->SetEnabled(false);
        }
    }
    ~Switched() {
        for (auto& [component, enabled] : saved_) {
            if (component) component->SetEnabled(enabled);
        }
    }
    Switched(const Switched&) = delete;
    Switched& operator=(const Switched&) = delete;

    // Enables exactly the chosen ones among them.
    void EnableOnly(const std::vector<T*>& chosen) {
        std::set<T*> wanted(chosen.begin(), chosen.end());
        for (auto& [component, enabled] : saved_) {
            if (component) component->SetEnabled(wanted.contains(component.get()));
        }
    }

private:
    std::vector<T*> components_;
    std::vector<std::pair<engine::Ref<T>, bool>> saved_;
};

// The cameras of a pass, drawing into the target; none stands for the screen's canvases.
// Each camera gets its own target texture back when the pass ends.
class Passes {
public:
    explicit Passes(engine::RenderTexture& target, std::shared_ptr<engine::RenderTexture> shared)
        : target_(target), shared_(std::move(shared)) {}
    ~Passes() {
        for (auto& [camera, texture] : saved_) {
            if (camera) camera->targetTexture = texture;
        }
    }
    Passes(const Passes&) = delete;
    Passes& operator=(const Passes&) = delete;

    bool Has(engine::Camera* camera) const {
        return camera ? std::any_of(saved_.begin(), saved_.end(),
                                    [&](auto& s) { return s.first.get() == camera; })
                      : screen_;
    }
    // Adds a camera (or the screen) and draws it once, untimed.
    void Add(engine::World& world, engine::Camera* camera) {
        if (Has(camera)) return;
        if (camera) {
            saved_.push_back({engine::Ref(camera), camera->targetTexture});
            camera->targetTexture = shared_;
            order_.emplace_back(camera);
        } else {
            screen_ = true;
        }
        Draw(world, camera);
    }
    bool empty() const { return order_.empty() && !screen_; }

    // The mean time of drawing every pass once, over `times` repetitions.
    float Time(engine::World& world, int times) {
        double sum = 0;
        for (int i = 0; i < times; ++i) {
            for (auto& camera : order_) {
                if (camera) sum += Timed(world, camera.get());
            }
            if (screen_) sum += Timed(world, nullptr);
        }
        return float(sum / std::max(times, 1));
    }

private:
    void Draw(engine::World& world, engine::Camera* camera) {
        if (!engine::GraphicsDevice::Current()) return;
        if (camera) {
            camera->Render();
        } else {
            engine::FrameRenderer::DrawScreenCanvases(world, &target_, {target_.width(), target_.height()});
        }
        glFinish();  // the time includes the card's work, not only handing it over
    }
    double Timed(engine::World& world, engine::Camera* camera) {
        world.layoutPhase();  // layouts and texts brought up to date outside the timed span
        auto start = std::chrono::steady_clock::now();
        Draw(world, camera);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    engine::RenderTexture& target_;
    std::shared_ptr<engine::RenderTexture> shared_;
    std::vector<std::pair<engine::Ref<engine::Camera>, std::shared_ptr<engine::RenderTexture>>> saved_;
    std::vector<engine::Ref<engine::Camera>> order_;
    bool screen_ = false;
};

// A non-owning handle on the caller's render texture, for the cameras' target field.
std::shared_ptr<engine::RenderTexture> Borrow(engine::RenderTexture& target) {
    return std::shared_ptr<engine::RenderTexture>(&target, [](engine::RenderTexture*) {});
}

void ClearToBlack(engine::RenderTexture& target) {
    if (engine::GraphicsDevice::Current()) target.Clear({0, 0, 0, 1});
}

// One pass per list, in order: each result appended, their sum returned.
template <class List, class Pass>
float EachPass(const std::vector<List>& lists, std::vector<float>& results, Pass pass) {
    float sum = 0;
    for (const List& list : lists) {
        results.push_back(pass(list));
        sum += results.back();
    }
    return sum;
}

}  // namespace

float executeForUI(engine::World& world, const std::function<float()>& action) {
    Switched renderers(AllInScenes<engine::Drawable>(world));
    return action();
}

float executeForRender(engine::World& world, const std::function<float()>& action) {
    Switched canvases(AllInScenes<engine::Canvas>(world));
    return action();
}

float processUI(engine::World& world, const Graphics& graphics, engine::RenderTexture& target, int times) {
    ClearToBlack(target);
    Switched all(AllInScenes<engine::Graphic>(world));
    Passes passes(target, Borrow(target));
    for (engine::Graphic* graphic : graphics) {
        engine::Canvas* canvas = graphic ? graphic->canvas() : nullptr;
        if (!canvas) continue;  // drawn by no canvas: nothing to time
        engine::Camera* camera = canvas->rootCanvas().camera.get();
        passes.Add(world, camera);
    }
    if (passes.empty()) return 0;
    float baseline = passes.Time(world, times);
    all.EnableOnly(graphics);
    float measured = passes.Time(world, times);
    return measured - baseline;
}

float processRender(engine::World& world, const Renderers& renderers, engine::RenderTexture& target,
                    int times) {
    ClearToBlack(target);
    Switched all(AllInScenes<engine::Drawable>(world));
    auto cameras = engine::Camera::SortedCameras(world);
    int layers = 0;
    for (engine::Drawable* renderer : renderers) {
        int layer = renderer->object().layer();
        if (layer >= 0 && layer < 32) layers |= 1 << layer;
    }
    Passes passes(target, Borrow(target));
    for (engine::Camera* camera : cameras) {
        // A camera that draws into a texture of its own is not one that shows the scene.
        if ((camera->cullingMask & layers) != 0 && !camera->targetTexture) passes.Add(world, camera);
    }
    if (passes.empty()) return 0;
    float baseline = passes.Time(world, times);
    all.EnableOnly(renderers);
    float measured = passes.Time(world, times);
    return measured - baseline;
}

float dumpUI(engine::World& world, const Graphics& graphics, engine::RenderTexture& target, int times) {
    return executeForUI(world, [&] { return processUI(world, graphics, target, times); });
}

float dumpRender(engine::World& world, const Renderers& renderers, engine::RenderTexture& target, int times) {
    return executeForRender(world, [&] { return processRender(world, renderers, target, times); });
}

float dumpUIs(engine::World& world, const std::vector<Graphics>& lists, engine::RenderTexture& target,
              int times, std::vector<float>& results) {
    return executeForUI(world, [&] {
        return EachPass(lists, results, [&](auto& list) { return processUI(world, list, target, times); });
    });
}

float dumpRenders(engine::World& world, const std::vector<Renderers>& lists, engine::RenderTexture& target,
                  int times, std::vector<float>& results) {
    return executeForRender(world, [&] {
        return EachPass(lists, results,
                        [&](auto& list) { return processRender(world, list, target, times); });
    });
}

CanvasRebuildCheck& CanvasCheck() {
    static CanvasRebuildCheck check;
    return check;
}

void enableCanvasCheck(engine::World& world, const engine::Canvas* ingro) {
    CanvasCheck().enable(world, ingro);
}

void disableCanvasCheck() { CanvasCheck().disable(); }

}  // namespace devtools::SceneProfiler
