#pragma once
// Components that bring depth into the UI: a box that fits a 3D model into a
// UI rectangle, a perspective camera placed to frame a canvas as the flat
// view does, and a fixer that keeps a UI element's size under a perspective
// canvas camera whatever its depth.

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"

#include <optional>
#include <vector>

namespace framework::ui {

NAMED_ENUM(AlignMode, int, ByRenderer, ByCollider, ByContainer3DCollider)

// Scales and moves its "container" child so that the bounds of what lies in
// it fill this object's rectangle. Width and height are fitted each on its
// own; depth follows them by ZMatch.
class Container3D : public engine::Component {
    COMPONENT(Container3D, engine::Component)

public:
    int layerMask = -1;
    AlignMode alignMode = AlignMode::ByRenderer;
    float ZOffsetRatio = 0;
    float ZMatch = 0.5f;
    float ZOffsetValue = 0;
    FIELDS(layerMask, alignMode, ZOffsetRatio, ZMatch, ZOffsetValue)

    static constexpr float ModelEpsilon = 0.00001f;
    static constexpr float UIEpsilon = 0.001f;

    // The child that holds the content, made when missing.
    engine::Object& container();
    // Puts `content` into the container at its origin, unscaled, and fits it.
    void AddObject(engine::Object& content);
    // Destroys what AddObject put in that is still in the container.
    void ClearObjects();
    // Fits the container to the rectangle now.
    void UpdateContent();
    // The union of what the align mode measures below the container, or none.
    std::optional<engine::WorldBox> ContentBounds();

protected:
    void OnStart() override;
    void LateUpdate() override;

private:
    std::vector<engine::Ref<engine::Object>> contents_;
    engine::Ref<engine::Object> container_;
    bool running_ = false;
    glm::vec2 seenSize_{0};
    glm::vec3 seenScale_{0};
};

// Keeps a perspective camera at the distance at which it sees its canvas as
// the flat canvas view does, straight ahead and unrotated.
class UICamera3D : public engine::Component {
    COMPONENT(UICamera3D, engine::Component)

public:
    engine::Ref<engine::Canvas> canvas;
    FIELDS(canvas)

    // The camera distance that frames the canvas, or none without a canvas.
    std::optional<float> FramingDistance() const;

protected:
    void OnStart() override;
    void LateUpdate() override;
};

// Scales a UI element under a perspective canvas camera by its distance to
// the camera over the canvas's, so that it keeps its size at any depth.
class UIProjectFixer : public engine::Component {
    COMPONENT(UIProjectFixer, engine::Component)

public:
    void Fix();

protected:
    void OnStart() override { Fix(); }
    void LateUpdate() override { Fix(); }

private:
    engine::Canvas* RootCanvas();
    engine::Ref<engine::Canvas> rootCanvas_;
};

}  // namespace framework::ui
