#pragma once
// Showing and hiding through a handle that may be empty: panels keep many
// optional parts, and a part a template leaves out is simply skipped.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

#include <concepts>

namespace engine {

inline void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Shows or hides the object the component sits on.
template <std::derived_from<Component> T>
void SetShown(const Ref<T>& part, bool shown) {
    if (part) part->object().SetActive(shown);
}

}  // namespace engine
