/*
 * Fits UI objects to the screen's aspect ratio, applies drawing orders, and ends or hides objects
 * after a delay. The two scalers share NarrowScreenFactor and act once, in OnStart, multiplying
 * what the object already has. The timed components read the world's clock or wait in a routine.
 */
#include "framework/plugins/layout_components.h"

#include "engine/input/input_events.h"
#include "engine/render/drawable.h"
#include "engine/render/sorting_layer.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <optional>

namespace framework::plugins {
namespace {

float ScreenAspect() {
    glm::vec2 screen = engine::Input().screenSize;
    return screen.y > 0 ? screen.x / screen.y : 1.0f;
}

// How much wider the reference shape is than the screen; 1 when it is not.
float NarrowScreenFactor(const engine::Component& component, float aspect) {
    auto* scaler = component.object().GetInParent<engine::CanvasScaler>(true);
    if (!scaler) return 1;
    glm::vec2 reference = scaler->referenceResolution;
    // The width the screen shows at the reference height. With a 1920x1080 reference on a 4:3
    // screen it is 1440, so the factor is 1920 / 1440 = 1.33.
    float fitted = reference.y * aspect;
    return fitted < reference.x ? reference.x / fitted : 1.0f;
}

}  // namespace

void UIBackgroundScaler::OnStart() {
    _aspect = ScreenAspect();
    float factor = NarrowScreenFactor(*this, _aspect);
    auto* r = rect();
    if (factor == 1 || !r) return;
    r->SetSize({r->size().x * factor, r->size().y});
}

void UIZoomScaler::OnStart() {
    _aspect = ScreenAspect();
    float factor = NarrowScreenFactor(*this, _aspect);
    if (factor != 1) transform().SetLocalScale(transform().localScale() * factor);
}

void SetSortingLayer::ResetOrder(int newOrder) {
    orderInLayer = newOrder;
    SetOrder();
}

void SetSortingLayer::SetOrder() {
    std::optional<int> layer = engine::SortingLayer::NameToID(sortingLayerName);
    if (!layer) {
        engine::log::Warning("{}: no sorting layer is named '{}'; the layers stay, the order is set",
                             object().Path(), sortingLayerName);
    }
    // Shared by renderers and canvases. With addOrderTo the result builds on the current order, so
    // repeated calls accumulate: order 3 with orderInLayer 5 gives 8, then 13.
    auto apply = [this, layer](int& layerID, int& order) {
        if (layer) layerID = *layer;
        order = addOrderTo ? order + orderInLayer : orderInLayer;
    };
    for (auto* drawable : object().GetAllInChildren<engine::Drawable>(true))
        apply(drawable->sortingLayerID, drawable->sortingOrder);
    if (!setCanvas) return;
    for (auto* canvas : object().GetAllInChildren<engine::Canvas>(true))
        apply(canvas->sortingLayerID, canvas->sortingOrder);
}

void FXLifeTime::OnStart() { startTime = world().clock().time; }

float FXLifeTime::getLeftTime() const {
    // Before OnStart has run, startTime is still 0 and the difference would be the whole clock
    // time, so the full lifeTime is reported instead.
    double elapsed = started() ? world().clock().time - startTime : 0;
    return float(std::max(0.0, double(lifeTime) - elapsed));
}

void FXLifeTime::Update() {
    if (autoDestory && world().clock().time - startTime >= lifeTime) world().Destroy(object());
}

void AutoDeactive::OnEnable() {
    // A wait still pending from an earlier enabling would deactivate the object too soon, so each
    // enabling restarts the full timeLength.
    if (wait_) StopRoutine(wait_);
    wait_ = StartRoutine(WaitDeactive());
}

engine::Routine AutoDeactive::WaitDeactive() {
    co_await engine::Wait(timeLength);
    object().SetActive(false);
}

DEFINE_COMPONENT(UIBackgroundScaler);
DEFINE_COMPONENT(UIZoomScaler);
DEFINE_COMPONENT(SetSortingLayer);
DEFINE_COMPONENT(FXLifeTime);
DEFINE_COMPONENT(AutoDeactive);
DEFINE_COMPONENT(GameObjectHolder);

}  // namespace framework::plugins
