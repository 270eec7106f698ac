#include "gameplay/kit/step_hint.h"

#include "engine/scene/transform.h"

#include <glm/vec3.hpp>

namespace kit {

void StepHint::Play() {
    if (!anim) return;
    anim->SetEnabled(true);
    anim->Restart();
}

void StepHint::Stop() {
    if (anim) anim->SetEnabled(false);
    transform().SetLocalScale(glm::vec3(1));
}

DEFINE_COMPONENT(StepHint);

}  // namespace kit
