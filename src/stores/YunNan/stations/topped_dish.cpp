/*
 * Shows the steam once the base plate accepts the dish or its topping, and hides steam and topping
 * on reset; a refusal changes nothing here.
 */
#include "stores/YunNan/stations/topped_dish.h"

namespace yunnan {

bool ToppedDishPlate::LandDish() {
    if (!LandFood()) return false;
    SetShown(smokeDone, true);
    return true;
}

bool ToppedDishPlate::AddP1() {
    if (!PutTopping(p1)) return false;
    SetShown(smokeDone, true);
    return true;
}

void ToppedDishPlate::Reset() {
    FoodPlate::Reset();
    SetShown(p1, false);
    SetShown(smokeDone, false);
}

DEFINE_COMPONENT(ToppedDishPlate);

}  // namespace yunnan
