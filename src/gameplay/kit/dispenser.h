#pragma once
// A row of machines that fill themselves (a drink machine, a coffee
// machine): every free machine starts when the story visitor orders, when
// rush time starts and whenever a cup was served, and the finished cup waits
// in its machine until a tap serves it. Nothing dispensed burns or is thrown
// away. A store's station names its refill event; its machines are cookers
// that end their routines by putting the cup in.

#include "gameplay/kit/cooker_food.h"
#include "gameplay/kit/station.h"

#include <string_view>

namespace kit {

class DispenserStation : public Station {
    COMPONENT(DispenserStation, Station)

public:
    // Every free machine starts filling.
    void FillAll();

protected:
    void OnStart() override;
    // The visitor's hook runs before the machines start.
    void OnNpcDianCan() override;
    // Fired by a served cup; every free machine of the station fills again.
    virtual std::string_view RefillEvent() const = 0;
};

// A dispensed cup: served by a tap, after which its machine is emptied and
// the station asked to fill again.
class DispensedFood : public CookerFood {
    COMPONENT(DispensedFood, CookerFood)

protected:
    void AfterServed() override;
    virtual std::string_view RefillEvent() const = 0;
};

}  // namespace kit
