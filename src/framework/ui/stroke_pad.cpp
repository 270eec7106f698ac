/*
 * Gathers one finger stroke as local points, lays dots along it and hands the finished points to
 * the matcher. Pointer down drops the previous trail, drags go through Extend, and pointer up adds
 * the last point before matching. While drawing_ is true, points_ holds at least one point.
 */
#include "framework/ui/stroke_pad.h"

#include "engine/input/raycast.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

#include <glm/geometric.hpp>

namespace framework::ui {

const StrokeMatcher& StrokePad::matcher() {
    // Built on first use and then kept, so later changes to patterns or threshold do not reach it.
    if (!matcher_) {
        matcher_ = std::make_unique<StrokeMatcher>(threshold);
        for (auto& pattern : patterns) matcher_->Add({pattern.id, pattern.points, pattern.closed});
    }
    return *matcher_;
}

void StrokePad::OnPointerDown(engine::PointerEvent& event) {
    ClearLines();
    points_.clear();
    drawing_ = true;
    glm::vec2 at = engine::ScreenToLocal(object(), event.position);
    points_.push_back(at);
    AddDot(at);
    if (onBeginDraw) onBeginDraw();
}

void StrokePad::Extend(const engine::PointerEvent& event) {
    if (!drawing_) return;
    glm::vec2 at = engine::ScreenToLocal(object(), event.position);
    if (at == points_.back()) return;
    points_.push_back(at);
    // The trail fills the gap since its last dot, however fast the finger went.
    float gap = glm::distance(lastDot_, at);
    // Copied because AddDot moves lastDot_ inside the loop.
    glm::vec2 from = lastDot_;
    // With spacing 7 and a gap of 20, dots land at 7 and 14; the remaining 6 count towards the
    // next call. dotSpacing must be above zero.
    for (float d = dotSpacing; d <= gap; d += dotSpacing) AddDot(from + (at - from) * (d / gap));
}

void StrokePad::OnPointerUp(engine::PointerEvent& event) {
    if (!drawing_) return;
    Extend(event);
    drawing_ = false;
    StrokeMatch match = matcher().Recognize(points_);
    if (onStroke) onStroke(match);
}

void StrokePad::AddDot(glm::vec2 at) {
    lastDot_ = at;
    if (!dot) return;
    engine::Object& made = world().CreateObject("trail", &object(), true);
    made.transform().SetLocalPosition({at, 0});
    auto& image = made.Add<engine::Image>();
    image.raycastTarget = false;
    image.SetSprite(dot);
    image.SetNativeSize();
}

void StrokePad::ClearLines() {
    for (auto& child : object().children()) {
        if (child->name() == "trail") world().Destroy(*child);
    }
}

// A surface switched off in mid-stroke forgets the stroke.
void StrokePad::OnDisable() {
    drawing_ = false;
    points_.clear();
}

DEFINE_COMPONENT(StrokePad);

}  // namespace framework::ui
