/*
 * Drives material values over time for effect objects. The fade and the water gather their
 * materials once at start and then write to them each frame, so drawables added below later are
 * not reached; the render queue component searches anew every frame and does reach them.
 */
#include "actions/effects/scene_effects.h"

#include "actions/effects/own_material.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace effects {

void RenderFadeout::Fadeout(float time, float delay) {
    fadeTime = fadeTimeMax = time;
    delayTime = delay;
}

void RenderFadeout::OnStart() {
    fadeTimeMax = fadeTime;
    mats_ = OwnMaterialsBelow(object());
}

void RenderFadeout::Update() {
    float dt = float(world().clock().deltaTime);
    if (delayTime > 0) {
        delayTime -= dt;
        // The frame that uses up the delay does not fade yet; fading begins with the next one.
        return;
    }
    if (fadeTime > 0) {
        fadeTime -= dt;
        // Two seconds with 0.5 left give 0.25. The clamp makes the last step write exactly 0 when
        // the time overshoots.
        float alpha = fadeTimeMax > 0 ? std::max(fadeTime, 0.0f) / fadeTimeMax : 0;
        for (auto& material : mats_) {
            auto tint = material->vectors.find("_TintColor");
            // Without a tint the main colour is used, added as white if absent; only its alpha
            // changes.
            auto& colour = tint != material->vectors.end()
                               ? tint->second
                               : material->vectors.try_emplace(kMainColor, 1, 1, 1, 1).first->second;
            colour.a = alpha;
        }
        return;
    }
    // At or below 0: a fade that lands on exactly 0 must not keep the object for good.
    if (isAutoDestroy) world().Destroy(object());
}

void TouchBlend::OnCreate() { myRenderer = object().Get<engine::Drawable>(); }

void TouchBlend::OnStart() {
    if (myRenderer && simpleBendingMaterial) myRenderer->material = simpleBendingMaterial;
}

void TouchBlend::OnTriggerEnter(engine::Collider2D& other) {
    auto* listener = other.object().Get<TouchListener>();
    // While a bend is running, further touchers are ignored.
    if (!listener || !listener->enabled() || touched || !myRenderer) return;
    glm::vec3 forward = other.transform().rotation() * glm::vec3(0, 0, 1);
    direction = {forward.x, forward.z};
    myRenderer->material = touchBendingMaterial;
    // The assigned template is const and may serve several plants, so the changing values go into
    // this plant's own material.
    bending_ = MakeOwnMaterial(*myRenderer);
    touched = true;
    left = false;
    finished = false;
    timer = 0;
    force = maxForce;
}

void TouchBlend::OnTriggerExit(engine::Collider2D&) { left = true; }

void TouchBlend::Update() {
    if (!touched) return;
    float dt = float(world().clock().deltaTime);
    if (force > 0) {
        // The force falls from the moment of entry, whether or not the toucher has left: 0.5 lasts
        // ten seconds.
        force -= 0.05f * dt;
        timer += 3 * dt;
        if (bending_) bending_->vectors["_TouchParam"] = {direction.x, direction.y, force, timer};
    } else {
        finished = true;
    }
    // The resting material returns only when the force is spent and the toucher has gone, in
    // either order.
    if (left && finished) {
        bending_.reset();
        if (myRenderer) myRenderer->material = simpleBendingMaterial;
        touched = false;
    }
}

void QSWater::OnStart() { mats_ = OwnMaterialsBelow(object()); }

void QSWater::Update() {
    for (auto& material : mats_) material->vectors["WavePara"] = {waveDir, specularExp, waveSpeed, waveSize};
}

void SetRenderQueue::Update() {
    for (auto* drawable : object().GetAllInChildren<engine::Drawable>()) {
        // The comparison avoids making a material again every frame for drawables already in the
        // right queue.
        if (drawable->renderQueue() != m_queue) MakeOwnMaterial(*drawable)->renderQueue = m_queue;
    }
}

DEFINE_COMPONENT(RenderFadeout);
DEFINE_COMPONENT(TouchListener);
DEFINE_COMPONENT(TouchBlend);
DEFINE_COMPONENT(QSWater);
DEFINE_COMPONENT(SetRenderQueue);

}  // namespace effects
