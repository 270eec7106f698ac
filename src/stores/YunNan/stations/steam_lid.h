#pragma once
// A steamer's lid: it fades and slides on as the steaming starts, lifts a
// little and settles while it steams, and comes off again when the food is
// done. Its three moves are tweens on the lid's own object.

#include "engine/anim/tweens.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace yunnan {

class BoLuoFanGaiZi : public engine::Component {
    COMPONENT(BoLuoFanGaiZi, engine::Component)

public:
    engine::Ref<engine::TweenAlpha> fadeInAnim;
    engine::Ref<engine::TweenPosition> moveAnim, cookingAnim;
    FIELDS(fadeInAnim, moveAnim, cookingAnim)

    void Entry();
    void Cooking();
    // The lid comes off; it stays shown until the steamer is emptied.
    void Exit();
    void ResetState();
};

// The steam pot's lid moves as the steamer's does.
class QiGuoJiGaiZi : public BoLuoFanGaiZi {
    COMPONENT(QiGuoJiGaiZi, BoLuoFanGaiZi)
};

}  // namespace yunnan
