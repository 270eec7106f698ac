#include "gameplay/kit/topped_plate.h"

#include "gameplay/kit/cooker.h"

#include "engine/scene/shown.h"

namespace kit {

void ToppedPlate::Reset() {
    HeldPlate::Reset();
    SetShown(Base(), false);
    for (const auto& topping : Toppings()) SetShown(topping, false);
}

bool ToppedPlate::PutBase() {
    if (HasFood()) return false;
    Land(Base());
    return true;
}

DEFINE_COMPONENT(ToppedPlate);

}  // namespace kit
