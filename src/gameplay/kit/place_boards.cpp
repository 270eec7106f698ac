/*
 * Pairs boards with places by index and shows each board only while its own place exists and is
 * itself active. The holder overload turns its holders into objects and hands them to the object
 * overload.
 */
#include "gameplay/kit/place_boards.h"

#include "framework/assets/external_prefab.h"

#include "engine/scene/log.h"
#include "engine/scene/shown.h"

namespace kit {

void ShowBoardsUnderOpenPlaces(const std::vector<engine::Ref<engine::Object>>& boards,
                               const std::vector<engine::Ref<engine::Object>>& places) {
    for (size_t i = 0; i < boards.size(); ++i) {
        // With three boards and two places, board 2 gets a null place and is hidden; places past
        // the last board are never looked at.
        engine::Object* place = i < places.size() ? places[i].get() : nullptr;
        if (place && boards[i] && boards[i]->IsChildOf(*place))
            engine::log::Error("{}: a board inside its place, which then never counts as empty",
                               boards[i]->Path());
        engine::SetShown(boards[i], place && place->activeSelf());
    }
}

void ShowBoardsUnderOpenPlaces(const std::vector<engine::Ref<engine::Object>>& boards,
                               const PlateHolders& places) {
    std::vector<engine::Ref<engine::Object>> objects;
    // A null holder still adds a null entry, so later places keep the index of their board.
    for (const auto& holder : places) objects.emplace_back(holder ? &holder->object() : nullptr);
    ShowBoardsUnderOpenPlaces(boards, objects);
}

}  // namespace kit
