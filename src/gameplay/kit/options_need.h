#pragma once
// An ordered dish with options (toppings, sauces, a kind). It keeps the
// options its order item asks for, shows them in the bubble, and takes only
// a `Plate` that holds the same ones. A store's dish says how its options
// show and what they cost.

#include "gameplay/kit/dish_options.h"
#include "gameplay/kit/need_base.h"
#include "gameplay/kit/priced_need.h"

#include <type_traits>
#include <utility>

namespace kit {

// The options record a plate holds.
template <class Plate>
using PlateOptions = std::remove_cvref_t<decltype(std::declval<const Plate&>().GetConfig())>;

template <class Plate, class Base = NeedBase>
class OptionsNeed : public Base, public OptionsHolder<PlateOptions<Plate>> {
public:
    using Options = PlateOptions<Plate>;

    void InitUI(const gamecore::FoodOptions* options) override { InitUI(Options::From(options)); }
    void InitUI(const Options& ordered) {
        config = ordered.Copy();
        ShowOptions();
    }
    Options GetConfig() const override { return config; }
    bool Matches(const engine::Object& offered) const override { return OffersSame<Plate>(offered, config); }

protected:
    // Shows the ordered `config` on the dish.
    virtual void ShowOptions() = 0;

    Options config{};
};

// An ordered dish with options, priced by the grade of one item before its options.
template <class Plate>
using PricedOptionsNeed = OptionsNeed<Plate, PricedNeed>;

}  // namespace kit
