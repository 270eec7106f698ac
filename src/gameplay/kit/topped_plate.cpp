/*
 * Keeps a plate's content as the visibility of its parts: Reset hides them all, PutBase shows the
 * base and its companions.
 */
#include "gameplay/kit/topped_plate.h"

#include "gameplay/kit/cooker.h"

#include "engine/scene/shown.h"

namespace kit {

void ToppedPlate::Reset() {
    HeldPlate::Reset();
    SetShown(Base(), false);
    for (const auto& topping : Toppings()) SetShown(topping, false);
    for (const auto& part : WithBase()) SetShown(part, false);
}

bool ToppedPlate::PutBase() {
    // HasFood reads the base's visibility, so a second base changes nothing.
    if (HasFood()) return false;
    Land(Base());
    for (const auto& part : WithBase()) SetShown(part, true);
    return true;
}

DEFINE_COMPONENT(ToppedPlate);

}  // namespace kit
