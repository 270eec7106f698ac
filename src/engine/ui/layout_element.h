#pragma once
// What layouts ask of the things they arrange. Texts and images answer with
// their content's size; a LayoutElement component overrides any of it.
// Negative values mean "no opinion".

#include "engine/scene/component.h"

#include <glm/vec2.hpp>

namespace engine {

class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual float minWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

// Sets the sizes a layout uses for its object (width and height; negative
// leaves that one to the object's text or image), or keeps the object out of
// its parent's layout.
class LayoutElement : public Component, public LayoutSource {
    COMPONENT(LayoutElement, Component)

public:
    bool ignoreLayout = false;
    glm::vec2 min{-1};
    glm::vec2 preferred{-1};
    glm::vec2 flexible{-1};
    int priority = 1;
    FIELDS(ignoreLayout, min, preferred, flexible, priority)

    float minWidth() const override { return min.x; }
    float minHeight() const override { return min.y; }
    float preferredWidth() const override { return preferred.x; }
    float preferredHeight() const override { return preferred.y; }
    float flexibleWidth() const override { return flexible.x; }
    float flexibleHeight() const override { return flexible.y; }
    int layoutPriority() const override { return priority; }
};

}  // namespace engine
