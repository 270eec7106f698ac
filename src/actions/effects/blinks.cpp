/*
 * Each component drives an endless coroutine that OnEnable starts and OnDisable stops, so the
 * loops need no exit test. Whatever was written last stays on the object when the routine stops.
 */
#include "actions/effects/blinks.h"

#include "actions/effects/sprite_color.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"

namespace effects {

void SpriteBlink::OnEnable() { StartRoutine(Blink()); }

engine::Routine SpriteBlink::Blink() {
    if (delayTime > 0) co_await engine::Wait(delayTime);
    while (true) {
        SetSpriteColor(object(), engine::Color::White());
        co_await engine::Wait(showTime > 0 ? showTime : interval);
        SetSpriteColor(object(), engine::Color::White().WithAlpha(0));
        co_await engine::Wait(interval);
    }
}

void UIBlink::OnEnable() { StartRoutine(Blink()); }

engine::Routine UIBlink::Blink() {
    while (true) {
        // The hidden half comes first here, whereas SpriteBlink begins with the visible one.
        SetAlpha(0);
        co_await engine::Wait(interval);
        SetAlpha(1);
        co_await engine::Wait(interval);
    }
}

void UIBlink::SetAlpha(float alpha) {
    // Looked up at each write, so no pointer is held across the waits.
    if (auto* group = object().Get<engine::CanvasGroup>()) {
        group->alpha = alpha;
    } else {
        SetSpriteAlpha(object(), alpha);
    }
}

DEFINE_COMPONENT(SpriteBlink);
DEFINE_COMPONENT(UIBlink);

}  // namespace effects
