#pragma once
// A surface to draw one stroke on with a finger. While the finger moves, the
// stroke shows as a trail of dots; when it lifts, the stroke is matched
// against the surface's patterns and the result is reported. The patterns,
// the threshold and the dot are set in the template; the surface's own
// rectangle, which must be hit-testable, is the drawing area.

#include "framework/ui/stroke_matcher.h"

#include "engine/input/pointer_event.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

#include <functional>
#include <memory>

namespace framework::ui {

struct DrawnPattern {
    std::string id;
    bool closed = false;
    std::vector<glm::vec2> points;
    STRUCT_FIELDS(DrawnPattern, id, closed, points)
};

class StrokePad : public engine::Component,
                  public engine::PointerDownHandler,
                  public engine::BeginDragHandler,
                  public engine::DragHandler,
                  public engine::PointerUpHandler {
    COMPONENT(StrokePad, engine::Component)

public:
    std::vector<DrawnPattern> patterns;
    float threshold = 0.16f;
    std::shared_ptr<const engine::Sprite> dot;  // the trail's picture
    float dotSpacing = 7;                       // units between two dots of the trail
    FIELDS(patterns, threshold, dot, dotSpacing)

    std::function<void()> onBeginDraw;
    std::function<void(const StrokeMatch&)> onStroke;

    // Removes the drawn trail.
    void ClearLines();
    // The points of the stroke in progress, in the surface's own units.
    const std::vector<glm::vec2>& points() const { return points_; }
    const StrokeMatcher& matcher();

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnBeginDrag(engine::PointerEvent& event) override { Extend(event); }
    void OnDrag(engine::PointerEvent& event) override { Extend(event); }
    void OnPointerUp(engine::PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void Extend(const engine::PointerEvent& event);
    void AddDot(glm::vec2 at);

    std::vector<glm::vec2> points_;
    glm::vec2 lastDot_{0};
    bool drawing_ = false;
    std::unique_ptr<StrokeMatcher> matcher_;
};

}  // namespace framework::ui
