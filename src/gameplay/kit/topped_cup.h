#pragma once
// A dispensed cup that takes one topping from a source beside the machines.
// The topping's tap goes to the first ready cup without it, in machine
// order; only a topped cup can be thrown away, since a plain one may still
// get its topping. A store's cup names its topping part.

#include "gameplay/kit/cooker.h"
#include "gameplay/kit/dispenser.h"
#include "gameplay/kit/top_first.h"

namespace kit {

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
