#pragma once
// Buttons and tap areas swell while pressed and shrink back on release, by
// scale actions of the action library (0.028 s down, 0.04 s up) on the target's
// x and y scale. Each press first stops what still runs, so a quick press and
// release interrupt each other without jumping. Buttons jump straight to the
// end scale while the game is paused, since actions stand still then; tap
// areas of the play field do not, as the play field is frozen too.
#include "actions/node.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

namespace effects {

class PressScaleAnim : public engine::Component,
                       public engine::PointerDownHandler,
                       public engine::PointerUpHandler {
    COMPONENT(PressScaleAnim, engine::Component)
public:
    engine::Ref<engine::Object> targetTransform;  // this object when left empty
    glm::vec3 oriScale{1};
    FIELDS(targetTransform)

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    // Stops the scale actions and puts the target back at its rest scale.
    void Reset();

protected:
    // The x and y factors of the pressed scale.
    virtual glm::vec2 PressFactor() const = 0;
    // Whether the scale jumps at once while the time scale is 0, and how z goes then.
    virtual bool JumpsWhenPaused() const { return true; }
    virtual bool ScalesZWhenPaused() const { return false; }

    void TakeTarget();
    void SwitchTo(const engine::Ref<engine::Object>& target, glm::vec3 restScale);
    void OnDestroy() override;
    void ScaleTo(glm::vec2 factor, float seconds);

    std::unique_ptr<actions::CCNode> actionNode;
};

// Swells by `range` on both axes; paused, z swells too.
class BtnCommonAnim : public PressScaleAnim {
    COMPONENT(BtnCommonAnim, PressScaleAnim)
public:
    float range = 1.1f;
    FIELDS(range)

    // Animates another object from now on, with its rest scale; none is ignored.
    void SwitchTarget(const engine::Ref<engine::Object>& target, glm::vec3 restScale) {
        SwitchTo(target, restScale);
    }

protected:
    glm::vec2 PressFactor() const override { return {range, range}; }
    bool ScalesZWhenPaused() const override { return true; }
    void OnCreate() override { TakeTarget(); }
};

class BtnCustomAnim : public PressScaleAnim {
    COMPONENT(BtnCustomAnim, PressScaleAnim)
public:
    float xRange = 1;
    float yRange = 1;
    FIELDS(xRange, yRange)

    void SwitchTarget(const engine::Ref<engine::Object>& target, glm::vec3 restScale) {
        SwitchTo(target, restScale);
    }

protected:
    glm::vec2 PressFactor() const override { return {xRange, yRange}; }
    void OnCreate() override { TakeTarget(); }
};

// Takes its rest scale when it starts, not when created.
class TapCommonAnim : public PressScaleAnim {
    COMPONENT(TapCommonAnim, PressScaleAnim)
public:
    float range = 1.1f;
    FIELDS(range)

protected:
    glm::vec2 PressFactor() const override { return {range, range}; }
    bool JumpsWhenPaused() const override { return false; }
    void OnStart() override { TakeTarget(); }
};

}  // namespace effects
