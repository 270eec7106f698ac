#pragma once
// The picture under each place of a station, an empty bowl or a board,
// standing while its place is open. A board lies beside its place, never
// in it: a place counts as empty only when it holds nothing.

#include "gameplay/kit/station.h"

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

#include <vector>

namespace kit {

// Shows each board while the place of its index is shown; a board past the
// last place hides. A board that lies inside its place is reported, since
// the place would never count as empty.
void ShowBoardsUnderOpenPlaces(const std::vector<engine::Ref<engine::Object>>& boards,
                               const std::vector<engine::Ref<engine::Object>>& places);
void ShowBoardsUnderOpenPlaces(const std::vector<engine::Ref<engine::Object>>& boards,
                               const PlateHolders& places);

}  // namespace kit
