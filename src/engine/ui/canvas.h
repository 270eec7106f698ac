#pragma once
// A canvas draws the graphics below it, in tree order, over or under other
// canvases by sorting order. A root canvas covers the screen; its scaler maps
// the screen to the 1334 x 750 design layout, matching height or width. Its
// world space has the origin at the centre of the screen. A canvas given a
// camera draws with that camera, into its target and in its turn; the others
// draw over the screen after every camera.

#include "engine/render/camera.h"
#include "engine/scene/component.h"

#include <glm/mat4x4.hpp>

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class Canvas : public Component {
    COMPONENT(Canvas, Component)

public:
    int sortingLayerID = 0;  // see SortingLayer; canvases draw by layer, then by order
    int sortingOrder = 0;
    bool overrideSorting = false;  // a nested canvas with its own order
    Ref<Camera> camera;
    FIELDS(sortingLayerID, sortingOrder, overrideSorting, camera)

    // The root canvas this one belongs to (itself for a root).
    Canvas& rootCanvas() const;
    bool isRoot() const { return &rootCanvas() == this; }
    // Screen pixels per design unit.
    float scaleFactor() const;
    // Sizes a root canvas to the screen; drawing does this every frame.
    void FitScreen();
    // World space to clip space, for drawing: through its camera when that is
    // perspective, else the screen's own orthographic view.
    glm::mat4 ViewProjection() const;

    // Screen pixels (origin top left) to this canvas's world space (design units, y up), and back.
    glm::vec2 ScreenToWorld(glm::vec2 screenPixel) const;
    glm::vec2 WorldToScreen(glm::vec2 worldPoint) const;
    // The same mapping for the screen as it is now, for many points: finding the scale is the
    // dearer part.
    struct ScreenMapping {
        glm::vec2 screen;
        float scale = 1;
        glm::vec2 operator()(glm::vec2 worldPoint) const {
            glm::vec2 p = worldPoint * scale;
            return {p.x + screen.x * 0.5f, screen.y * 0.5f - p.y};
        }
    };
    ScreenMapping WorldToScreenMapping() const;
    // The order in which canvases draw and are hit: lowest sorting order first.
    static std::vector<Canvas*> SortedCanvases(World& world);

protected:
    // The canvas's object and those below it hear when it is switched on or off.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
