#pragma once
// A dish that comes in kinds (a tea, a filling, a skewer) holds one picture a
// kind and shows the one of its kind. Kinds count from 1, as the level tables
// write them; kind 0 is none and shows no picture. The place that holds the
// pictures may hide with them, so that an empty place draws nothing. A dish
// whose picture follows two values counts its kinds row by row.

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

// A dish whose picture follows two of its values (a lolly's shape and its
// dip, a cake's topping and its stamp) holds its pictures row by row,
// `columns` a row: shows the one at `row` and `column`, both counted from 0,
// and hides the others. A value out of its range (a value's none) shows no
// picture, and `place` shows only while a picture does.
inline void ShowKindAt(engine::Object& place, int row, int column, int columns,
                       const std::vector<engine::Ref<engine::Object>>& pictures) {
    int at = row * columns + column;
    bool shown = row >= 0 && column >= 0 && column < columns && std::size_t(at) < pictures.size();
    ShowKind(shown ? at + 1 : 0, pictures);
    place.SetActive(shown);
}

}  // namespace kit
