#pragma once
// Masks that clip particle effects too. Particles are drawn by cameras, not by
// the canvas, so the stencil does not reach them; instead the mask hands its
// screen rectangle (-1 to 1 on both axes, as "_ClipRect": left, bottom, right,
// top) to every drawable below it whose material is clippable, that is, has
// the keyword PARTICLE_MASK. The rectangle is pushed when the mask starts, is
// enabled and changes size, not every frame.
#include "engine/ui/mask.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace effects {

inline constexpr const char* kClippableKeyword = "PARTICLE_MASK";

// The screen rectangle of a UI object in clip space; the whole screen outside a canvas.
glm::vec4 ScreenClipRect(const engine::Object& object);

// Sets "_ClipRect" on the clippable drawables on `root` and below it, inactive ones included.
void PushClipRect(engine::Object& root, glm::vec4 clip);

// Watches a mask's rectangle and pushes the clip when it changes size.
class ClipRectPusher {
public:
    void Push(engine::Object& mask);
    void PushIfResized(engine::Object& mask);

private:
    glm::vec2 size_{-1};
};

// Gives a mask class the pushing of its clip rectangle to particles.
template <class MaskBase>
class ParticleClipMask : public MaskBase {
public:
    void SetFxClipRect() { pusher_.Push(this->object()); }

protected:
    void OnStart() override { SetFxClipRect(); }
    void OnEnable() override { SetFxClipRect(); }
    void LateUpdate() override { pusher_.PushIfResized(this->object()); }

private:
    ClipRectPusher pusher_;
};

class MaskEx : public ParticleClipMask<engine::Mask> {
    COMPONENT(MaskEx, engine::Mask)
};

class RectMask2dEx : public ParticleClipMask<engine::RectMask> {
    COMPONENT(RectMask2dEx, engine::RectMask)
};

}  // namespace effects
