#pragma once
// Small UI behaviours: slanted glyphs, an object that goes with its last
// child, a scrollbar handle of fixed size, a hider for store review and a
// pointer tracker.
#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "engine/ui/graphic.h"

#include <functional>
#include <glm/vec3.hpp>

namespace effects {

// Leans the graphic's vertices: x moves by y / 10 * slope, so glyphs lean right
// for a positive slope.
class Italic : public engine::Component, public engine::MeshModifier {
    COMPONENT(Italic, engine::Component)
public:
    float slope = 0;
    FIELDS(slope)

    void ModifyMesh(const engine::Graphic& graphic, engine::MeshBuilder& mesh) override;
    size_t ModifierKey() const override;
};

// Removes its object, telling `destroyCallback`, once it has no child left.
class AutoDestroyIfNoChild : public engine::Component {
    COMPONENT(AutoDestroyIfNoChild, engine::Component)
public:
    std::function<void()> destroyCallback;

protected:
    void Update() override;
};

// Pins the scrollbar's handle size after every layout, whatever the content's length.
class ConstScrollbarSize : public engine::Component {
    COMPONENT(ConstScrollbarSize, engine::Component)
public:
    int constSize = 0;
    FIELDS(constSize)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection layout_;
};

// Hides its object when created while the build is in store review. The game
// shell installs the review switch; without it the build is not in review.
class AutoInvalid : public engine::Component {
    COMPONENT(AutoInvalid, engine::Component)
public:
    static inline std::function<bool()> isInConfirm;

protected:
    void OnCreate() override;
};

// Tracks where the pointer is in the world while it is pressed.
class DragItem : public engine::Component {
    COMPONENT(DragItem, engine::Component)
public:
    bool isMouseDown = false;
    glm::vec3 lastMousePosition{0};

    void ResetState();

protected:
    void Update() override;
};

}  // namespace effects
