/*
 * Moves a speech box by two means. The shake is a countdown: Play arms it, and Update jitters the
 * box around the place stored at creation until the time is used up. The pop keeps no state of its
 * own and hands the whole movement to a chain of delayed tweens added to the object.
 */
#include "story/dialogue/dui_hua_box_anims.h"

#include "engine/anim/tweens.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace story {

void DuiHuaShakeAnim::OnCreate() { originalPos = transform().localPosition(); }

void DuiHuaShakeAnim::Play() {
    shakeTimeTemp = shakeDuration;
    index = 0;
}

void DuiHuaShakeAnim::Update() {
    if (shakeTimeTemp > 0) {
        if (index % 2 == 0) {
            glm::vec3 offset = world().random().InsideUnitSphere() * shakeRange;
            // Each offset starts from originalPos, so the jitter cannot drift; z is kept.
            transform().SetLocalPosition({originalPos.x + offset.x, originalPos.y + offset.y, originalPos.z});
        }
        shakeTimeTemp -= float(world().clock().realDeltaTime);
        ++index;
    } else {
        shakeTimeTemp = 0;
        // This also runs on every idle frame, so a place given to the box after OnCreate is
        // overwritten here.
        transform().SetLocalPosition(originalPos);
    }
}

namespace {

template <class T, class V>
T& AddTween(engine::Object& object, V from, V to, float delay, float duration) {
    T& tween = object.Add<T>();
    tween.from = from;
    tween.to = to;
    tween.delay = delay;
    tween.duration = duration;
    tween.destroyOnFinish = true;
    return tween;
}

}  // namespace

// Grows a little past its size, settles a little under it, then rests: 0.4 s.
void DuiHuaBubbleAnim::Play() {
    engine::Object& self = object();
    AddTween<engine::TweenScale>(self, glm::vec3(0, 0, 1), glm::vec3(1.04f, 1.02f, 1), 0, 0.15f).Restart();
    auto& alpha = AddTween<engine::TweenAlpha>(self, 0.f, 1.f, 0, 0.15f);
    alpha.includeChildren = true;
    alpha.Restart();
    // The delays chain the stages: 0 to 0.15, 0.15 to 0.3 and 0.3 to 0.4 s, each starting at the
    // scale where the one before ends.
    AddTween<engine::TweenScale>(self, glm::vec3(1.04f, 1.02f, 1), glm::vec3(0.98f, 0.995f, 1), 0.15f, 0.15f);
    AddTween<engine::TweenScale>(self, glm::vec3(0.98f, 0.995f, 1), glm::vec3(1), 0.3f, 0.1f);
}

DEFINE_COMPONENT(DuiHuaShakeAnim);
DEFINE_COMPONENT(DuiHuaBubbleAnim);

}  // namespace story
