#include "gameplay/kit/topped_plate.h"

#include "gameplay/kit/cooker.h"
#include "gameplay/kit/sound.h"

namespace kit {

void ToppedPlate::Reset() {
    HeldPlate::Reset();
    SetShown(Base(), false);
    for (const auto& topping : Toppings()) SetShown(topping, false);
}

void ToppedPlate::Land(const engine::Ref<engine::Object>& part) {
    PlayNormalAddAnim();
    SetShown(part, true);
    PlayOnce("audio|add_pei_liao");
}

bool ToppedPlate::PutBase() {
    if (HasFood()) return false;
    Land(Base());
    return true;
}

bool ToppedPlate::PutTopping(const engine::Ref<engine::Object>& topping) {
    if (!HasFood() || Holds(topping)) return false;
    Land(topping);
    return true;
}

}  // namespace kit
