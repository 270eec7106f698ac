#pragma once
// Whether a picture catches touches. A lesson locks a source or a dish this
// way while the dish itself still takes what is put on it and counts as
// waiting; a rolling area opens its target only while a roll is under way.

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace kit {

// An empty target, or one without a picture, is passed over.
void SetTouchable(engine::Object* target, bool touchable);
inline void SetTouchable(const engine::Ref<engine::Object>& target, bool touchable) {
    SetTouchable(target.get(), touchable);
}

}  // namespace kit
