#pragma once
// Small components that effect templates carry: a fade-out of every material
// below an object, plants that bend as something marked passes through them,
// water materials fed their wave settings, and a fixed render queue.
#include "engine/input/trigger_system.h"
#include "engine/render/drawable.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

namespace effects {

// Fades the "_TintColor" (or main colour) alpha of every material below it from
// full to none over `fadeTime` seconds after `delayTime`, then may remove the object.
class RenderFadeout : public engine::Component {
    COMPONENT(RenderFadeout, engine::Component)
public:
    float fadeTime = 0;
    float fadeTimeMax = 0;
    float delayTime = 0;
    bool isAutoDestroy = false;
    FIELDS(fadeTime, fadeTimeMax, delayTime, isAutoDestroy)

    void Fadeout(float time, float delay);

protected:
    void OnStart() override;
    void Update() override;

private:
    std::vector<std::shared_ptr<engine::Material>> mats_;
};

// Marks an object (the player's hand, a walker) that bends plants it passes.
class TouchListener : public engine::Component {
    COMPONENT(TouchListener, engine::Component)
};

// A plant that bends once when a toucher enters its trigger, and springs back
// over `maxForce` / 0.05 seconds once the toucher has left.
class TouchBlend : public engine::Component, public engine::TriggerHandler {
    COMPONENT(TouchBlend, engine::Component)
public:
    std::shared_ptr<const engine::Material> simpleBendingMaterial;
    std::shared_ptr<const engine::Material> touchBendingMaterial;
    float maxForce = 0.5f;
    FIELDS(simpleBendingMaterial, touchBendingMaterial, maxForce)

    bool touched = false;
    bool left = false;
    bool finished = true;
    float timer = 0;
    float force = 0;
    glm::vec2 direction{0};

    void OnTriggerEnter(engine::Collider2D& other) override;
    void OnTriggerExit(engine::Collider2D& other) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

private:
    engine::Ref<engine::Drawable> myRenderer;
    std::shared_ptr<engine::Material> bending_;
};

// Feeds "WavePara" (direction, specular exponent, speed, size) to the water materials below it.
class QSWater : public engine::Component {
    COMPONENT(QSWater, engine::Component)
public:
    float waveDir = 0;
    float waveSpeed = 1;
    float waveSize = 1;
    float specularExp = 16;
    FIELDS(waveDir, waveSpeed, waveSize, specularExp)

protected:
    void OnStart() override;
    void Update() override;

private:
    std::vector<std::shared_ptr<engine::Material>> mats_;
};

// Keeps every material below it in one render queue.
class SetRenderQueue : public engine::Component {
    COMPONENT(SetRenderQueue, engine::Component)
public:
    int m_queue = 3000;
    FIELDS(m_queue)

protected:
    void Update() override;
};

}  // namespace effects
