#pragma once
// The chicken and the fish end alike: the cooked dish lands on a plate and
// steams there, and its one topping goes on over it.

#include "stores/YunNan/stations/yun_nan_config.h"

#include "gameplay/kit/cooker.h"
#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/options_need.h"

#include "engine/scene/shown.h"

namespace yunnan {

class ToppedDishPlate : public kit::FoodPlate, public kit::OptionsHolder<ToppingConfig> {
    COMPONENT(ToppedDishPlate, kit::FoodPlate)

public:
    engine::Ref<engine::Object> p1, smokeDone;
    FIELDS(p1, smokeDone)

    ToppingConfig GetConfig() const override { return {kit::Shown(p1)}; }
    void Reset() override;
    // The topping goes only onto a plate that holds the dish.
    bool AddP1();

protected:
    // The dish onto an empty plate.
    bool LandDish();
};

}  // namespace yunnan
