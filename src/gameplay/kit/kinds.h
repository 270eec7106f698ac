#pragma once
// A dish that comes in kinds (a tea, a filling, a skewer) holds one picture a
// kind and shows the one of its kind. Kinds count from 1, as the level tables
// write them; kind 0 is none and shows no picture. The place that holds the
// pictures may hide with them, so that an empty place draws nothing.

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/shown.h"

#include <cstddef>
#include <vector>

namespace kit {

// Shows the picture of `kind` among `pictures`, the first for kind 1, and hides the others.
template <class... Pictures>
void ShowKind(int kind, const Pictures&... pictures) {
    int each = 0;
    (engine::SetShown(pictures, kind == ++each), ...);
}

inline void ShowKind(int kind, const std::vector<engine::Ref<engine::Object>>& pictures) {
    for (std::size_t i = 0; i < pictures.size(); ++i) engine::SetShown(pictures[i], int(i) + 1 == kind);
}

// The same, and `place` shows only while a kind does.
template <class... Pictures>
void ShowKindIn(engine::Object& place, int kind, const Pictures&... pictures) {
    ShowKind(kind, pictures...);
    place.SetActive(kind != 0);
}

}  // namespace kit
