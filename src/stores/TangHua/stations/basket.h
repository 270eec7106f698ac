#pragma once
// The stall's two baskets are shelves that answer on the bus: a finished dish
// that nobody wants asks whether a slot is free, and is then sent in.

#include "gameplay/kit/shelf.h"

#include <string_view>

namespace tanghua {

// Answers `checkEvent` with whether the shelf has room, and takes the dish `addEvent` carries.
void AnswerAsBasket(kit::Shelf& shelf, std::string_view addEvent, std::string_view checkEvent);

}  // namespace tanghua
