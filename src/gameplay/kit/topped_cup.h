#pragma once
// A dispensed cup that takes one topping from a source beside the machines.
// The topping's tap goes to the first ready cup without it, in machine
// order; only a topped cup can be thrown away, since a plain one may still
// get its topping. A store's cup names its topping part.

#include "gameplay/kit/cooker.h"
#include "gameplay/kit/dispenser.h"
#include "gameplay/kit/top_first.h"

namespace kit {

// The machines of cups that take a topping: an open station answers the
// topping source's tap by topping the first cup that takes it.
class ToppedDispenserStation : public DispenserStation {
    COMPONENT(ToppedDispenserStation, DispenserStation)

protected:
    void OnStart() override;
    virtual std::string_view ToppingEvent() const = 0;
    // The topping onto the first cup that takes it; false when none did.
    virtual bool TopCup() = 0;
};

class ToppedCup : public DispensedFood {
    COMPONENT(ToppedCup, DispensedFood)

public:
    bool HasTopping() const { return Shown(Topping()); }
    void Reset() override;
    // A topped cup that nobody took goes to the bin, and its machine fills again.
    void OnDoubleTap() override;

protected:
    // The cup bounces at `scale`, the topping shows and its sound plays;
    // false when the cup has it already or its template has none.
    bool PutTopping(float scale = 1);
    virtual const engine::Ref<engine::Object>& Topping() const = 0;
};

}  // namespace kit
