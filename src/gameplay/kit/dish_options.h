#pragma once
// The options of a dish (toppings, sauces, a kind) as its finished plate and
// its order each hold them. An order takes only a plate whose options are the
// ones ordered, so a dish with options names its plate and compares copies.

#include "gamecore/food/food_config.h"

#include "engine/scene/object.h"

#include <algorithm>
#include <vector>

namespace kit {

// A dish's options record. The store declares only the dish's own `Fields`:
// an aggregate with its fields, its `operator==` and `From`, which fills them
// from an order's options (null for an order without any). Every record
// resets to its fields as created, copies and compares the same way.
template <class Fields>
struct OptionRecord : Fields {
    void Reset() { *this = {}; }
    OptionRecord Copy() const { return *this; }
    bool Compare(const OptionRecord& other) const { return *this == other; }
    bool operator==(const OptionRecord&) const = default;

    static OptionRecord From(const gamecore::FoodOptions* options) { return {Fields::From(options)}; }
};

// Fields that are all flags, in order, each set when the order asks for the
// option of the name given in its place.
template <class Fields, class... Names>
Fields ReadFlags(const gamecore::FoodOptions* options, Names... names) {
    if (!options) return {};
    return {options->Has(names)...};
}

// Whether two lists hold the same entries, each as often, in any order: a
// dish whose parts are laid in any order is the one ordered.
template <class T>
bool SameEntries(std::vector<T> mine, std::vector<T> theirs) {
    if (mine.size() != theirs.size()) return false;
    std::sort(mine.begin(), mine.end());
    std::sort(theirs.begin(), theirs.end());
    return mine == theirs;
}

// A dish with one topping, which its order names "haveP1".
struct OneTopping {
    bool haveP1 = false;

    bool operator==(const OneTopping&) const = default;
    static OneTopping From(const gamecore::FoodOptions* options) {
        return {options && options->Has("haveP1")};
    }
};
using ToppingConfig = OptionRecord<OneTopping>;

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
