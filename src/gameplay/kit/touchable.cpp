/*
 * Sets raycastTarget on the target's Graphic, which is looked up at each call.
 */
#include "gameplay/kit/touchable.h"

#include "engine/ui/graphic.h"

namespace kit {

void SetTouchable(engine::Object* target, bool touchable) {
    if (auto* picture = target ? target->Get<engine::Graphic>() : nullptr) picture->raycastTarget = touchable;
}

}  // namespace kit
