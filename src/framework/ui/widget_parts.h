#pragma once
// Small lookups shared by the widgets: parts listed by position in the
// object's GameObjectList, and one-per-object components.

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/plugins/object_lists.h"

namespace framework::ui {

// Entry `index` of the object's GameObjectList; none without the list or entry.
inline engine::Object* ListedPart(const engine::Object& object, size_t index) {
    auto* list = object.Get<plugins::GameObjectList>();
    return list && index < list->GameObjectLst.size() ? list->GameObjectLst[index].get() : nullptr;
}

// The object's T, added when missing.
template <class T>
T& GetOrAdd(engine::Object& object) {
    if (auto* existing = object.Get<T>()) return *existing;
    return object.Add<T>();
}

// Destroys the object's T when it has one.
template <class T>
void RemoveIfPresent(engine::Object& object) {
    if (auto* existing = object.Get<T>()) object.world().Destroy(*existing);
}

}  // namespace framework::ui
