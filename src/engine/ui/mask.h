#pragma once
// Masks limit what the graphics below them show. A Mask clips its children to
// the shape of its own graphic (through the stencil, so any shape and any
// rotation), drawing that graphic or not. A RectMask clips its children to its
// rectangle, which is cheaper and needs no graphic; rotated, it clips to the
// box around the rectangle. Both clip hits as they clip drawing, so a finger
// cannot reach what a mask hides; hits ignore alpha, so a Mask lets through
// its graphic's whole rectangle.

#include "engine/input/raycast.h"
#include "engine/scene/component.h"

#include <glm/vec4.hpp>

namespace engine {

class Mask : public Component, public HitFilter {
    COMPONENT(Mask, Component)

public:
    bool showMaskGraphic = true;
    FIELDS(showMaskGraphic)

    // Without a graphic a mask clips nothing.
    bool AllowsHit(glm::vec2 worldPoint) const override;
};

class RectMask : public Component, public HitFilter {
    COMPONENT(RectMask, Component)

public:
    glm::vec4 padding{0};  // moves the edges inwards: left, bottom, right, top
    FIELDS(padding)

    // The clip rectangle in world space: x0, y0, x1, y1.
    glm::vec4 WorldClip() const;
    bool AllowsHit(glm::vec2 worldPoint) const override;
};

}  // namespace engine
