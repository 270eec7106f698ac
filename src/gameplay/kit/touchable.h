#pragma once
// Whether a picture catches touches. A lesson locks a source or a dish this
// way while the dish itself still takes what is put on it and counts as
// waiting; a rolling area opens its target only while a roll is under way.

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"

#include <concepts>

namespace kit {

// An empty target, or one without a picture, is passed over.
void SetTouchable(engine::Object* target, bool touchable);
inline void SetTouchable(const engine::Ref<engine::Object>& target, bool touchable) {
    SetTouchable(target.get(), touchable);
}
// A picture named itself; an empty one is passed over.
template <std::derived_from<engine::Graphic> Picture>
void SetTouchable(const engine::Ref<Picture>& picture, bool touchable) {
    if (picture) picture->raycastTarget = touchable;
}

}  // namespace kit
