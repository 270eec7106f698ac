#pragma once
// The chicken and the fish end alike: the cooked dish lands on a plate and
// steams there, its one topping goes on over it, and the ordered dish shows
// the topping and adds its price.

#include "stores/YunNan/stations/yun_nan_config.h"

#include "gameplay/kit/cooker.h"
#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/options_need.h"

#include "engine/scene/shown.h"

namespace yunnan {

class ToppedDishPlate : public kit::HeldPlate, public kit::OptionsHolder<ToppingConfig> {
    COMPONENT(ToppedDishPlate, kit::HeldPlate)

public:
    engine::Ref<engine::Object> p1, smokeDone;
    FIELDS(p1, smokeDone)

    ToppingConfig GetConfig() const override { return {kit::Shown(p1)}; }
    bool HasFood() const override { return kit::Shown(Dish()); }
    void Reset() override;
    // The topping goes only onto a plate that holds the dish.
    bool AddP1();

protected:
    virtual const engine::Ref<engine::Object>& Dish() const = 0;
    // The dish onto an empty plate.
    bool LandDish();
};

template <class Plate>
class ToppedDishNeed : public kit::PricedOptionsNeed<Plate> {
public:
    engine::Ref<engine::Object> p1;

    int GetFoodPrice() const override {
        return kit::PricedNeed::GetFoodPrice() + (this->config.haveP1 ? int(ToppingPrice().Now()) : 0);
    }

protected:
    virtual kit::GradeValues ToppingPrice() const = 0;
    void ShowOptions() override { engine::SetShown(p1, this->config.haveP1); }
};

}  // namespace yunnan
