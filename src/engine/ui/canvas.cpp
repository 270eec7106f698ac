/*
 * Sizes root canvases to the screen, converts between screen pixels and world space, and lists
 * canvases in drawing order. The scale is read from the topmost canvas, and the sizing, the
 * orthographic view and both point mappings use it, so they agree with one another. Scale and
 * screen size are looked up on each call; only a ScreenMapping holds on to them.
 */
#include "engine/ui/canvas.h"

#include "engine/render/render_texture.h"
#include "engine/render/stable_order.h"
#include "engine/scene/hierarchy_events.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_scaler.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Canvas& Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // Climbs to the very top instead of stopping at the nearest canvas, so the outermost one wins,
    // enabled or not.
    for (Object* o = object().parent(); o; o = o->parent()) {
        if (auto* c = o->Get<Canvas>()) root = c;
    }
    return *root;
}

float Canvas::scaleFactor() const {
    const Canvas& root = rootCanvas();
    auto* scaler = root.object().Get<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->ScaleFor(glm::vec2(ScreenSize())) : 1.0f;
}

void Canvas::FitScreen() {
    if (!isRoot()) return;
    RectTransform& r = object().MakeRect();
    // With the default scaler, a 2668 x 1500 screen has a factor of 2 and gives 1334 x 750 units.
    glm::vec2 size = glm::vec2(ScreenSize()) / scaleFactor();
    if (r.sizeDelta() == size && r.anchoredPosition() == glm::vec2(0) && r.pivot() == glm::vec2(0.5f) &&
        r.localScale() == glm::vec3(1) && r.localRotation() == glm::quat(1, 0, 0, 0)) {
        return;
    }
    r.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    r.SetPivot(glm::vec2(0.5f));
    r.SetAnchoredPosition(glm::vec2(0));
    r.SetSizeDelta(size);
    r.SetLocalScale(1);
    r.SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void Canvas::OnEnable() {
    FitScreen();
    TellHandlersBelow<UIChangeHandler>(object(), [](UIChangeHandler& h) { h.OnCanvasHierarchyChanged(); });
}

void Canvas::OnDisable() {
    TellHandlersBelow<UIChangeHandler>(object(), [](UIChangeHandler& h) { h.OnCanvasHierarchyChanged(); });
}

glm::mat4 Canvas::ViewProjection() const {
    if (camera && !camera->orthographic) return camera->ViewProjection(ScreenSize());
    // An orthographic camera ends up here too; its own position and size play no part in the view.
    glm::vec2 half = glm::vec2(ScreenSize()) / scaleFactor() * 0.5f;
    return glm::ortho(-half.x, half.x, -half.y, half.y, -10000.0f, 10000.0f);
}

glm::vec2 Canvas::ScreenToWorld(glm::vec2 screenPixel) const {
    glm::vec2 screen(ScreenSize());
    // At scale 1 on a 1334 x 750 screen, pixel (0, 0) becomes (-667, 375).
    return glm::vec2(screenPixel.x - screen.x * 0.5f, screen.y * 0.5f - screenPixel.y) / scaleFactor();
}

glm::vec2 Canvas::WorldToScreen(glm::vec2 worldPoint) const { return WorldToScreenMapping()(worldPoint); }

Canvas::ScreenMapping Canvas::WorldToScreenMapping() const {
    return {glm::vec2(ScreenSize()), scaleFactor()};
}

std::vector<Canvas*> Canvas::SortedCanvases(World& world) {
    std::vector<Canvas*> canvases;
    // Asked several times a frame: the world's list spares a walk over every object.
    for (Component* c : world.ComponentsOf(Canvas::StaticClass())) {
        auto* canvas = static_cast<Canvas*>(c);
        // A nested canvas without its own order is left out, because the walk of the canvas above
        // it draws its graphics.
        if (canvas->isActiveAndEnabled() && (canvas->isRoot() || canvas->overrideSorting))
            canvases.push_back(canvas);
    }
    SortKeepingOrder(canvases, [](Canvas* c) { return std::make_pair(c->sortingLayerID, c->sortingOrder); });
    return canvases;
}

DEFINE_COMPONENT(Canvas);

}  // namespace engine
