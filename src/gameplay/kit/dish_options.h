#pragma once
// The options of a dish (toppings, sauces, a kind) as its finished plate and
// its order each hold them. An order takes only a plate whose options are the
// ones ordered, so a dish with options names its plate and compares copies.

#include "engine/scene/object.h"

namespace kit {

// A finished dish or an ordered one, by the options it holds.
template <class Config>
class OptionsHolder {
public:
    virtual ~OptionsHolder() = default;
    virtual Config GetConfig() const = 0;
};

// Whether `offered` is a `Plate` holding exactly the options `ordered`.
template <class Plate, class Config>
bool OffersSame(const engine::Object& offered, const Config& ordered) {
    const auto* plate = offered.Get<Plate>();
    return plate && plate->GetConfig().Compare(ordered);
}

}  // namespace kit
